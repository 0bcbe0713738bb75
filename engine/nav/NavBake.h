#pragma once
// A level's navigation mesh baked beside it: the mesh depends only on the level's content, so
// it is built once, when the level is made (tools/navbake), and read at start instead of built.
// The file (FORMAT.md beside this) holds the mesh's Detour data and a hash of everything it was
// built from: the walkable triangles, the obstacles and the build settings. A level whose
// content has changed since its bake no longer matches the hash and is refused.
//
//   const std::vector<unsigned char> file = NavBake::Bake(geometry, settings);
//   const std::string problem = NavBake::Read(file, geometry, settings, mesh);

#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::NavBake {

inline constexpr std::string_view EXTENSION = ".nav";

// The baked mesh's content path beside a level's: "levels/LevelTemplate0.json" gives
// "levels/LevelTemplate0.nav".
std::string BakedPath(std::string_view levelPath);
// Of the geometry to the millimetre (a last bit of rounding on another machine changes nothing)
// and of the settings exactly.
uint64_t Hash(const NavGeometry& geometry, const NavBuildSettings& settings);
// The file for the geometry, the same bytes for the same input; empty when nothing walkable came out.
std::vector<unsigned char> Bake(const NavGeometry& geometry, const NavBuildSettings& settings);
// The file for the level template at `levelPath`: a copy of it is made in the current engine's
// scene (whose registry must know the level's components) and its own tree baked, as the game
// reads it at start. Throws ContentError for a bad level; empty when nothing walkable came out.
std::vector<unsigned char> BakeLevel(const std::string& levelPath, const NavBuildSettings& settings = {});
// Makes `mesh` from a baked file for `geometry`; what is wrong with the file (one line), or empty.
std::string Read(const std::vector<unsigned char>& file, const NavGeometry& geometry,
                 const NavBuildSettings& settings, NavMesh& mesh);

}  // namespace engine::NavBake
