#pragma once
// A copy of the shipped content with one file changed, made the content root for one test; the
// real content is the root again after it. A table of broken cases names each case's file, its
// edit and the one line the start must stop with.

#include "WorldFixture.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "game/InstallGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

inline constexpr const char* LEVEL = "levels/LevelTemplate0.json";
inline constexpr const char* DEFAULTS = "defaults/SaveDefaults.json";

struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    std::string expected;
};

inline void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

// A case's test name: its description without spaces or punctuation.
inline std::string BrokenCaseName(const ::testing::TestParamInfo<BrokenCase>& param) {
    std::string name;
    for (const char ch : std::string(param.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

class BrokenContentFixture : public WorldFixture {
protected:
    void TearDown() override {
        engine::SetContentRoot(original);
        engine::Template::ClearCache();
        if (!copy.empty()) std::filesystem::remove_all(copy);
        copy.clear();
    }
    // Makes a copy of the content with `file` changed by `edit` the content root.
    void UseBrokenCopy(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        namespace fs = std::filesystem;
        // Parameterised tests' names hold a slash.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        copy = fs::temp_directory_path() / ("snowhold-content-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(copy);
        fs::copy(original, copy, fs::copy_options::recursive);
        nlohmann::json json;
        std::ifstream(copy / file) >> json;
        edit(json);
        std::ofstream(copy / file) << json.dump(1);
        engine::SetContentRoot(copy);
        engine::Template::ClearCache();
    }

    // The main scene's start with the content as it is now: the first content error, or "".
    std::string StartError() {
        engine::UseContentScenes(game);
        TRUV::InstallGame(game);
        try {
            game.LoadScene("MainScene");
            Run(0.1);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }

public:
    static nlohmann::json& Child(nlohmann::json& object, const std::string& name) {
        for (auto& child : object["children"])
            if (child.value("name", "") == name) return child;
        throw std::runtime_error("no child " + name);
    }

protected:
    std::filesystem::path original = engine::ContentRoot();
    std::filesystem::path copy;
};
