/*
 * Reads the weight of blend shape 0 at start and after each frame's updates, and carries it over
 * to the stream object's height and visibility.
 */
#include "game/villagers/WaterTapStream.h"

#include "engine/anim/BlendShapes.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace TRUV {

void WaterTapStream::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_blendShape", m_blendShape);
    v.Field("m_stream", m_stream);
}

void WaterTapStream::Start() {
    LateUpdate();
}

void WaterTapStream::LateUpdate() {
    const engine::BlendShapes* shape = m_blendShape.Get();
    engine::GameObject* stream = m_stream.Get();
    if (!shape || !stream || shape->GetBlendShapeCount() == 0) return;
    // A weight of 25 gives a height scale of 0.25.
    const float share = shape->GetBlendShapeWeight(0) / engine::BlendShapes::MAX_WEIGHT;
    // The active state is written only when it changes, not every frame.
    if (stream->ActiveSelf() != (share > 0.0f)) stream->SetActive(share > 0.0f);
    engine::Vec3 scale = stream->GetTransform().GetLocalScale();
    scale.y = share;
    stream->GetTransform().SetLocalScale(scale);
}

}  // namespace TRUV
