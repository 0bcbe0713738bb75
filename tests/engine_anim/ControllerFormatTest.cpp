/*
 * Checks that controller JSON becomes the right in-memory controller, and that bad input is
 * refused with a message that helps to find the mistake. Two tests feed text to Parse and inspect
 * the result, in which the names used by states, transitions and conditions have become indices. A
 * parameterised test runs tables of faulty texts and expects a ContentError that names both the
 * source and the problem. The last test goes through ControllerLibrary instead, with a path under
 * the content root.
 */
#include "engine/anim/AnimationController.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(ControllerFormat, ReadsEveryPart) {
    const AnimationController c = AnimationController::Parse(R"({
      "parameters": [ { "name": "isRun", "type": "bool", "default": true },
                      { "name": "go", "type": "trigger" },
                      { "name": "speed", "type": "float", "default": 0.5 } ],
      "clips": [ { "name": "Run", "length": 0.8, "loop": true,
                   "events": [ { "time": 0.6, "method": "B" }, { "time": 0.2, "method": "A" } ] } ],
      "defaultState": "Run",
      "states": [ { "name": "Idle" }, { "name": "Run", "clip": "Run", "speed": 1.5, "speedParameter": "speed" } ],
      "transitions": [ { "from": "Run", "to": "Idle", "exitTime": 2, "conditions": [ { "bool": "isRun", "equals": false } ] },
                       { "from": "*", "to": "Run", "conditions": [ { "trigger": "go" }, { "float": "speed", "greater": 0.1 } ] } ]
    })",
                                                             "test");
    ASSERT_EQ(c.Parameters().size(), 3u);
    // Bool and float defaults share one float field, so a bool default of true is read back as 1.
    EXPECT_EQ(c.Parameters()[0].defaultValue, 1.0f);
    EXPECT_EQ(c.Parameters()[1].type, ParameterType::TRIGGER);
    EXPECT_EQ(c.Parameters()[2].defaultValue, 0.5f);
    // Run is the second state, hence index 1, although Idle comes first in the file.
    EXPECT_EQ(c.DefaultState(), 1);
    // B at 0.6 is written before A at 0.2, so the check below fails if the file order is kept.
    ASSERT_EQ(c.Clips()[0].events.size(), 2u);
    EXPECT_EQ(c.Clips()[0].events[0].method, "A") << "events are kept in time order";
    // This is an index into Parameters: speed is the third entry, so 2.
    EXPECT_EQ(c.States()[1].speedParameter, 2);
    ASSERT_EQ(c.Transitions().size(), 2u);
    // The file has Run to Idle first and the any-state entry second. Parsing puts the any-state
    // one in front, with from set to -1, which moves Run to Idle and its exit time of 2 to index
    // 1.
    EXPECT_EQ(c.Transitions()[0].from, -1) << "any-state transitions are tried first";
    EXPECT_TRUE(c.Transitions()[1].hasExitTime);
    EXPECT_EQ(c.Transitions()[1].exitTime, 2.0f);
}

// Fields the file leaves out take their documented defaults, and a field written with the value
// of that default still counts as written (a false "equals", a 0 "exitTime").
TEST(ControllerFormat, LeftOutFieldsTakeTheirDefaults) {
    const AnimationController c = AnimationController::Parse(R"({
      "parameters": [ { "name": "on", "type": "bool" }, { "name": "f", "type": "float" } ],
      "clips": [ { "name": "Once" } ],
      "states": [ { "name": "Idle" }, { "name": "Play", "clip": "Once" } ],
      "transitions": [ { "from": "Idle", "to": "Play", "conditions": [ { "bool": "on", "equals": false },
                                                                       { "float": "f", "less": 0 } ] },
                       { "from": "Play", "to": "Idle", "exitTime": 0 } ]
    })",
                                                             "test");
    EXPECT_EQ(c.Parameters()[0].defaultValue, 0.0f);
    EXPECT_EQ(c.Parameters()[1].defaultValue, 0.0f);
    EXPECT_EQ(c.Clips()[0].length, 1.0f);
    EXPECT_FALSE(c.Clips()[0].loop);
    EXPECT_EQ(c.DefaultState(), 0) << "the first state without a defaultState";
    // -1 marks a state without a clip, while 0 is a real index, so code that uses these fields has
    // to compare with -1 and not test for zero.
    EXPECT_EQ(c.States()[0].clip, -1);
    EXPECT_EQ(c.States()[1].clip, 0);
    EXPECT_EQ(c.States()[1].speed, 1.0f);
    EXPECT_EQ(c.States()[1].speedParameter, -1);
    ASSERT_EQ(c.Transitions().size(), 2u);
    const ControllerTransition& toPlay = c.Transitions()[0];
    // Whether an exit time was written is kept in its own flag, since 0 is a valid exit time and
    // cannot double as a marker for none.
    EXPECT_FALSE(toPlay.hasExitTime);
    ASSERT_EQ(toPlay.conditions.size(), 2u);
    EXPECT_EQ(toPlay.conditions[0].kind, ConditionKind::BOOL_EQUALS);
    EXPECT_FALSE(toPlay.conditions[0].boolValue);
    EXPECT_EQ(toPlay.conditions[1].kind, ConditionKind::FLOAT_LESS);
    EXPECT_EQ(toPlay.conditions[1].parameter, 1);
    EXPECT_TRUE(c.Transitions()[1].hasExitTime) << "an exitTime of 0 is written, not left out";
    EXPECT_EQ(c.Transitions()[1].exitTime, 0.0f);
}

// One faulty controller text and a piece of text that the error has to contain. The pointers refer
// to string literals, which live as long as the program, so a case can be copied freely.
struct BadCase {
    const char* json;
    const char* mentions;
};

class ControllerFormatErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControllerFormatErrors, NameTheFileAndTheProblem) {
    try {
        AnimationController::Parse(GetParam().json, "content/controllers/Bad.json");
        // FAIL returns from the test, so input that is wrongly accepted is reported here and does
        // not reach the catch below. An exception of another type is not caught either, and the
        // test framework counts it as a failure.
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("content/controllers/Bad.json"), std::string::npos) << what;
        // The text is matched as a substring, so rewording an error message in the parser can
        // break a case in the tables below.
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
}

// Cases and Shapes are separate prefixes because the framework needs a distinct one for each
// instantiation of the same suite. Among the ranges tested, a clip length of 0 is refused, and so
// is an event at time 2 in a clip of length 1. In Shapes, a length of 1e39 is a valid JSON number
// but lies above the largest float, about 3.4e38, so it is reported as not finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerFormatErrors,
    ::testing::Values(
        BadCase{"{", "JSON"}, BadCase{R"({ "states": [] })", "at least one state"},
        BadCase{R"({ "states": [ { "name": "A", "loop": true } ] })", "unknown field \"loop\""},
        BadCase{R"({ "states": [ { "name": "A" }, { "name": "A" } ] })", "twice"},
        BadCase{R"({ "states": [ { "name": "A", "clip": "Missing" } ] })", "Missing"},
        BadCase{R"({ "defaultState": "B", "states": [ { "name": "A" } ] })", "\"B\""},
        BadCase{R"({ "parameters": [ { "name": "p", "type": "int" } ], "states": [ { "name": "A" } ] })",
                "int"},
        BadCase{R"({ "clips": [ { "name": "C", "length": 0 } ], "states": [ { "name": "A" } ] })", "length"},
        BadCase{R"({ "clips": [ { "name": "C", "length": 1, "events": [ { "time": 2, "method": "M" } ] } ],
                     "states": [ { "name": "A" } ] })",
                "event M"},
        BadCase{R"({ "parameters": [ { "name": "s", "type": "bool" } ],
                     "states": [ { "name": "A", "speedParameter": "s" } ] })",
                "speedParameter"},
        BadCase{R"({ "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "C", "exitTime": 1 } ] })",
                "\"C\""},
        BadCase{R"({ "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "B" } ] })",
                "needs conditions or an exitTime"},
        BadCase{R"({ "parameters": [ { "name": "t", "type": "trigger" } ],
                     "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "B", "conditions": [ { "bool": "t", "equals": true } ] } ] })",
                "\"t\""},
        BadCase{R"({ "parameters": [ { "name": "f", "type": "float" } ],
                     "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "B", "conditions": [ { "float": "f" } ] } ] })",
                "\"greater\" or \"less\""}));

// Keys that are only taken in some shapes of an entry, and names that are left out.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ControllerFormatErrors,
    ::testing::Values(
        BadCase{
            R"({ "parameters": [ { "name": "t", "type": "trigger", "default": 1 } ], "states": [ { "name": "A" } ] })",
            "unknown field \"default\""},
        BadCase{R"({ "parameters": [ { "type": "bool" } ], "states": [ { "name": "A" } ] })", "\"name\""},
        BadCase{R"({ "states": [ { "name": "A", "speed": "fast" } ] })", "speed"},
        BadCase{
            R"({ "clips": [ { "name": "C", "events": [ { "method": "M" } ] } ], "states": [ { "name": "A" } ] })",
            "\"time\""},
        BadCase{R"({ "states": [ { "name": "A" } ], "bones": [] })", "unknown field \"bones\""},
        BadCase{
            R"({ "parameters": [ { "name": "b", "type": "bool" } ], "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "B", "conditions": [ { "bool": "b" } ] } ] })",
            "needs \"equals\""},
        BadCase{
            R"({ "parameters": [ { "name": "b", "type": "bool" } ], "states": [ { "name": "A" }, { "name": "B" } ],
                     "transitions": [ { "from": "A", "to": "B", "conditions": [ { "bool": "b", "equals": true, "less": 1 } ] } ] })",
            "unknown field \"conditions[0].less\""},
        BadCase{R"({ "states": [ { "name": "A", "clip": "" } ] })", "no clip named \"\""},
        BadCase{R"({ "clips": [ { "name": "C", "length": 1e39 } ], "states": [ { "name": "A" } ] })",
                "finite"}));

TEST(ControllerLibraryTest, MissingFileNamesIt) {
    SetContentRoot(SNOWHOLD_TEST_DIR "/engine_anim");
    // Emptying the library after the root is switched means the load has to look under the test
    // folder and cannot be answered from an earlier parse.
    ControllerLibrary::Clear();
    try {
        ControllerLibrary::Load("controllers/nothing.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("controllers/nothing.json"), std::string::npos) << e.what();
    }
    SetContentRoot(SNOWHOLD_CONTENT_DIR);
}

}  // namespace
