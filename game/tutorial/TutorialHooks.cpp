/*
 * Holds one hook table, built on first use and emptied in place.
 */
#include "game/tutorial/TutorialHooks.h"

namespace TRUV {

TutorialHooks& Tutorial() {
    static TutorialHooks hooks;
    return hooks;
}

void ResetTutorialHooks() {
    Tutorial() = TutorialHooks();
}

}  // namespace TRUV
