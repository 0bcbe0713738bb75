#include "engine/render/WorldDrawer.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/VertexLayout.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

namespace engine::render {

namespace {

// An attribute holds at most four floats, so the model matrix arrives as four columns in locations
// 3 to 6. Those and iColor are per-instance values, and the matrix is put together again here.
const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vNormal = mat3(model) * aNormal;
    vColor = aColor * iColor;
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

const char* LIT_FRAGMENT = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uMatte;
layout(location = 0) out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float facing = dot(n, uToSun);
    // Matte (snow): the light wraps round, so the side away from the sun stays bright instead of
    // falling to the ambient alone, which makes a white dome read as polished metal.
    float diffuse = mix(max(facing, 0.0), 0.5 + 0.5 * facing, uMatte);
    // A little sky light from above keeps the undersides readable.
    vec3 light = uAmbient * mix(0.8 + 0.2 * n.y, 1.0, uMatte) + uSunColor * diffuse;
    outColor = vec4(vColor.rgb * light, vColor.a);
}
)";

// Stretches a square with corners at -1 and 1 into a flat rectangle in the xz plane. vLocal keeps
// the unstretched corner, so the fragment stage can measure distance as if the blob were round.
const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreAlpha;
layout(location = 2) in vec2 iRadii;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vAlpha;
void main() {
    vLocal = aCorner;
    vAlpha = iCentreAlpha.w;
    vec3 world = iCentreAlpha.xyz + vec3(aCorner.x * iRadii.x, 0.0, aCorner.y * iRadii.y);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The blob has its full alpha out to 0.35 of the radius and none from 1.0 on. The square's corners
// lie at about 1.41, so they vanish and an ellipse remains.
const char* SHADOW_FRAGMENT = R"(
in vec2 vLocal;
in float vAlpha;
layout(location = 0) out vec4 outColor;
void main() {
    float d = length(vLocal);
    float a = vAlpha * (1.0 - smoothstep(0.35, 1.0, d));
    outColor = vec4(0.05, 0.07, 0.12, a);
}
)";

const Vec3 DEFAULT_SUN_DIRECTION = glm::normalize(Vec3(0.35f, -1.0f, 0.55f));
const Vec3 DEFAULT_SUN_COLOR{0.75f, 0.72f, 0.66f};
const Vec3 DEFAULT_AMBIENT{0.45f, 0.5f, 0.6f};
// Blobs fade out as the caster rises this far above the ground.
constexpr float SHADOW_FADE_HEIGHT = 6.0f;
// Raises the blobs just above the ground, so that the two do not fight over the same depth.
constexpr float SHADOW_LIFT = 0.02f;

// Transforms all eight corners, since after a rotation any of them may be the outermost. The
// result encloses the rotated box and can be larger than the shape itself.
Bounds WorldBounds(const Mat4& model, const Bounds& local) {
    // The bounds start inverted, so the first corner replaces both ends.
    Bounds out{Vec3(1e30f), Vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick min or max for x, y and z: i = 5 takes max x, min y and max z.
        const Vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                          (i & 4) ? local.max.z : local.min.z);
        const Vec3 p = Vec3(model * Vec4(corner, 1.0f));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

}  // namespace

WorldDrawer::WorldDrawer(TextureCache& textures)
    : m_lit(LIT_VERTEX, LIT_FRAGMENT), m_shadow(SHADOW_VERTEX, SHADOW_FRAGMENT), m_effects(textures) {
    for (int s = 0; s < ShapeRenderer::SHAPE_COUNT; ++s)
        m_shapes[static_cast<size_t>(s)] =
            std::make_unique<GpuMesh>(BuildShapeMesh(static_cast<ShapeRenderer::Shape>(s)));

    // Two triangles that share the diagonal from (-1, -1) to (1, 1).
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &m_blobVao);
    glBindVertexArray(m_blobVao);
    GLuint cornerBuffer = 0;
    glGenBuffers(1, &cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &m_blobBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_blobBuffer);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Blob),
                          BufferOffset(offsetof(Blob, centreAndAlpha)));
    // A divisor of 1 advances the attribute once per instance, so all six corners of a blob read
    // the same entry.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Blob), BufferOffset(offsetof(Blob, radii)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    // The VAO keeps the corner buffer alive after the name is released.
    glDeleteBuffers(1, &cornerBuffer);
}

WorldDrawer::~WorldDrawer() {
    glDeleteBuffers(1, &m_blobBuffer);
    glDeleteVertexArrays(1, &m_blobVao);
}

// Finds or creates the GPU copy of a mesh, keyed by its address. The weak pointer notices when
// that address belongs to another mesh, and it does not keep the mesh alive.
WorldDrawer::CachedMesh& WorldDrawer::MeshFor(const std::shared_ptr<Mesh>& shared, const Mesh& mesh) {
    CachedMesh& cached = m_meshes[&mesh];
    // A mesh edited in place (or a new one at a reused address) is uploaded again.
    if (!cached.gpu || cached.source.lock() != shared || cached.vertexCount != mesh.VertexCount() ||
        cached.triangleCount != mesh.TriangleCount()) {
        cached.source = shared;
        cached.vertexCount = mesh.VertexCount();
        cached.triangleCount = mesh.TriangleCount();
        cached.gpu = std::make_unique<GpuMesh>(mesh);
    }
    return cached;
}

// Queues a soft shadow under a caster, sized from its world bounds. Casters wholly below the
// ground, or with their lowest point more than SHADOW_FADE_HEIGHT above it, get none.
void WorldDrawer::AddBlob(const Mat4& model, const Bounds& local) {
    const Bounds world = WorldBounds(model, local);
    const float height = world.min.y - m_groundHeight;
    if (world.max.y < m_groundHeight || height > SHADOW_FADE_HEIGHT) return;
    // With strength 0.45 and the lowest point 1.5 above the ground, the fade is 1 - 1.5 / 6 = 0.75
    // and the alpha about 0.34. A caster that dips into the ground counts as height 0 and gets the
    // full strength.
    const float alpha =
        m_shadowStrength * std::clamp(1.0f - std::max(height, 0.0f) / SHADOW_FADE_HEIGHT, 0.0f, 1.0f);
    Vec3 centre = world.Center();
    // Slides the blob along the sunlight until it has dropped by the height: with the default sun
    // and a height of 2, it moves 0.7 in x and 1.1 in z. A nearly level sun is left out, because
    // the division would throw the blob very far away.
    if (m_sunDirection.y < -0.1f && height > 0.0f) centre += m_sunDirection * (height / -m_sunDirection.y);
    centre.y = m_groundHeight + SHADOW_LIFT;
    // 0.6 of the full width is 1.2 times the half width, so a caster 2 wide gets a radius of 1.2.
    // The extra makes up for the faded rim.
    const Vec2 radii = Vec2(world.max.x - world.min.x, world.max.z - world.min.z) * 0.6f;
    m_blobs.push_back({Vec4(centre, alpha), radii});
}

// Rebuilds the frame's lists from the visible renderers. The mesh entries themselves stay, so
// their uploads survive from frame to frame and only the instances are emptied.
void WorldDrawer::Collect() {
    for (auto& list : m_shapeInstances) list.clear();
    for (auto& [mesh, cached] : m_meshes) cached.instances.clear();
    m_blobs.clear();
    m_effects.Clear();

    for (Renderer* renderer : Renderer::Visible()) {
        switch (renderer->GetKind()) {
            case Renderer::KIND_SHAPE: {
                const auto& shape = static_cast<const ShapeRenderer&>(*renderer);
                const Mat4 model = shape.GetTransform().LocalToWorldMatrix();
                // Matte shapes use a second set of lists after the plain ones, so DrawQueued can
                // switch the uniform once rather than per shape.
                const size_t list = static_cast<size_t>(shape.GetShape()) +
                                    (shape.IsMatte() ? static_cast<size_t>(ShapeRenderer::SHAPE_COUNT) : 0);
                m_shapeInstances[list].push_back({model, shape.GetColor()});
                if (shape.CastsShadow()) AddBlob(model, ShapeBounds(shape.GetShape()));
                break;
            }
            case Renderer::KIND_MESH: {
                auto& meshRenderer = static_cast<MeshRenderer&>(*renderer);
                const MeshFilter* filter = meshRenderer.GetFilter();
                // A mesh renderer without a filter, or with a missing or empty mesh, is skipped
                // and casts no shadow either.
                if (!filter) break;
                const std::shared_ptr<Mesh>& shared = filter->GetSharedMesh();
                const Mesh* mesh = shared.get();
                if (!mesh || mesh->VertexCount() == 0) break;
                const Mat4 model = meshRenderer.GetTransform().LocalToWorldMatrix();
                MeshFor(shared, *mesh).instances.push_back({model, meshRenderer.GetColor()});
                if (meshRenderer.CastsShadow()) AddBlob(model, mesh->GetBounds());
                break;
            }
            default:
                m_effects.Add(*renderer);
                break;
        }
    }
}

void WorldDrawer::Draw(const ViewCamera& camera) {
    // Defaults are set first, so a scene without a main light is still lit and shaded.
    const Light* light = Light::Main();
    Vec3 sunColor = DEFAULT_SUN_COLOR;
    Vec3 ambient = DEFAULT_AMBIENT;
    m_sunDirection = DEFAULT_SUN_DIRECTION;
    m_groundHeight = 0.0f;
    m_shadowStrength = 0.45f;
    if (light) {
        // The shader and AddBlob both work with this direction, and the lighting needs it at unit
        // length.
        m_sunDirection = glm::normalize(light->Direction());
        sunColor = Vec3(light->GetColor()) * light->GetIntensity();
        ambient = Vec3(light->GetAmbient());
        m_groundHeight = light->GetGroundHeight();
        m_shadowStrength = light->GetShadowStrength();
    }
    Collect();
    DrawQueued(camera, sunColor, ambient);
}

// Makes one small draw for each shape list and one blob, then warms the effects at the same point.
// Cached meshes get no instances here.
void WorldDrawer::Warm(const ViewCamera& camera) {
    for (auto& list : m_shapeInstances) list.clear();
    for (auto& [mesh, cached] : m_meshes) cached.instances.clear();
    m_blobs.clear();
    m_effects.Clear();
    // A speck at the middle of the view, so every stage of the pipeline has work.
    const Mat4 toWorld = glm::inverse(camera.ViewProjection());
    // Goes from clip space back to the world, where dividing by w undoes the perspective. Depth
    // 0.5 is close to the eye: about 1.2 units ahead in the default view.
    const Vec4 middle = toWorld * Vec4(0.0f, 0.0f, 0.5f, 1.0f);
    const Vec3 centre = Vec3(middle) / middle.w;
    const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), centre), Vec3(0.01f));
    for (auto& list : m_shapeInstances) list.push_back({model, Vec4(1.0f)});
    m_sunDirection = DEFAULT_SUN_DIRECTION;
    m_blobs.push_back({Vec4(centre, 0.5f), Vec2(0.01f)});
    DrawQueued(camera, DEFAULT_SUN_COLOR, DEFAULT_AMBIENT);
    m_effects.Warm(camera, centre);
}

void WorldDrawer::DrawQueued(const ViewCamera& camera, const Vec3& sunColor, const Vec3& ambient) {
    m_drawCalls = 0;
    const Mat4 viewProjection = camera.ViewProjection();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are clockwise here, the reverse of GL's default, so meshes need that winding to
    // survive the culling.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    m_lit.Use();
    glUniformMatrix4fv(m_lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vec3 toSun = -m_sunDirection;
    glUniform3fv(m_lit.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(m_lit.Uniform("uSunColor"), 1, glm::value_ptr(sunColor));
    glUniform3fv(m_lit.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform1f(m_lit.Uniform("uMatte"), 0.0f);
    for (size_t list = 0; list < m_shapeInstances.size(); ++list) {
        // Reaching the first matte list switches the lighting. This stands before the empty check,
        // since otherwise an empty first list would skip the switch for all the matte lists after
        // it.
        if (list == m_shapes.size()) glUniform1f(m_lit.Uniform("uMatte"), 1.0f);
        if (m_shapeInstances[list].empty()) continue;
        m_shapes[list % m_shapes.size()]->DrawInstanced(m_shapeInstances[list]);
        ++m_drawCalls;
    }
    glUniform1f(m_lit.Uniform("uMatte"), 0.0f);
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        CachedMesh& cached = it->second;
        // Drops the GPU copy once no one owns the mesh any more. Its address is only a key and is
        // not followed, and erase returns the next entry, so the loop goes on from there.
        if (cached.source.expired()) {
            it = m_meshes.erase(it);
            continue;
        }
        if (!cached.instances.empty()) {
            cached.gpu->DrawInstanced(cached.instances);
            ++m_drawCalls;
        }
        ++it;
    }
    // The blobs are flat quads, so they are drawn without regard to which way they face.
    glDisable(GL_CULL_FACE);
    DrawBlobs(camera);
    m_drawCalls += m_effects.Draw(camera);
}

// Draws all blobs in one instanced call. It runs after the solid geometry with the depth test
// still on, so objects in front hide the blobs.
void WorldDrawer::DrawBlobs(const ViewCamera& camera) {
    if (m_blobs.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, overlapping blobs blend instead of cutting each other off.
    glDepthMask(GL_FALSE);
    m_shadow.Use();
    const Mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(m_shadow.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(m_blobVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_blobBuffer);
    // The buffer grows to twice the need, so 10 blobs reserve room for 20 and it is not
    // reallocated until there are more than that.
    if (m_blobs.size() > m_blobCapacity) {
        m_blobCapacity = m_blobs.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_blobCapacity * sizeof(Blob)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_blobs.size() * sizeof(Blob)),
                    m_blobs.data());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(m_blobs.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++m_drawCalls;
}

}  // namespace engine::render
