#include "game/buildings/BuildComponent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"

namespace TRUV {

void BuildComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("BuildName", BuildName);
    v.Field("TourCamera", TourCamera);
    v.Field("m_buildType", m_buildType);
    v.Field("m_id", m_id);
    v.Field("m_openPanelSlider", m_openPanelSlider);
    v.Field("m_buildCamera", m_buildCamera);
    v.Field("m_tabelaObject", m_tabelaObject);
    v.Field("m_levelText", m_levelText);
}

void BuildComponent::OpenPanel() {
    engine::Image* slider = m_openPanelSlider.Get();
    const GameManager* manager = GameManager::Registered();
    const float duration =
        manager && manager->GetGameSettings() ? manager->GetGameSettings()->AllPanelOpenDuration : 1.0f;
    engine::Sequence sequence;
    if (slider)
        sequence.Append(engine::FillTween(*slider, 1.0f, duration).SetEase(engine::Ease::LINEAR));
    else
        sequence.AppendInterval(duration);
    engine::Handle<BuildComponent> self = engine::HandleOf(*this);
    sequence.SetId(std::string(OpenPanelTweenId())).SetTarget(*this).OnComplete([self] {
        BuildComponent* building = self.Get();
        if (!building) return;
        if (engine::Image* fill = building->m_openPanelSlider.Get()) fill->SetFillAmount(0.0f);
        building->RaiseOpenPanelEvent();
    });
    sequence.Play();
}

void BuildComponent::ResetOpenPanel() {
    engine::KillTweens(std::string(OpenPanelTweenId()), false);
    if (engine::Image* slider = m_openPanelSlider.Get()) slider->SetFillAmount(0.0f);
}

void BuildComponent::ShowLevelSign(int recordLevel) const {
    if (engine::GameObject* sign = m_tabelaObject.Get()) sign->SetActive(true);
    if (engine::Label* text = m_levelText.Get()) text->SetText("LV " + std::to_string(recordLevel));
}

}  // namespace TRUV
