#pragma once
// The interface's part of the game: its components for content, and the hooks the core, the
// world and the buildings call it through.

namespace engine {
class ComponentRegistry;
}

namespace TRUV {

void RegisterInterfaceComponents(engine::ComponentRegistry& registry);
void InstallInterface();

}  // namespace TRUV
