#include "engine/render/SdlInput.h"

#include "engine/Engine.h"

namespace engine::render {

void TranslateEvent(const SDL_Event& event, Engine& engine, const ScreenMapping& screen) {
    (void)event;
    (void)engine;
    (void)screen;
}

}  // namespace engine::render
