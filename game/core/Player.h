#pragma once
// The player's own progress: resource counters, diamonds, villager and worker counts, the
// villagers' records and the tutorial flags. Every counter change goes through the operations
// below, which save the whole record at once and refresh the HUD.

#include "game/core/BaseModel.h"
#include "game/core/VillagerModels.h"

#include <memory>
#include <vector>

namespace TRUV {

class Player : public BaseModel {
    TRUV_RECORD("TRUV.Player, GameAssembly")
public:
    int Level = 1;
    float Currency = 0.0f;
    float Diamond = 0.0f;
    float WoodCount = 0.0f;
    float IronCount = 0.0f;
    float WaterCount = 0.0f;
    float MineCount = 0.0f;  // coal, shown as stone
    int HumanCount = 0;
    int TotalWorkerCount = 0;
    int TotalHastaCount = 0;
    bool IsHospitalOpen = false;
    bool IsDiningHallOpen = false;
    // Shared with the live villagers: a villager's change is in this record at once.
    std::vector<std::shared_ptr<HumanModel>> ActiveHumanModels;
    bool CollectWood = false;
    bool BuildCampFire = false;
    bool BuildLumberjack = false;
    bool Collect100Wood = false;
    bool BuildHut = false;
    bool ClickWorkerPanelButton = false;
    bool ClickWorkerItemDecreaseAndIncreaseButton = false;
    bool BuildDiningHall = false;
    bool DiningHallTutorial = false;
    bool ShowSnowArea = false;
    bool WaterTankTutorial = false;
    bool HospitalTutorial = false;
    bool DiningHallCollectWoods = false;
    bool ShowDiningHallForFurniture = false;
    bool PressUpgradeFurniture = false;
    bool DiningHallFurnitureTutorial = false;
    bool OpenResourcesPanel = false;
    bool CloseResourcesPanel = false;
    bool ChoppingCoal = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;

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

private:
    void Save();
};

}  // namespace TRUV
