/*
 * Keeps one process-wide switch, off at the start, that gates the development keys.
 */
#include "game/core/DevKeys.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace TRUV {

namespace {
bool g_devKeys = false;
}

void SetDevKeysEnabled(bool enabled) {
    g_devKeys = enabled;
}

bool DevKeysEnabled() {
    return g_devKeys;
}

bool DevKeyDown(std::string_view key) {
    // HasCurrent is asked before Current, so without a running engine the key simply reads as up.
    if (!g_devKeys || !engine::Engine::HasCurrent()) return false;
    const auto* input = engine::Engine::Current().GetSystem<engine::InputSystem>();
    return input && input->GetKeyDown(key);
}

}  // namespace TRUV
