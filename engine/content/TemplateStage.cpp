/*
 * Builds template copies in scenes of their own and hands each over once. Stage records a path,
 * loads the template and builds it; Take finds the copy by the template's address and moves its
 * objects into the live scene. Stages form a chain, each remembering the one before it.
 */
#include "engine/content/TemplateStage.h"

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTreeBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
TemplateStage* g_current = nullptr;
}  // namespace

TemplateStage::TemplateStage() : m_previous(g_current) {
    g_current = this;
}

TemplateStage::~TemplateStage() {
    if (g_current == this) g_current = m_previous;
}

TemplateStage* TemplateStage::Current() {
    return g_current;
}

bool TemplateStage::Stage(const TemplateRef& ref) {
    if (ref.IsNone() || std::any_of(m_copies.begin(), m_copies.end(),
                                    [&](const Copy& copy) { return copy.path == ref.Path(); }))
        return false;
    Copy& copy = m_copies.emplace_back(Copy{ref.Path(), nullptr, nullptr, nullptr});
    try {
        copy.tmpl = Template::Load(ref.Path());
        copy.scene = std::make_unique<Scene>();
        copy.root = ObjectTreeBuilder::BuildAhead(*copy.tmpl, *copy.scene);
    } catch (const ContentError&) {
        // The entry stays without a scene, so Take passes it over and Stage, seeing its path, does
        // not try again.
        copy.scene.reset();
    }
    return true;
}

GameObject* TemplateStage::Take(const Template& tmpl, Scene& scene) {
    for (Copy& copy : m_copies) {
        if (!copy.scene || copy.tmpl.get() != &tmpl) continue;
        // The objects must move out before the reset destroys their scene.
        scene.TakeObjects(*copy.scene);
        copy.scene.reset();
        return std::exchange(copy.root, nullptr);
    }
    return nullptr;
}

}  // namespace engine
