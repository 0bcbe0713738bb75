/*
 * Moves its own object to the pose of the chosen virtual camera, easing between poses when the
 * choice changes, and builds the matrices that project world points to pixels. Advance decides
 * whether to hold, cut or blend, and Show writes the result to both the stored pose and the
 * transform. The view matrix reads the transform while the projection reads the stored field of
 * view, so the two have to be set together.
 */
#include "engine/camera/MainCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void MainCamera::VisitFields(FieldVisitor& v) {
    v.Field("blendTime", m_blendTime);
    v.Field("fieldOfView", m_fieldOfView);
    v.Field("nearClip", m_nearClip);
    v.Field("farClip", m_farClip);
    // Until a pose has been shown, the authored field of view stands in for the live one;
    // afterwards a re-read must not overwrite it.
    if (v.IsReading() && !m_hasShown) m_shown.fieldOfView = m_fieldOfView;
}

void MainCamera::OnEnable() {
    if (!m_hasShown) m_shown.fieldOfView = m_fieldOfView;
    if (m_registered) return;
    if (CameraSystem* system = CameraSystem::Find()) {
        system->Register(*this);
        m_registered = true;
    }
}

void MainCamera::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_screenWidth = width;
    m_screenHeight = height;
}

Vec3 MainCamera::GetPosition() const {
    return GetTransform().GetPosition();
}

Quat MainCamera::GetRotation() const {
    return GetTransform().GetRotation();
}

Mat4 MainCamera::GetViewMatrix() const {
    const Mat4 world = glm::translate(Mat4(1.0f), GetPosition()) * glm::mat4_cast(GetRotation());
    // Our cameras look along +z; eye space looks along -z.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

Mat4 MainCamera::GetProjectionMatrix() const {
    const float fov = std::clamp(m_shown.fieldOfView, 1.0f, 179.0f);
    // Near stays above 0 and far at least twice near, so the depth range the projection divides by
    // is not zero.
    const float nearClip = std::max(m_nearClip, 1e-4f);
    const float farClip = std::max(m_farClip, nearClip * 2.0f);
    return glm::perspective(glm::radians(fov), GetAspect(), nearClip, farClip);
}

Vec3 MainCamera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 eye = GetViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = GetProjectionMatrix() * eye;
    // A point in the camera's own plane has no projection; keep the numbers finite.
    if (std::abs(clip.w) < 1e-6f) clip.w = clip.w < 0.0f ? -1e-6f : 1e-6f;
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(m_screenWidth),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(m_screenHeight), -eye.z};
}

void MainCamera::Show(const CameraPose& pose) {
    m_shown = pose;
    m_hasShown = true;
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
}

void MainCamera::Advance(float dt, VirtualCamera* best) {
    if (!best) {
        // Nothing to show: hold the last picture.
        m_live.Reset();
        // With the live handle cleared, the next camera to appear starts its blend from the held
        // picture.
        m_blending = false;
        return;
    }
    if (best != m_live.Get()) {
        // The negated comparison makes a NaN blend time cut, just as zero or a negative one does.
        if (!m_hasShown || !(m_blendTime > 0.0f)) {
            m_blending = false;
        } else {
            m_blendFromPose = m_shown;
            // Mid-blend, the picture on screen is the start; otherwise the old camera, still live.
            m_blendFrom = m_blending ? Handle<VirtualCamera>() : m_live;
            m_blendElapsed = 0.0;
            m_blending = true;
        }
        m_live = HandleOf(best);
    }
    const CameraPose target = best->ComputePose();
    if (!m_blending) {
        Show(target);
        return;
    }
    m_blendElapsed += dt;
    const VirtualCamera* from = m_blendFrom.Get();
    // Follows the outgoing camera while it is enabled; once it is disabled or gone, the last pose
    // read stays as the start.
    if (from && from->IsActiveAndEnabled()) m_blendFromPose = from->ComputePose();
    const float u = static_cast<float>(std::clamp(m_blendElapsed / m_blendTime, 0.0, 1.0));
    if (u >= 1.0f) {
        m_blending = false;
        m_blendFrom.Reset();
        Show(target);
        return;
    }
    // Smoothstep: a quarter of the way through, 0.25 becomes 0.0625 * 2.5 = 0.156, so the move
    // starts slowly.
    Show(LerpPose(m_blendFromPose, target, u * u * (3.0f - 2.0f * u)));
}

}  // namespace engine
