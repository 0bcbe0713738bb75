#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadSceneScript.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"

namespace TRUV {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // Game core
    registry.Register<GameManager>();
    registry.Register<CameraManager>();
    registry.Register<SoundManager>();
    registry.Register<VibrationManager>();
    registry.Register<SaveManager>();
    registry.Register<LoadSceneScript>();
}

}  // namespace TRUV
