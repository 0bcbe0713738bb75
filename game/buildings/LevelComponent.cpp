/*
 * Holds the level's lists of buildings, walk points and create points, checks them as content and
 * starts the buildings. Validate reports missing entries, Initialize starts the build components
 * and then the huts, and the lookups return nullptr when they find nothing. Entries are handles,
 * so each is resolved and tested for null before use. The walk point list can grow during play,
 * because furniture pieces add their points to it.
 */
#include "game/buildings/LevelComponent.h"

#include "engine/content/ContentError.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <string>

namespace TRUV {

namespace {

// Reports unset entries by position: an unset second hut is named as m_allRefugeComponents[1]. An
// empty list passes.
template <class T>
void RequireAllSet(const engine::ContentReport& report, const char* field,
                   const std::vector<engine::Handle<T>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        report.Require(!list[i].IsNone(), std::string("field \"LevelComponent.") + field + "[" +
                                              std::to_string(i) + "]\" is empty");
}

// An empty list gives one failed requirement, and the check of single entries then has nothing to
// go through.
template <class T>
void RequireOne(const engine::ContentReport& report, const char* field,
                const std::vector<engine::Handle<T>>& list, const char* what) {
    report.Require(!list.empty(), std::string("field \"LevelComponent.") + field + "\" lists no " + what);
    RequireAllSet(report, field, list);
}

}  // namespace

// Returns -1 for no candidates, which both callers turn into nullptr. One candidate is taken
// without a draw; for a count of 5 the call is Range(0, 4).
int PickIndexSkippingLast(int count) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    return engine::Random::Range(0, count - 1);
}

void LevelComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_allBuildComponents", m_allBuildComponents);
    v.Field("m_allRefugeComponents", m_allRefugeComponents);
    v.Field("m_allDiningHallComponents", m_allDiningHallComponents);
    v.Field("m_allHospitalComponents", m_allHospitalComponents);
    v.Field("m_allWaterTankComponents", m_allWaterTankComponents);
    v.Field("m_allWoodFactoryComponents", m_allWoodFactoryComponents);
    v.Field("m_allIronFactoryComponents", m_allIronFactoryComponents);
    v.Field("m_allCoalMineComponents", m_allCoalMineComponents);
    v.Field("m_campFireComponent", m_campFireComponent);
    v.Field("m_allWalkPoints", m_allWalkPoints);
    v.Field("m_allHumanCreatePoints", m_allHumanCreatePoints);
    v.Field("m_humanComponentsParent", m_humanComponentsParent);
    v.Field("m_woodStackArea", m_woodStackArea);
    v.Field("m_diningHallWoodStackArea", m_diningHallWoodStackArea);
}

void LevelComponent::Validate(const engine::ContentReport& report) const {
    report.Require(!m_campFireComponent.IsNone(),
                   "field \"LevelComponent.m_campFireComponent\" names no campfire");
    // The character's hand earnings read the first building of these kinds.
    RequireOne(report, "m_allWoodFactoryComponents", m_allWoodFactoryComponents, "lumberjack");
    RequireOne(report, "m_allIronFactoryComponents", m_allIronFactoryComponents, "iron mine");
    RequireOne(report, "m_allCoalMineComponents", m_allCoalMineComponents, "coal mine");
    RequireOne(report, "m_allHumanCreatePoints", m_allHumanCreatePoints, "create point");
    // From here on the lists may be empty, as a level need not have these kinds, but an entry that
    // is listed must be set.
    RequireAllSet(report, "m_allBuildComponents", m_allBuildComponents);
    RequireAllSet(report, "m_allRefugeComponents", m_allRefugeComponents);
    RequireAllSet(report, "m_allDiningHallComponents", m_allDiningHallComponents);
    RequireAllSet(report, "m_allHospitalComponents", m_allHospitalComponents);
    RequireAllSet(report, "m_allWaterTankComponents", m_allWaterTankComponents);
    RequireAllSet(report, "m_allWalkPoints", m_allWalkPoints);
}

void LevelComponent::Initialize() const {
    // Copied: a building's start may add walk points to the registry.
    const auto buildings = m_allBuildComponents;
    // Iterating over a local copy keeps the loop valid even if a start changes the member list.
    // Handles that no longer resolve are skipped.
    for (const auto& building : buildings)
        if (BuildComponent* b = building.Get()) b->Initialize();
    // The huts have their own list and start after the whole loop above, so a hut's start can
    // count on those buildings having had theirs.
    const auto huts = m_allRefugeComponents;
    for (const auto& hut : huts)
        if (RefugeComponent* h = hut.Get()) h->Initialize();
}

// The candidates are gathered afresh on each call, because points open during play. With 6 points
// of which 4 are open, the count passed on is 4.
HumanRandomWalkPointComponent* LevelComponent::GetRandomWalkPoint() const {
    std::vector<HumanRandomWalkPointComponent*> open;
    for (const auto& point : m_allWalkPoints)
        if (HumanRandomWalkPointComponent* p = point.Get(); p && p->IsOpen) open.push_back(p);
    const int index = PickIndexSkippingLast(static_cast<int>(open.size()));
    // The index belongs to the filtered list, not to m_allWalkPoints.
    return index < 0 ? nullptr : open[static_cast<size_t>(index)];
}

// Picks among all entries without filtering first, so the result is also nullptr when the chosen
// handle no longer resolves.
engine::Transform* LevelComponent::GetRandomHumanCreatePoint() const {
    const int index = PickIndexSkippingLast(static_cast<int>(m_allHumanCreatePoints.size()));
    if (index < 0) return nullptr;
    engine::GameObject* point = m_allHumanCreatePoints[static_cast<size_t>(index)].Get();
    return point ? &point->GetTransform() : nullptr;
}

// Validate does not require this parent, so callers must be ready for nullptr.
engine::Transform* LevelComponent::GetHumanComponentParent() const {
    engine::GameObject* parent = m_humanComponentsParent.Get();
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace TRUV
