/*
 * Stores a built navigation mesh as bytes and loads it back only for the input it was built from.
 * Bake puts a fixed header before the mesh data, holding a hash of the geometry and settings and a
 * checksum of the data. Read checks these in turn and loads the mesh last, so a mismatch costs no
 * load. Writer and reader share the header's layout and the hash, so a change to either must keep
 * both sides in step.
 */
#include "engine/nav/NavBake.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TemplateRef.h"
#include "engine/nav/NavSystem.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace engine::NavBake {

namespace {

constexpr char MAGIC[4] = {'S', 'N', 'A', 'V'};
constexpr uint32_t FORMAT_VERSION = 1;
// Raised whenever NavMesh::BuildData makes other data from the same input (its fixed Recast
// settings, say), so that older bakes stop matching.
constexpr uint32_t RECIPE = 1;
// Magic 4 bytes, version 4, input hash 8, data checksum 8, data size 4, at offsets 0, 4, 8, 16 and
// 24.
constexpr size_t HEADER_SIZE = 28;

// The 64-bit FNV-1a hash, fed byte by byte; the multiplication wraps on purpose.
class Fnv1a {
public:
    void Bytes(const unsigned char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) Byte(data[i]);
    }
    void U64(uint64_t v) {
        // Low byte first, so the hash does not depend on the machine's byte order.
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Exact(float v) { U64(std::bit_cast<uint32_t>(v)); }
    // Rounds to whole millimetres: 1.2344 and 1.2341 both hash as 1234. Negative values wrap to
    // large unsigned ones, which still differ from each other.
    void Millimetres(float v) { U64(static_cast<uint64_t>(std::llround(static_cast<double>(v) * 1000.0))); }
    uint64_t Value() const { return m_hash; }

private:
    void Byte(unsigned char b) { m_hash = (m_hash ^ b) * 0x100000001B3ull; }
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

uint64_t Checksum(const unsigned char* data, size_t size) {
    Fnv1a h;
    h.Bytes(data, size);
    return h.Value();
}

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutU64(std::vector<unsigned char>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

uint64_t GetLittleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    // Widened before the shift, since shifting a plain int by 32 or more is undefined. `bytes` may
    // be at most 8.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

}  // namespace

std::string BakedPath(std::string_view levelPath) {
    std::string path(levelPath);
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot in a folder name is no extension: "a.b/level" becomes "a.b/level.nav".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path + std::string(EXTENSION);
}

uint64_t Hash(const NavGeometry& geometry, const NavBuildSettings& s) {
    Fnv1a h;
    h.U64(RECIPE);
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope})
        h.Exact(v);
    // Each list is preceded by its length, so values cannot slide from one list into the next and
    // hash alike. The order of vertices, triangles and obstacles counts too.
    h.U64(geometry.vertices.size());
    for (const Vec3& v : geometry.vertices)
        for (int k = 0; k < 3; ++k) h.Millimetres(v[k]);
    h.U64(geometry.triangles.size());
    for (int32_t index : geometry.triangles) h.U64(static_cast<uint64_t>(static_cast<int64_t>(index)));
    h.U64(geometry.obstacles.size());
    for (const NavGeometry::Obstacle& o : geometry.obstacles) {
        h.U64(o.footprint.size());
        for (const Vec2& p : o.footprint) {
            h.Millimetres(p.x);
            h.Millimetres(p.y);
        }
        h.Millimetres(o.minY);
        h.Millimetres(o.maxY);
    }
    return h.Value();
}

std::vector<unsigned char> Bake(const NavGeometry& geometry, const NavBuildSettings& settings) {
    std::vector<unsigned char> data;
    if (!NavMesh::BuildData(geometry, settings, data)) return {};
    std::vector<unsigned char> file(std::begin(MAGIC), std::end(MAGIC));
    PutU32(file, FORMAT_VERSION);
    PutU64(file, Hash(geometry, settings));
    // Covers the mesh data alone, not the header.
    PutU64(file, Checksum(data.data(), data.size()));
    PutU32(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

std::vector<unsigned char> BakeLevel(const std::string& levelPath, const NavBuildSettings& settings) {
    GameObject* root = Instantiate(TemplateRef(levelPath));
    return Bake(NavSystem::CollectGeometry(*root), settings);
}

std::string Read(const std::vector<unsigned char>& file, const NavGeometry& geometry,
                 const NavBuildSettings& settings, NavMesh& mesh) {
    // Cleared first, so a refused file does not leave an earlier mesh in place.
    mesh.Clear();
    if (file.size() < HEADER_SIZE || std::memcmp(file.data(), MAGIC, sizeof MAGIC) != 0)
        return "not a baked navigation mesh";
    if (GetLittleEndian(file.data() + 4, 4) != FORMAT_VERSION)
        return "a baked navigation mesh of another format version: bake it again";
    const uint64_t hash = GetLittleEndian(file.data() + 8, 8);
    const uint64_t checksum = GetLittleEndian(file.data() + 16, 8);
    const uint64_t size = GetLittleEndian(file.data() + 24, 4);
    // The length above is known to be at least HEADER_SIZE, so the subtraction cannot wrap. The
    // size is compared first, which keeps the checksum from reading past the end.
    if (size != file.size() - HEADER_SIZE || Checksum(file.data() + HEADER_SIZE, size) != checksum)
        return "the baked navigation mesh is damaged: bake it again";
    if (hash != Hash(geometry, settings))
        return "the baked navigation mesh was made from other content than the level's: bake it again";
    const std::vector<unsigned char> data(file.begin() + HEADER_SIZE, file.end());
    if (!mesh.Load(geometry, settings, data)) return "the baked navigation mesh is damaged: bake it again";
    return {};
}

}  // namespace engine::NavBake
