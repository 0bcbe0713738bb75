#pragma once
// The player's own progress: resource counters, diamonds, villager and worker counts, the
// villagers' records and the tutorial flags. Every counter change goes through the operations
// below, which save the whole record at once and refresh the HUD.

#include "game/core/BaseModel.h"
#include "game/core/Enums.h"
#include "game/core/VillagerModels.h"

#include <memory>
#include <vector>

namespace TRUV {

// MineCount is the coal, shown to the player as stone. ActiveHumanModels are shared with the
// live villagers: a villager's change is in this record at once.
#define TRUV_PLAYER_FIELDS(FIELD)                                          \
    FIELD(int, Level, 1)                                                   \
    FIELD(float, Currency, 0.0f)                                           \
    FIELD(float, Diamond, 0.0f)                                            \
    FIELD(float, WoodCount, 0.0f)                                          \
    FIELD(float, IronCount, 0.0f)                                          \
    FIELD(float, WaterCount, 0.0f)                                         \
    FIELD(float, MineCount, 0.0f)                                          \
    FIELD(int, HumanCount, 0)                                              \
    FIELD(int, TotalWorkerCount, 0)                                        \
    FIELD(int, TotalHastaCount, 0)                                         \
    FIELD(bool, IsHospitalOpen, false)                                     \
    FIELD(bool, IsDiningHallOpen, false)                                   \
    FIELD(std::vector<std::shared_ptr<HumanModel>>, ActiveHumanModels, {}) \
    FIELD(bool, CollectWood, false)                                        \
    FIELD(bool, BuildCampFire, false)                                      \
    FIELD(bool, BuildLumberjack, false)                                    \
    FIELD(bool, Collect100Wood, false)                                     \
    FIELD(bool, BuildHut, false)                                           \
    FIELD(bool, ClickWorkerPanelButton, false)                             \
    FIELD(bool, ClickWorkerItemDecreaseAndIncreaseButton, false)           \
    FIELD(bool, BuildDiningHall, false)                                    \
    FIELD(bool, DiningHallTutorial, false)                                 \
    FIELD(bool, ShowSnowArea, false)                                       \
    FIELD(bool, WaterTankTutorial, false)                                  \
    FIELD(bool, HospitalTutorial, false)                                   \
    FIELD(bool, DiningHallCollectWoods, false)                             \
    FIELD(bool, ShowDiningHallForFurniture, false)                         \
    FIELD(bool, PressUpgradeFurniture, false)                              \
    FIELD(bool, DiningHallFurnitureTutorial, false)                        \
    FIELD(bool, OpenResourcesPanel, false)                                 \
    FIELD(bool, CloseResourcesPanel, false)                                \
    FIELD(bool, ChoppingCoal, false)

class Player : public BaseModel {
    TRUV_RECORD("TRUV.Player, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_PLAYER_FIELDS)

    std::string GetDataKey() const override;
    // The level starts at 1 and the villager and worker counts at 0, and only rise from there;
    // HumanCount is the next villager's ID, so it stays above every live villager's. Resource
    // counters may go below zero and are left alone.
    void MendValues(LoadDamage& damage) override;

    // Increases have no floor; decreases stop at zero. Each saves and refreshes the HUD.
    void IncreaseWood(float count);
    void IncreaseIron(float count);
    void IncreaseWater(float count);
    void IncreaseCoalMine(float count);
    void IncreaseDiamond(float count);
    void DecreaseWood(int count);
    void DecreaseIron(int count);
    void DecreaseWater(int count);
    void DecreaseCoalMine(int count);
    void DecreaseDiamond(float count);
    // The count of a price's resource kind (0 for none), and its payment: false, paying nothing,
    // for the kind none.
    float CountOf(EResourcesType kind) const;
    bool Decrease(EResourcesType kind, int count);

    // A tutorial step done: sets its flag and saves the record. False, saving nothing, when the
    // flag was already set, so that a caller acting once acts only on true.
    bool SetTutorialFlag(bool Player::*flag);
    // A tutorial step that pays wood: the flag is set before the wood, so that the wood's own save
    // writes both and a kill can never leave the wood paid with its step still open to pay it
    // again. False, paying nothing, when the flag was already set.
    bool SetTutorialFlagAndGrantWood(bool Player::*flag, float wood);

private:
    void Save();
};

}  // namespace TRUV
