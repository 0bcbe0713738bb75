#include "game/core/DevKeys.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace TRUV {

namespace {
bool g_devKeys = false;

// The keys down this frame, read once a frame: every building and manager asks each frame, and
// a key's name costs a search of SDL's table, which a frame with no key down never needs.
struct FrameKeys {
    uint64_t read = 0;  // InputSystem::ReadCount() when taken; 0 before the first
    std::vector<std::string> down;
};
FrameKeys g_frameKeys;

const std::vector<std::string>& KeysDownThisFrame() {
    const uint64_t read = engine::InputSystem::ReadCount();
    if (read == 0 || read != g_frameKeys.read) {
        g_frameKeys.down.clear();
        if (const auto* input = engine::Engine::Current().GetSystem<engine::InputSystem>())
            g_frameKeys.down.assign(input->KeysDown().begin(), input->KeysDown().end());
        g_frameKeys.read = read;
    }
    return g_frameKeys.down;
}
}  // namespace

void SetDevKeysEnabled(bool enabled) {
    g_devKeys = enabled;
    g_frameKeys = FrameKeys();
}

bool DevKeysEnabled() {
    return g_devKeys;
}

bool DevKeyDown(std::string_view key) {
    if (!g_devKeys || !engine::Engine::HasCurrent()) return false;
    const std::vector<std::string>& down = KeysDownThisFrame();
    return !down.empty() && std::find(down.begin(), down.end(), engine::CanonicalKeyName(key)) != down.end();
}

}  // namespace TRUV
