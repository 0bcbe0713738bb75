#pragma once
// The window's size on a display: the size asked for when it fits the display's usable area,
// else the largest size of the same shape that does, so a portrait window on a short display
// opens whole, scaled down, instead of running off its bottom.

namespace engine::render {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// `usable` of 0 or less in either direction (an unknown display) leaves `wanted` as it is.
WindowSize FitWindow(WindowSize wanted, WindowSize usable);

}  // namespace engine::render
