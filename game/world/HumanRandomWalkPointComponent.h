#pragma once
// A villagers' wander target. Only open points are handed out by the level registry; huts and
// furniture open theirs as they are bought. A villager arriving compares m_id with its target's.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Enums.h"

namespace TRUV {

class HumanRandomWalkPointComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(HumanRandomWalkPointComponent)
public:
    bool IsOpen = false;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("IsOpen", IsOpen);
        v.Field("m_id", m_id);
        v.Field("m_walkPointType", m_walkPointType);
    }
    void UpdateIsOpen(bool value) { IsOpen = value; }
    int GetID() const { return m_id; }
    EWalkPointType GetWalkPointType() const { return m_walkPointType; }

private:
    int m_id = 0;
    EWalkPointType m_walkPointType = EWalkPointType::NONE;
};

}  // namespace TRUV
