// The README's examples run as written.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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

TEST(ReadmeTest, TheExampleInputScriptRuns) {
    std::ifstream in(fs::path(SNOWHOLD_TEST_DIR) / ".." / "README.md");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string script = BlockAfter(text.str(), "An input script has one event per line");
    ASSERT_NE(script.find(" tap "), std::string::npos) << "the example shows a tap:\n" << script;

    const fs::path dir = fs::temp_directory_path() / ("snowhold-readme-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    // Past its last event, so every line is applied.
    const auto run = testsupport::RunGame("--headless --seconds 4 --data-dir " + (dir / "data").string() +
                                          " --input " + (dir / "script.txt").string());
    EXPECT_EQ(run.status, 0) << testsupport::Joined(run);
    fs::remove_all(dir);
}

}  // namespace
