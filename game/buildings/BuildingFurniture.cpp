// A building's furniture pieces, its roofs and its name sign.

#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameHooks.h"

namespace TRUV {

namespace {

constexpr int SECOND_VARIANT_LEVEL = 4;
constexpr float NAME_SIGN_SECONDS = 0.5f;

MeshComponent* VariantAt(const std::vector<engine::Handle<MeshComponent>>& variants, int index) {
    if (index < 0 || static_cast<size_t>(index) >= variants.size()) return nullptr;
    return variants[static_cast<size_t>(index)].Get();
}

// The interface's fade when it is there; the plain switch without it.
void ChangePanelState(engine::UiGroup* group, bool state) {
    if (!group) return;
    if (Hooks().changePanelState) {
        Hooks().changePanelState(group, state);
        return;
    }
    group->SetAlpha(state ? 1.0f : 0.0f);
}

}  // namespace

MeshComponent* BuildComponent::SavedVariant() const {
    const BuildingRecordView record = View();
    if (record.IsEmpty() || !record.MeshComponentIndex) return nullptr;
    return VariantAt(MeshComponents, *record.MeshComponentIndex);
}

MeshComponent* BuildComponent::GetRelatedMeshComponent() const {
    const BuildingRecordView record = View();
    if (record.IsEmpty()) return nullptr;
    return VariantAt(MeshComponents, *record.Level >= SECOND_VARIANT_LEVEL ? 1 : 0);
}

void BuildComponent::CloseRoof() {
    if (MeshComponent* variant = SavedVariant()) variant->CloseRoof();
}

void BuildComponent::OpenRoof() {
    if (MeshComponent* variant = SavedVariant()) variant->OpenRoof();
}

void BuildComponent::InitializeFurniture() {
    for (const auto& variant : MeshComponents)
        if (MeshComponent* v = variant.Get()) v->Initialize();
}

// The producers' start: every piece due at the saved level is shown with its walk point, and
// counts as opened for this run.
void BuildComponent::OpenFurnitureOfProducer() {
    MeshComponent* variant = SavedVariant();
    if (!variant) return;
    const int recordLevel = *View().Level;
    for (const auto& handle : variant->GetAllFurnitureComponents()) {
        FurnitureComponent* piece = handle.Get();
        if (!piece || piece->GetUpcomingLevel() > recordLevel) continue;
        piece->SetShown(true);
        piece->OpenWalkPoint();
        piece->GetFurnitureComponentModel().IsOpen = true;
    }
}

void BuildComponent::OpenFurniture() {
    MeshComponent* variant = SavedVariant();
    if (!variant) return;
    const int recordLevel = *View().Level;
    const auto& pieces = variant->GetAllFurnitureComponents();
    for (const auto& handle : pieces) {
        FurnitureComponent* piece = handle.Get();
        if (!piece || piece->GetUpcomingLevel() > recordLevel) continue;
        FurnitureComponentModel& model = piece->GetFurnitureComponentModel();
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
    std::vector<FurnitureComponent*> due;
    for (const auto& handle : pieces)
        if (FurnitureComponent* piece = handle.Get();
            piece && !piece->GetFurnitureComponentModel().IsOpen && piece->GetUpcomingLevel() <= recordLevel)
            due.push_back(piece);
    for (FurnitureComponent* piece : due) OpenPiece(*piece);
}

void BuildComponent::OpenPiece(FurnitureComponent& piece) {
    piece.SetShown(true);
    piece.OpenWalkPoint();
    const bool workbench =
        Kind().workbench != EFurnitureSpecificType::NONE && piece.GetFurnitureType() == Kind().workbench;
    if (workbench) IncreaseWorker(1);
    const bool mark =
        Kind().openedMarks == OpenedMarks::ALL || (Kind().openedMarks == OpenedMarks::WORKBENCH && workbench);
    if (!mark) return;
    piece.GetFurnitureComponentModel().IsOpen = true;
    piece.SaveData();
}

engine::Routine BuildComponent::UpdateBuildNameCanvasState(bool state) {
    engine::Handle<engine::UiGroup> group = m_buildNameCanvasGroup;
    ChangePanelState(group.Get(), state);
    if (engine::Label* name = m_buildName.Get()) name->SetText(BuildName);
    co_await engine::WaitSeconds(NAME_SIGN_SECONDS);
    ChangePanelState(group.Get(), false);
}

}  // namespace TRUV
