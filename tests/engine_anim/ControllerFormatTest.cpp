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
    EXPECT_EQ(c.Parameters()[0].defaultValue, 1.0f);
    EXPECT_EQ(c.Parameters()[1].type, ParameterType::TRIGGER);
    EXPECT_EQ(c.Parameters()[2].defaultValue, 0.5f);
    EXPECT_EQ(c.DefaultState(), 1);
    ASSERT_EQ(c.Clips()[0].events.size(), 2u);
    EXPECT_EQ(c.Clips()[0].events[0].method, "A") << "events are kept in time order";
    EXPECT_EQ(c.States()[1].speedParameter, 2);
    ASSERT_EQ(c.Transitions().size(), 2u);
    EXPECT_EQ(c.Transitions()[0].from, -1) << "any-state transitions are tried first";
    EXPECT_TRUE(c.Transitions()[1].hasExitTime);
    EXPECT_EQ(c.Transitions()[1].exitTime, 2.0f);
}

struct BadCase {
    const char* json;
    const char* mentions;
};

class ControllerFormatErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControllerFormatErrors, NameTheFileAndTheProblem) {
    try {
        AnimationController::Parse(GetParam().json, "content/controllers/Bad.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("content/controllers/Bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
}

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

TEST(ControllerLibraryTest, MissingFileNamesIt) {
    SetContentRoot(SNOWHOLD_TEST_DIR "/engine_anim");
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
