#pragma once
// Draws the 3D world: every visible shape and mesh renderer, lit by the sun and the ambient
// term, with a soft blob shadow on the ground under each caster, then the effects (lines,
// trails, particles). Copies of one shape or one mesh are batched into one instanced draw.

#include "engine/graphics/ShapeRenderer.h"
#include "engine/render/EffectDrawer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ViewCamera.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::render {

class TextureCache;

class WorldDrawer {
public:
    explicit WorldDrawer(TextureCache& textures);
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    // Draws into the framebuffer bound now; depth testing is left on.
    void Draw(const ViewCamera& camera);
    // Draws one small copy of each shape, plain and matte, one shadow blob and one effect speck, in the
    // frame's states, so the driver prepares its programs before a scene needs them (a software driver builds
    // its code on first use). Call before the frame is cleared: the clear wipes it.
    void Warm(const ViewCamera& camera);
    // Draw calls of the last frame (batching check in the benchmark).
    int LastDrawCalls() const { return m_drawCalls; }

private:
    struct CachedMesh {
        std::weak_ptr<Mesh> source;
        size_t vertexCount = 0;
        size_t triangleCount = 0;
        std::unique_ptr<GpuMesh> gpu;
        std::vector<MeshInstance> instances;
    };
    struct Blob {
        Vec4 centreAndAlpha;  // x, y, z on the ground; alpha
        Vec2 radii;           // along x and z
    };

    void Collect();
    // Draws what Collect (or Warm) queued, lit by the sun's colour and the ambient term.
    void DrawQueued(const ViewCamera& camera, const Vec3& sunColor, const Vec3& ambient);
    CachedMesh& MeshFor(const std::shared_ptr<Mesh>& shared, const Mesh& mesh);
    void AddBlob(const Mat4& model, const Bounds& local);
    void DrawBlobs(const ViewCamera& camera);

    GlProgram m_lit;
    GlProgram m_shadow;
    std::array<std::unique_ptr<GpuMesh>, ShapeRenderer::SHAPE_COUNT> m_shapes;
    // By shape, plain ones first and then the matte ones (drawn with the snow lighting).
    std::array<std::vector<MeshInstance>, ShapeRenderer::SHAPE_COUNT * 2> m_shapeInstances;
    std::unordered_map<const Mesh*, CachedMesh> m_meshes;
    std::vector<Blob> m_blobs;
    GLuint m_blobVao = 0;
    GLuint m_blobBuffer = 0;
    size_t m_blobCapacity = 0;
    Vec3 m_sunDirection{0.0f, -1.0f, 0.0f};
    float m_groundHeight = 0.0f;
    float m_shadowStrength = 0.45f;
    EffectDrawer m_effects;
    int m_drawCalls = 0;
};

}  // namespace engine::render
