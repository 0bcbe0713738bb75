/*
 * Checks input scripts in two halves: their text turned into timed events, and those events
 * applied as frames go by. The parsing tests compare each event field with a table, or expect one
 * error that names the file and line and leaves no events behind. The loading test does the same
 * for paths that cannot be read. The last test writes a real file, schedules it on the input
 * system and steps frames, noting in which frame each key changes.
 */
#include "InputFixture.h"

#include "engine/Time.h"
#include "engine/input/InputScript.h"

#include <cstdio>
#include <fstream>

using namespace engine;

namespace {

using Kind = InputEvent::Kind;

TEST(InputScriptParse, EveryFormatOfTheScript) {
    const char* text =
        "# a replay\n"
        "0.0 joystick 0 1         # up\n"
        "\n"
        "1.5 key down w\n"
        "1.6 key up Left Shift\n"
        "2.0 pointer down 540 960\n"
        "2.05 pointer move 1080 1920\n"
        "2.1   pointer up 0 0\r\n"
        "3 tap BuyButton\n"
        "4 tap Hud/Panel/Close Button\n"
        "9 pause\n"
        "9.5 resume  # back\n"
        "+0.5 walk Player -14 -6.5\n"
        "+0 wait shown Panel/Buy Button\n"
        "+1 wait 30 hidden Panel\n"
        "10 wait text Banner Build the  Campfire\n"
        "+2 screenshot step-1_a";
    const InputScript script = ParseInputScript(text, "input.txt");
    ASSERT_EQ(script.error, "");
    struct Expected {
        double time;
        Kind kind;
        Vec2 value;
        const char* name;
        const char* origin;
        // For a line starting with `+` the event keeps the bare offset and this flag: `+0.5 walk`
        // gives time 0.5, not the 9.5 of the line before plus 0.5. The sum cannot be known at
        // parsing, since the line before may be a walk or a wait of unknown length.
        bool relative = false;
        const char* text = "";
        double limit = 0.0;
    };
    // The table also pins what parsing changes. The key `w` comes out as `W`, the two spaces
    // inside `Build the  Campfire` become one, and a wait that names no limit keeps 0.0 while
    // `wait 30` keeps 30.
    const Expected expected[] = {
        {0.0, Kind::JOYSTICK, {0, 1}, "", "input.txt:2"},
        {1.5, Kind::KEY_DOWN, {0, 0}, "W", "input.txt:4"},
        {1.6, Kind::KEY_UP, {0, 0}, "Left Shift", "input.txt:5"},
        {2.0, Kind::POINTER_DOWN, {540, 960}, "", "input.txt:6"},
        {2.05, Kind::POINTER_MOVE, {1080, 1920}, "", "input.txt:7"},
        {2.1, Kind::POINTER_UP, {0, 0}, "", "input.txt:8"},
        {3.0, Kind::TAP, {0, 0}, "BuyButton", "input.txt:9"},
        {4.0, Kind::TAP, {0, 0}, "Hud/Panel/Close Button", "input.txt:10"},
        {9.0, Kind::PAUSE, {0, 0}, "", "input.txt:11"},
        {9.5, Kind::RESUME, {0, 0}, "", "input.txt:12"},
        {0.5, Kind::WALK, {-14, -6.5f}, "Player", "input.txt:13", true},
        {0.0, Kind::WAIT_SHOWN, {0, 0}, "Panel/Buy Button", "input.txt:14", true},
        {1.0, Kind::WAIT_HIDDEN, {0, 0}, "Panel", "input.txt:15", true, "", 30.0},
        {10.0, Kind::WAIT_TEXT, {0, 0}, "Banner", "input.txt:16", false, "Build the Campfire"},
        {2.0, Kind::SCREENSHOT, {0, 0}, "step-1_a", "input.txt:17", true},
    };
    // Must stop the test on a mismatch, because the loop below indexes the events by the table's
    // size.
    ASSERT_EQ(script.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].origin);
        const InputEvent& e = script.events[i];
        EXPECT_DOUBLE_EQ(e.time, expected[i].time);
        EXPECT_EQ(e.kind, expected[i].kind);
        EXPECT_EQ(e.value, expected[i].value);
        EXPECT_EQ(e.name, expected[i].name);
        EXPECT_EQ(e.origin, expected[i].origin);
        EXPECT_EQ(e.relative, expected[i].relative);
        EXPECT_EQ(e.text, expected[i].text);
        EXPECT_DOUBLE_EQ(e.limit, expected[i].limit);
    }
}

TEST(InputScriptParse, ABadLineIsOneErrorNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Only the end of each message is listed; the file and line are put in front below. A wrong
    // count of numbers and a number out of range get different messages, so `joystick 0` and
    // `joystick 2 0` are separate cases.
    const Case cases[] = {
        {"soon joystick 0 1",
         "expected a time in seconds (0 or more, or +S after the line before), got 'soon'"},
        {"-1 joystick 0 1", "expected a time in seconds (0 or more, or +S after the line before), got '-1'"},
        {"+-1 joystick 0 1",
         "expected a time in seconds (0 or more, or +S after the line before), got '+-1'"},
        {"1.0", "expected an event after the time"},
        {"1.0 jump",
         "unknown event 'jump' (expected joystick, key, pointer, tap, pause, resume, walk, wait or "
         "screenshot)"},
        {"1.0 joystick 0", "expected two numbers x y in [-1, 1]"},
        {"1.0 joystick 0 1 2", "expected two numbers x y in [-1, 1]"},
        {"1.0 joystick 2 0", "two numbers x y in [-1, 1] out of range"},
        {"1.0 key press W", "expected 'key down NAME' or 'key up NAME'"},
        {"1.0 key down", "expected 'key down NAME' or 'key up NAME'"},
        {"1.0 key down NoSuchKey", "unknown key 'NoSuchKey'"},
        {"1.0 pointer drag 1 1", "expected 'pointer down|move|up X Y'"},
        {"1.0 pointer down 540", "expected a point X Y within 1080x1920"},
        {"1.0 pointer down 540 x", "expected a point X Y within 1080x1920"},
        {"1.0 pointer up 540 2000", "a point X Y within 1080x1920 out of range"},
        {"1.0 tap", "expected 'tap NAME'"},
        {"1.0 pause now", "expected nothing after 'pause'"},
        {"1.0 resume 2", "expected nothing after 'resume'"},
        {"nan tap A", "expected a time in seconds (0 or more, or +S after the line before), got 'nan'"},
        {"1.0 walk Player 3", "expected 'walk NAME X Z'"},
        {"1.0 walk Player x 3", "expected 'walk NAME X Z'"},
        {"1.0 walk Player 1e300 3", "walk: X Z out of range"},
        {"1.0 wait shown", "expected 'wait [LIMIT] shown|hidden PATH' or 'wait [LIMIT] text PATH TEXT'"},
        {"1.0 wait 0 shown A", "a wait's limit must be more than 0 seconds"},
        {"1.0 wait text Banner", "expected 'wait text PATH TEXT'"},
        {"1.0 wait until A", "expected 'wait [LIMIT] shown|hidden PATH' or 'wait [LIMIT] text PATH TEXT'"},
        {"1.0 screenshot ../up", "expected 'screenshot NAME' (letters, digits, '-' and '_')"},
        {"1.0 screenshot a b", "expected 'screenshot NAME' (letters, digits, '-' and '_')"},
        {"0.2 tap A", "the time goes back (0.2 after 0.5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const InputScript script =
            ParseInputScript(std::string("0.5 key down W\n# note\n") + c.line, "in.txt");
        EXPECT_EQ(script.error, std::string("in.txt:3: ") + c.error);
        EXPECT_TRUE(script.events.empty());
    }
}

TEST(InputScriptParse, ALongBadWordIsQuotedShort) {
    // 1 << 20 is 1048576, the byte count the message has to give after the first 80 characters.
    // The word is tried as a time, as an event and as a key name, since each is quoted by its own
    // message.
    const std::string huge(1 << 20, 'x');
    for (const std::string& line : {huge + " tap A", "1.0 " + huge, "1.0 key down " + huge}) {
        const InputScript script = ParseInputScript(line, "in.txt");
        // The trace is cut as well, so a failure here does not print a megabyte.
        SCOPED_TRACE(script.error.substr(0, 60));
        EXPECT_LT(script.error.size(), 300u);
        EXPECT_NE(script.error.find("'" + std::string(80, 'x') + "'... (1048576 bytes)"), std::string::npos);
    }
}

TEST(InputScriptParse, AMissingFileOrAFolderIsAnError) {
    // A folder opens as a stream that reads nothing: it must not pass for an empty script.
    for (const std::string& path : {std::string("/nonexistent/replay.txt"), ::testing::TempDir()}) {
        const InputScript script = LoadInputScript(path);
        // No line number here, unlike the parsing errors: the path stands alone before the
        // message.
        EXPECT_EQ(script.error, path + ": cannot read the input script");
    }
}

// Only the test that steps frames needs the input fixture; the parsing tests above run without an
// engine.
class InputScriptRun : public InputFixture {};

TEST_F(InputScriptRun, EventsApplyAtTheFirstFrameAtOrAfterTheirTime) {
    const std::string path = ::testing::TempDir() + "ui_input_script.txt";
    {
        // The inner block closes the stream, so the text is on disk before the script is read.
        std::ofstream out(path);
        out << "0.0 key down A\n0.05 key down W\n0.1 key up W\n";
    }
    ASSERT_EQ(ScheduleInputScript(input, path), "");
    // The file is gone before the first frame, so scheduling must have read all of it.
    std::remove(path.c_str());

    std::vector<std::pair<int64_t, std::string>> seen;
    // Eight frames go two past the last event, which would show a key change reported twice. A is
    // never released, yet it may appear only once, because GetKeyDown tells of the press and not
    // of the holding.
    for (int frame = 1; frame <= 8; ++frame) {
        Step();
        if (input.GetKeyDown("A")) seen.emplace_back(Time::FrameCount(), "A down");
        if (input.GetKeyDown("W")) seen.emplace_back(Time::FrameCount(), "W down");
        if (input.GetKeyUp("W")) seen.emplace_back(Time::FrameCount(), "W up");
    }
    // Frame n ends at n/60 s: 0.05 s is frame 3, 0.1 s frame 6.
    EXPECT_EQ(seen,
              (std::vector<std::pair<int64_t, std::string>>{{1, "A down"}, {3, "W down"}, {6, "W up"}}));
    // Applied events leave the queue; one left over would mean an event the frames above never
    // reached.
    EXPECT_EQ(input.PendingCount(), 0u);
}

}  // namespace
