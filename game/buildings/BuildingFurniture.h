#pragma once
// The furniture of a building: the pieces and roofs of its two visual variants. Two selectors of
// the variant exist side by side: the saved MeshComponentIndex (the roofs and the opening of pieces)
// and the level (variant 1 above level 3: where workers look for their job furniture). A piece opens
// from its upcoming level on; the workbench of a working building brings a worker with it. The
// variants are the building's MeshComponents list, read here.

#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class BuildComponent;
class FurnitureComponent;
class MeshComponent;

class BuildingFurniture {
public:
    BuildingFurniture(BuildComponent& owner, const std::vector<engine::Handle<MeshComponent>>& variants)
        : m_owner(owner), m_variants(variants) {}
    BuildingFurniture(const BuildingFurniture&) = delete;
    BuildingFurniture& operator=(const BuildingFurniture&) = delete;

    // The variant MeshComponentIndex names; none before the record is loaded.
    MeshComponent* SavedVariant() const;
    // The variant of the record's level; may be none.
    MeshComponent* VariantOfLevel() const;
    void CloseRoof() const;
    void OpenRoof() const;
    // Starts every piece of both variants.
    void InitializeVariants() const;
    // The producers' start: every piece due at the saved level is shown with its walk point, and
    // counts as opened for this run.
    void OpenForProducer() const;
    // Shows the pieces opened before and opens the ones due at the record's level.
    void Open();

private:
    void OpenPiece(FurnitureComponent& piece);

    BuildComponent& m_owner;
    const std::vector<engine::Handle<MeshComponent>>& m_variants;
};

}  // namespace TRUV
