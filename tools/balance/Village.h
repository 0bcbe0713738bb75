#pragma once
// The shipped village as the balance check plays it: every building of the level with its
// default record, its furniture rows and what it produces, and the campfire's unlock lists.

#include "game/buildings/BuildingRecordView.h"
#include "game/core/Enums.h"
#include "game/core/FurnitureModels.h"
#include "game/core/SaveManager.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace balance {

// What a producer's workers make: pieces of `kind`, one per strike, each paid at collection.
struct Production {
    TRUV::EResourcesType kind = TRUV::EResourcesType::NONE;
    const std::vector<float>* strikeSpeed = nullptr;  // clip speed per level
    const std::vector<float>* payPerPiece = nullptr;  // per level
    float clipSeconds = 0.0f;                         // one strike cycle at speed 1
    // The tree or rock struck: the strikes it takes and the seconds it then grows back, paying nothing.
    int health = 0;
    float regrowSeconds = 0.0f;
    // The water tank's snow workers also pay water at each patrol step.
    const std::vector<int>* waterPerStep = nullptr;
    const std::vector<float>* stepSeconds = nullptr;
};

struct Site {
    std::string object;  // its object in the level ("Lumberjack", "Hut3")
    TRUV::EBuildType type = TRUV::EBuildType::NONE;
    TRUV::BuildingRecordView record;
    const std::vector<float>* handPay = nullptr;  // what one hit by the character earns, per level
    float handClipSeconds = 0.0f;                 // the character's strike cycle at speed 1
    Production production;
    std::vector<TRUV::FurnitureModel*> rows;
    bool open = false;
    double readyAt = -1.0;  // the end of its countdown, or -1
    double maxedAt = -1.0;  // when it reached its last level

    int Level() const { return *record.Level; }
    int MaxLevel() const { return *record.MaxLevel; }
};

// Sites point into `defaults`: a village stays where it was loaded.
struct Village {
    Village() = default;
    Village(const Village&) = delete;
    Village& operator=(const Village&) = delete;

    TRUV::SaveDefaults defaults;
    std::vector<Site> sites;                        // the campfire first
    std::vector<std::vector<std::string>> unlocks;  // objects the campfire's level i + 1 shows
    std::set<int> bunkRows;  // furniture rows whose every fourth step brings a villager

    Site& CampFire() { return sites.front(); }
    Site* Find(const std::string& object);
    Site* FirstOf(TRUV::EBuildType type);
};

// Reads the level, the save defaults, the worker clips and the panels' rows under `content`; throws
// std::runtime_error naming what is missing.
void LoadVillage(const std::filesystem::path& content, Village& village);

}  // namespace balance
