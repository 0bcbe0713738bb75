/*
 * Holds the single hook table, created on first use.
 */
#include "game/ui/InterfaceHooks.h"

namespace TRUV {

InterfaceHooks& Interface() {
    static InterfaceHooks hooks;
    return hooks;
}

void ResetInterfaceHooks() {
    Interface() = InterfaceHooks();
}

}  // namespace TRUV
