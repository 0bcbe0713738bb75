#pragma once
// A villager. It carries its own record (the very object in the player record's list, so its
// flags reach the player file with the player's next save) and saves it under its own key after
// every change. The needs, walks and visits build on this object.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Animator;
class NavAgent;
class GameObject;
}  // namespace engine

namespace TRUV {

class HumanModel;

class HumanComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(HumanComponent)
public:
    HumanComponent();
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Starts the villager once its record is bound.
    void Initialize();
    // Makes `humanModel` this villager's record and saves it under the record's own key.
    void UpdateHumanModel(std::shared_ptr<HumanModel> humanModel);
    const std::shared_ptr<HumanModel>& GetHumanModel() const { return m_humanModel; }
    // Saves the record under "human_data" followed by m_id.
    void SaveData();

    int GetID() const { return m_id; }
    engine::NavAgent* GetAgent() const { return m_navmeshAgent.Get(); }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }

private:
    int m_id = 0;
    engine::Handle<engine::NavAgent> m_navmeshAgent;
    engine::Handle<engine::Animator> m_animator;
    std::shared_ptr<HumanModel> m_humanModel;
    engine::Handle<engine::GameObject> m_waterSlot;
    float m_sleepPercentage = 0.0f;
    float m_eatPercentage = 0.0f;
    float m_sickPercentage = 0.0f;
    float m_waterPercentage = 0.0f;
};

}  // namespace TRUV
