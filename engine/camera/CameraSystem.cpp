/*
 * Keeps handles to the cameras that registered themselves, picks the winning virtual camera and
 * advances the enabled main cameras towards it. Update drops empty handles first and then chooses
 * once, so every main camera advanced in a frame gets the same target.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/Engine.h"
#include "engine/camera/MainCamera.h"
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace engine {

CameraSystem* CameraSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<CameraSystem>() : nullptr;
}

void CameraSystem::Register(VirtualCamera& camera) {
    // Duplicates are not checked here; the camera's own registered flag keeps it to one entry.
    m_virtualCameras.push_back(HandleOf(camera));
}

void CameraSystem::Register(MainCamera& camera) {
    m_mainCameras.push_back(HandleOf(camera));
}

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& handle : m_virtualCameras) {
        VirtualCamera* camera = handle.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // Priority decides first, then the later stamp: with priorities 10, 10 and 5 and stamps 3,
        // 7 and 9, the second camera wins.
        if (!best || camera->GetPriority() > best->GetPriority() ||
            (camera->GetPriority() == best->GetPriority() &&
             camera->ActivationStamp() > best->ActivationStamp()))
            best = camera;
    }
    return best;
}

MainCamera* CameraSystem::GetMainCamera() const {
    for (const Handle<MainCamera>& handle : m_mainCameras)
        if (MainCamera* camera = handle.Get(); camera && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

void CameraSystem::Update(float dt) {
    std::erase_if(m_virtualCameras, [](const Handle<VirtualCamera>& h) { return h.IsNone(); });
    std::erase_if(m_mainCameras, [](const Handle<MainCamera>& h) { return h.IsNone(); });
    VirtualCamera* best = HighestPriority();
    for (const Handle<MainCamera>& handle : m_mainCameras)
        if (MainCamera* camera = handle.Get(); camera && camera->IsActiveAndEnabled())
            camera->Advance(dt, best);
}

}  // namespace engine
