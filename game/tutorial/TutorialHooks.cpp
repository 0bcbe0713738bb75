#include "game/tutorial/TutorialHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
TutorialHooks g_hooks;
}  // namespace

TutorialHooks& Tutorial() {
    return g_hooks;
}

void ResetTutorialHooks() {
    Tutorial().Clear();
}

}  // namespace TRUV
