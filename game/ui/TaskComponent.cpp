/*
 * Runs one task row from binding to payout. GetBuildComponentTaskTextWithBuildType stores the
 * building and the prize, TaskStatusControl compares the building's level with the camp fire's
 * record and swaps the two buttons, and Complete pays by the result stored there.
 * TaskStatusControl therefore has to run again after a level changes, or the row keeps its old
 * state.
 */
#include "game/ui/TaskComponent.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UITaskSystemPanel.h"
#include "game/ui/UiHelpers.h"

namespace TRUV {

namespace {
constexpr int PRIZE_PER_LEVEL = 10;
constexpr int PRIZE_BASE = 10;

// Null while no interface manager is registered, so both callers test the result.
UITaskSystemPanel* Panel() {
    const InterfaceManager* manager = InterfaceManager::Registered();
    return manager ? manager->GetTaskSystemPanel() : nullptr;
}
}  // namespace

void TaskComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_taskText", m_taskText);
    v.Field("m_prizeText", m_prizeText);
    v.Field("m_taskCompleteButton", m_taskCompleteButton);
    v.Field("m_showButton", m_showButton);
}

bool TaskComponent::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"Complete", &TaskComponent::Complete}, {"Show", &TaskComponent::Show}});
}

void TaskComponent::GetBuildComponentTaskTextWithBuildType(BuildComponent& building) {
    buildComponent = engine::HandleOf(building);
    const std::string text =
        "Upgrade " + building.BuildName + " to " + std::to_string(ui::CampFireRecordLevel());
    // Fixed at binding: a building at level 3 gives 10 * 3 + 10 = 40, and later level-ups do not
    // change the row's prize.
    prize = PRIZE_PER_LEVEL * building.GetLevel() + PRIZE_BASE;
    ui::SetText(m_prizeText, std::to_string(prize));
    const EBuildType kind = building.GetBuildType();
    // For NONE the prize is written, but the task text stays as it was.
    if (kind != EBuildType::NONE) UpdateTaskText(text, kind == EBuildType::CAMP_FIRE);
}

void TaskComponent::UpdateTaskText(const std::string& text, bool isCampFire) {
    if (!isCampFire) {
        ui::SetText(m_taskText, text);
        return;
    }
    const LevelComponent* level = ui::TheLevel();
    const CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr;
    // Without a level or a camp fire this counts as 0, and the line asks for level 1.
    const int campFireLevel = campFire ? campFire->GetLevel() : 0;
    ui::SetText(m_taskText, "Upgrade Camp Fire to " + std::to_string(campFireLevel + 1));
}

void TaskComponent::TaskStatusControl() {
    const BuildComponent* building = buildComponent.Get();
    // A building that is gone counts as not done, so its row can't be collected.
    isTaskDone = building && building->GetLevel() >= ui::CampFireRecordLevel();
    ui::SetObjectShown(m_taskCompleteButton, isTaskDone);
    ui::SetObjectShown(m_showButton, !isTaskDone);
}

void TaskComponent::Complete() {
    if (!isTaskDone) return;
    if (InterfaceManager* manager = InterfaceManager::Registered()) manager->CreatePrize();
    if (Player* player = ThePlayer()) player->IncreaseDiamond(static_cast<float>(prize));
    // The panel receives the row itself, so it must be told before the row's object is handed to
    // Destroy.
    if (UITaskSystemPanel* panel = Panel()) panel->Collected(*this);
    GetGameObject().GetScene().Destroy(&GetGameObject());
}

void TaskComponent::Show() {
    UITaskSystemPanel* panel = Panel();
    // The handle may have outlived its building; then the press does nothing.
    BuildComponent* building = buildComponent.Get();
    if (panel && building) panel->ShowBuilding(*building);
}

}  // namespace TRUV
