#pragma once
// The camera the player sees through. Each frame (after everything it may follow has moved) it
// takes the pose of the live virtual camera and writes it into its own object's transform, so
// game code reads its position and rotation there (labels turn to face it). When the live
// camera changes it blends from what it showed to the new camera's pose over `blendTime`
// seconds of scaled time, easing in and out (smoothstep); the first camera it ever shows, and
// any with a blend time of 0, cut at once. The renderer and world-to-screen conversion use the
// view and projection matrices; the screen is the 1080x1920 portrait reference until the window
// says otherwise.
//
//   "MainCamera": { "blendTime": 2, "fieldOfView": 60, "nearClip": 0.3, "farClip": 1000 }

#include "engine/camera/CameraPose.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

namespace engine {

class VirtualCamera;

class MainCamera final : public Behaviour {
    ENGINE_COMPONENT(MainCamera)
public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;

    float GetBlendTime() const { return m_blendTime; }
    void SetBlendTime(float seconds) { m_blendTime = seconds; }
    // Vertical, degrees: the live camera's (mid-blend: between the two), else the authored one.
    float GetFieldOfView() const { return m_shown.fieldOfView; }
    float GetNearClip() const { return m_nearClip; }
    float GetFarClip() const { return m_farClip; }

    // The window's size in pixels; sizes that are not positive are ignored.
    void SetScreenSize(int width, int height);
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    float GetAspect() const { return static_cast<float>(m_screenWidth) / static_cast<float>(m_screenHeight); }

    Vec3 GetPosition() const;
    Quat GetRotation() const;
    // World to eye space, OpenGL style (the camera looks down -z of eye space).
    Mat4 GetViewMatrix() const;
    Mat4 GetProjectionMatrix() const;
    // Pixels from the bottom-left corner of the screen; z is the distance in front of the
    // camera (negative behind it, where x and y mean nothing).
    Vec3 WorldToScreenPoint(const Vec3& world) const;

    // The virtual camera shown (blended towards), or nullptr.
    VirtualCamera* GetLiveCamera() const { return m_live.Get(); }
    bool IsBlending() const { return m_blending; }

    // One frame: follow `best` (the highest-priority camera, or nullptr) with blending.
    void Advance(float dt, VirtualCamera* best);

private:
    void Show(const CameraPose& pose);

    float m_blendTime = 2.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    int m_screenWidth = REFERENCE_WIDTH;
    int m_screenHeight = REFERENCE_HEIGHT;

    Handle<VirtualCamera> m_live;
    CameraPose m_shown;
    bool m_hasShown = false;
    bool m_blending = false;
    double m_blendElapsed = 0.0;
    // The blend starts from a camera still moving, or, after an interrupted blend or a camera
    // that went away, from the pose last seen.
    Handle<VirtualCamera> m_blendFrom;
    CameraPose m_blendFromPose;
    bool m_registered = false;
};

}  // namespace engine
