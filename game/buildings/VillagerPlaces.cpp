// The editor fields and usability of the villagers' places.

#include "engine/anim/BlendShapes.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/buildings/WaterTankComponent.h"

namespace TRUV {

// UpComingLevel and MainFurnitureComponent belong to the base LevelGatedPlace, which declares no
// VisitFields, so each place class lists them itself. The occupant and IsCanUsable are left out
// because they are set at run time.
void RefugeBedComponet::VisitFields(engine::FieldVisitor& v) {
    v.Field("UpComingLevel", UpComingLevel);
    v.Field("IsUp", IsUp);
    v.Field("MainFurnitureComponent", MainFurnitureComponent);
    v.Field("RefugeComponent", RefugeComponent);
    v.Field("WalkPoint", WalkPoint);
}

void DiningHallTableSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("DiningHallComponent", DiningHallComponent);
    v.Field("MainFurnitureComponent", MainFurnitureComponent);
    v.Field("UpComingLevel", UpComingLevel);
}

void HospitalBedSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("HospitalComponent", HospitalComponent);
    v.Field("MainFurnitureComponent", MainFurnitureComponent);
    v.Field("WalkPoint", WalkPoint);
    v.Field("UpComingLevel", UpComingLevel);
}

// Must be called again whenever the owner's level changes, because IsCanUsable is a stored result.
// With UpComingLevel 3, a record at level 2 gives false and one at level 3 gives true.
void RefugeBedComponet::UpdateUsable() {
    UpdateUsableFor(RefugeComponent);
}

void DiningHallTableSlot::UpdateUsable() {
    UpdateUsableFor(DiningHallComponent);
}

void HospitalBedSlot::UpdateUsable() {
    UpdateUsableFor(HospitalComponent);
}

void WaterTakeSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_waterModel", m_waterModel);
    v.Field("m_blendShape", m_blendShape);
    v.Field("m_waterTank", m_waterTank);
}

void WaterTakeSlot::BlendShape() {
    // The id is the same for all taps, so a call made while another tap is animating returns
    // without queuing anything.
    const engine::TweenId id{std::string(BLEND_SHAPE_TWEEN_ID)};
    if (engine::IsTweening(id)) return;
    engine::Handle<engine::BlendShapes> shape = m_blendShape;
    // Captures a copy of the handle rather than `this` and resolves it on each tick, so the tween
    // can outlast the mesh. The count check skips a mesh that has no shape at index 0.
    auto apply = [shape](float value) {
        if (engine::BlendShapes* s = shape.Get(); s && s->GetBlendShapeCount() > 0)
            s->SetBlendShapeWeight(0, value);
    };
    engine::Sequence sequence;
    sequence.Append(engine::ValueTween<float>(100.0f, 0.0f, 0.25f, apply));
    // The id is what the IsTweening check above looks for, so without it taps could overlap.
    // Completion writes 0 once more, so the shape ends exactly at rest.
    sequence.SetId(id).OnComplete([apply] { apply(0.0f); });
    sequence.Play();
}

}  // namespace TRUV
