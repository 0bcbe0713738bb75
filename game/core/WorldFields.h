#pragma once
// Editor fields of core classes that point at a component of the world. Core holds them by a
// handle to the forward-declared class; reading or writing one needs the whole class, so the
// world, which has it, visits them (WorldFields.cpp there) and core includes nothing of the world.

#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class FieldVisitor;
}

namespace TRUV {

class PlayerComponent;

void VisitWorldField(engine::FieldVisitor& v, std::string_view name, engine::Handle<PlayerComponent>& field);

}  // namespace TRUV
