/*
 * Holds the hooks in a function-local static, built on first use; a reset assigns over it, so
 * references stay valid.
 */
#include "game/world/WorldHooks.h"

namespace TRUV {

WorldHooks& World() {
    static WorldHooks hooks;
    return hooks;
}

void ResetWorldHooks() {
    World() = WorldHooks();
}

}  // namespace TRUV
