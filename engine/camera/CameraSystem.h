#pragma once
// Chooses the live virtual camera each frame and moves the main camera to it. Runs in stage 5
// after the other systems, so the targets it follows have already moved this frame. Cameras join
// when first enabled, so the system is installed before content loads.

#include "engine/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class MainCamera;
class VirtualCamera;

class CameraSystem final : public EngineSystem {
public:
    // The current engine's camera system, or nullptr when none is installed.
    static CameraSystem* Find();

    void Register(VirtualCamera& camera);
    void Register(MainCamera& camera);

    // The enabled virtual camera with the highest priority; ties go to the one enabled or given
    // its priority most recently. nullptr when none is enabled.
    VirtualCamera* HighestPriority() const;
    // The first enabled main camera, or nullptr.
    MainCamera* GetMainCamera() const;

    void Update(float dt) override;

private:
    std::vector<Handle<VirtualCamera>> m_virtualCameras;
    std::vector<Handle<MainCamera>> m_mainCameras;
};

}  // namespace engine
