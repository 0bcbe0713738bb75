#pragma once
// The development keys (free resources, buildings raised at once) are kept in the game, but a
// player at a desktop keyboard would hit them by accident: they work only when the program was
// started with --dev-keys. Every key handler asks here first.

#include <string_view>

namespace TRUV {

void SetDevKeysEnabled(bool enabled);
bool DevKeysEnabled();
// The key went down this frame and the development keys are on.
bool DevKeyDown(std::string_view key);

}  // namespace TRUV
