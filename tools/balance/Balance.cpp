// The balance check: plays the shipped content's economy from a fresh game to every building at
// its last level, and prints the game time at which each got there. Exits 1 on a dead end (a
// price that can never be paid) or when the end is not reached within the limit.
//
// With --tutorial it plays the tutorial's path instead and prints each price it pays with the
// character's gathering before it; exits 1 when one takes longer than three minutes of gathering
// or the last step comes later than 25 minutes into the game.
//
//   balance [CONTENT_DIR] [--limit-hours H] [--tutorial]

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

constexpr double LONGEST_GATHERING_SECONDS = 3 * 60.0;
constexpr double TUTORIAL_SECONDS = 25 * 60.0;

int Tutorial(balance::Village& village) {
    const balance::TutorialOutcome outcome = balance::Playthrough(village).RunTutorial(TUTORIAL_SECONDS * 4);
    for (const balance::PaidStep& step : outcome.paid)
        std::printf("%s  %-52s after %s of gathering\n", Clock(step.paidAt).c_str(), step.what.c_str(),
                    Clock(step.gathered).c_str());
    if (!outcome.finished) {
        std::fprintf(stderr, "balance: the tutorial stops at %s: %s\n", Clock(outcome.seconds).c_str(),
                     outcome.deadEnd.c_str());
        return 1;
    }
    const balance::PaidStep* longest = outcome.Longest();
    std::printf(
        "the tutorial's last step after %s of play (walking left out); the longest gathering %s, for %s\n",
        Clock(outcome.seconds).c_str(), Clock(longest ? longest->gathered : 0.0).c_str(),
        longest ? longest->what.c_str() : "nothing");
    int status = 0;
    if (longest && longest->gathered > LONGEST_GATHERING_SECONDS) {
        std::fprintf(stderr, "balance: %s takes %s of gathering, more than %s\n", longest->what.c_str(),
                     Clock(longest->gathered).c_str(), Clock(LONGEST_GATHERING_SECONDS).c_str());
        status = 1;
    }
    if (outcome.seconds > TUTORIAL_SECONDS) {
        std::fprintf(stderr, "balance: the tutorial takes %s, more than %s\n", Clock(outcome.seconds).c_str(),
                     Clock(TUTORIAL_SECONDS).c_str());
        status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = SNOWHOLD_CONTENT_DIR;
    double limitHours = 24.0 * 30.0;
    bool tutorial = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tutorial") {
            tutorial = true;
        } else if (arg == "--limit-hours" && i + 1 < argc) {
            limitHours = std::atof(argv[++i]);
        } else {
            content = arg;
        }
    }
    try {
        balance::Village village;
        balance::LoadVillage(content, village);
        if (tutorial) return Tutorial(village);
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
