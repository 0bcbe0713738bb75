#pragma once
// Ties a group's visibility to other groups elsewhere in the scene: the group on this object shows
// only while one of `shownWhile` is shown (or always, when the list is empty) and none of
// `hiddenWhile` is. A hint that points into a panel thus goes with the panel, and an overlay stands
// aside while a panel that must be answered is up. Others may switch the object on and off as they
// like; only this group's alpha is set here.
//
// Content fields: shownWhile, hiddenWhile (lists of scene paths from a root, "Root/A/B", each
// naming an object with a UiGroup).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

class UiShowWhile final : public Behaviour {
    ENGINE_COMPONENT(UiShowWhile)
public:
    // Whether the watched groups let this one show now.
    bool Allowed() const;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void VisitFields(FieldVisitor& v) override;

private:
    void Apply();
    // The named objects, found once (and again should one go).
    struct Watched {
        std::vector<std::string> paths;
        mutable std::vector<Handle<GameObject>> found;
    };
    // Any of the named objects is active and not faded out (by its own group or those above).
    bool AnyShown(const Watched& watched) const;

    Watched m_shownWhile;
    Watched m_hiddenWhile;
};

// Active in the hierarchy and drawn at more than half strength by its groups.
bool IsGroupShown(const GameObject& object);

}  // namespace engine
