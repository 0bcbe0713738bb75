/*
 * Shows the player's resources, the clock and the temperature on screen, and gives other code one
 * place to reach the panels. Initialize checks the content, starts the clock, sets up the panels
 * and then fills the displays. After that the resource and temperature displays are not polled:
 * whoever changes an amount calls the matching update method, while the clock runs on as a
 * coroutine until OnDestroy cancels it. Panels are held through handles, and one that is missing
 * is skipped. Showing and hiding go through ChangePanelState, and ReceiveMessage lets four of the
 * methods be called by name.
 */
#include "game/ui/InterfaceManager.h"

#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/time/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiRect.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/DevKeys.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/LevelService.h"
#include "game/core/Player.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/EndPanels.h"
#include "game/ui/InterfaceContentCheck.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UICampFirePanel.h"
#include "game/ui/UITaskSystemPanel.h"
#include "game/ui/UIWelcomeAgainPanel.h"
#include "game/ui/UIWorkerManagePanel.h"
#include "game/ui/UiHelpers.h"

namespace TRUV {

namespace {
constexpr float COIN_FLIGHT_SECONDS = 0.5f;
// The first and last hour the clock can start at, both included; they do not limit how far it runs
// afterwards.
constexpr int CLOCK_FIRST_HOUR = 5;
constexpr int CLOCK_LAST_HOUR = 14;
}  // namespace

// Each string is the name a member is visited under, so renaming a member here without the data
// that uses the name breaks the link between them. The base class visits its own fields first.
void InterfaceManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("m_winPanel", m_winPanel);
    v.Field("m_losePanel", m_losePanel);
    v.Field("m_refugePanel", m_refugePanel);
    v.Field("m_campFirePanel", m_campFirePanel);
    v.Field("m_diningHallPanel", m_diningHallPanel);
    v.Field("m_hospitalPanel", m_hospitalPanel);
    v.Field("m_ironFactoryPanel", m_ironFactoryPanel);
    v.Field("m_waterTankPanel", m_waterTankPanel);
    v.Field("m_woodFactoryPanel", m_woodFactoryPanel);
    v.Field("m_coalMinePanel", m_coalMinePanel);
    v.Field("m_workerManagePanel", m_workerManagePanel);
    v.Field("m_taskSystemPanel", m_taskSystemPanel);
    v.Field("m_newPeoplePanel", m_newPeoplePanel);
    v.Field("m_welcomeAgainPanel", m_welcomeAgainPanel);
    v.Field("m_prizeParticle", m_prizeParticle);
    v.Field("m_diamondText", m_diamondText);
    v.Field("m_woodText", m_woodText);
    v.Field("m_ironText", m_ironText);
    v.Field("m_waterText", m_waterText);
    v.Field("m_coalMineText", m_coalMineText);
    v.Field("m_saatText", m_saatText);
    v.Field("m_resourceIcon", m_resourceIcon);
    v.Field("m_resourceCount", m_resourceCount);
    v.Field("m_resourceSprites", m_resourceSprites);
    v.Field("m_resourceCanvasGroup", m_resourceCanvasGroup);
    v.Field("m_dereceText", m_dereceText);
    v.Field("m_resourceButton", m_resourceButton);
    v.Field("m_canvas", m_canvas);
    v.Field("m_currencySlot", m_currencySlot);
    v.Field("m_currencyPrefab", m_currencyPrefab);
}

// The icons are picked by position in FindMaksResource, so their order matters as much as their
// number: 0 wood, 1 iron, 2 coal, 3 water. Only the number can be checked here; more than four
// icons pass.
void InterfaceManager::Validate(const engine::ContentReport& report) const {
    report.Require(m_resourceSprites.size() >= 4,
                   "field \"InterfaceManager.m_resourceSprites\" needs the four resource icons (wood, iron, "
                   "coal, water), has " +
                       std::to_string(m_resourceSprites.size()));
}

// The names arrive as text, so the compiler cannot catch a mismatch: a method renamed here must
// keep its old string, or the senders must change with it.
bool InterfaceManager::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"OpenResourceCanvas", &InterfaceManager::OpenResourceCanvas},
                              {"OpenWorkerManagePanel", &InterfaceManager::OpenWorkerManagePanel},
                              {"NextLevel", &InterfaceManager::NextLevel},
                              {"RetryLevel", &InterfaceManager::RetryLevel}});
}

// The order of the steps matters. The content check comes first because it throws, and then no
// panel has been set up on content that does not fit together. The displays are filled last, once
// the panels are ready.
void InterfaceManager::Initialize() {
    CheckInterfaceContent(*this);
    const Player* player = ThePlayer();
    // Restores the button for a player whose saved state already has ChoppingCoal set; otherwise
    // it waits for EnableResourcesButton.
    if (player && player->ChoppingCoal) ui::SetEnabled(m_resourceButton, true);
    UpdateClock();
    if (UILosePanel* lose = m_losePanel.Get()) lose->Initialize();
    if (UIRefugePanel* huts = m_refugePanel.Get()) huts->Initialize();
    if (UICampFirePanel* campFire = m_campFirePanel.Get()) campFire->Initialize();
    // The handles give pointers of different types, and a braced list needs one type, hence the
    // casts to the shared base. Missing panels stay in this list as null, so the test in the loop
    // is needed.
    for (UIBuildingPanel* panel : {static_cast<UIBuildingPanel*>(m_diningHallPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_hospitalPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_ironFactoryPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_waterTankPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_woodFactoryPanel.Get())})
        if (panel) panel->Initialize();
    if (UIWorkerManagePanel* workers = m_workerManagePanel.Get()) workers->Initialize();
    if (UICoalMinePanel* coalMine = m_coalMinePanel.Get()) coalMine->Initialize();
    // Every building has started by now, with its real level: the start's task rows are made here.
    if (UITaskSystemPanel* tasks = m_taskSystemPanel.Get()) tasks->Initialize();
    // The welcome-back income comes last, over every other panel.
    if (UIWelcomeAgainPanel* welcome = m_welcomeAgainPanel.Get()) welcome->Initialize();
    UpdateDiamondText();
    UpdateWoodText();
    UpdateIronText();
    UpdateWaterText();
    UpdateCoalMineText();
    FindMaksResource();
    UpdateDerece();
}

// The TRUV:: prefix is needed: without it the name would find this method itself and the call
// would recurse without end.
void InterfaceManager::ChangePanelState(engine::UiGroup* group, bool state) {
    TRUV::ChangePanelState(group, state);
}

// The five counters and the largest resource's count all pass through here, so they share one
// number format.
void InterfaceManager::SetCounter(const engine::Handle<engine::Label>& label, float value) const {
    ui::SetText(label, ui::Large(static_cast<double>(value)));
}

// Without a player the label keeps the text it had. The four methods below follow the same rule.
void InterfaceManager::UpdateDiamondText() {
    if (const Player* player = ThePlayer()) SetCounter(m_diamondText, player->Diamond);
}
void InterfaceManager::UpdateWoodText() {
    if (const Player* player = ThePlayer()) SetCounter(m_woodText, player->WoodCount);
}
void InterfaceManager::UpdateIronText() {
    if (const Player* player = ThePlayer()) SetCounter(m_ironText, player->IronCount);
}
void InterfaceManager::UpdateWaterText() {
    if (const Player* player = ThePlayer()) SetCounter(m_waterText, player->WaterCount);
}
void InterfaceManager::UpdateCoalMineText() {
    if (const Player* player = ThePlayer()) SetCounter(m_coalMineText, player->MineCount);
}

// Diamonds take no part. The amounts stand in the same order as the icons, so one index serves
// both: with wood 10, iron 40, coal 5 and water 20 the largest is at index 1, which shows the iron
// icon and 40.
void InterfaceManager::FindMaksResource() {
    const Player* player = ThePlayer();
    if (!player) return;
    const std::array<float, 4> amounts = {player->WoodCount, player->IronCount, player->MineCount,
                                          player->WaterCount};
    const auto index = static_cast<size_t>(LargestResource(amounts));
    // This test covers a short icon list only; the next line relies on the index being within the
    // four amounts.
    if (index < m_resourceSprites.size()) ui::SetSprite(m_resourceIcon, m_resourceSprites[index]);
    SetCounter(m_resourceCount, amounts[index]);
}

// Without a level or a campfire the temperature is the one for campfire level 0.
void InterfaceManager::UpdateDerece() {
    const LevelComponent* level = ui::TheLevel();
    const CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr;
    ui::SetText(m_dereceText, TemperatureText(campFire ? campFire->GetLevel() : 0));
}

// The task is not kept. The routine is stopped through saatCancellation instead.
void InterfaceManager::UpdateClock() {
    ClockRoutine();
}

// The cancel slot doubles as the "already running" mark. It is taken before the first wait, so a
// second call finds it set and returns without drawing a new hour or advancing the clock twice as
// fast.
engine::Task<> InterfaceManager::ClockRoutine() {
    if (saatCancellation) co_return;
    engine::CancelToken token = saatCancellation.Begin();
    // The + 1 lets the last hour itself be drawn, so the clock starts on a full hour from 5 to 14.
    clock.hour = engine::Random::Range(CLOCK_FIRST_HOUR, CLOCK_LAST_HOUR + 1);
    clock.minute = 0;
    // The loop has no exit of its own; cancelling the token at the wait ends it. The text is set
    // before the wait, so the starting hour shows at once and not a second later.
    for (;;) {
        ui::SetText(m_saatText, clock.Text());
        co_await engine::WaitSeconds(1.0f, token);
        clock.Advance();
    }
}

void InterfaceManager::EnableResourcesButton() {
    ui::SetEnabled(m_resourceButton, true);
}

// One method both opens and closes: each call flips the flag and fades to the new state. This
// comes before the player test, so the canvas works without a player and only the tutorial part is
// skipped.
void InterfaceManager::OpenResourceCanvas() {
    isResourceCanvasOpen = !isResourceCanvasOpen;
    ChangePanelState(m_resourceCanvasGroup.Get(), isResourceCanvasOpen);
    Player* player = ThePlayer();
    if (!player) return;
    if (player->SetTutorialFlag(&Player::OpenResourcesPanel)) CallHook(Interface().clickResourceStartFinish);
    // SetTutorialFlag stands first in the condition, so it is called even when the hook is empty.
    // The hook takes an argument and is called directly, which is why it is tested here.
    if (player->SetTutorialFlag(&Player::CloseResourcesPanel) && Interface().closeHand)
        Interface().closeHand(*this);
}

// This only opens the panel; a second call asks for shown again and does not close it.
void InterfaceManager::OpenWorkerManagePanel() {
    if (UIWorkerManagePanel* workers = m_workerManagePanel.Get())
        ChangePanelState(workers->GetCanvasGroup(), true);
    Player* player = ThePlayer();
    if (!player || player->ClickWorkerPanelButton) return;
    // The hook runs before the flag is set, so code behind it still sees ClickWorkerPanelButton as
    // false. Once the flag is set, later calls return above.
    CallHook(Interface().clickEmployeeButtonCompleteText);
    player->SetTutorialFlag(&Player::ClickWorkerPanelButton);
}

void InterfaceManager::NextLevel() {
    LevelService::NextLevel(0);
}

void InterfaceManager::RetryLevel() {
    LevelService::RetryLevel(0);
}

// Builds a new list on each call and leaves out missing panels, so callers get no null entries but
// must not count on seven, nor on a panel's fixed position.
std::vector<UIBuildingPanel*> InterfaceManager::BuildingPanels() const {
    std::vector<UIBuildingPanel*> panels;
    for (UIBuildingPanel* panel : {static_cast<UIBuildingPanel*>(m_refugePanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_hospitalPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_woodFactoryPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_ironFactoryPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_waterTankPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_diningHallPanel.Get()),
                                   static_cast<UIBuildingPanel*>(m_coalMinePanel.Get())})
        if (panel) panels.push_back(panel);
    return panels;
}

// Asks each building panel to hide without looking at which one is open. The worker panel and the
// resource canvas are not touched.
void InterfaceManager::CloseAllCanvasGroup() {
    std::vector<UIBuildingPanel*> panels = BuildingPanels();
    // The campfire's panel closes between the water tank's and the dining hall's.
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]->Kind().type == EBuildType::DINING_HALL)
            if (UICampFirePanel* campFire = m_campFirePanel.Get())
                ChangePanelState(campFire->GetCanvasGroup(), false);
        ChangePanelState(panels[i]->GetCanvasGroup(), false);
    }
}

void InterfaceManager::CreatePrize() {
    if (engine::UiParticles* prize = m_prizeParticle.Get()) prize->Play();
}

void InterfaceManager::FlyCurrencyFromScreen(const engine::Vec3& screenPosition) {
    engine::UiRect* canvas = m_canvas.Get();
    engine::UiRect* slot = m_currencySlot.Get();
    if (!canvas || !slot || m_currencyPrefab.IsNone()) return;
    // The tween moves the coin in its parent's local space, so the slot's world position is
    // converted into the canvas's. With an unrotated, unscaled canvas at (100, 50, 0), a slot at
    // (400, 250, 0) becomes (300, 200, 0).
    const engine::Vec3 target =
        canvas->GetTransform().InverseTransformPoint(slot->GetTransform().GetPosition());
    engine::GameObject* coin = engine::Instantiate(m_currencyPrefab, &canvas->GetTransform());
    // The start point is set as a world position, unlike the target, and before the tween is made.
    coin->GetTransform().SetPosition(screenPosition);
    // The callback runs after this function has returned, when the coin may already be gone. It
    // therefore captures a handle by value and asks it again, instead of keeping the raw pointer.
    engine::Handle<engine::GameObject> icon = engine::HandleOf(*coin);
    engine::Sequence sequence;
    sequence.Append(engine::LocalMoveTween(coin->GetTransform(), target, COIN_FLIGHT_SECONDS));
    sequence.SetTarget(*coin).OnComplete([icon] {
        if (engine::GameObject* c = icon.Get()) c->GetScene().Destroy(c);
    });
    sequence.Play();
}

void InterfaceManager::Update() {
    if (DevKeysEnabled() && DevKeyDown("T")) CreatePrize();
}

// The clock routine uses this object's label and time, so it must not resume once the object is
// destroyed.
void InterfaceManager::OnDestroy() {
    if (saatCancellation) saatCancellation.Cancel();
}

// This getter and those below read the handle at the time of the call and can return nullptr, so
// callers should test the result and not store it for long.
UIRefugePanel* InterfaceManager::GetRefugePanel() const {
    return m_refugePanel.Get();
}
UICampFirePanel* InterfaceManager::GetCampFirePanel() const {
    return m_campFirePanel.Get();
}
UIDiningHallPanel* InterfaceManager::GetDiningHallPanel() const {
    return m_diningHallPanel.Get();
}
UIHospitalPanel* InterfaceManager::GetHospitalPanel() const {
    return m_hospitalPanel.Get();
}
UIIronFactoryPanel* InterfaceManager::GetIronFactoryPanel() const {
    return m_ironFactoryPanel.Get();
}
UIWaterTankPanel* InterfaceManager::GetWaterTankPanel() const {
    return m_waterTankPanel.Get();
}
UICoalMinePanel* InterfaceManager::GetCoalMinePanel() const {
    return m_coalMinePanel.Get();
}
UIWoodFactoryPanel* InterfaceManager::GetWoodFactoryPanel() const {
    return m_woodFactoryPanel.Get();
}
UIWinPanel* InterfaceManager::GetWinPanel() const {
    return m_winPanel.Get();
}
UIWorkerManagePanel* InterfaceManager::GetWorkerPanel() const {
    return m_workerManagePanel.Get();
}
UITaskSystemPanel* InterfaceManager::GetTaskSystemPanel() const {
    return m_taskSystemPanel.Get();
}

// Also gives nullptr when the kind has a panel type but its handle is empty, since BuildingPanels
// leaves such panels out.
UIBuildingPanel* InterfaceManager::GetBuildingPanel(EBuildType kind) const {
    for (UIBuildingPanel* panel : BuildingPanels())
        if (panel->Kind().type == kind) return panel;
    return nullptr;
}

}  // namespace TRUV
