#pragma once
// Runs the real program as a player would and keeps what it printed, for end-to-end tests.
// SNOWHOLD_BINARY is the program's path, set by the build.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int status = -1;                 // the exit status, or -1 when it did not exit normally
    std::vector<std::string> lines;  // what it printed, line by line
};

enum class Output { MERGED, ERRORS_ONLY };

// `output` chooses the lines kept: standard output and error merged, or standard error alone.
// `prefix` goes before the program on the shell line (an `env ...` to change its environment).
inline RunResult RunGame(const std::string& arguments, Output output = Output::MERGED,
                         const std::string& prefix = {}) {
    RunResult result;
    const std::string command = prefix + " " + std::string(SNOWHOLD_BINARY) + " " + arguments +
                                (output == Output::MERGED ? " 2>&1" : " 2>&1 >/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::string line;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            result.lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) result.lines.push_back(line);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string Joined(const RunResult& run) {
    std::string all;
    for (const std::string& line : run.lines) all += line + "\n";
    return all;
}

inline bool HasLine(const RunResult& run, const std::string& text) {
    for (const std::string& line : run.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// The times of every line "<prefix> at <t> s", in order.
inline std::vector<double> TimesOf(const RunResult& run, const std::string& prefix) {
    std::vector<double> times;
    for (const std::string& line : run.lines)
        if (const size_t at = line.find(prefix + " at "); at != std::string::npos)
            times.push_back(std::stod(line.substr(at + prefix.size() + 4)));
    return times;
}

// The time of the first such line, or -1.
inline double TimeOf(const RunResult& run, const std::string& prefix) {
    const std::vector<double> times = TimesOf(run, prefix);
    return times.empty() ? -1.0 : times.front();
}

// A fresh, empty data folder under the temporary folder, named after `what`, the process and the
// running test, so neither two checkouts testing at once nor two tests share one.
inline std::filesystem::path FreshFolder(const std::string& what) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snowhold-" + what + "-" + std::to_string(::getpid()) +
                                                  (test ? std::string("-") + test->name() : ""));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A fresh folder that is removed again when it goes out of scope.
class RunFolder {
public:
    explicit RunFolder(const std::string& what) : m_path(FreshFolder(what)) {}
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace testsupport
