#pragma once
// The earned-resource pop-up: an icon and an amount that rise over the character's head.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace TRUV {

class ShowResourcesItem final : public engine::Behaviour {
    ENGINE_COMPONENT(ShowResourcesItem)
public:
    engine::Handle<engine::Image> ResourceIcon;
    engine::Handle<engine::Label> ResourceCount;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("ResourceIcon", ResourceIcon);
        v.Field("ResourceCount", ResourceCount);
    }
};

}  // namespace TRUV
