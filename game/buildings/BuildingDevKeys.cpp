/*
 * Polls the development keys each frame and applies them to the level of the registered manager.
 * Buildings come from two registries, the general list and the hut list. One building may stand in
 * both, so either action drops duplicates before it acts.
 */
#include "game/buildings/BuildingDevKeys.h"

#include "game/buildings/BuildComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/DevKeys.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <vector>

namespace TRUV {

namespace {

// Every shown furniture piece of the level punches at once.
void PunchShownFurniture(const LevelComponent& level) {
    std::vector<const BuildComponent*> seen;
    auto punch = [&](const BuildComponent* building) {
        if (!building || std::find(seen.begin(), seen.end(), building) != seen.end()) return;
        seen.push_back(building);
        // Walks the pieces of every variant; hidden pieces fall out at the IsActiveAndEnabled
        // test.
        for (const auto& variant : building->MeshComponents)
            if (const MeshComponent* v = variant.Get())
                for (const auto& piece : v->GetAllFurnitureComponents())
                    if (FurnitureComponent* p = piece.Get(); p && p->IsActiveAndEnabled()) p->UpgradeAnim();
    };
    for (const auto& b : level.GetAllBuildComponents()) punch(b.Get());
    for (const auto& hut : level.GetAllRefugeComponents()) punch(hut.Get());
}

}  // namespace

void BuildingDevKeys::Update() {
    if (!DevKeysEnabled()) return;
    const GameManager* manager = GameManager::Registered();
    const LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    if (!level) return;
    if (DevKeyDown("N")) PunchShownFurniture(*level);
    for (const BuildingKind& kind : AllBuildingKinds()) {
        // An empty devKey, as in the dining hall and wood factory rows, is skipped before
        // DevKeyDown is asked.
        if (kind.devKey.empty() || !DevKeyDown(kind.devKey)) continue;
        // Each building once, whichever registry lists it.
        std::vector<BuildComponent*> buildings;
        auto add = [&](BuildComponent* b) {
            if (b && b->GetBuildType() == kind.type &&
                std::find(buildings.begin(), buildings.end(), b) == buildings.end())
                buildings.push_back(b);
        };
        for (const auto& b : level->GetAllBuildComponents()) add(b.Get());
        for (const auto& hut : level->GetAllRefugeComponents()) add(hut.Get());
        // Raising starts only after both lists are walked, so a raise cannot disturb the walk. A
        // hut found in both lists gains one level per press, not two.
        for (BuildComponent* b : buildings) b->RaiseByDevelopmentKey();
    }
}

}  // namespace TRUV
