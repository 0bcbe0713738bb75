#pragma once
// A play-through of the village's economy without frames: the character works whatever the next
// purchase needs, the workers produce beside it, and every purchase is paid with resources (never
// diamonds) as soon as it can be. The next purchase is the open one that can be paid soonest at
// the current rates.
//
// Two plays: the whole game, where villagers come from the huts' bunks and work wherever a
// building has room, in the level's order; and the tutorial's path, which buys only what each
// step asks for, in the steps' order, and times how long the character gathers before each price
// can be paid. The tutorial's path counts the character's own gathering alone: the lumberjack's
// worker, which the tutorial hands over, fills a small pile that waits for the character's walks,
// so what it brings is left as the margin.
//
// What it leaves out, on purpose: walking (the character works and collects where it stands), the
// piles' size (they are collected before they fill), the villagers' own needs, and diamonds. The
// character and the workers strike one tree or rock and wait while it grows back.

#include "tools/balance/Village.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace balance {

struct Outcome {
    bool finished = false;  // every building reached its last level
    double seconds = 0.0;   // game time played
    std::string deadEnd;    // what could never be paid, when it stopped short
};

// One purchase of the tutorial's path: what, when it was paid, and how long the character
// gathered for it (from the later of the last payment and the moment it could first be bought).
struct PaidStep {
    std::string what;
    double paidAt = 0.0;
    double gathered = 0.0;
};

struct TutorialOutcome {
    bool finished = false;  // the tutorial's last step was reached
    double seconds = 0.0;   // game time at its last step
    std::string deadEnd;
    std::vector<PaidStep> paid;
    const PaidStep* Longest() const;
};

class Playthrough {
public:
    explicit Playthrough(Village& village);
    // Plays until every building is at its last level, a dead end, or `limitSeconds`.
    Outcome Run(double limitSeconds);
    // Plays the tutorial's steps from a fresh game to its last one, or to `limitSeconds`.
    TutorialOutcome RunTutorial(double limitSeconds);

private:
    struct Purchase {
        Site* site = nullptr;
        TRUV::FurnitureModel* row = nullptr;  // a furniture upgrade, or the building itself
        TRUV::EResourcesType kind = TRUV::EResourcesType::NONE;
        int amount = 0;
        double wait = 0.0;  // seconds until it can be paid at the current rates
    };
    using Wanted = std::function<bool(const Purchase&)>;
    struct TutorialStep {
        const char* name;
        Wanted wanted;  // none: the character cuts wood by hand
        std::function<bool()> done;
        double waitAfter;  // the tutorial's own wait before the next step shows
    };
    // The tutorial's steps that ask for resources, in order; none when the level lacks a building.
    std::vector<TutorialStep> TutorialSteps();
    // Plays one step to its end; false, with `outcome.deadEnd` set, when it cannot end.
    bool PlayTutorialStep(const TutorialStep& step, double limitSeconds, TutorialOutcome& outcome);
    // One second of play: countdowns, workers, the hand on the soonest wanted purchase, and its
    // payment when it can be made. False, with `deadEnd` set, when nothing wanted can ever be paid.
    // `paid` takes what was paid, if anything.
    bool Second(double now, const Wanted& wanted, std::string& deadEnd, std::string* paid);
    // Seconds pass with the workers producing and countdowns ending, the character idle.
    void Idle(double& now, double seconds);
    // One second of the workers' production.
    void Produce();

    void FinishCountdowns(double now);
    void RiseLevel(Site& site, double now);
    void AssignWorkers();
    bool PickPurchase(const Wanted& wanted, Purchase& next, std::string& deadEnd) const;
    void AddCandidates(Site& site, std::vector<Purchase>& out) const;
    bool FurnitureDone(const Site& site) const;
    bool CampFireMayRise() const;
    void Pay(const Purchase& purchase, double now);
    double WorkerRate(TRUV::EResourcesType kind) const;
    double HandRate(TRUV::EResourcesType kind) const;
    double& Count(TRUV::EResourcesType kind) { return counts[static_cast<size_t>(kind)]; }
    double Count(TRUV::EResourcesType kind) const { return counts[static_cast<size_t>(kind)]; }
    bool CountdownRunning() const;
    bool AllAtLastLevel() const;
    static std::string Describe(const Purchase& purchase);

    Village& village;
    std::array<double, 5> counts{};  // by resource kind
    int villagers = 0;               // not yet working
    std::vector<int> workers;        // per site
    TRUV::EResourcesType handKind = TRUV::EResourcesType::WOOD;
    double handWood = 0.0;  // wood the character has cut, for the 40-woods step
    // The tutorial's play: its game time, its last payment and when each purchase could first be made.
    double clock = 0.0;
    double lastPayment = 0.0;
    std::map<std::string, double> firstSeen;
};

}  // namespace balance
