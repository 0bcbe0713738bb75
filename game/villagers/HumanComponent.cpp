#include "game/villagers/HumanComponent.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "game/core/CommonTypes.h"
#include "game/core/VillagerModels.h"

#include <string>

namespace TRUV {

HumanComponent::HumanComponent() : m_humanModel(std::make_shared<HumanModel>()) {}

void HumanComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_navmeshAgent", m_navmeshAgent);
    v.Field("m_animator", m_animator);
    v.Field("m_waterSlot", m_waterSlot);
    v.Field("m_sleepPercentage", m_sleepPercentage);
    v.Field("m_eatPercentage", m_eatPercentage);
    v.Field("m_sickPercentage", m_sickPercentage);
    v.Field("m_waterPercentage", m_waterPercentage);
}

void HumanComponent::Initialize() {}

void HumanComponent::UpdateHumanModel(std::shared_ptr<HumanModel> humanModel) {
    if (!humanModel) return;
    m_humanModel = std::move(humanModel);
    m_humanModel->SaveData();
}

void HumanComponent::SaveData() {
    m_humanModel->SaveData(CommonTypes::HUMAN_DATA_KEY + std::to_string(m_id));
}

void HumanComponent::OnDestroy() {}

}  // namespace TRUV
