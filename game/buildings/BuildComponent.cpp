#include "game/buildings/BuildComponent.h"

#include "engine/content/ContentError.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Clock.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/CancelSlot.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/MeshComponent.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"

namespace TRUV {

void BuildComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("BuildName", BuildName);
    v.Field("TourCamera", TourCamera);
    v.Field("m_buildType", m_buildType);
    v.Field("m_id", m_id);
    v.Field("m_openPanelSlider", m_openPanelSlider);
    v.Field("m_buildCamera", m_buildCamera);
    v.Field("m_tabelaObject", m_site.m_tabelaObject);
    v.Field("m_levelText", m_site.m_levelText);
    v.Field("m_leftTimeCanvas", m_site.m_leftTimeCanvas);
    v.Field("m_leftTimeText", m_site.m_leftTimeText);
    v.Field("m_buyAndUpgradeParticle", m_site.m_buyAndUpgradeParticle);
}

void BuildComponent::VisitSiteFields(engine::FieldVisitor& v) {
    v.Field("MeshComponents", MeshComponents);
    v.Field("m_insaat", m_site.m_insaat);
    v.Field("m_beforeBoughtModel", m_site.m_beforeBoughtModel);
    v.Field("m_canvas", m_canvas);
    v.Field("m_buildNameCanvasGroup", m_site.m_buildNameCanvasGroup);
    v.Field("m_buildName", m_site.m_buildName);
}

void BuildComponent::VisitTutorialTargets(engine::FieldVisitor& v) {
    v.Field("m_upgradeBuildCanvas", m_upgradeBuildCanvas);
    v.Field("m_3dArrow", m_3dArrow);
}

void BuildComponent::Validate(const engine::ContentReport& report) const {
    const std::string self = std::string(Kind().className) + ".";
    if (Kind().hasSite) {
        report.Require(
            MeshComponents.size() == 2 && !MeshComponents[0].IsNone() && !MeshComponents[1].IsNone(),
            "field \"" + self + "MeshComponents\" must name the two mesh variants");
        report.Require(!m_site.m_insaat.IsNone(),
                       "field \"" + self + "m_insaat\" names no construction site");
    }
    report.Require(!m_site.m_leftTimeCanvas.IsNone() && !m_site.m_leftTimeText.IsNone(),
                   "field \"" + self + "m_leftTimeCanvas\" or \"m_leftTimeText\" is empty");
    if (Kind().hasWorkers) ValidateWorkSlots(report);
}

std::string BuildComponent::SaveKey() const {
    return std::string(Kind().saveKey) + std::to_string(m_id);
}

void BuildComponent::SaveData() {
    const BuildingRecordView record = View();
    if (record.IsEmpty() || *record.IsGameSettingsDefault) return;
    *record.IsChanged = true;
    record.record->SaveData(SaveKey());
}

void BuildComponent::OnBought(int id, bool isDiamond) {
    const BuildingRecordView record = View();
    if (record.IsEmpty() || id != *record.ID) return;
    // A building at its last level has nothing to buy; whatever was offered is not taken.
    if (*record.Level >= *record.MaxLevel) return;
    if (Kind().createOnPurchase) m_site.FireSiteTrigger("isCreate");
    if (isDiamond) {
        if (!Kind().diamondKeepsTime)
            if (float* remaining = record.RemainingTime(*record.Level)) *remaining = 0.0f;
        // Recorded as an upgrade under way with no time left, so that a quit or a kill before
        // the rise completes it at the next start: the diamonds are spent.
        *record.IsUpgradeStateActive = true;
        SaveData();
        ConstantTimeForUpgradeBuild();
    } else {
        *record.IsUpgradeStateActive = true;
        SaveData();
        CalculateTimeForUpgradeBuildOnline();
    }
    // The hut's first-buy decorations come with the villagers' places; the campfire's panel
    // hears the event itself.
    if (m_buildType != EBuildType::REFUGE && m_buildType != EBuildType::CAMP_FIRE) {
        CallHook(Buildings().calculateProcessForUpgradeBuild, m_buildType);
        CallHook(Buildings().showGereklilikTexts, m_buildType);
    }
}

void BuildComponent::OpenPanel() {
    const std::string id(Kind().openPanelTweenId);
    engine::KillTweens(id, false);
    engine::Image* slider = m_openPanelSlider.Get();
    const GameManager* manager = GameManager::Registered();
    const float duration =
        manager && manager->GetGameSettings() ? manager->GetGameSettings()->AllPanelOpenDuration : 1.0f;
    engine::Sequence sequence;
    // A building without a slider waits an interval of the same length, so its panel still opens
    // after the usual delay.
    if (slider)
        sequence.Append(engine::FillTween(*slider, 1.0f, duration).SetEase(engine::Ease::LINEAR));
    else
        sequence.AppendInterval(duration);
    // The closure keeps a handle instead of this, since the building may be destroyed while the
    // fill runs; a handle that no longer resolves ends the callback before any member is touched.
    engine::Handle<BuildComponent> self = engine::HandleOf(*this);
    sequence.SetId(id).SetTarget(*this).OnComplete([self] {
        BuildComponent* building = self.Get();
        if (!building) return;
        if (engine::Image* fill = building->m_openPanelSlider.Get()) fill->SetFillAmount(0.0f);
        building->RaiseOpenPanelEvent();
    });
    sequence.Play();
}

void BuildComponent::ResetOpenPanel() {
    engine::KillTweens(std::string(Kind().openPanelTweenId), false);
    if (engine::Image* slider = m_openPanelSlider.Get()) slider->SetFillAmount(0.0f);
}

bool BuildComponent::CheckResourcesForControl() const {
    const BuildingRecordView record = View();
    if (record.IsEmpty() || *record.Level >= *record.MaxLevel) return false;
    const PriceLine price = record.Price(*record.Level);
    const Player* player = ThePlayer();
    if (price.IsEmpty() || !player) return false;
    const EResourcesType kind = price.types->front();
    if (!Kind().Accepts(kind)) return false;
    return kind != EResourcesType::NONE && player->CountOf(kind) >= static_cast<float>(price.counts->front());
}

bool BuildComponent::CheckResources() {
    if (!CheckResourcesForControl()) return false;
    const BuildingRecordView record = View();
    const PriceLine price = record.Price(*record.Level);
    Player* player = ThePlayer();
    if (!player) return false;
    return player->Decrease(price.types->front(), price.counts->front());
}

void BuildComponent::OnApplicationPause(bool paused) {
    if (paused) MarkOffline();
}

void BuildComponent::OnApplicationQuit() {
    MarkOffline();
}

// A building with no upgrade under way is left untouched, so an ordinary pause causes no write. A
// second pause replaces the stamp with the later time.
void BuildComponent::MarkOffline() {
    const BuildingRecordView record = View();
    if (record.IsEmpty() || !*record.IsUpgradeStateActive) return;
    *record.OfflineBool = true;
    *record.OfflineString = engine::Clock::FormatLocal(engine::Clock::Now());
    SaveData();
}

void BuildComponent::OnDestroy() {
    m_countdown.Cancel();
    TimedCountdownCancellation().Cancel();
    RemoveListeners();
}

void BuildComponent::RaiseByDevelopmentKey() {
    if (View().IsEmpty()) return;
    GetGameObject().SetActive(true);
    IsOpen = true;
    BuyAndUpgradeRefuge();
}

void BuildComponent::OpenAndCloseRelatedMesh() {
    const int recordLevel = *View().Level;
    if (recordLevel <= 0) return;
    m_site.ShowBeforeBoughtModel(false);
    m_site.ShowSite(false);
    ShowBuiltExtras();
    m_site.ShowVariantOf(recordLevel);
}

engine::Routine BuildComponent::UpdateBuildNameCanvasState(bool state) {
    return m_site.ShowNameSign(state, BuildName);
}

void BuildComponent::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) const {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace TRUV
