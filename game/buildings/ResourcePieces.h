#pragma once
// The pieces of an output pile: one log, iron bar, coal lump or water can each. IsOpen means the
// piece is in stock and shown; the producing building opens and closes them.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

#define TRUV_RESOURCE_PIECE(Name)                                                         \
    class Name final : public engine::Behaviour {                                         \
        ENGINE_COMPONENT(Name)                                                            \
    public:                                                                               \
        bool IsOpen = false;                                                              \
        void VisitFields(engine::FieldVisitor& v) override { v.Field("IsOpen", IsOpen); } \
    };

TRUV_RESOURCE_PIECE(WoodComponent)
TRUV_RESOURCE_PIECE(IronComponent)
TRUV_RESOURCE_PIECE(CoalComponent)
TRUV_RESOURCE_PIECE(WaterComponent)

#undef TRUV_RESOURCE_PIECE

// True when no piece of a pile is in stock.
template <class Piece>
bool AllPiecesClosed(const std::vector<engine::Handle<Piece>>& pieces) {
    for (const auto& piece : pieces)
        if (const Piece* p = piece.Get(); p && p->IsOpen) return false;
    return true;
}

// True when every piece of a pile is in stock (the pile is full).
template <class Piece>
bool AllPiecesOpen(const std::vector<engine::Handle<Piece>>& pieces) {
    for (const auto& piece : pieces)
        if (const Piece* p = piece.Get(); p && !p->IsOpen) return false;
    return true;
}

}  // namespace TRUV
