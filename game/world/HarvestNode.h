#pragma once
// What the character works by hand: a tree or a rock of the level. The character finds it on the
// trigger it stands in, works it while it stands still and strikes it from its clips; the node's
// pieces, punch and regrowth are its own. The work slots are the nodes (they belong to the
// buildings, whose work places they also are), so the world strikes them through this.

#include "engine/scene/Behaviour.h"

namespace TRUV {

class HarvestNode : public engine::Behaviour {
public:
    // Felled or dug out, until it has grown back.
    virtual bool IsDone() const = 0;
    // One hit on a tree.
    virtual void TakeDamage() = 0;
    // One hit on a rock.
    virtual void TakeDamageIronAndCoal() = 0;
};

}  // namespace TRUV
