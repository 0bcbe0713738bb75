#include "game/ui/InterfaceHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
InterfaceHooks g_hooks;
}  // namespace

InterfaceHooks& Interface() {
    return g_hooks;
}

void ResetInterfaceHooks() {
    Interface().Clear();
}

}  // namespace TRUV
