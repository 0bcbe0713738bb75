// The program's command line, run as a player would run it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct RunResult {
    int status = -1;
    std::string stderrText;
};

RunResult RunSnowhold(const std::string& args) {
    const std::string errFile = std::filesystem::temp_directory_path() / ("snowhold-cli-" + std::to_string(::getpid()));
    const std::string command = std::string(SNOWHOLD_BINARY) + " " + args + " 2>" + errFile + " >/dev/null";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        const size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        r.stderrText.assign(buffer.data(), n);
        std::fclose(f);
    }
    std::filesystem::remove(errFile);
    return r;
}

TEST(CommandLineTest, BadArgumentsExitTwoWithOneLine) {
    const char* cases[] = {"--bogus", "--seconds", "--seconds abc", "--seconds -1", "--seed 1.5", "--data-dir"};
    for (const char* args : cases) {
        const RunResult r = RunSnowhold(std::string("--headless ") + args);
        EXPECT_EQ(r.status, 2) << args;
        ASSERT_FALSE(r.stderrText.empty()) << args;
        EXPECT_EQ(r.stderrText.find('\n'), r.stderrText.size() - 1) << "one line for " << args << ": " << r.stderrText;
    }
}

TEST(CommandLineTest, HeadlessRunOfOneSecondExitsZero) {
    const auto dir = std::filesystem::temp_directory_path() / ("snowhold-cli-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const RunResult r = RunSnowhold("--headless --seconds 1 --data-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.stderrText;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
