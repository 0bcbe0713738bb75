#pragma once
// The marker over a building zone: its model grows in while the character stands in the zone and
// shrinks away when it leaves. A grow or shrink under way is killed before the other starts, so a
// quick in-and-out never leaves the model hidden with the character inside.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace TRUV {

class UpgradePanelCanvasComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(UpgradePanelCanvasComponent)
public:
    static constexpr float SHOWN_SCALE = 25.0f;
    static constexpr float DURATION = 0.35f;

    engine::Handle<engine::GameObject> UpgradeModel;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("UpgradeModel", UpgradeModel); }
    // Shows the model and grows it from 0 to 25.
    void OpenModel();
    // Shrinks the model from 25 to 0, then hides it.
    void CloseModel();
};

}  // namespace TRUV
