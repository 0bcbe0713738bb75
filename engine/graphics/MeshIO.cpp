/*
 * Converts meshes to and from JSON text and moves them to and from disk. Loading runs from
 * LoadMeshFolder through LoadMesh to ParseMesh, which reads the channels with ReadVectors and then
 * has Mesh::IsValid check the result as a whole. An unreadable or malformed file ends in a
 * MeshFormatError that starts with its source. Writing leaves out empty optional channels, which
 * reading gives back as empty.
 */
#include "engine/graphics/MeshIO.h"

#include "engine/content/ContentPaths.h"
#include "engine/platform/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace engine::MeshIO {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw MeshFormatError(source + ": " + what);
}

// N is both the required entry size and the component count, so an entry [1, 2] under "vertices",
// where N is 3, fails. A missing key gives an empty list.
template <int N>
std::vector<glm::vec<N, float>> ReadVectors(const json& doc, const char* key, const std::string& source) {
    std::vector<glm::vec<N, float>> out;
    if (!doc.contains(key)) return out;
    const json& list = doc[key];
    if (!list.is_array()) Fail(source, std::string("\"") + key + "\" is not a list");
    out.reserve(list.size());
    for (const json& item : list) {
        if (!item.is_array() || item.size() != N)
            Fail(source, std::string("\"") + key + "\" holds an entry of the wrong size");
        glm::vec<N, float> v;
        for (int i = 0; i < N; ++i) {
            // Whole numbers pass too: 1 is read as 1.0f.
            if (!item[static_cast<size_t>(i)].is_number())
                Fail(source, std::string("\"") + key + "\" holds a non-number");
            v[i] = item[static_cast<size_t>(i)].get<float>();
        }
        out.push_back(v);
    }
    return out;
}

// Shortest text that reads back as the same float.
std::string Number(float v) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(buf, result.ptr);
}

// One entry per line keeps the files small and their diffs readable.
template <int N>
void WriteVectors(std::string& out, const char* key, const std::vector<glm::vec<N, float>>& list) {
    // The leading comma needs a field before it, which is why WriteMeshText starts with the name.
    out += ",\n \"";
    out += key;
    out += "\": [";
    for (size_t i = 0; i < list.size(); ++i) {
        out += i ? ",\n  [" : "\n  [";
        for (int k = 0; k < N; ++k) out += (k ? ", " : "") + Number(list[i][k]);
        out += "]";
    }
    out += "]";
}

}  // namespace

Mesh ParseMesh(const std::string& text, const std::string& source) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        Fail(source, std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) Fail(source, "a mesh file holds one object");
    static const char* const KNOWN[] = {"name", "vertices", "triangles", "colors", "normals", "uv", "uv2"};
    // A misspelled key such as "normal" is refused here instead of being silently dropped.
    for (const auto& [key, value] : doc.items())
        if (std::find(std::begin(KNOWN), std::end(KNOWN), key) == std::end(KNOWN))
            Fail(source, "unknown field \"" + key + "\"");
    Mesh mesh;
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) Fail(source, "\"name\" is not text");
        mesh.name = doc["name"].get<std::string>();
    }
    mesh.vertices = ReadVectors<3>(doc, "vertices", source);
    mesh.normals = ReadVectors<3>(doc, "normals", source);
    mesh.colors = ReadVectors<4>(doc, "colors", source);
    mesh.uv = ReadVectors<2>(doc, "uv", source);
    mesh.uv2 = ReadVectors<2>(doc, "uv2", source);
    if (doc.contains("triangles")) {
        const json& list = doc["triangles"];
        if (!list.is_array()) Fail(source, "\"triangles\" is not a list");
        for (const json& t : list) {
            if (!t.is_array() || t.size() != 3) Fail(source, "a triangle has three corners");
            for (const json& i : t) {
                // A corner written as 2 passes but 2.0 does not, because the parser stores it as a
                // floating-point number.
                if (!i.is_number_integer()) Fail(source, "a triangle corner is not a whole number");
                mesh.triangles.push_back(i.get<int32_t>());
            }
        }
    }
    // This waits until everything is read, since corners and channel lengths can only be judged
    // against the full vertex list.
    if (!mesh.IsValid())
        Fail(source,
             "a triangle corner is out of range, or a vertex channel does not have one entry per vertex");
    return mesh;
}

std::string WriteMeshText(const Mesh& mesh) {
    // dump adds the quotes and escapes special characters in the name.
    std::string out = "{\"name\": " + json(mesh.name).dump();
    WriteVectors<3>(out, "vertices", mesh.vertices);
    out += ",\n \"triangles\": [";
    // Only whole triangles are written: with 7 indices the loop runs for t = 0 and 3, and the
    // seventh index is left out.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        out += t ? ",\n  [" : "\n  [";
        out += std::to_string(mesh.triangles[t]) + ", " + std::to_string(mesh.triangles[t + 1]) + ", " +
               std::to_string(mesh.triangles[t + 2]) + "]";
    }
    out += "]";
    if (!mesh.colors.empty()) WriteVectors<4>(out, "colors", mesh.colors);
    if (!mesh.normals.empty()) WriteVectors<3>(out, "normals", mesh.normals);
    if (!mesh.uv.empty()) WriteVectors<2>(out, "uv", mesh.uv);
    if (!mesh.uv2.empty()) WriteVectors<2>(out, "uv2", mesh.uv2);
    out += "}\n";
    return out;
}

Mesh LoadMesh(const std::filesystem::path& file) {
    std::string text;
    try {
        text = FileSystem::ReadAllText(file);
    } catch (const FileError&) {
        // Uses the same error type as bad content, so a caller can handle both in one place.
        throw MeshFormatError(file.string() + ": cannot be read");
    }
    Mesh mesh = ParseMesh(text, file.string());
    if (mesh.name.empty()) {
        const std::string base = file.filename().string();
        // An unnamed mesh takes the file name less as many characters as EXTENSION has. The min
        // keeps a shorter name from wrapping the unsigned subtraction; it gives an empty name
        // instead.
        mesh.name = base.substr(0, base.size() - std::min(base.size(), EXTENSION.size()));
    }
    return mesh;
}

void SaveMesh(const Mesh& mesh, const std::filesystem::path& file) {
    FileSystem::WriteAllText(file, WriteMeshText(mesh));
}

std::vector<std::shared_ptr<Mesh>> LoadMeshFolder(std::string_view contentFolder) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    // ListFiles already sorts by name, which fixes which rock gets which template.
    for (const std::filesystem::path& file : FileSystem::ListFiles(ContentRoot() / contentFolder)) {
        const std::string name = file.filename().string();
        // A file named with nothing but the extension is skipped too, as no mesh name would be
        // left.
        if (name.size() <= EXTENSION.size() || !name.ends_with(EXTENSION)) continue;
        // An error in one file leaves the whole call, so the caller never gets a partial list.
        meshes.push_back(std::make_shared<Mesh>(LoadMesh(file)));
    }
    return meshes;
}

}  // namespace engine::MeshIO
