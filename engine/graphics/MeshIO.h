#pragma once
// Mesh files under content/: one JSON object per file, named "<name>.mesh.json":
//
//   { "name": "cubic_00",
//     "vertices":  [[x, y, z], ...],
//     "triangles": [[i0, i1, i2], ...],        // clockwise seen from outside
//     "colors":    [[r, g, b, a], ...],        // optional; one per vertex when present
//     "normals": [...], "uv": [[u, v], ...], "uv2": [...] }   // optional, one per vertex
//
// A file that breaks these rules is bad content: loading throws MeshFormatError naming the file.

#include "engine/graphics/Mesh.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MeshFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace MeshIO {

inline constexpr std::string_view EXTENSION = ".mesh.json";

// `source` names the text in error messages.
Mesh ParseMesh(const std::string& text, const std::string& source);
std::string WriteMeshText(const Mesh& mesh);
Mesh LoadMesh(const std::filesystem::path& file);
// Written atomically; creates missing folders.
void SaveMesh(const Mesh& mesh, const std::filesystem::path& file);
// Every mesh file directly in the content folder ("Meshes/Type01", under engine::ContentRoot()),
// sorted by file name; none
// when the folder is missing or holds no mesh files.
std::vector<std::shared_ptr<Mesh>> LoadMeshFolder(std::string_view contentFolder);

}  // namespace MeshIO
}  // namespace engine
