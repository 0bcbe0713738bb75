#include "engine/anim/AnimationSystem.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

AnimationSystem* AnimationSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animator& animator) {
    m_animators.push_back(HandleOf(animator));
}

void AnimationSystem::Update(float dt) {
    // By index: an event may create objects whose animators register during the loop.
    const size_t count = m_animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = m_animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(dt);
    }
    std::erase_if(m_animators, [](const Handle<Animator>& h) { return h.IsNone(); });
}

}  // namespace engine
