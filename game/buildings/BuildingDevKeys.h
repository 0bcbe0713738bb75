#pragma once
// The buildings' development keys, when the program was started with --dev-keys: each raises every
// building of its kind one level at once, free (C the campfire, Y the coal mine, H the hospital, I
// the iron mine, R every hut, W the water tank), and N punches every shown furniture piece. It sits
// on the level's root, which stays shown, because a locked building's own object is hidden and
// gets no frame.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"

namespace TRUV {

class BuildingDevKeys final : public engine::Behaviour {
    ENGINE_COMPONENT(BuildingDevKeys)
public:
    void VisitFields(engine::FieldVisitor&) override {}
    void Update() override;
};

}  // namespace TRUV
