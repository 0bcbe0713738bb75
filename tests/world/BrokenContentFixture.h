#pragma once
// A copy of the shipped content with one file changed, made the content root for one test; the
// real content is the root again after it.

#include "WorldFixture.h"

#include "engine/content/ContentPaths.h"
#include "engine/content/Template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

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
