#pragma once
// Scatters 150 template rocks on a disc and shapes the cluster through fifteen parameters. Each
// setter stores a changed value and reruns only the steps that depend on it, so the cluster can
// be edited live; the baker turns the shown rocks into one mesh.
//
//   RockGenerator* gen = RockGenerator::GetInstance(scene);
//   gen->Initialize();          // root, plane, templates, 150 rocks, random cluster
//   gen->SetRadius(3.0f);       // moves the rocks only
//
// Layout: the generator's object holds "root" (the rocks "Rock-000".."Rock-149", each with a
// MeshRenderer and a MeshFilter and one child "Rock-NNN-collider" with a convex MeshCollider)
// and "Plane" (the ground). Content fields: `type`, `density`, `radius`, `asymmetry`, `wave`,
// `decentralize`, `scaleLocal`, `tallness`, `flatness`, `wideness`, `rotation`, `rotationLocal`,
// `rotationRnd`.

#include "engine/anim/Curve.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/rocks/RockType.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace engine

namespace TRUV {

class RockGenerator final : public engine::Behaviour {
    ENGINE_COMPONENT(RockGenerator)
public:
    static constexpr int COUNT_MIN = 1;
    static constexpr int COUNT_MAX = 150;
    static constexpr float MIN_SCALE_VISIBLE = 0.01f;
    static constexpr float CHANGE_SENSITIVITY = 0.0001f;
    // A radius at or below this is ignored: the cluster is measured in radii.
    static constexpr float MIN_RADIUS = 0.0001f;

    RockGenerator();
    ~RockGenerator() override;

    // A new object "Rock Generator" with a generator on it.
    static RockGenerator* GetInstance(engine::Scene& scene);

    // Rebuilds everything: root, plane, templates, rocks and a fresh random cluster. Without
    // templates in either folder it logs "Meshes not found!" and leaves only root and plane.
    void Initialize();
    void Reset() { Initialize(); }

    ERockType GetType() const { return m_type; }
    void SetType(ERockType type);
    // The rocks' shared material: the colour every rock renderer is drawn with.
    const engine::Vec4& GetMaterial() const { return m_material; }
    void SetMaterial(const engine::Vec4& material);
    int GetDensity() const { return m_density; }
    void SetDensity(int density);
    float GetRadius() const { return m_radius; }
    // Ignored at or below MIN_RADIUS.
    void SetRadius(float radius);
    float GetAsymmetry() const { return m_asymmetry; }
    void SetAsymmetry(float value);
    float GetWave() const { return m_wave; }
    void SetWave(float value);
    float GetDecentralize() const { return m_decentralize; }
    void SetDecentralize(float value);
    float GetScaleLocal() const { return m_scaleLocal; }
    void SetScaleLocal(float value);
    const engine::Curve& GetScaleByDistance() const { return m_scaleByDistance; }
    void SetScaleByDistance(const engine::Curve& curve);
    float GetTallness() const { return m_tallness; }
    void SetTallness(float value);
    float GetFlatness() const { return m_flatness; }
    void SetFlatness(float value);
    float GetWideness() const { return m_wideness; }
    void SetWideness(float value);
    float GetRotation() const { return m_rotation; }
    void SetRotation(float degrees);
    float GetRotationLocal() const { return m_rotationLocal; }
    void SetRotationLocal(float degrees);
    float GetRotationRnd() const { return m_rotationRnd; }
    void SetRotationRnd(float value);

    // The demo's sliders store type and density straight into the fields, then run the step.
    void StoreType(ERockType type) { m_type = type; }
    void StoreDensity(int density) { m_density = density; }

    engine::Transform* GetRoot() const;
    engine::GameObject* GetPlane() const { return m_plane.Get(); }
    // The live rock colliders, rock order.
    std::vector<engine::MeshCollider*> GetColliders() const;
    // Rock i's object, or nullptr.
    engine::GameObject* GetRock(size_t i) const;
    size_t RockCount() const { return m_filters.size(); }
    float GetDistance(size_t i) const { return m_distances.at(i); }
    bool IsActiveByScale(size_t i) const { return m_activeByScale.at(i) != 0; }
    bool IsActiveByDensity(size_t i) const { return m_activeByDensity.at(i) != 0; }
    float GetLargestScale() const { return m_largestScale; }
    const std::vector<std::shared_ptr<engine::Mesh>>& Templates(ERockType type) const;

    // The steps, each callable on its own.
    void Clear();
    void Prepare();
    // Loads both template sets; false (and the error logged) when either is empty.
    bool LoadMeshes();
    void Randomize();
    void UpdateAll();
    void UpdateMeshes();
    void UpdatePositions();
    void UpdateRadius();
    void UpdateScales();
    void UpdateRotations();
    void UpdateDensities();
    void UpdateMaterials();
    void RefreshColliders();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool SetFloat(float& field, float value);
    // t: distance from the size centre in radii.
    float RelativeDistance(const engine::Vec3& localPosition) const;
    void ShowRock(size_t i);
    engine::GameObject* MakeChild(const char* name);

    ERockType m_type = ERockType::CUBIC;
    engine::Vec4 m_material{1.0f};
    int m_density = 120;
    float m_radius = 5.0f;
    float m_asymmetry = 0.0f;
    float m_wave = 0.0f;
    float m_decentralize = 0.5f;
    float m_scaleLocal = 2.0f;
    engine::Curve m_scaleByDistance;
    float m_tallness = 0.6f;
    float m_flatness = 0.0f;
    float m_wideness = 0.0f;
    float m_rotation = 0.0f;
    float m_rotationLocal = 0.0f;
    float m_rotationRnd = 0.1f;
    std::vector<std::shared_ptr<engine::Mesh>> m_rockMeshesType1;
    std::vector<std::shared_ptr<engine::Mesh>> m_rockMeshesType2;
    std::vector<float> m_distances;
    std::vector<float> m_randomDs;
    std::vector<float> m_randomThetas;
    std::vector<float> m_randomScales;
    std::vector<engine::Vec3> m_randomRotations;
    std::vector<char> m_activeByDensity;
    std::vector<char> m_activeByScale;
    std::vector<engine::Handle<engine::MeshCollider>> m_colliders;
    std::vector<engine::Handle<engine::MeshRenderer>> m_renderers;
    std::vector<engine::Handle<engine::MeshFilter>> m_filters;
    engine::Handle<engine::GameObject> m_root;
    engine::Handle<engine::GameObject> m_plane;
    float m_largestScale = 2.0f;
};

}  // namespace TRUV
