#pragma once
// The one fade every panel goes through: a group fades to shown or hidden over 0.01 s and blocks
// rays (takes presses) only once it has finished fading in. The last request for a group wins:
// a fade of that group still running is killed where it stands and the new one starts, so a hide
// followed at once by a show leaves the panel shown.

namespace engine {
class UiGroup;
}

namespace TRUV {

inline constexpr float PANEL_FADE_SECONDS = 0.01f;

void ChangePanelState(engine::UiGroup* group, bool state);

}  // namespace TRUV
