/*
 * Builds a fixed pool of rock objects once, then derives their meshes, places, sizes, turns and
 * visibility from stored random draws and the parameters. Initialize makes the objects and loads
 * the templates, Prepare fills parallel lists in which index i means the same rock, and Randomize
 * redraws the numbers and runs the update steps. Scales and rotations read the rocks' local
 * positions, so positions must be set before them. The setters reuse the stored draws, so editing
 * a parameter reshapes the same cluster instead of making a new one.
 */
#include "game/rocks/RockGenerator.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshIO.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ShapeRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/rocks/RockExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace TRUV {

using engine::Vec3;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// x squared on [0, 1]: flat at the centre, steep at the rim.
engine::Curve DefaultScaleCurve() {
    // The end slopes 0 and 2 are those of x squared, whose derivative is 2x.
    return engine::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
}

// Pads the index to three digits, so rock 7 is "Rock-007"; snprintf cuts a longer name to fit the
// buffer.
std::string RockName(size_t i) {
    char name[16];
    std::snprintf(name, sizeof name, "Rock-%03zu", i);
    return name;
}

}  // namespace

RockGenerator::RockGenerator() : m_scaleByDistance(DefaultScaleCurve()) {}
RockGenerator::~RockGenerator() = default;

// Each call adds another object without looking for an existing one, and the caller still has to
// run Initialize.
RockGenerator* RockGenerator::GetInstance(engine::Scene& scene) {
    return scene.CreateObject("Rock Generator")->AddComponent<RockGenerator>();
}

engine::GameObject* RockGenerator::MakeChild(const char* name) {
    engine::GameObject& self = GetGameObject();
    engine::GameObject* child = self.GetScene().CreateObject(name, &self.GetTransform());
    child->GetTransform().SetLocalPosition(Vec3(0.0f));
    return child;
}

// Safe to describe as a full restart: old children go first, and the handle lists are emptied
// before loading, so when the templates are missing the rock count is 0 and the per-rock loops
// have nothing to do.
void RockGenerator::Initialize() {
    Extensions::ClearChildren(GetTransform());
    m_filters.clear();
    m_renderers.clear();
    m_colliders.clear();
    m_root = MakeChild("root")->GetHandle();
    engine::GameObject* plane = MakeChild("Plane");
    auto* shape = plane->AddComponent<engine::ShapeRenderer>();
    shape->SetShape(engine::ShapeRenderer::SHAPE_PLANE);
    m_plane = plane->GetHandle();
    // The rocks start with the plane's own colour, which replaces a colour set before this call.
    m_material = shape->GetColor();
    if (!LoadMeshes()) return;
    // Prepare comes first because Randomize only overwrites list elements that already exist.
    Prepare();
    Randomize();
}

bool RockGenerator::LoadMeshes() {
    m_rockMeshesType1 = engine::MeshIO::LoadMeshFolder(ROCK_FOLDER_CUBIC);
    m_rockMeshesType2 = engine::MeshIO::LoadMeshFolder(ROCK_FOLDER_SHARP);
    if (m_rockMeshesType1.empty() || m_rockMeshesType2.empty()) {
        engine::Log::Error("Meshes not found!");
        return false;
    }
    return true;
}

// Any value other than SHARP, even one outside the enum, selects the cubic set.
const std::vector<std::shared_ptr<engine::Mesh>>& RockGenerator::Templates(ERockType type) const {
    return type == ERockType::SHARP ? m_rockMeshesType2 : m_rockMeshesType1;
}

void RockGenerator::Clear() {
    if (engine::Transform* root = GetRoot()) Extensions::ClearChildren(*root);
    // The float lists and the flag lists need separate loops, since a braced list of pointers must
    // have a single element type.
    for (auto* list : {&m_distances, &m_randomDs, &m_randomThetas, &m_randomScales}) {
        list->clear();
        list->reserve(COUNT_MAX);
    }
    m_randomRotations.clear();
    m_randomRotations.reserve(COUNT_MAX);
    for (auto* list : {&m_activeByDensity, &m_activeByScale}) {
        list->clear();
        list->reserve(COUNT_MAX);
    }
    m_colliders.clear();
    m_renderers.clear();
    m_filters.clear();
    m_colliders.reserve(COUNT_MAX);
    m_renderers.reserve(COUNT_MAX);
    m_filters.reserve(COUNT_MAX);
}

// Replaces the whole pool, and needs the root that Initialize makes: without it the lists stay
// empty. The rocks get no mesh here; that is left to UpdateMeshes.
void RockGenerator::Prepare() {
    Clear();
    engine::Transform* root = GetRoot();
    if (!root) return;
    engine::Scene& scene = GetGameObject().GetScene();
    for (size_t i = 0; i < static_cast<size_t>(COUNT_MAX); ++i) {
        const std::string name = RockName(i);
        engine::GameObject* rock = scene.CreateObject(name);
        auto* renderer = rock->AddComponent<engine::MeshRenderer>();
        auto* filter = rock->AddComponent<engine::MeshFilter>();
        engine::GameObject* colliderObject = scene.CreateObject(name + "-collider", &rock->GetTransform());
        auto* collider = colliderObject->AddComponent<engine::MeshCollider>();
        collider->SetConvex(true);
        // Every list gets exactly one element per pass, which keeps index i on the same rock in
        // all of them.
        m_renderers.push_back(engine::HandleOf(renderer));
        m_filters.push_back(engine::HandleOf(filter));
        m_colliders.push_back(engine::HandleOf(collider));
        rock->GetTransform().SetPosition(root->GetPosition());
        rock->GetTransform().SetParent(root);
        m_distances.push_back(0.0f);
        m_randomDs.push_back(engine::Random::Value());
        m_randomThetas.push_back(engine::Random::Value());
        m_randomScales.push_back(engine::Random::Range(-1.0f, 1.0f));
        // Separate statements fix the order of the draws; as arguments of one constructor call
        // their order would be unspecified.
        const float rx = engine::Random::Value();
        const float ry = engine::Random::Value();
        const float rz = engine::Random::Value();
        m_randomRotations.push_back(Vec3(rx, ry, rz));
        m_activeByDensity.push_back(1);
        m_activeByScale.push_back(1);
    }
}

// Gives the existing rocks a new arrangement without creating or destroying objects, then
// rederives everything from the new draws.
void RockGenerator::Randomize() {
    for (size_t i = 0; i < m_filters.size(); ++i) {
        m_distances[i] = 0.0f;
        m_randomDs[i] = engine::Random::Value();
        m_randomThetas[i] = engine::Random::Value();
        m_randomScales[i] = engine::Random::Range(-1.0f, 1.0f);
        const float rx = engine::Random::Value();
        const float ry = engine::Random::Value();
        const float rz = engine::Random::Value();
        m_randomRotations[i] = Vec3(rx, ry, rz);
        m_activeByDensity[i] = 1;
        m_activeByScale[i] = 1;
    }
    UpdateAll();
}

// UpdatePositions runs UpdateScales itself, so scales need no line here. Rotations follow
// positions because the random tilt depends on a rock's distance from the size centre.
void RockGenerator::UpdateAll() {
    UpdateMeshes();
    UpdatePositions();
    UpdateRotations();
    UpdateDensities();
    UpdateMaterials();
}

void RockGenerator::UpdateMeshes() {
    const auto& templates = Templates(m_type);
    // Leaves the meshes as they are, and keeps the modulo below from dividing by zero.
    if (templates.empty()) return;
    for (size_t i = 0; i < m_filters.size(); ++i) {
        // The templates are dealt out in turn: with four of them, rocks 0, 4 and 8 share the
        // first.
        const std::shared_ptr<engine::Mesh>& mesh = templates[i % templates.size()];
        if (engine::MeshFilter* filter = m_filters[i].Get()) filter->SetSharedMesh(mesh);
        if (engine::MeshCollider* collider = m_colliders[i].Get()) collider->SetSharedMesh(mesh);
    }
    RefreshColliders();
}

void RockGenerator::RefreshColliders() {
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        engine::MeshCollider* collider = m_colliders[i].Get();
        engine::MeshFilter* filter = m_filters[i].Get();
        if (!collider || !filter) continue;
        // Going through null makes the second assignment a real change even though the mesh is the
        // same one as before.
        collider->SetSharedMesh(nullptr);
        collider->SetSharedMesh(filter->GetSharedMesh());
    }
}

void RockGenerator::UpdatePositions() {
    // The exponent falls from 0.66 at a decentralize of 0 or less to 0.25 at 1 or more. A smaller
    // exponent pushes rocks outward: a draw of 0.25 lands at about 0.40 radii with 0.66, but at
    // about 0.71 with 0.25.
    const float e = m_decentralize < 0.0f ? 0.66f : 0.66f - 0.41f * std::min(m_decentralize, 1.0f);
    for (size_t i = 0; i < m_filters.size(); ++i) {
        const float d = std::pow(m_randomDs[i], e);
        m_distances[i] = d;
        // The draw is a fraction of a full turn, so 0.25 puts the rock on the positive z axis.
        const float a = 2.0f * std::numbers::pi_v<float> * m_randomThetas[i];
        if (engine::MeshFilter* filter = m_filters[i].Get())
            filter->GetTransform().SetLocalPosition(
                Vec3(d * m_radius * std::cos(a), 0.0f, d * m_radius * std::sin(a)));
    }
    // Sizes depend on the distance from the size centre, so they are stale once the rocks have
    // moved.
    UpdateScales();
}

// Slides each rock along its own direction to its stored distance times the new radius: at
// distance 0.5, going from radius 5 to 3 moves it from 2.5 to 1.5. Scales and rotations need no
// rerun, because they measure everything in radii and those ratios stay the same.
void RockGenerator::UpdateRadius() {
    for (size_t i = 0; i < m_filters.size(); ++i) {
        engine::MeshFilter* filter = m_filters[i].Get();
        if (!filter) continue;
        engine::Transform& t = filter->GetTransform();
        const Vec3 p = t.GetLocalPosition();
        const float length = glm::length(p);
        // A rock practically at the centre has no usable direction; it goes to the exact centre
        // and stays there until UpdatePositions places it again.
        const Vec3 direction = length > 0.00001f ? p / length : Vec3(0.0f);
        t.SetLocalPosition(direction * m_distances[i] * m_radius);
    }
}

// The size centre lies asymmetry radii along x. With asymmetry 0.5 and radius 4 it is at x = 2, so
// a rock at x = 4 gives 0.5 and one at x = -4 gives 1.5: results above 1 are normal. The division
// relies on the radius staying above MIN_RADIUS.
float RockGenerator::RelativeDistance(const Vec3& p) const {
    return glm::length(p - Vec3(m_asymmetry * m_radius, 0.0f, 0.0f)) / m_radius;
}

// Sizes each rock by its distance t from the size centre. The curve is read twice: b at 1 - t is
// strong near the centre, c at t is strong far out. With the default curve, t = 0.5 gives 0.25 for
// both, and t = 1 gives b = 0, which shrinks the rock to nothing.
void RockGenerator::UpdateScales() {
    float largest = 0.0f;
    for (size_t i = 0; i < m_filters.size(); ++i) {
        engine::MeshFilter* filter = m_filters[i].Get();
        if (!filter) continue;
        engine::Transform& transform = filter->GetTransform();
        const Vec3 p = transform.GetLocalPosition();
        const float t = RelativeDistance(p);
        const float b = m_scaleByDistance.Evaluate(1.0f - t);
        const float c = m_scaleByDistance.Evaluate(t);
        float w = 0.0f;
        if (t > 0.3f) {
            // The wave is a band across x, centred at +radius for 0, the middle for 0.5 and
            // -radius for 1, fading to nothing a quarter radius away. With radius 5 and wave 0.5,
            // a rock at x = 0.625 gets k = 0.5; if c is 0.25, w is 0.5 and the rock grows by half.
            const float q = m_radius / 4.0f;
            const float k =
                q == 0.0f ? 0.0f
                          : Clamp01(1.0f - std::abs(p.x - m_radius * (1.0f - 2.0f * Clamp01(m_wave))) / q);
            w = 4.0f * c * k;
        }
        const float s = b * m_scaleLocal * (1.0f + w);
        // Wideness can stretch x and z up to four times, mostly on outer rocks because it is
        // weighted by c.
        const float width = s * (1.0f + 3.0f * Clamp01(c * m_wideness));
        // Tallness acts near the centre and flatness far out. With c and flatness at 1 and no
        // tallness the sum is -2; the lower bound of 0.1 keeps the height from turning negative
        // and mirroring the rock.
        const float height =
            s *
            std::clamp(1.0f + 2.0f * Clamp01(b * m_tallness) - 3.0f * Clamp01(c * m_flatness), 0.1f, 4.0f);
        transform.SetLocalScale(Vec3(width, height, width));
        // Against the previous pass's largest, as the tool always did: one pass behind.
        m_activeByScale[i] = s > m_largestScale * MIN_SCALE_VISIBLE;
        largest = std::max(largest, s);
        ShowRock(i);
    }
    // Stored only after the loop, so that all rocks of one pass are held against the same limit.
    // The initial 2.0 makes the first cutoff 0.02.
    m_largestScale = largest;
}

// Sets each rock's orientation from the shared rotation, a random tilt for outer rocks and a spin
// about its own up axis, with the root's angles added.
void RockGenerator::UpdateRotations() {
    engine::Transform* root = GetRoot();
    const Vec3 rootEuler = root ? root->GetEulerAngles() : Vec3(0.0f);
    for (size_t i = 0; i < m_filters.size(); ++i) {
        engine::MeshFilter* filter = m_filters[i].Get();
        if (!filter) continue;
        engine::Transform& transform = filter->GetTransform();
        const float t = RelativeDistance(transform.GetLocalPosition());
        Vec3 euler(0.0f, 0.0f, m_rotation);
        if (m_rotationRnd > 0.0f && t > 0.5f) {
            // The tilt grows with distance: at t = 1 and a rotationRnd of 0.1, k is 36 degrees, so
            // a draw of 0.5 turns the rock by 18.
            const float k = t * m_rotationRnd * 360.0f;
            const Vec3& r = m_randomRotations[i];
            euler = Vec3(k * r.x, k * r.y, m_rotation + k * r.z);
        }
        // Starting from absolute angles discards the previous orientation; otherwise the spin
        // below would add up with each call.
        transform.SetEulerAngles(euler + rootEuler);
        // A spin about the rock's own up axis through its own position: the position stays.
        const engine::Quat spin = glm::angleAxis(glm::radians(m_rotationLocal), transform.Up());
        transform.SetRotation(spin * transform.GetRotation());
    }
    RefreshColliders();
}

// Shows the first m_density rocks by index, so raising the density adds rocks without disturbing
// those already shown. Zero or less hides all, and a value above the pool size shows no more than
// the pool has.
void RockGenerator::UpdateDensities() {
    for (size_t i = 0; i < m_filters.size(); ++i) {
        m_activeByDensity[i] = static_cast<int>(i) < m_density;
        ShowRock(i);
    }
}

void RockGenerator::UpdateMaterials() {
    for (const auto& renderer : m_renderers)
        if (renderer) renderer->SetColor(m_material);
}

// A rock is shown only when both flags agree. Keeping them apart lets a density change leave the
// size test's result alone, and the other way round.
void RockGenerator::ShowRock(size_t i) {
    if (engine::MeshFilter* filter = m_filters[i].Get())
        filter->GetGameObject().SetActive(m_activeByScale[i] && m_activeByDensity[i]);
}

// Null before Initialize has made the root, so callers have to check.
engine::Transform* RockGenerator::GetRoot() const {
    return m_root ? &m_root->GetTransform() : nullptr;
}

// Dead handles are skipped, so after a collider is lost a position in the result no longer equals
// the rock's index.
std::vector<engine::MeshCollider*> RockGenerator::GetColliders() const {
    std::vector<engine::MeshCollider*> out;
    out.reserve(m_colliders.size());
    for (const auto& c : m_colliders)
        if (c) out.push_back(c.Get());
    return out;
}

engine::GameObject* RockGenerator::GetRock(size_t i) const {
    if (i >= m_filters.size() || !m_filters[i]) return nullptr;
    return &m_filters[i]->GetGameObject();
}

// Returns whether the field changed, which the setters use to decide on a rerun. A refused step
// leaves the field alone, so slow changes are measured from the last accepted value and take
// effect once they total more than the sensitivity.
bool RockGenerator::SetFloat(float& field, float value) {
    // A non-finite value would carry NaN into every transform: it is no change.
    if (!std::isfinite(value) || !(std::abs(value - field) > CHANGE_SENSITIVITY)) return false;
    field = value;
    return true;
}

void RockGenerator::SetType(ERockType type) {
    if (type == m_type) return;
    m_type = type;
    UpdateMeshes();
}

void RockGenerator::SetMaterial(const engine::Vec4& material) {
    if (material == m_material) return;
    m_material = material;
    UpdateMaterials();
}

void RockGenerator::SetDensity(int density) {
    if (density == m_density) return;
    m_density = density;
    UpdateDensities();
}

void RockGenerator::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > MIN_RADIUS)) return;
    if (SetFloat(m_radius, radius)) UpdateRadius();
}

// Moves the size centre but no rock, so both steps that measure from that centre rerun and the
// positions stay.
void RockGenerator::SetAsymmetry(float value) {
    if (!SetFloat(m_asymmetry, value)) return;
    UpdateScales();
    UpdateRotations();
}

void RockGenerator::SetWave(float value) {
    if (SetFloat(m_wave, value)) UpdateScales();
}

void RockGenerator::SetDecentralize(float value) {
    if (!SetFloat(m_decentralize, value)) return;
    // This also redoes the scales; the rotations have to follow because the distances changed.
    UpdatePositions();
    UpdateRotations();
}

void RockGenerator::SetScaleLocal(float value) {
    if (SetFloat(m_scaleLocal, value)) UpdateScales();
}

void RockGenerator::SetScaleByDistance(const engine::Curve& curve) {
    if (curve == m_scaleByDistance) return;
    m_scaleByDistance = curve;
    UpdateScales();
}

void RockGenerator::SetTallness(float value) {
    if (SetFloat(m_tallness, value)) UpdateScales();
}

void RockGenerator::SetFlatness(float value) {
    if (SetFloat(m_flatness, value)) UpdateScales();
}

void RockGenerator::SetWideness(float value) {
    if (SetFloat(m_wideness, value)) UpdateScales();
}

void RockGenerator::SetRotation(float degrees) {
    if (SetFloat(m_rotation, degrees)) UpdateRotations();
}

void RockGenerator::SetRotationLocal(float degrees) {
    if (SetFloat(m_rotationLocal, degrees)) UpdateRotations();
}

void RockGenerator::SetRotationRnd(float value) {
    if (SetFloat(m_rotationRnd, value)) UpdateRotations();
}

// Reads and writes the fields directly, without running any update step, so loaded values show
// only when the steps next run. The colour and the scale curve are not visited.
void RockGenerator::VisitFields(engine::FieldVisitor& v) {
    v.Field("type", m_type);
    v.Field("density", m_density);
    v.Field("radius", m_radius);
    v.Field("asymmetry", m_asymmetry);
    v.Field("wave", m_wave);
    v.Field("decentralize", m_decentralize);
    v.Field("scaleLocal", m_scaleLocal);
    v.Field("tallness", m_tallness);
    v.Field("flatness", m_flatness);
    v.Field("wideness", m_wideness);
    v.Field("rotation", m_rotation);
    v.Field("rotationLocal", m_rotationLocal);
    v.Field("rotationRnd", m_rotationRnd);
    // Content cannot set what the setters would refuse.
    if (v.IsReading() && !(m_radius > MIN_RADIUS)) m_radius = 5.0f;
}

}  // namespace TRUV
