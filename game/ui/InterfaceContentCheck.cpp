/*
 * Compares what the panels hold with the level's buildings and the save defaults, and throws at
 * the first mismatch, so the checks after it do not run. CheckInterfaceContent takes the campfire
 * panel first, then the furniture totals, then the furniture rows of the building panels. The
 * helpers only read; what they find goes to Fail as a file, an object and a text. An absent level,
 * campfire or save manager skips the checks that depend on it.
 */
#include "game/ui/InterfaceContentCheck.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/FurnitureModels.h"
#include "game/core/SaveManager.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UICampFirePanel.h"
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UiHelpers.h"

#include <algorithm>
#include <string>

namespace TRUV {

namespace {

constexpr const char* HUD_FILE = "ui/Hud.json";
constexpr const char* DEFAULTS_FILE = "defaults/SaveDefaults.json";

// Walks up the parents and puts each name in front, so an object "Bed" under "List" under "Hud"
// gives "Hud/List/Bed". An object without a parent gives its own name alone.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::Transform* t = object.GetTransform().GetParent(); t; t = t->GetParent())
        path = t->GetGameObject().GetName() + "/" + path;
    return path;
}

[[noreturn]] void Fail(const char* file, const std::string& object, const std::string& problem) {
    throw engine::ContentError(engine::ContentLabel(file), object, problem);
}

// Takes any record type that has an ID and a list of totals. One 0 is enough to fail: totals of 4,
// 0 and 6 are reported at index 1. An empty list passes.
template <class Model>
void CheckTotals(const std::vector<Model>& records, const char* name) {
    for (const Model& record : records) {
        const auto& totals = record.TotalUpgradeIndexForAllFurniture;
        for (size_t level = 0; level < totals.size(); ++level)
            if (totals[level] == 0)
                Fail(DEFAULTS_FILE, std::string(name) + " " + std::to_string(record.ID),
                     "TotalUpgradeIndexForAllFurniture[" + std::to_string(level) +
                         "] is 0, a progress percentage would divide by it");
    }
}

// The labels must be enough for the longest of the lists: lists of 2, 5 and 3 builds need 5
// labels. Spare labels pass, and with no lists the need is 0.
void CheckCampFirePanel(const UICampFirePanel& panel, const CampFireComponent& campFire) {
    size_t longest = 0;
    for (const BuildList& list : campFire.GetUpcomingBuilds())
        longest = std::max(longest, list.UpcomingBuildComponents.size());
    if (panel.UpcomingLabelCount() < longest)
        Fail(HUD_FILE, PathOf(panel.GetGameObject()),
             "field \"UICampFirePanel.m_upcomingBuildNameTexts\" has " +
                 std::to_string(panel.UpcomingLabelCount()) +
                 " labels, the campfire's longest unlock list has " + std::to_string(longest));
}

}  // namespace

void CheckInterfaceContent(const InterfaceManager& manager) {
    const LevelComponent* level = ui::TheLevel();
    if (const UICampFirePanel* panel = manager.GetCampFirePanel())
        if (const CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr)
            CheckCampFirePanel(*panel, *campFire);
    if (const SaveManager* defaults = SaveManager::Registered()) {
        const SaveDefaults& d = defaults->Defaults();
        CheckTotals(d.WoodFactoryModel, "WoodFactoryModel");
        CheckTotals(d.IronFactoryModel, "IronFactoryModel");
        CheckTotals(d.CoalMineModel, "CoalMineModel");
        CheckTotals(d.DiningHallModel, "DiningHallModel");
        CheckTotals(d.HospitalModel, "HospitalModel");
        CheckTotals(d.WaterTankModel, "WaterTankModel");
        CheckTotals(d.AllRefugeModels, "RefugeModel");
    }
    for (const UIBuildingPanel* panel : manager.BuildingPanels()) {
        for (const auto& handle : panel->GetAllFurnitureItems()) {
            const UIFurnitureItem* row = handle.Get();
            if (!row) continue;
            const FurnitureModel* model = row->DefaultRecord();
            // A campfire row may go without a record. Any other row throws here, so a null model
            // below this point belongs to a campfire row.
            if (!model && row->GetFurnitureType() != EFurnitureType::CAMP_FIRE)
                Fail(HUD_FILE, PathOf(row->GetGameObject()),
                     "furniture row " + std::to_string(row->GetId()) + " has no default record of its kind");
            if (!model || !panel->Kind().hut || !level) continue;
            const auto& huts = level->GetAllRefugeComponents();
            const bool named = std::any_of(huts.begin(), huts.end(), [&](const auto& hut) {
                const RefugeComponent* h = hut.Get();
                // HasRecord is asked before GetRefugeModel, so a hut without a record is not read
                // and cannot count as a match.
                return h && h->HasRecord() &&
                       h->GetRefugeModel().FurnitureName == model->FurnitureNameForRefuge;
            });
            if (!named)
                Fail(HUD_FILE, PathOf(row->GetGameObject()),
                     "hut row " + std::to_string(row->GetId()) + " names the hut \"" +
                         model->FurnitureNameForRefuge + "\", which no hut is");
        }
    }
}

}  // namespace TRUV
