/*
 * Starts a building variant's furniture in list order and switches its roof objects on or off
 * through one shared helper. A handle that no longer resolves is skipped, so the rest of the list
 * is still served.
 */
#include "game/buildings/MeshComponent.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/FurnitureComponent.h"

namespace TRUV {

void MeshComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_allFurniture", m_allFurniture);
    v.Field("m_roofObjects", m_roofObjects);
}

void MeshComponent::Initialize() {
    for (const auto& piece : m_allFurniture)
        if (FurnitureComponent* p = piece.Get()) p->Initialize();
}

void MeshComponent::CloseRoof() {
    SetRoofShown(true);
}

void MeshComponent::OpenRoof() {
    SetRoofShown(false);
}

void MeshComponent::SetRoofShown(bool shown) const {
    for (const auto& roof : m_roofObjects)
        if (engine::GameObject* r = roof.Get()) r->SetActive(shown);
}

}  // namespace TRUV
