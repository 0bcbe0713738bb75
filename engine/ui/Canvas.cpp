/*
 * Canvases add themselves to the current engine's UI system when enabled and remove themselves
 * when disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Null when no engine is current or it has no UI system; callers then skip registration.
UiSystem* CurrentUi() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<UiSystem>() : nullptr;
}
}  // namespace

void Canvas::OnEnable() {
    if (UiSystem* ui = CurrentUi()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = CurrentUi()) ui->RemoveCanvas(*this);
}

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("worldSpace", m_worldSpace);
    v.Field("sortOrder", m_sortOrder);
}

}  // namespace engine
