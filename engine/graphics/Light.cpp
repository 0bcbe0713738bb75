/*
 * Keeps the enabled lights in one static list, in the order they were enabled, with the front one
 * in use. If A and then B are enabled, disabling A makes B the main light, and enabling A again
 * puts it behind B.
 */
#include "engine/graphics/Light.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Light*>& Shown() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

// Leaves no dangling pointer in the list, even without an OnDisable first.
Light::~Light() {
    std::erase(Shown(), this);
}

Light* Light::Main() {
    return Shown().empty() ? nullptr : Shown().front();
}

void Light::OnEnable() {
    if (std::find(Shown().begin(), Shown().end(), this) == Shown().end()) Shown().push_back(this);
}

void Light::OnDisable() {
    std::erase(Shown(), this);
}

Vec3 Light::Direction() const {
    return GetGameObject().GetTransform().Forward();
}

void Light::VisitFields(FieldVisitor& v) {
    v.Field("color", m_color);
    v.Field("intensity", m_intensity);
    v.Field("ambient", m_ambient);
    v.Field("shadowStrength", m_shadowStrength);
    v.Field("groundHeight", m_groundHeight);
}

}  // namespace engine
