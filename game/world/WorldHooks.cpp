#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
WorldHooks g_hooks;
}  // namespace

WorldHooks& World() {
    return g_hooks;
}

void ResetWorldHooks() {
    World().Clear();
}

}  // namespace TRUV
