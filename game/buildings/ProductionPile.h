#pragma once
// The output piles of the four producers (lumberjack, iron mine, coal mine, water tank): each
// produced piece shows one more piece of the pile, and the character walking into the pile's
// stack area collects every shown piece: one payment per piece, copies of the resource flying
// from the pile to the character, and a badge over the character with the total for a second.
// The shown pieces always form a prefix of the pile's list.

#include "engine/content/TemplateRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/ResourcePieces.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
class Image;
}  // namespace engine

namespace TRUV {

class PlayerComponent;

// Shows the first `count` pieces (all of them when the pile has fewer) and hides the rest.
template <class Piece>
void ShowPile(const std::vector<engine::Handle<Piece>>& pieces, int count) {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (Piece* piece = pieces[i].Get()) {
            const bool shown = static_cast<int>(i) < count;
            piece->IsOpen = shown;
            piece->GetGameObject().SetActive(shown);
        }
}

// A produced piece. A full pile takes no more: the piece is not counted, so the count never
// says more than the pile shows. `unbounded` (the water tank) counts on past the pile, which
// shows at most all its pieces. Returns whether the count changed.
template <class Piece>
bool AddPiece(const std::vector<engine::Handle<Piece>>& pieces, int& count, bool unbounded) {
    const int size = static_cast<int>(pieces.size());
    if (!unbounded && count >= size) return false;
    count = std::max(count, 0) + 1;
    ShowPile(pieces, std::min(count, size));
    return true;
}

// A start: the pile shows what its saved count says; a bounded pile's count is brought down to
// its pieces.
template <class Piece>
void RestorePile(const std::vector<engine::Handle<Piece>>& pieces, int& count, bool unbounded) {
    count = std::max(count, 0);
    if (!unbounded) count = std::min(count, static_cast<int>(pieces.size()));
    ShowPile(pieces, count);
}

// Pays `amount` through `pay` once per shown piece, hiding each; `lowered`, when given, goes
// down by one per piece (the water tank's count). The building saves after every piece.
// Returns the total paid.
template <class Piece>
float PayPile(const std::vector<engine::Handle<Piece>>& pieces, float amount, void (Player::*pay)(float),
              int* lowered, BuildComponent& building);

// The badge over the character: `sprite` and `total` for one second. A routine of the character.
engine::Routine ShowCollectedBadge(std::string sprite, float total);
// Between 15 and 24 copies of `copy` burst from `spawn`, hang in the air, then fly to the
// character and vanish. A routine of the producing building.
engine::Routine SpawnFlyingCopies(engine::TemplateRef copy, engine::Handle<engine::GameObject> spawn);

// What the collection of a pile does after the payments, for all four producers: the flying
// copies start on the building, and the badge routine is returned to run on the character.
engine::Routine FinishCollection(BuildComponent& building, const engine::TemplateRef& copy,
                                 const engine::Handle<engine::GameObject>& spawn, std::string sprite,
                                 float total);

// The character's badge icons.
std::string CharacterIcon(engine::Image* (PlayerComponent::*icon)() const);
std::string CharacterWaterIcon();

template <class Piece>
float PayPile(const std::vector<engine::Handle<Piece>>& pieces, float amount, void (Player::*pay)(float),
              int* lowered, BuildComponent& building) {
    float sum = 0.0f;
    Player* player = ThePlayer();
    for (const auto& handle : pieces) {
        if (AllPiecesClosed(pieces)) break;
        Piece* piece = handle.Get();
        if (!piece || !piece->IsOpen) continue;
        if (player) (player->*pay)(amount);
        piece->IsOpen = false;
        piece->GetGameObject().SetActive(false);
        if (lowered) *lowered = std::max(0, *lowered - 1);
        building.SaveData();
        sum += amount;
    }
    return sum;
}

}  // namespace TRUV
