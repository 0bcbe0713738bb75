/*
 * Turns lagging buildings into task rows, re-tests those rows and keeps the task icon and campfire
 * text in step with them. CreateRelatedTasks picks the buildings and AddRow makes and lists each
 * row; ControlAllTaskStatus later notes the done ones in a second list, and Collected takes a row
 * out of both. A done row therefore sits in both lists until it is collected: the active list
 * decides the text, the completed list the icon. The panel also runs a timed camera peek at a
 * building, one at a time, with IsShow as the guard.
 */
#include "game/ui/UITaskSystemPanel.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NamedMethods.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiParticles.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/CameraManager.h"
#include "game/ui/PanelFade.h"
#include "game/ui/TaskComponent.h"
#include "game/ui/UiHelpers.h"

#include <algorithm>

namespace TRUV {

namespace {
// Compares the objects the handles resolve to, so a handle that resolves to nothing never matches.
template <class T>
bool Holds(const std::vector<engine::Handle<T>>& list, const T& item) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == &item; });
}
template <class T>
void Drop(std::vector<engine::Handle<T>>& list, const T& item) {
    std::erase_if(list, [&](const auto& h) { return h.Get() == &item; });
}
}  // namespace

void UITaskSystemPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("TaskIcon", TaskIcon);
    v.Field("OpenTask", OpenTask);
    v.Field("CloseTask", CloseTask);
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_taskComponent", m_taskComponent);
    v.Field("m_container", m_container);
    v.Field("m_upgradeCampFireText", m_upgradeCampFireText);
    v.Field("m_particle", m_particle);
}

bool UITaskSystemPanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(
        *this, method,
        {{"OpenPanel", &UITaskSystemPanel::OpenPanel}, {"ClosePanel", &UITaskSystemPanel::ClosePanel}});
}

void UITaskSystemPanel::Initialize() {
    if (started) return;
    // Set before the call, because CreateRelatedTasks returns at once while it is false; it also
    // keeps a second Initialize from making the rows again.
    started = true;
    CreateRelatedTasks();
}

void UITaskSystemPanel::CreateRelatedTasks() {
    // The campfire asks during its own start, while the buildings after it still read level 0:
    // rows made then would name the wrong prizes, so the start's rows wait for Initialize.
    if (!started) return;
    const LevelComponent* level = ui::TheLevel();
    if (!level) return;
    const int campFireLevel = ui::CampFireRecordLevel();
    // Only the building list starts afresh; rows made by earlier calls stay in
    // activeTaskComponents.
    upgradeableBuildComponents.clear();
    for (const auto& handle : level->GetAllBuildComponents()) {
        const BuildComponent* building = handle.Get();
        // With the campfire at level 3, an open building at level 2 gets a row, while one at level
        // 3 or one not open does not.
        if (building && building->IsOpen && building->GetLevel() < campFireLevel)
            upgradeableBuildComponents.push_back(handle);
    }
    if (!upgradeableBuildComponents.empty()) {
        // The loop runs over a copy, so it stays valid if making a row leads back into this method
        // and the member list is refilled.
        const auto lagging = upgradeableBuildComponents;
        for (const auto& handle : lagging)
            if (BuildComponent* building = handle.Get()) AddRow(*building);
        // The icon follows completedTasks, which AddRow itself does not fill; a new row enters it
        // in ControlAllTaskStatus.
        SetIcon(!completedTasks.empty());
    } else if (CampFireComponent* campFire = level->GetCampFireComponent()) {
        AddRow(*campFire);
    }
}

void UITaskSystemPanel::AddRow(BuildComponent& building) {
    engine::GameObject* container = m_container.Get();
    if (m_taskComponent.IsNone() || !container) return;
    engine::GameObject* object = engine::Instantiate(m_taskComponent, &container->GetTransform());
    TaskComponent* row = object ? object->GetComponent<TaskComponent>() : nullptr;
    if (!row) return;
    // The row is given its building before its first status test, and is already in the active
    // list when that test runs.
    row->GetBuildComponentTaskTextWithBuildType(building);
    activeTaskComponents.push_back(engine::HandleOf(*row));
    row->TaskStatusControl();
}

void UITaskSystemPanel::SetIcon(bool open) {
    ui::SetSprite(TaskIcon, open ? OpenTask : CloseTask);
}

void UITaskSystemPanel::ControlAllTaskStatus() {
    if (activeTaskComponents.empty()) {
        SetIcon(false);
        ui::SetObjectShown(m_upgradeCampFireText, true);
        return;
    }
    ui::SetObjectShown(m_upgradeCampFireText, false);
    for (const auto& handle : activeTaskComponents) {
        TaskComponent* row = handle.Get();
        if (!row) continue;
        row->TaskStatusControl();
        // The Holds test keeps a row that stays done from being listed again on each later pass.
        if (row->IsDone() && !Holds(completedTasks, *row)) completedTasks.push_back(handle);
    }
    if (completedTasks.empty()) {
        SetIcon(false);
        return;
    }
    SetIcon(true);
    // Plays on every pass that finds a done row waiting, not only when a new one is added.
    if (engine::UiParticles* particle = m_particle.Get()) particle->Play();
}

void UITaskSystemPanel::Collected(TaskComponent& row) {
    Drop(activeTaskComponents, row);
    Drop(completedTasks, row);
    // With two done rows, collecting the first leaves the icon open and collecting the second
    // closes it.
    if (completedTasks.empty()) SetIcon(false);
    UpdateCampFireTextState();
}

void UITaskSystemPanel::OpenPanel() {
    ChangePanelState(m_canvasGroup.Get(), true);
    // Making rows does not touch the campfire text, so it is brought up to date on opening.
    UpdateCampFireTextState();
}

void UITaskSystemPanel::ClosePanel() {
    ChangePanelState(m_canvasGroup.Get(), false);
}

void UITaskSystemPanel::UpdateCampFireTextState() {
    ui::SetObjectShown(m_upgradeCampFireText, activeTaskComponents.empty());
}

void UITaskSystemPanel::ShowBuilding(BuildComponent& building) {
    // A request refused here also leaves the panel open, since ClosePanel comes after the test.
    if (IsShow) return;
    engine::StartRoutine(*this, ShowBuildCamera(engine::HandleOf(building)));
    ClosePanel();
}

// No raw pointer taken before a wait is used after it: the building and tour camera are held as
// handles, and the camera manager is fetched again, because any of them may go away meanwhile.
engine::Routine UITaskSystemPanel::ShowBuildCamera(engine::Handle<BuildComponent> building) {
    IsShow = true;
    CameraManager* cameras = CameraManager::Registered();
    engine::VirtualCamera* follow = cameras ? cameras->GetVirtualCamera() : nullptr;
    const BuildComponent* target = building.Get();
    const engine::Handle<engine::VirtualCamera> tour =
        target ? target->TourCamera : engine::Handle<engine::VirtualCamera>();
    // A building that is already gone leaves the tour handle empty; the waits and the reset of
    // IsShow still follow.
    if (cameras) cameras->ChangeCamera(tour.Get(), follow);
    co_await engine::WaitSeconds(PEEK_SECONDS);
    cameras = CameraManager::Registered();
    if (cameras) cameras->ChangeCamera(cameras->GetVirtualCamera(), tour.Get());
    // IsShow stays set while the camera returns, so a new peek can start about 2.5 seconds after
    // this one began (1.5 + 1.0).
    co_await engine::WaitSeconds(PEEK_RETURN_SECONDS);
    IsShow = false;
}

}  // namespace TRUV
