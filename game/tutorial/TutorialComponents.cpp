#include "game/tutorial/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/tutorial/ArrowComponent.h"

namespace TRUV {

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Register<ArrowComponent>();
}

}  // namespace TRUV
