#include "game/buildings/WorkerHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
WorkerHooks g_hooks;
}  // namespace

WorkerHooks& Workers() {
    return g_hooks;
}

}  // namespace TRUV
