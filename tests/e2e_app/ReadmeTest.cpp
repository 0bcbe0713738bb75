// The README's examples run as written.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first fenced block after the line that contains `marker`.
std::string BlockAfter(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) return {};
    const size_t open = text.find("```\n", at);
    if (open == std::string::npos) return {};
    const size_t close = text.find("```", open + 4);
    return close == std::string::npos ? std::string() : text.substr(open + 4, close - open - 4);
}

TEST(ReadmeTest, TheExampleInputScriptsRun) {
    std::ifstream in(fs::path(SNOWHOLD_TEST_DIR) / ".." / "README.md");
    std::ostringstream text;
    text << in.rdbuf();
    struct Example {
        const char* marker;   // the README's line before the script
        const char* shows;    // what the example must show
        const char* seconds;  // past its last event, so every line is applied
        const char* logged;   // a line the run prints, or empty
    };
    const Example examples[] = {
        {"An input script has one event per line", " tap ", "4", ""},
        {"these take their time", " walk ", "20", "screenshot campfire-step: no window"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.marker);
        const std::string script = BlockAfter(text.str(), example.marker);
        ASSERT_NE(script.find(example.shows), std::string::npos)
            << "the example shows" << example.shows << ":\n"
            << script;
        const testsupport::RunFolder dir("readme");
        std::ofstream(dir / "script.txt") << script;
        const auto run =
            testsupport::RunGame(std::string("--headless --seconds ") + example.seconds + " --data-dir " +
                                 (dir / "data") + " --input " + (dir / "script.txt"));
        EXPECT_EQ(run.status, 0) << testsupport::Joined(run);
        if (*example.logged) {
            EXPECT_TRUE(testsupport::HasLine(run, example.logged)) << testsupport::Joined(run);
        }
    }
}

}  // namespace
