#pragma once
// The tutorial's steps as one table. A row holds what a step is: the flag that records its end,
// the wait between its start event and its showing, when a world start shows it again, and what it
// does to the scene as it shows and as it ends. The events themselves are noticed elsewhere (the
// piles, the character, the buildings, the panels, the HUD), which call the step's operation on
// TutorialManager; those operations look their step up here.

#include <span>

namespace engine {
class GameObject;
}  // namespace engine

namespace TRUV {

class Player;
class TutorialManager;

enum class ETutorialStep : int {
    COLLECT_THE_WOOD,
    BUILD_CAMPFIRE,
    BUILD_LUMBERJACK,
    COLLECT_40_WOODS,
    BUILD_HUT,
    CLICK_EMPLOYEE_BUTTON,
    WORKER_ROW,
    BUILD_DINING_HALL,
    DINING_HALL_WOODS,
    DINING_HALL_FURNITURE,
    UPGRADE_FURNITURE,
    RESOURCES_BUTTON,
    COAL_ROCK,
    SNOW_AREA,
    CAMPFIRE_HINT,
};

// A scene object a step points at or switches, looked up when the step acts: none while missing.
using TutorialTarget = engine::GameObject* (*)(const TutorialManager&);

enum class EBannerChange { NONE, TEXT, AS_IT_IS };

// What a step does to the scene as it shows or ends, in this order: the guide line, the objects
// it switches, the banner, and anything else.
struct TutorialScene {
    struct Switch {
        TutorialTarget object = nullptr;
        bool shown = false;
    };

    // The line's new target, the line going off while the target is none; nullptr leaves the line.
    TutorialTarget line = nullptr;
    Switch switches[3] = {};
    EBannerChange banner = EBannerChange::NONE;
    // For TEXT: "" clears the banner, which hides it.
    const char* text = "";
    void (*also)() = nullptr;
};

// When a world start shows a step again: the step's flag unset, the flag it follows set (nullptr:
// no such condition) and its building leaving it open (nullptr: always). The first row of the table
// that qualifies decides, and no later row shows.
struct TutorialResume {
    bool atStart = false;
    bool Player::*after = nullptr;
    bool (*open)() = nullptr;
    // For a step its building's own event starts: whether that event has happened, doing first
    // what the event does. While it has not, a start shows nothing.
    bool (*started)() = nullptr;
};

struct TutorialStep {
    ETutorialStep step;
    // Set and saved by whatever notices the step's end; none for a hint that has no end of its own.
    bool Player::*flag = nullptr;
    // Seconds between the step's start event and its showing; its caller starts the wait on the
    // object that noticed the event.
    float wait = 0.0f;
    TutorialResume resume = {};
    TutorialScene shows = {};
    TutorialScene ends = {};
};

// The table (TutorialSteps.cpp), a friend of the tutorial's so that its rows may name the
// tutorial's own hands and hints.
struct TutorialStepTable {
    // In the order of ETutorialStep.
    static const TutorialStep STEPS[];
    static std::span<const TutorialStep> All();
    static const TutorialStep& Of(ETutorialStep step);
};

}  // namespace TRUV
