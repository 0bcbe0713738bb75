#pragma once
// Switches between the player-following virtual camera and the buildings' fixed cameras by
// priority (10 shows a camera, 0 hides it; the manager only writes these two values), and runs
// the tour that shows newly unlocked buildings one after another.

#include "engine/camera/MainCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"
#include "game/core/Singleton.h"

#include <vector>

namespace TRUV {

class ChangeCameraEvent;

class CameraManager final : public Singleton<CameraManager> {
    ENGINE_COMPONENT(CameraManager)
public:
    static constexpr int SHOWN_PRIORITY = 10;
    static constexpr int HIDDEN_PRIORITY = 0;
    static constexpr float TOUR_STEP_SECONDS = 2.0f;

    // The bus is process-wide: a manager that goes with its engine, without its destroy
    // callback, must not stay subscribed.
    ~CameraManager() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Subscribes to ChangeCameraEvent (world start).
    void Initialize();
    // A panel opened: the main camera goes to 0 and the event's camera to 10.
    void OnCameraChanged(ChangeCameraEvent& e);
    // Previous to 0, then target to 10; no other camera is touched.
    void ChangeCamera(engine::VirtualCamera* targetCam, engine::VirtualCamera* previousCam);
    // Shows each camera for 2 s after a 2 s pause, then the main camera again. A tour asked for
    // while one runs is dropped. Returns at once.
    void ChangeCameraAfterOpenNewBuilds(const std::vector<engine::VirtualCamera*>& virtualCameras);
    void ChangeLookAtAndTarget(engine::GameObject* target);
    // After 1.5 s: the main camera follows and looks at `target`, and the character may walk.
    void ChangeLookAtAndTargetAfterDelay(engine::GameObject* target);
    bool IsTouring() const { return cameraChangeAfterCreateNewBuilds.IsSet(); }

    engine::VirtualCamera* GetVirtualCamera() const { return m_virtualCamera.Get(); }
    engine::MainCamera* GetCamera() const { return m_camera.Get(); }
    // The editor references, set in code (tests, scenes built in code).
    void SetCameras(engine::VirtualCamera* virtualCamera, engine::MainCamera* camera) {
        m_virtualCamera = engine::HandleOf(virtualCamera);
        m_camera = engine::HandleOf(camera);
    }

private:
    engine::Task<> Tour(std::vector<engine::Handle<engine::VirtualCamera>> cameras);
    engine::Routine LookAtAfterDelay(engine::Handle<engine::GameObject> target);

    engine::Handle<engine::VirtualCamera> m_virtualCamera;
    engine::Handle<engine::MainCamera> m_camera;
    engine::CancelSlot cameraChangeAfterCreateNewBuilds{*this};
};

}  // namespace TRUV
