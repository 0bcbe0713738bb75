#pragma once
// The console report, plus the ratios of benchmarks measured in the same run: each program
// names the pairs its figures are held to and gets them printed after the table. With
// --benchmark_repetitions the ratio is given as its mean and its range over the repetitions.
//
//   RatioReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.PrintRatio("save / durable by hand", "BM_Save", "BM_DurableByHand");

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // CPU time by default (the machine may be shared: wall time would count the others); wall
    // time for work that waits on the disk, whose waiting is the cost.
    explicit RatioReporter(bool wallTime = false) : m_wallTime(wallTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
            // Named without the repetitions, so every repetition of one benchmark pairs up.
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            m_times[name].push_back(m_wallTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime());
        }
    }

    // Mean time per iteration of every repetition of `name`, or a negative number.
    double Mean(const std::string& name) const {
        const auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty()) return -1.0;
        double sum = 0.0;
        for (double t : it->second) sum += t;
        return sum / static_cast<double>(it->second.size());
    }

    // Prints `label`: time(numerator) / time(denominator), scaled by `scale` (per-item costs).
    void PrintRatio(const char* label, const std::string& numerator, const std::string& denominator,
                    double scale = 1.0) const {
        const auto top = m_times.find(numerator);
        const auto bottom = m_times.find(denominator);
        if (top == m_times.end() || bottom == m_times.end() || top->second.empty() ||
            bottom->second.empty()) {
            std::printf("%-48s (not run)\n", label);
            return;
        }
        // Repetitions pair up in order; a single run pairs with the other's mean.
        std::vector<double> ratios;
        const size_t n = std::max(top->second.size(), bottom->second.size());
        for (size_t i = 0; i < n; ++i) {
            const double t = i < top->second.size() ? top->second[i] : Mean(numerator);
            const double b = i < bottom->second.size() ? bottom->second[i] : Mean(denominator);
            if (b > 0.0) ratios.push_back(t / b * scale);
        }
        if (ratios.empty()) return;
        double sum = 0.0;
        for (double r : ratios) sum += r;
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        if (ratios.size() == 1)
            std::printf("%-48s %8.3fx\n", label, ratios[0]);
        else
            std::printf("%-48s %8.3fx  (%.3f to %.3f over %zu repetitions)\n", label,
                        sum / static_cast<double>(ratios.size()), *low, *high, ratios.size());
    }

    // What each one (agent, villager...) adds to a frame of `name`, whose argument counts them:
    // the frame less the frame at 0, per one, at 10, 100 and 1000 (frames timed in microseconds),
    // and its ratios; nothing unless the runs at 0 and 1000 were made. `note` follows the first.
    void PrintPerOne(const std::string& name, const std::string& one, const std::string& note = {}) const {
        const double none = Mean(name + "/0");
        if (none <= 0.0 || Mean(name + "/1000") <= 0.0) return;
        const auto perOne = [&](int count) {
            return (Mean(name + "/" + std::to_string(count)) - none) / count;
        };
        const double at10 = perOne(10);
        const double at100 = perOne(100);
        const double at1000 = perOne(1000);
        std::printf("per %s and frame: %.2f us at 10, %.2f us at 100, %.2f us at 1000\n", one.c_str(), at10,
                    at100, at1000);
        std::printf("%-48s %8.3fx%s\n", ("per " + one + " at 1000 / at 10").c_str(), at1000 / at10,
                    note.c_str());
        std::printf("%-48s %8.3fx\n", ("per " + one + " at 1000 / at 100").c_str(), at1000 / at100);
    }

private:
    bool m_wallTime;
    std::map<std::string, std::vector<double>> m_times;
};

// The main of a benchmark program whose figures are ratios: runs everything, then `ratios`.
template <class PrintRatios>
int RunWithRatios(int argc, char** argv, PrintRatios ratios, bool wallTime = false) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(wallTime);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    ratios(reporter);
    benchmark::Shutdown();
    return 0;
}
