#pragma once
// The rock demo screen: makes a generator at its first frame and edits six of its parameters
// with immediate-mode sliders (no labels, 100x20 each at x = 20, y = 20 + 30 n in reference
// pixels): type, density, radius, asymmetry, wave, decentralize.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace TRUV {

class RockGenerator;

class RuntimeDemoTest final : public engine::Behaviour {
    ENGINE_COMPONENT(RuntimeDemoTest)
public:
    static constexpr float SLIDER_X = 20.0f;
    static constexpr float SLIDER_Y = 20.0f;
    static constexpr float SLIDER_STEP = 30.0f;
    static constexpr float SLIDER_WIDTH = 100.0f;
    static constexpr float SLIDER_HEIGHT = 20.0f;

    RockGenerator* GetGenerator() const { return m_generator.Get(); }

    void Start() override;
    // Draws the sliders while an immediate-mode frame is open and there is a generator.
    void Update() override;

private:
    engine::Handle<RockGenerator> m_generator;
};

}  // namespace TRUV
