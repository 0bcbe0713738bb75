#pragma once
// Poses a villager's shapes by its animator's state, as its clips would on a skinned body: in a
// seated state the model drops onto the stool, and the soup bowl shows from the cook point to the
// last sip. Lying down needs nothing here: a bunk's or bed's own pose turns the whole villager.
// It moves only the model's shapes, never the object the agent and the triggers use.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace TRUV {

class VillagerPose final : public engine::Behaviour {
    ENGINE_COMPONENT(VillagerPose)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    static bool IsSeated(std::string_view state) { return state == "DrinkSoup" || state == "SittingTable"; }
    static bool HoldsSoup(std::string_view state) { return state == "WalkWithSoup" || state == "DrinkSoup"; }

private:
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::GameObject> m_model;
    engine::Handle<engine::GameObject> m_soup;
    // How far the model drops when seated.
    float m_sitDrop = 0.25f;
};

}  // namespace TRUV
