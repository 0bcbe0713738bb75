/*
 * Draws one worker row from its building's record and passes the plus and minus presses on to that
 * building. Initialize, UpdateWorkers and WorkerDefaultImage look the building up afresh through
 * Bind, while the two button handlers use the handle an earlier Bind stored and do nothing without
 * one. After a press that reaches the building, the row redraws from the record and the worker
 * images of that building's own panel follow, so both views show the same count. The presses also
 * drive a tutorial step, held as a flag on the player.
 */
#include "game/ui/UIManageItem.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingKinds.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UIWorkerManagePanel.h"
#include "game/ui/UiHelpers.h"

#include <string>

namespace TRUV {

namespace {

// The panel is found by the building's own build type, not the row's furniture type; with no
// manager or no such panel, nothing is updated.
void RefreshWorkerTab(const BuildComponent& building) {
    const InterfaceManager* manager = InterfaceManager::Registered();
    UIBuildingPanel* panel = manager ? manager->GetBuildingPanel(building.GetBuildType()) : nullptr;
    if (panel) panel->UpdateWorkerImages();
}

}  // namespace

BuildComponent* FirstWorkingBuilding(EFurnitureType type) {
    const LevelComponent* level = ui::TheLevel();
    if (!level) return nullptr;
    // The first table entry with this furniture type decides: if it has no workers, the search
    // ends with nullptr and later entries are not tried.
    for (const BuildingKind& kind : AllBuildingKinds())
        if (kind.furnitureType == type) return kind.hasWorkers ? kind.firstInLevel(*level) : nullptr;
    return nullptr;
}

void UIManageItem::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_furnitureType", m_furnitureType);
    v.Field("m_workerCountText", m_workerCountText);
    v.Field("m_workerGreenImages", m_workerGreenImages);
    v.Field("m_workerDefaultImages", m_workerDefaultImages);
}

bool UIManageItem::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"IncreaseWorkerInAnyBuild", &UIManageItem::IncreaseWorkerInAnyBuild},
                              {"DecreaseWorkerInAnyBuild", &UIManageItem::DecreaseWorkerInAnyBuild}});
}

// A lookup that finds nothing returns nullptr but leaves the handle stored earlier as it was.
BuildComponent* UIManageItem::Bind() {
    BuildComponent* first = FirstWorkingBuilding(m_furnitureType);
    if (first) building = engine::HandleOf(*first);
    return first;
}

void UIManageItem::Initialize() {
    // Hidden before the lookup, so a row that finds no building shows no filled icon.
    for (const auto& icon : m_workerGreenImages) ui::SetObjectShown(icon, false);
    UpdateWorkers();
    WorkerDefaultImage();
}

void UIManageItem::UpdateWorkers() {
    if (const BuildComponent* bound = Bind()) Refresh(*bound);
}

void UIManageItem::Refresh(const BuildComponent& bound) {
    const int count = bound.Record().WorkerCount();
    UpdateWorkerImage(count);
    // The second number is the fixed slot count, not the capacity: 2 workers where the capacity is
    // 3 read "2/4".
    ui::SetText(m_workerCountText, std::to_string(count) + "/" + std::to_string(SHOWN_WORKER_SLOTS));
}

void UIManageItem::WorkerDefaultImage() {
    const BuildComponent* bound = Bind();
    if (!bound) return;
    const int capacity = bound->GetCurrentMaksWorkerCapacity();
    // Icons are only shown here, not hidden: capacity 3 with four icons shows the first three and
    // leaves the fourth as it was.
    for (size_t i = 0; i < m_workerDefaultImages.size() && static_cast<int>(i) < capacity; ++i)
        ui::SetObjectShown(m_workerDefaultImages[i], true);
}

void UIManageItem::UpdateWorkerImage(int count) {
    for (const auto& icon : m_workerGreenImages) ui::SetObjectShown(icon, false);
    // The list size caps the loop, so a count above it lights the whole list and a count of 0
    // lights none.
    for (size_t i = 0; i < m_workerGreenImages.size() && static_cast<int>(i) < count; ++i)
        ui::SetObjectShown(m_workerGreenImages[i], true);
}

void UIManageItem::IncreaseWorkerInAnyBuild() {
    BuildComponent* bound = building.Get();
    if (!bound) return;
    // A refused press returns before the tutorial flag is touched, so only a press that adds a
    // worker can move the tutorial on.
    if (!bound->Record().Sold() || bound->Record().WorkerCount() >= bound->GetCurrentMaksWorkerCapacity())
        return;
    bound->IncreaseWorker(1);
    Refresh(*bound);
    RefreshWorkerTab(*bound);
    Player* player = ThePlayer();
    // The worker is already added here; a false result from the flag call skips just the tutorial
    // steps below.
    if (!player || !player->SetTutorialFlag(&Player::ClickWorkerItemDecreaseAndIncreaseButton)) return;
    const InterfaceManager* manager = InterfaceManager::Registered();
    if (UIWorkerManagePanel* panel = manager ? manager->GetWorkerPanel() : nullptr)
        ChangePanelState(panel->GetCanvasGroup(), false);
    CallHook(Interface().showWoodWorkerAndWoodStackArea);
    if (Interface().buildDiningHallText) Interface().buildDiningHallText(*this);
}

void UIManageItem::DecreaseWorkerInAnyBuild() {
    BuildComponent* bound = building.Get();
    if (!bound) return;
    bound->DecreaseWorker(1);
    Refresh(*bound);
    RefreshWorkerTab(*bound);
    const Player* player = ThePlayer();
    // Minus only reads the flag; until plus has set it, each press that gets here calls the hook
    // for the increase button.
    if (player && !player->ClickWorkerItemDecreaseAndIncreaseButton)
        CallHook(Interface().showManageItemIncreaseButton);
}

}  // namespace TRUV
