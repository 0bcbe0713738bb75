#pragma once
// Position, rotation and scale of one scene object, local to its parent, with ordered children.
// World values are computed from the parent chain on demand; the world matrix is kept until this
// transform or one of its parents changes.

#include "engine/scene/MathTypes.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Told when a watched transform's world matrix changes after it was last read, so a system that
// keeps world-space data (the physics step's shapes) looks only at what moved. Whoever is told
// must read the matrix again before the next change can be told.
class TransformWatcher {
public:
    virtual void OnTransformMoved(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : m_gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_gameObject; }

    const Vec3& GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vec3& p) {
        m_localPosition = p;
        MarkMoved();
    }
    const Quat& GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& q) {
        m_localRotation = glm::normalize(q);
        MarkMoved();
    }
    const Vec3& GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& s) {
        m_localScale = s;
        MarkMoved();
    }
    Vec3 GetLocalEulerAngles() const { return EulerFromQuat(m_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    Vec3 GetPosition() const;
    void SetPosition(const Vec3& world);
    Quat GetRotation() const;
    void SetRotation(const Quat& world);
    Vec3 GetEulerAngles() const { return EulerFromQuat(GetRotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    // The product of the scales up the chain (exact for unrotated or uniformly scaled parents).
    Vec3 GetLossyScale() const;

    Vec3 Forward() const { return GetRotation() * VEC3_FORWARD; }
    Vec3 Up() const { return GetRotation() * VEC3_UP; }
    Vec3 Right() const { return GetRotation() * VEC3_RIGHT; }

    Mat4 LocalToWorldMatrix() const;
    // The one watcher told of this transform's moves (nullptr: none).
    void SetWatcher(TransformWatcher* watcher) { m_watcher = watcher; }
    TransformWatcher* GetWatcher() const { return m_watcher; }
    Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return GetRotation() * local; }

    void LookAt(const Vec3& worldTarget, const Vec3& up = VEC3_UP);
    void Translate(const Vec3& worldDelta) { SetPosition(GetPosition() + worldDelta); }
    void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(m_localRotation * QuatFromEuler(eulerDegrees)); }

    Transform* GetParent() const { return m_parent; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A descendant by slash-separated names ("Body/Head"), or nullptr.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Scene;
    void DetachFromParent();
    // Drops the cached world matrices of this transform and everything under it.
    void MarkMoved();

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPosition{0.0f};
    Quat m_localRotation = QuatIdentity();
    Vec3 m_localScale{1.0f};
    // A dirty transform has only dirty descendants, so marking stops at the first dirty one.
    mutable Mat4 m_worldMatrix{1.0f};
    mutable bool m_worldDirty = true;
    TransformWatcher* m_watcher = nullptr;
};

}  // namespace engine
