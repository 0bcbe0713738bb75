// The hut's side of its villagers' places: its bunks, the decorations that pop in after the
// first purchase, and the sleepers it hides and shows.

#include "game/buildings/RefugeComponent.h"

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/VillagerPlaceHelpers.h"
#include "game/core/VillagerModels.h"

namespace TRUV {

void RefugeComponent::Awake() {
    decorationScales.clear();
    for (const auto& handle : m_allGameObjects) {
        const engine::GameObject* object = handle.Get();
        // An empty entry still gets a scale, so index i means the same object in both lists.
        decorationScales.push_back(object ? object->GetTransform().GetLocalScale() : engine::Vec3(1.0f));
    }
}

engine::Transform* RefugeComponent::GetBedSlotsParent() const {
    engine::GameObject* parent = BedSlotsParent.Get();
    // Without a parent set, the hut's own transform serves, so the result is never null.
    return parent ? &parent->GetTransform() : &GetTransform();
}

void RefugeComponent::UpdatePlaces() {
    places::UpdateUsable(m_allBeds);
}

void RefugeComponent::OpenGameObjectsAfterFirstBuy() {
    // Once IsSold is set nothing pops in, so upgrades of a sold hut leave its decorations alone.
    if (!m_refugeModel || m_refugeModel->IsSold) return;
    struct Pop {
        engine::Handle<engine::GameObject> object;
        engine::Vec3 scale;
    };
    std::vector<Pop> pops;
    engine::Sequence group;
    for (size_t i = 0; i < m_allGameObjects.size(); ++i) {
        engine::GameObject* object = m_allGameObjects[i].Get();
        if (!object) continue;
        object->SetActive(true);
        // The live scale could be that of an unfinished pop-in, so it serves only when Awake took
        // none for this index.
        const engine::Vec3 scale =
            i < decorationScales.size() ? decorationScales[i] : object->GetTransform().GetLocalScale();
        pops.push_back({m_allGameObjects[i], scale});
        engine::Handle<engine::GameObject> handle = m_allGameObjects[i];
        // All tweens sit at time 0 of the group and differ only by their delay: one delayed 0.2 s
        // ends at 0.35 s, and the last is done by 0.45 s. The handle is looked up at each update,
        // so an object destroyed meanwhile is skipped.
        group.Insert(
            0.0f,
            engine::ValueTween<engine::Vec3>(engine::Vec3(0.0f), scale, 0.15f, [handle](engine::Vec3 value) {
                if (engine::GameObject* o = handle.Get()) o->GetTransform().SetLocalScale(value);
            }).SetDelay(engine::Random::Range(0.15f, 0.3f)));
    }
    if (pops.empty()) return;
    group.OnComplete([pops] {
        for (const Pop& pop : pops)
            if (engine::GameObject* o = pop.object.Get()) o->GetTransform().SetLocalScale(pop.scale);
    });
    group.Play();
}

void RefugeComponent::UpdateActiveHumansState(bool value) const {
    // Copied: a villager shown again gives up its bunk visit and leaves the list.
    const std::vector<engine::Handle<PlaceVisitor>> sleepers = activeHumanComponents;
    for (const auto& handle : sleepers)
        if (PlaceVisitor* human = handle.Get()) {
            // Marked before the deactivation, so whatever that sets off already finds the mark.
            if (!value) human->MarkHiddenByHut();
            human->GetGameObject().SetActive(value);
        }
}

}  // namespace TRUV
