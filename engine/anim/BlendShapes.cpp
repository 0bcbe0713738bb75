/*
 * Looks up, reads and writes an ordered list of named weights. Access by index goes through one
 * range check, which logs a bad index and lets the caller fall back instead of failing.
 */
#include "engine/anim/BlendShapes.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Returned by reference for a bad index, so it has to outlive the call.
const std::string NO_NAME;
}

int BlendShapes::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < m_shapes.size(); ++i)
        if (m_shapes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool BlendShapes::InRange(int index, const char* what) const {
    if (index >= 0 && index < GetBlendShapeCount()) return true;
    Log::Info(std::string("BlendShapes on '") + GetGameObject().GetName() + "': " + what + " index " +
              std::to_string(index) + " out of range (" + std::to_string(m_shapes.size()) + " shapes)");
    return false;
}

const std::string& BlendShapes::GetBlendShapeName(int index) const {
    return InRange(index, "GetBlendShapeName") ? m_shapes[index].name : NO_NAME;
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    return InRange(index, "GetBlendShapeWeight") ? m_shapes[index].weight : 0.0f;
}

void BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (!InRange(index, "SetBlendShapeWeight")) return;
    // Clamping alone would let NaN through, so a non-finite weight, infinity included, becomes 0,
    // while 150 becomes 100.
    m_shapes[index].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, MAX_WEIGHT) : 0.0f;
}

int BlendShapes::AddBlendShape(std::string name, float weight) {
    m_shapes.push_back({std::move(name), std::clamp(weight, 0.0f, MAX_WEIGHT)});
    return GetBlendShapeCount() - 1;
}

}  // namespace engine
