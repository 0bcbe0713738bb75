/*
 * Shows and opens the furniture of a building from its record. SavedVariant picks the variant by
 * the saved index, VariantOfLevel by the level, and both give nullptr when there is none. Open
 * shows the pieces already marked open, then passes the remaining due ones to OpenPiece, which may
 * add a worker and save the mark. The IsOpen mark is what keeps a piece from being opened again.
 */
#include "game/buildings/BuildingFurniture.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/core/FurnitureModels.h"

namespace TRUV {

namespace {

constexpr int SECOND_VARIANT_LEVEL = 4;

// An index outside the list gives nullptr, as an empty handle does, and the callers here then do
// nothing.
MeshComponent* VariantAt(const std::vector<engine::Handle<MeshComponent>>& variants, int index) {
    if (index < 0 || static_cast<size_t>(index) >= variants.size()) return nullptr;
    return variants[static_cast<size_t>(index)].Get();
}

}  // namespace

MeshComponent* BuildingFurniture::SavedVariant() const {
    const BuildingRecordView record = m_owner.Record();
    if (record.IsEmpty() || !record.MeshComponentIndex) return nullptr;
    return VariantAt(m_variants, *record.MeshComponentIndex);
}

MeshComponent* BuildingFurniture::VariantOfLevel() const {
    const BuildingRecordView record = m_owner.Record();
    if (record.IsEmpty()) return nullptr;
    // Level 3 gives index 0 and level 4 gives index 1, whatever MeshComponentIndex says.
    return VariantAt(m_variants, *record.Level >= SECOND_VARIANT_LEVEL ? 1 : 0);
}

void BuildingFurniture::CloseRoof() const {
    if (MeshComponent* variant = SavedVariant()) variant->CloseRoof();
}

void BuildingFurniture::OpenRoof() const {
    if (MeshComponent* variant = SavedVariant()) variant->OpenRoof();
}

void BuildingFurniture::InitializeVariants() const {
    for (const auto& variant : m_variants)
        if (MeshComponent* v = variant.Get()) v->Initialize();
}

void BuildingFurniture::OpenForProducer() const {
    MeshComponent* variant = SavedVariant();
    if (!variant) return;
    const int recordLevel = *m_owner.Record().Level;
    for (const auto& handle : variant->GetAllFurnitureComponents()) {
        FurnitureComponent* piece = handle.Get();
        if (!piece || piece->GetUpcomingLevel() > recordLevel) continue;
        piece->SetShown(true);
        piece->OpenWalkPoint();
        // Marked without SaveData. A later Open takes the piece as opened and brings no worker for
        // it.
        piece->GetFurnitureComponentModel().IsOpen = true;
    }
}

void BuildingFurniture::Open() {
    MeshComponent* variant = SavedVariant();
    if (!variant) return;
    const int recordLevel = *m_owner.Record().Level;
    const auto& pieces = variant->GetAllFurnitureComponents();
    for (const auto& handle : pieces) {
        FurnitureComponent* piece = handle.Get();
        if (!piece || piece->GetUpcomingLevel() > recordLevel) continue;
        FurnitureComponentModel& model = piece->GetFurnitureComponentModel();
        // At record level 4, an unopened piece of upcoming level 2 is marked, saved and shown
        // here, while one of level 4 stays unmarked and goes to OpenPiece below.
        if (recordLevel == SECOND_VARIANT_LEVEL && piece->GetUpcomingLevel() < SECOND_VARIANT_LEVEL &&
            !model.IsOpen) {
            // The second variant's copies of the earlier pieces come without walk points or
            // workers. The mark is saved, so a restart does not take them for new pieces.
            model.IsOpen = true;
            piece->SaveData();
        }
        // Pieces opened before, in this run or an earlier one, are shown again (a start rebuilds them).
        if (model.IsOpen) piece->SetShown(true);
    }
    // Gathered before the first piece opens, so OpenPiece works from a settled list.
    std::vector<FurnitureComponent*> due;
    for (const auto& handle : pieces)
        if (FurnitureComponent* piece = handle.Get();
            piece && !piece->GetFurnitureComponentModel().IsOpen && piece->GetUpcomingLevel() <= recordLevel)
            due.push_back(piece);
    for (FurnitureComponent* piece : due) OpenPiece(*piece);
}

void BuildingFurniture::OpenPiece(FurnitureComponent& piece) {
    const BuildingKind& kind = m_owner.Kind();
    piece.SetShown(true);
    piece.OpenWalkPoint();
    const bool workbench =
        kind.workbench != EFurnitureSpecificType::NONE && piece.GetFurnitureType() == kind.workbench;
    if (workbench) m_owner.IncreaseWorker(1);
    // A piece left unmarked is due again at the next Open, which repeats its walk point. Each row
    // with a workbench marks at least that piece, so its worker comes once.
    const bool mark =
        kind.openedMarks == OpenedMarks::ALL || (kind.openedMarks == OpenedMarks::WORKBENCH && workbench);
    if (!mark) return;
    piece.GetFurnitureComponentModel().IsOpen = true;
    piece.SaveData();
}

}  // namespace TRUV
