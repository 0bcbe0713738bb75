#pragma once
// What the HUD shows, as values: the temperature of a campfire level, the clock's minute step and
// its text, and which resource is the largest.

#include <array>
#include <string>

namespace TRUV {

// -72 + 14 x level, as "-58°C".
std::string TemperatureText(int campFireLevel);

// The HUD clock: one second of game time is one minute.
struct ClockTime {
    int hour = 0;
    int minute = 0;

    // One minute on; 23:59 turns to 00:00.
    void Advance();
    // "{0:00}:{1:00}".
    std::string Text() const;
};

// The candidates of the largest-resource display, in order, with their sprite index.
enum class HudResource { WOOD = 0, IRON = 1, COAL = 2, WATER = 3 };

// The largest of wood, iron, coal and water; a tie keeps the earlier one.
HudResource LargestResource(const std::array<float, 4>& woodIronCoalWater);

}  // namespace TRUV
