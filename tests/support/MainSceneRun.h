#pragma once
// The real program, headless, started straight in the main scene on a fresh data folder of the
// test's own and steered by an input script, for end-to-end tests that read the records it saved.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace testsupport {

class MainSceneRun : public ::testing::Test {
protected:
    // `what` names the folder, beside the process and the running test.
    explicit MainSceneRun(std::string what) : m_what(std::move(what)) {}

    // A table test may call it again for a fresh, empty folder.
    void SetUp() override { folder = FreshFolder(m_what); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Plays `script` for `seconds` of game time; `options` go last on the command line.
    RunResult Play(const std::string& script, double seconds, const std::string& options = {}) const {
        const std::filesystem::path input = folder / "input.txt";
        std::ofstream(input) << script;
        return RunGame("--headless --scene MainScene --seconds " + std::to_string(seconds) + " --data-dir " +
                       folder.string() + " --input " + input.string() +
                       (options.empty() ? "" : " " + options));
    }
    // The saved record `name` (its file without ".json"), or an empty object when there is none.
    nlohmann::json Record(const std::string& name) const {
        nlohmann::json record = nlohmann::json::object();
        std::ifstream file(folder / (name + ".json"));
        if (file) file >> record;
        return record;
    }
    nlohmann::json PlayerRecord() const { return Record("player_data"); }

    std::filesystem::path folder;

private:
    std::string m_what;
};

}  // namespace testsupport
