#pragma once
// The trigger zone of a wood pile: a lumberjack's output pile, or one of the two free piles of
// the tutorial (the first wood, 600 logs' worth, and the dining hall's, 875). A free pile pays
// once per game, empties its logs and sends a burst of flying logs to the character.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/buildings/ResourcePieces.h"

#include <vector>

namespace TRUV {

class WoodFactoryComponent;

class WoodStackArea final : public engine::Behaviour {
    ENGINE_COMPONENT(WoodStackArea)
public:
    static constexpr float TUTORIAL_WOOD = 600.0f;
    static constexpr float DINING_HALL_WOOD = 875.0f;

    engine::Handle<TRUV::WoodFactoryComponent> WoodFactoryComponent;
    bool IsTutorialWoods = false;
    bool IsDiningHallWoods = false;

    void VisitFields(engine::FieldVisitor& v) override;
    // The first-wood pile shows its logs while its wood has not been collected; the dining hall's
    // only while its tutorial step asks for it and it has not been collected.
    void Start() override;
    // The dining hall's pile, when its tutorial step begins: shows the logs unless collected.
    void ShowDiningHallWoods();

    // The first-wood pile: pays 600 wood once per game.
    void CollectWoodFromWoodsStackArea();
    // The dining hall's pile: pays 875 wood once per game, and only while it is shown.
    void CollectDiningHallWoodFromWoodsStackArea();
    // The flying-logs effect, a routine of the pile.
    engine::Routine SpawnWoods();

    const std::vector<engine::Handle<WoodComponent>>& GetWoods() const { return m_woods; }

private:
    void HideLogs();

    std::vector<engine::Handle<WoodComponent>> m_woods;
    engine::Handle<engine::GameObject> m_woodsParent;
    std::vector<engine::Handle<engine::GameObject>> m_collect100WoodsParents;
    engine::Handle<engine::GameObject> m_spawnWoodPos;
    engine::TemplateRef m_woodObject;
};

}  // namespace TRUV
