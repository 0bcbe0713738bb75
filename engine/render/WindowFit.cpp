/*
 * Shrinks a wanted window size into a usable area by one common factor, which keeps its shape; a
 * size that already fits is returned unchanged and never enlarged.
 */
#include "engine/render/WindowFit.h"

#include <algorithm>

namespace engine::render {

WindowSize FitWindow(WindowSize wanted, WindowSize usable) {
    if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    // 540x960 in an area of 1280x720 takes the smaller of 2.37 and 0.75, giving 405x720.
    const double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                                  static_cast<double>(usable.height) / wanted.height);
    // Rounded down, so the fitted window never passes the area.
    return {std::max(1, static_cast<int>(wanted.width * scale)),
            std::max(1, static_cast<int>(wanted.height * scale))};
}

}  // namespace engine::render
