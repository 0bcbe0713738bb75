// navbake: bakes the navigation mesh of each level template given and writes it beside the level
// ("levels/LevelTemplate0.json" gives "levels/LevelTemplate0.nav"). The game reads these files at
// start and refuses a level whose content changed since its bake; tools/levelgen runs this after
// writing the level. The output depends only on the level's content, byte for byte.
//
//   navbake [--content DIR] LEVEL_PATH...      # e.g. navbake levels/LevelTemplate0.json

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentPaths.h"
#include "engine/nav/NavBake.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameComponents.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            engine::SetContentRoot(argv[++i]);
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "navbake: unknown option %s\nusage: navbake [--content DIR] LEVEL_PATH...\n",
                         arg.c_str());
            return 2;
        } else {
            levels.push_back(arg);
        }
    }
    if (levels.empty()) {
        std::fprintf(stderr, "usage: navbake [--content DIR] LEVEL_PATH...\n");
        return 2;
    }
    engine::Log::SetQuiet(true);
    try {
        for (const std::string& level : levels) {
            // A fresh engine for each level: its copy is all the scene holds.
            engine::Engine engine;
            engine::InstallEngineSystems(engine);
            engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
            TRUV::RegisterGameComponents(engine::ComponentRegistry::Instance());
            const std::vector<unsigned char> file = engine::NavBake::BakeLevel(level);
            const std::string baked = engine::NavBake::BakedPath(level);
            if (file.empty()) {
                std::fprintf(stderr, "navbake: %s: nothing walkable in the level\n",
                             engine::ContentLabel(level).c_str());
                return 1;
            }
            engine::FileSystem::WriteAllText(engine::ContentFile(baked),
                                             std::string(file.begin(), file.end()));
            std::printf("wrote %s (%zu bytes)\n", engine::ContentLabel(baked).c_str(), file.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "navbake: %s\n", e.what());
        return 1;
    }
    return 0;
}
