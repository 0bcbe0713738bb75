// The balance check: plays the shipped content's economy from a fresh game to every building at
// its last level, and prints the game time at which each got there. Exits 1 on a dead end (a
// price that can never be paid) or when the end is not reached within the limit.
//
//   balance [CONTENT_DIR] [--limit-hours H]

#include "tools/balance/Playthrough.h"
#include "tools/balance/Village.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

std::string Clock(double seconds) {
    const long total = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = SNOWHOLD_CONTENT_DIR;
    double limitHours = 24.0 * 30.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--limit-hours" && i + 1 < argc) {
            limitHours = std::atof(argv[++i]);
        } else {
            content = arg;
        }
    }
    try {
        balance::Village village;
        balance::LoadVillage(content, village);
        const balance::Outcome outcome = balance::Playthrough(village).Run(limitHours * 3600.0);
        for (const balance::Site& site : village.sites)
            std::printf("%-12s level %d/%d  %s\n", site.object.c_str(), site.Level(), site.MaxLevel(),
                        site.maxedAt >= 0.0 ? ("at its last level at " + Clock(site.maxedAt)).c_str()
                                            : "short of its last level");
        if (!outcome.finished) {
            std::fprintf(stderr, "balance: dead end at %s: %s\n", Clock(outcome.seconds).c_str(),
                         outcome.deadEnd.c_str());
            return 1;
        }
        std::printf("every building at its last level after %s of play\n", Clock(outcome.seconds).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balance: %s\n", e.what());
        return 2;
    }
}
