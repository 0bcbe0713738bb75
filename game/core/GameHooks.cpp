/*
 * Holds the process's one hook set and hands it out.
 */
#include "game/core/GameHooks.h"

namespace TRUV {

namespace {
GameHooks g_hooks;
}

GameHooks& Hooks() {
    return g_hooks;
}

void ResetHooks() {
    g_hooks.Clear();
}

}  // namespace TRUV
