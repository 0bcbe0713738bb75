#pragma once
// Holds the mesh an object shows (and that a mesh collider may use). The mesh is shared: a
// template's mesh asset is not copied per instance until someone writes to it.

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <memory>
#include <string>

namespace engine {

class MeshFilter final : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // A mesh of this object's own, copied from the shared one on first use.
    Mesh& GetMesh();
    const std::string& MeshPath() const { return m_meshPath; }
    void VisitFields(FieldVisitor& v) override { v.Asset("mesh", {&m_meshPath, "mesh"}); }

private:
    std::string m_meshPath;
    std::shared_ptr<Mesh> m_mesh;
    bool m_ownsMesh = false;
};

}  // namespace engine
