// The main scene's own references as the game starts it: a broken copy stops the start with one
// line naming the file and the object.
#include "BrokenContentFixture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

inline constexpr const char* SCENE = "scenes/MainScene.json";

nlohmann::json& Manager(nlohmann::json& scene) {
    for (auto& object : scene["objects"])
        if (object.value("name", "") == "GameManager") return object["components"][0];
    throw std::runtime_error("no GameManager in the main scene");
}

// Each case on an engine of its own: a failed start leaves its singletons behind.
class SceneContentTest : public BrokenContentFixture, public ::testing::WithParamInterface<BrokenCase> {};

const BrokenCase CASES[] = {
    {"a character that is not there", SCENE,
     [](nlohmann::json& scene) { Manager(scene)["m_playerComponent"] = "Playr"; },
     "content/scenes/MainScene.json: object \"GameManager\": field \"GameManager.m_playerComponent\": no "
     "object at path \"Playr\""},
    {"a character without its component", SCENE,
     [](nlohmann::json& scene) { Manager(scene)["m_playerComponent"] = "PlayerCamera"; },
     "content/scenes/MainScene.json: object \"GameManager\": field \"GameManager.m_playerComponent\": object "
     "\"PlayerCamera\" has no PlayerComponent"},
};

}  // namespace

TEST_P(SceneContentTest, StopsTheStartWithOneLine) {
    UseBrokenCopy(GetParam().file, GetParam().edit);
    EXPECT_EQ(StartError(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneContentTest, ::testing::ValuesIn(CASES), BrokenCaseName);
