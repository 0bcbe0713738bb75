#pragma once
// Developer screenshots: TakeSS writes the screen to "<width>x<height>_<yyyy-MM-dd_HH-mm-ss.fff>.png",
// in ssFolder when it is set, and returns the file name, or empty text when the capture or the
// write fails. The capture itself is the front end's (none headless), installed in screenCapture.

#include <functional>
#include <string>

namespace TRUV {

class UtilScript {
public:
    static inline std::string ssFolder;
    // Writes the current screen to the path given; false when it cannot.
    static inline std::function<bool(const std::string& path)> screenCapture;

    static std::string TakeSS();
    // The file name for a screen of this size at the clock's current local time.
    static std::string ScreenshotName(int width, int height);
};

}  // namespace TRUV
