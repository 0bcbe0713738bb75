/*
 * Keeps the transform tree and its lazily computed world matrices. Setters change local values and
 * call MarkMoved, which dirties the subtree and tells watchers; the next read of a matrix
 * recomputes it through the parents. World setters first convert into the parent's space. Links
 * run both ways, so a change of parent has to update the child's pointer and the parent's list
 * together.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Transform::LocalToWorldMatrix() const {
    if (m_worldDirty) {
        const Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                           glm::scale(Mat4(1.0f), m_localScale);
        // Asking the parent cleans the whole chain above, so a clean transform never sits under a
        // dirty one. MarkMoved depends on that.
        m_worldMatrix = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
        m_worldDirty = false;
    }
    return m_worldMatrix;
}

void Transform::MarkMoved() {
    if (m_worldDirty) return;
    // Set before the watcher is told, so a read of the matrix from inside the call gets the new
    // value.
    m_worldDirty = true;
    if (m_watcher) m_watcher->OnTransformMoved(*this);
    for (Transform* child : m_children) child->MarkMoved();
}

Vec3 Transform::GetPosition() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
    MarkMoved();
}

Quat Transform::GetRotation() const {
    return m_parent ? glm::normalize(m_parent->GetRotation() * m_localRotation) : m_localRotation;
}

void Transform::SetRotation(const Quat& world) {
    // Takes the parent's turn off the left: world yaw 120 under a parent at yaw 90 leaves 30.
    m_localRotation =
        m_parent ? glm::normalize(glm::inverse(m_parent->GetRotation()) * world) : glm::normalize(world);
    MarkMoved();
}

Vec3 Transform::GetLossyScale() const {
    return m_parent ? m_parent->GetLossyScale() * m_localScale : m_localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 dir = worldTarget - GetPosition();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(QuatLookRotation(dir, up));
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    MarkMoved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from its own subtree, which would close a loop and make the upward walks
    // endless.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // A destroyed object waits for the end of the frame to be freed: it takes no part in trees.
    if (!m_gameObject->IsAlive()) return;
    // Read before detaching, while the old parent still counts.
    const Vec3 worldPos = GetPosition();
    const Quat worldRot = GetRotation();
    const Vec3 worldScale = GetLossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    // Detaching marks nothing for a former root, so its cached matrix is dropped here.
    MarkMoved();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = parent ? parent->GetLossyScale() : Vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives 3. If any parent component is zero, the
        // division is skipped and the world scale is used as it stands.
        m_localScale =
            glm::all(glm::notEqual(parentScale, Vec3(0.0f))) ? worldScale / parentScale : worldScale;
        MarkMoved();
    }
    m_gameObject->OnParentChanged();
    // Under a parent destroyed earlier this frame, the child goes the way its siblings went.
    if (parent && !parent->GetGameObject().IsAlive()) m_gameObject->GetScene().Destroy(m_gameObject);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts after removal: moving A in A, B, C to 2 gives B, C, A. SetAsLastSibling
    // passes 3 here and is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

// Descends one level per name and takes the first match without going back, so a second "Body" is
// not tried when the first has no "Head". An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children) {
            if (child->m_gameObject->GetName() == name) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

// Counts a transform as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
