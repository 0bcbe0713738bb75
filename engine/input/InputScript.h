#pragma once
// Input scripts: timed input events, one per line, '#' starting a comment.
//
//   0.0 joystick 0 1          direction: x right, y up, each in [-1, 1]; 0 0 releases
//   1.5 key down W            key names as SDL names them ("Space", "Left Shift")
//   1.6 key up W
//   2.0 pointer down 540 960  a canvas point (0..1080, 0..1920, origin bottom left, y up)
//   2.05 pointer move 600 960
//   2.1 pointer up 600 960
//   3.0 tap BuyButton         press and release at the centre of the named UI object; a path
//   3.1 tap Panel/BuyButton   "A/B" names a B anywhere below an A; the first shown match wins
//   9.0 pause                 the app goes to the background, as when the window is minimised
//   9.5 resume                and comes back
//   +0.5 walk Player -14 -6   the joystick steers Player along the navigation mesh to (x, z)
//   +0 wait shown Panel/Buy   until a UI object is shown (also "wait hidden PATH")
//   +0 wait 60 text Banner Build the Campfire   until a label at or below Banner shows the text
//   +1 screenshot campfire    in the window, campfire.png beside the --screenshot file: the frame
//                             as it stands when the line runs, before any later line's input
//
// A time is seconds of game time from the start, or "+S": S seconds after the line before was
// done. Lines run in order: a walk is done on arrival and a wait when its condition holds, and
// the lines after them wait too. A walk or wait that is not done within its limit (90 s for a
// walk and 600 s for a wait unless the wait names one) stops the run with an error naming its
// line, and so does a walk to a point off the navigation mesh, at once. Absolute times may not
// go back.
//
// A bad line is one error line naming the file and the line ("input.txt:4: ...").

#include "engine/input/InputEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputSystem;

struct InputScript {
    std::vector<InputEvent> events;  // in the order of the lines
    std::string error;               // empty when every line was good
};

// `fileName` names the source in errors and in each event's origin.
InputScript ParseInputScript(std::string_view text, std::string_view fileName);
InputScript LoadInputScript(const std::string& path);

// Reads the script at `path` into the engine's input system; returns the error line, or empty.
std::string ScheduleInputScript(InputSystem& input, const std::string& path);

}  // namespace engine
