#pragma once
// One campfire level's unlocks: the buildings that reaching the level opens, in unlock order.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class BuildComponent;

struct BuildList {
    std::vector<engine::Handle<BuildComponent>> UpcomingBuildComponents;

    void VisitFields(engine::FieldVisitor& v) { v.Field("UpcomingBuildComponents", UpcomingBuildComponents); }
};

}  // namespace TRUV
