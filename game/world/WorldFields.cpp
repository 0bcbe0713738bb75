/*
 * Hands a named PlayerComponent handle to the visitor, with the full class included here.
 */
#include "game/core/WorldFields.h"

#include "engine/scene/FieldVisitor.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

void VisitWorldField(engine::FieldVisitor& v, std::string_view name, engine::Handle<PlayerComponent>& field) {
    v.Field(name, field);
}

}  // namespace TRUV
