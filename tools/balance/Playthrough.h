#pragma once
// A play-through of the village's economy without frames: the character works whatever the next
// purchase needs, the workers produce beside it, and every purchase is paid with resources (never
// diamonds) as soon as it can be. The next purchase is the open one that can be paid soonest at
// the current rates.
//
// Villagers come from the huts' bunks and work wherever a building has room, in the level's order.
// What it leaves out, on purpose: walking (the character works and collects where it stands), the
// piles' size (they are collected before they fill), the tutorial's waits, the villagers' own
// needs, and diamonds.

#include "tools/balance/Village.h"

#include <array>
#include <string>

namespace balance {

struct Outcome {
    bool finished = false;  // every building reached its last level
    double seconds = 0.0;   // game time played
    std::string deadEnd;    // what could never be paid, when it stopped short
};

class Playthrough {
public:
    explicit Playthrough(Village& village);
    // Plays until every building is at its last level, a dead end, or `limitSeconds`.
    Outcome Run(double limitSeconds);

private:
    struct Purchase {
        Site* site = nullptr;
        TRUV::FurnitureModel* row = nullptr;  // a furniture upgrade, or the building itself
        TRUV::EResourcesType kind = TRUV::EResourcesType::NONE;
        int amount = 0;
        double wait = 0.0;  // seconds until it can be paid at the current rates
    };

    void FinishCountdowns(double now);
    void RiseLevel(Site& site, double now);
    void AssignWorkers();
    bool PickPurchase(Purchase& next, std::string& deadEnd) const;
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

    Village& village;
    std::array<double, 5> counts{};  // by resource kind
    int villagers = 0;               // not yet working
    std::vector<int> workers;        // per site
    TRUV::EResourcesType handKind = TRUV::EResourcesType::WOOD;
};

}  // namespace balance
