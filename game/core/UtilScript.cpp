/*
 * Names a screenshot after the screen size and the time, then hands its path to the installed
 * capture function. An exception from the capture counts as a failed capture and does not reach
 * the caller.
 */
#include "game/core/UtilScript.h"

#include "engine/Engine.h"
#include "engine/camera/MainCamera.h"
#include "engine/platform/Clock.h"

#include <chrono>
#include <cstdio>

namespace TRUV {

std::string UtilScript::ScreenshotName(int width, int height) {
    const auto now = engine::Clock::Now();
    // The part below a second: 12345 ms gives 345. It comes from the same `now` as the stamp, so
    // the two cannot fall in different seconds.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::string stamp = engine::Clock::FileStamp(now);
    char name[96];
    std::snprintf(name, sizeof(name), "%dx%d_%s.%03d.png", width, height, stamp.c_str(),
                  static_cast<int>(millis));
    return name;
}

std::string UtilScript::TakeSS() {
    // The reference size stands in for the name when there is no running engine or no camera in
    // the scene.
    int width = engine::MainCamera::REFERENCE_WIDTH;
    int height = engine::MainCamera::REFERENCE_HEIGHT;
    if (engine::Engine::HasCurrent())
        if (auto* camera = engine::Engine::Current().GetScene().FindObjectOfType<engine::MainCamera>()) {
            width = camera->GetScreenWidth();
            height = camera->GetScreenHeight();
        }
    const std::string name = ScreenshotName(width, height);
    const std::string path = ssFolder.empty() ? name : ssFolder + "/" + name;
    if (!screenCapture) return {};
    try {
        if (!screenCapture(path)) return {};
    } catch (const std::exception&) {
        return {};
    }
    return name;
}

}  // namespace TRUV
