// The README's examples run as written.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every command the README shows: the lines of its fenced blocks and its inline `code` spans.
std::vector<std::string> Commands(const std::string& text) {
    std::vector<std::string> commands;
    std::istringstream lines(text);
    bool fenced = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) {
            commands.push_back(line);
            continue;
        }
        for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open + 1)) {
            const size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            commands.push_back(line.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    return commands;
}

TEST(ReadmeTest, ItsCommandsNameTheGameWhereTheQuickStartBuildsIt) {
    const fs::path root = fs::path(SNOWHOLD_TEST_DIR) / "..";
    const std::string program = "build/app/snowhold";
    ASSERT_NE(ReadText(root / "scripts/play").find(program), std::string::npos)
        << "the quick start builds and runs " << program;
    std::vector<std::string> folders;  // made by a `mkdir -p` shown before
    int runs = 0;
    for (const std::string& command : Commands(ReadText(root / "README.md"))) {
        std::istringstream words(command);
        std::string first;
        words >> first;
        if (first == "mkdir") {
            for (std::string word; words >> word;)
                if (word != "-p") folders.push_back(word);
            continue;
        }
        // A run of the game is its name followed by options (a folder named snowhold is not).
        std::string option;
        if (first.size() < 8 || first.compare(first.size() - 8, 8, "snowhold") != 0 || !(words >> option) ||
            (option[0] != '-' && option[0] != '['))
            continue;
        EXPECT_EQ(first, program) << command;
        words.seekg(0);
        words >> first;
        ++runs;
        // A picture goes into a folder that exists in a fresh clone, or one the README makes.
        for (std::string word; words >> word;) {
            if (word != "--screenshot" || !(words >> word)) continue;
            const std::string folder = fs::path(word).parent_path().string();
            EXPECT_TRUE(folder.empty() || fs::is_directory(root / folder) ||
                        std::find(folders.begin(), folders.end(), folder) != folders.end())
                << command;
        }
    }
    EXPECT_GE(runs, 4) << "the command line, both example runs and the play-through";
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
