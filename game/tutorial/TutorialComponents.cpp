/*
 * Adds the arrow and the tutorial manager to the given component registry, keeping no state of its
 * own.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialManager.h"

namespace TRUV {

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Register<ArrowComponent>();
    registry.Register<TutorialManager>();
}

}  // namespace TRUV
