/*
 * Decides which virtual camera is seen by writing priorities, either at once on an event or call,
 * or step by step in a tour. Initialize subscribes to the camera event, and OnDestroy and the
 * destructor unsubscribe. The tour holds a cancel slot while it runs, which keeps a second one out
 * and lets OnDestroy stop it. It turns the character's speed updates off through a hook and on
 * again at its end.
 */
#include "game/core/CameraManager.h"

#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"

namespace TRUV {

namespace {
// A null camera is skipped, so callers can pass the result of a handle's Get() directly.
void SetPriority(engine::VirtualCamera* camera, int priority) {
    if (camera) camera->SetPriority(priority);
}
}  // namespace

void CameraManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("m_virtualCamera", m_virtualCamera);
    v.Field("m_camera", m_camera);
}

void CameraManager::Initialize() {
    EventService::AddListener(EventCallback<ChangeCameraEvent>::Of<&CameraManager::OnCameraChanged>(this));
}

CameraManager::~CameraManager() {
    EventService::RemoveListener(EventCallback<ChangeCameraEvent>::Of<&CameraManager::OnCameraChanged>(this));
}

// Cancels first, so that a running tour doesn't go on after the manager is destroyed.
void CameraManager::OnDestroy() {
    cameraChangeAfterCreateNewBuilds.Cancel();
    EventService::RemoveListener(EventCallback<ChangeCameraEvent>::Of<&CameraManager::OnCameraChanged>(this));
}

// Hiding comes first, so if the event names the main camera itself, it still ends at 10.
void CameraManager::OnCameraChanged(ChangeCameraEvent& e) {
    SetPriority(m_virtualCamera.Get(), HIDDEN_PRIORITY);
    SetPriority(e.VirtualCamera, SHOWN_PRIORITY);
}

void CameraManager::ChangeCamera(engine::VirtualCamera* targetCam, engine::VirtualCamera* previousCam) {
    SetPriority(previousCam, HIDDEN_PRIORITY);
    SetPriority(targetCam, SHOWN_PRIORITY);
}

void CameraManager::ChangeCameraAfterOpenNewBuilds(
    const std::vector<engine::VirtualCamera*>& virtualCameras) {
    // The tour works on its own copy: the caller's list may change while it runs.
    std::vector<engine::Handle<engine::VirtualCamera>> cameras;
    // Handles, because a camera may be destroyed during the waits; Get() then gives null and its
    // step changes no priority.
    for (engine::VirtualCamera* camera : virtualCameras) cameras.push_back(engine::HandleOf(camera));
    Tour(std::move(cameras));
}

engine::Task<> CameraManager::Tour(std::vector<engine::Handle<engine::VirtualCamera>> cameras) {
    engine::SlotRun run = cameraChangeAfterCreateNewBuilds.TryBegin();
    if (!run) co_return;
    CallHook(Hooks().updateUpdateSpeed, false);
    // Whatever ends the tour (its last camera, a failure, cancellation) puts the main camera back,
    // clears the marker (the run's end) and gives the character its speed again.
    struct Restore {
        CameraManager* manager;
        engine::Handle<CameraManager> alive;
        engine::Handle<engine::VirtualCamera> last;
        // The manager may be gone when the coroutine is torn down, so the handle is checked before
        // the raw pointer is used.
        ~Restore() {
            if (!alive) return;
            SetPriority(last.Get(), HIDDEN_PRIORITY);
            SetPriority(manager->m_virtualCamera.Get(), SHOWN_PRIORITY);
            CallHook(Hooks().updateUpdateSpeed, true);
        }
    } restore{this, engine::HandleOf(*this), {}};
    const engine::CancelToken token = run.Token();
    co_await engine::WaitSeconds(TOUR_STEP_SECONDS, token);
    engine::VirtualCamera* previous = m_virtualCamera.Get();
    for (const auto& camera : cameras) {
        // The new camera is raised before the old one drops. With three cameras the changes come
        // at 2, 4 and 6 s, and the main camera returns at 8 s.
        SetPriority(camera.Get(), SHOWN_PRIORITY);
        SetPriority(previous, HIDDEN_PRIORITY);
        previous = camera.Get();
        // Remembered before the wait, so a cancellation during it hides the camera now on show.
        restore.last = camera;
        co_await engine::WaitSeconds(TOUR_STEP_SECONDS, token);
    }
    run.Finish();
}

void CameraManager::ChangeLookAtAndTarget(engine::GameObject* target) {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) {
        camera->SetLookAt(target);
        camera->SetFollow(target);
    }
}

void CameraManager::ChangeLookAtAndTargetAfterDelay(engine::GameObject* target) {
    engine::StartRoutine(*this, LookAtAfterDelay(engine::HandleOf(target)));
}

// Walking is allowed again even if there is no main camera to retarget.
engine::Routine CameraManager::LookAtAfterDelay(engine::Handle<engine::GameObject> target) {
    co_await engine::WaitSeconds(1.5f);
    ChangeLookAtAndTarget(target.Get());
    CallHook(Hooks().updateIsCanWalk, true);
}

}  // namespace TRUV
