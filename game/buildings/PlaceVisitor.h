#pragma once
// A villager as the buildings see it: the tutorial's first visitor they wake and the sleepers a
// hut hides. HumanComponent is the one kind; the buildings hold villagers by this class, so they
// need nothing of the villagers' own code.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string_view>

namespace TRUV {

class HumanModel;

class PlaceVisitor : public engine::Behaviour {
public:
    // Content references name the villager's own component, in field checks as in files.
    static constexpr std::string_view TYPE_NAME = "HumanComponent";

    virtual const std::shared_ptr<HumanModel>& GetHumanModel() const = 0;
    // CreateHuman, then Walk.
    virtual void Initialize() = 0;
    virtual void CreateHuman() = 0;
    virtual void Walk() = 0;
    // Its hut hides it for an upgrade.
    virtual void MarkHiddenByHut() = 0;
};

}  // namespace TRUV
