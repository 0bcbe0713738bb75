#pragma once
// The engine's clock. Game code reads time only from here (scaled unless it says otherwise),
// so pausing, time scale and headless tests all agree.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    // Inside a physics step, the step's length; otherwise the frame's. Scaled.
    static float DeltaTime() { return s_deltaTime; }
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
    // Scaled seconds since the engine started.
    static double GetTime() { return s_time; }
    static double UnscaledTime() { return s_unscaledTime; }
    static float TimeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t FrameCount() { return s_frameCount; }
    // The length of every physics step, in scaled seconds.
    static float FixedDeltaTime() { return FIXED_DELTA_TIME; }
    static int TargetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }

private:
    friend class Engine;
    static void Reset();

    static inline float s_deltaTime = 0.0f;
    static inline float s_unscaledDeltaTime = 0.0f;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline float s_timeScale = 1.0f;
    static inline int64_t s_frameCount = 0;
    static inline int s_targetFrameRate = 60;
};

}  // namespace engine
