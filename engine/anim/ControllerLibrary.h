#pragma once
// Loads animation controllers from content by path ("controllers/Worker.json", under the content
// root) and keeps each file parsed once; every Animator that names the same file shares it.

#include "engine/anim/AnimationController.h"

#include <memory>
#include <string>

namespace engine::ControllerLibrary {

// The controller at `path`, parsed on first use. Throws ContentError naming the file when it
// is missing or malformed.
std::shared_ptr<const AnimationController> Load(const std::string& path);
// Drops every cached controller (tests that rewrite files).
void Clear();

}  // namespace engine::ControllerLibrary
