/*
 * Turns one field list per building into a record class with members, save order and file tag.
 * TRUV_RECORD_FIELDS expands the list twice, first as member declarations and then as the body of
 * VisitFields, so a field added to a list is saved and loaded without further code. Each class
 * adds its data key and a MendValues that runs the shared mending. That mending reads Level,
 * MaxLevel, RequiredResources and UpgradeCompleteTimes by name, so every record has to keep these
 * four.
 */
#pragma once
// The eight building records. Each carries its saved state and the per-level tables designers
// fill in (entry L describes level L, or the upgrade from L to L + 1). Members are declared in the
// order of the save files, which differs a little between buildings. A loaded record's level is
// mended to lie in 0 to MaxLevel (a sold building keeps at least level 1, a campfire the level its
// level-up count tells), and a damaged MaxLevel, or one beyond them, is read off its per-level
// tables, which cover the levels 0 to MaxLevel.

#include "game/core/BaseModel.h"
#include "game/core/RequiredResources.h"

#include <string>
#include <vector>

namespace TRUV {

// The saved state that opens the coal mine's, dining hall's, iron mine's and water tank's records.
// The other four save these fields in an order of their own, so they spell theirs out.
#define TRUV_BUILDING_HEAD_FIELDS(FIELD)     \
    FIELD(int, ID, 0)                        \
    FIELD(int, Level, 0)                     \
    FIELD(int, MaxLevel, 0)                  \
    FIELD(bool, IsSold, false)               \
    FIELD(bool, IsUpgradeStateActive, false) \
    FIELD(int, MeshComponentIndex, 0)        \
    FIELD(int, CurrentWorkerCount, 0)        \
    FIELD(bool, IsChanged, false)            \
    FIELD(bool, IsGameSettingsDefault, false)

// The fields that close every building's record.
#define TRUV_BUILDING_TAIL_FIELDS(FIELD)  \
    FIELD(float, OfflineTime, 0.0f)       \
    FIELD(std::string, OfflineString, {}) \
    FIELD(bool, OfflineBool, false)

// The campfire has no IsSold, MeshComponentIndex or CurrentWorkerCount, so the shared head does
// not fit. FireTimePerWoodIndex does more than pick a table entry: it is the evidence from which a
// damaged Level is restored.
#define TRUV_CAMP_FIRE_MODEL_FIELDS(FIELD)                                  \
    FIELD(int, ID, 0)                                                       \
    FIELD(int, Level, 0)                                                    \
    FIELD(int, MaxLevel, 0)                                                 \
    FIELD(int, FireTimePerWoodIndex, 0)                                     \
    FIELD(int, DistanceIndex, 0)                                            \
    FIELD(bool, IsUpgradeStateActive, false)                                \
    FIELD(bool, IsChanged, false)                                           \
    FIELD(bool, IsGameSettingsDefault, false)                               \
    FIELD(std::vector<float>, FireTimePerWood, {})                          \
    FIELD(std::vector<RequiredResourcesForCampFire>, RequiredResources, {}) \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                     \
    FIELD(std::vector<float>, PlayerSpeedPerUpgrade, {})                    \
    FIELD(std::vector<float>, ResourceSpeedPerUpgrade, {})                  \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// Saved once per campfire, under a key that ends in the ID. Two campfires with the same ID would
// share one file.
class CampFireModel : public BaseModel {
    // The macro ends with `private:`, so the `public:` after it is needed. Without it the members
    // would be private and the mending template could not reach them.
    TRUV_RECORD("CampFireModel, GameAssembly")
public:
    // Each field's name becomes its key in the file through the macro's #Name, so renaming a
    // member also changes what is looked up in existing saves.
    TRUV_RECORD_FIELDS(TRUV_CAMP_FIRE_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // With Level -1, FireTimePerWoodIndex 3 and MaxLevel 4 the level becomes 3; with an index of 6
    // it stops at 4.
    void MendValues(LoadDamage& damage) override;
};

// The pile count follows directly on the shared head, and the tables come after it.
// WorkerCountPerLevel holds what each level adds, as WorkerRoster sums it: {1, 1, 2} lets in 4
// workers at level 2.
#define TRUV_COAL_MINE_MODEL_FIELDS(FIELD)                                  \
    TRUV_BUILDING_HEAD_FIELDS(FIELD)                                        \
    FIELD(int, CurrentCoalCount, 0)                                         \
    FIELD(std::vector<float>, ChoppingMineSpeed, {})                        \
    FIELD(std::vector<int>, EarnMineMultiplier, {})                         \
    FIELD(std::vector<RequiredResourcesForCoalMine>, RequiredResources, {}) \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                     \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})           \
    FIELD(std::vector<float>, EarnWoodMultiplierForPlayer, {})              \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                        \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// The saved state and the design tables live in the same record, so both are written to the mine's
// file.
class CoalMineModel : public BaseModel {
    TRUV_RECORD("CoalMineModel, GameAssembly")
public:
    // The list macro is passed by name, without arguments, and is expanded inside with FIELD bound
    // first to the member macro and then to the visitor macro.
    TRUV_RECORD_FIELDS(TRUV_COAL_MINE_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // The mending template lives in the .cpp file and is no virtual method, so each record needs
    // this override to have it run on its own type.
    void MendValues(LoadDamage& damage) override;
};

// No pile count here: the tables start right after the head, with UpgradeCompleteTimes ahead of
// the cooking times. A new field's place in this list is also its place in the file. Its type and
// initial value must not contain a bare comma, even inside braces or angle brackets, as the
// preprocessor would split them into extra arguments.
#define TRUV_DINING_HALL_MODEL_FIELDS(FIELD)                                  \
    TRUV_BUILDING_HEAD_FIELDS(FIELD)                                          \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                       \
    FIELD(std::vector<float>, CookTime, {})                                   \
    FIELD(std::vector<float>, TakeCookTime, {})                               \
    FIELD(std::vector<float>, EatTime, {})                                    \
    FIELD(std::vector<int>, EarnDiamondFromHumansPerLevel, {})                \
    FIELD(std::vector<RequiredResourcesForDiningHall>, RequiredResources, {}) \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                          \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})             \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// CookTime, TakeCookTime and EatTime are tables of floats, while EarnDiamondFromHumansPerLevel
// holds whole numbers; the member type decides how an entry is read and written.
class DiningHallModel : public BaseModel {
    TRUV_RECORD("DiningHallModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_DINING_HALL_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // CurrentWorkerCount and IsSold are looked up with `requires`, so renaming one still compiles
    // but quietly drops its part of the mending. A renamed Level would stop the build instead.
    void MendValues(LoadDamage& damage) override;
};

// Here the upgrading flag comes before the sold flag.
#define TRUV_HOSPITAL_MODEL_FIELDS(FIELD)                                   \
    FIELD(int, ID, 0)                                                       \
    FIELD(int, Level, 0)                                                    \
    FIELD(int, MaxLevel, 0)                                                 \
    FIELD(int, HealSpeedIndex, 0)                                           \
    FIELD(int, CapacityIndex, 0)                                            \
    FIELD(float, PeopleStayTime, 0.0f)                                      \
    FIELD(bool, IsUpgradeStateActive, false)                                \
    FIELD(bool, IsSold, false)                                              \
    FIELD(int, MeshComponentIndex, 0)                                       \
    FIELD(int, CurrentWorkerCount, 0)                                       \
    FIELD(bool, IsChanged, false)                                           \
    FIELD(bool, IsGameSettingsDefault, false)                               \
    FIELD(std::vector<float>, HealSpeed, {})                                \
    FIELD(std::vector<RequiredResourcesForHospital>, RequiredResources, {}) \
    FIELD(std::vector<int>, EarnDiamondFromHumansPerLevel, {})              \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                     \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                        \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})           \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// HealSpeedIndex and CapacityIndex are saved next to Level as numbers of their own, so they can
// differ from it.
class HospitalModel : public BaseModel {
    TRUV_RECORD("HospitalModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_HOSPITAL_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // Covers Level, MaxLevel and CurrentWorkerCount; the two index fields and PeopleStayTime are
    // not looked at.
    void MendValues(LoadDamage& damage) override;
};

// The same layout as the coal mine's, with the iron count after the head. The spelling
// IronDiggSpeed is also the key in the file, so it has to stay as it is for existing saves to
// load.
#define TRUV_IRON_FACTORY_MODEL_FIELDS(FIELD)                                  \
    TRUV_BUILDING_HEAD_FIELDS(FIELD)                                           \
    FIELD(int, CurrentIronCount, 0)                                            \
    FIELD(std::vector<float>, IronDiggSpeed, {})                               \
    FIELD(std::vector<int>, EarnIronCount, {})                                 \
    FIELD(std::vector<RequiredResourcesForIronFactory>, RequiredResources, {}) \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                        \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})              \
    FIELD(std::vector<float>, EarnWoodMultiplierForPlayer, {})                 \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                           \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// RequiredResources has an entry type of its own in each building, which is why the mending is a
// template and only asks for the table's size.
class IronFactoryModel : public BaseModel {
    TRUV_RECORD("IronFactoryModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_IRON_FACTORY_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // A worker count of -2 becomes 0 and is named in `damage`; a count of 0 or more is left alone,
    // whatever the level's capacity.
    void MendValues(LoadDamage& damage) override;
};

// WorkerCountPerLevel comes before the furniture and player tables here, but after them in the
// coal and iron records. Copying a block of fields from one list to another would therefore change
// the file's order.
#define TRUV_WATER_TANK_MODEL_FIELDS(FIELD)                                  \
    TRUV_BUILDING_HEAD_FIELDS(FIELD)                                         \
    FIELD(int, CurrentWaterCount, 0)                                         \
    FIELD(std::vector<float>, MeltSnowSpeed, {})                             \
    FIELD(std::vector<int>, EarnWaterCountPerLevel, {})                      \
    FIELD(std::vector<int>, EarnDiamondFromHumansPerLevel, {})               \
    FIELD(std::vector<RequiredResourcesForWaterTank>, RequiredResources, {}) \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                      \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                         \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})            \
    FIELD(std::vector<float>, EarnWoodMultiplierForPlayer, {})               \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// Opens with the shared head, so a field added to that macro appears in this record and in the
// coal mine's, dining hall's and iron factory's at once.
class WaterTankModel : public BaseModel {
    TRUV_RECORD("WaterTankModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_WATER_TANK_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // If the tables have 5 and 4 entries, the highest level is 3: a MaxLevel of 8 becomes 3, and a
    // Level of 5 is then lowered to 3 as well.
    void MendValues(LoadDamage& damage) override;
};

// Here the pile count comes before the changed flag.
#define TRUV_WOOD_FACTORY_MODEL_FIELDS(FIELD)                                  \
    FIELD(int, ID, 0)                                                          \
    FIELD(int, Level, 0)                                                       \
    FIELD(int, MaxLevel, 0)                                                    \
    FIELD(bool, IsSold, false)                                                 \
    FIELD(bool, IsUpgradeStateActive, false)                                   \
    FIELD(int, MeshComponentIndex, 0)                                          \
    FIELD(int, CurrentWorkerCount, 0)                                          \
    FIELD(int, CurrentWoodCount, 0)                                            \
    FIELD(bool, IsChanged, false)                                              \
    FIELD(bool, IsGameSettingsDefault, false)                                  \
    FIELD(std::vector<float>, ChoppingWoodSpeed, {})                           \
    FIELD(std::vector<float>, EarnWoodMultiplier, {})                          \
    FIELD(std::vector<RequiredResourcesForWoodFactory>, RequiredResources, {}) \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                        \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})              \
    FIELD(std::vector<float>, EarnWoodMultiplierForPlayer, {})                 \
    FIELD(std::vector<int>, WorkerCountPerLevel, {})                           \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// EarnWoodMultiplier is a table of floats, unlike the whole-number EarnMineMultiplier of the coal
// mine, so fractions survive saving.
class WoodFactoryModel : public BaseModel {
    TRUV_RECORD("WoodFactoryModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_WOOD_FACTORY_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // A sold factory with a level of -3 and a MaxLevel of 4 comes back at level 1, an unsold one
    // at level 0.
    void MendValues(LoadDamage& damage) override;
};

// The hut. Its own key has no id, but huts save under the key plus their id.
#define TRUV_REFUGE_MODEL_FIELDS(FIELD)                                   \
    FIELD(std::string, FurnitureName, {})                                 \
    FIELD(int, ID, 0)                                                     \
    FIELD(int, Level, 0)                                                  \
    FIELD(int, MaxLevel, 0)                                               \
    FIELD(bool, IsSold, false)                                            \
    FIELD(bool, IsUpgradeStateActive, false)                              \
    FIELD(int, MeshComponentIndex, 0)                                     \
    FIELD(bool, IsChanged, false)                                         \
    FIELD(bool, IsGameSettingsDefault, false)                             \
    FIELD(std::vector<int>, HumanCapacity, {})                            \
    FIELD(std::vector<float>, UpgradeCompleteTimes, {})                   \
    FIELD(std::vector<RequiredResourcesForRefuge>, RequiredResources, {}) \
    FIELD(std::vector<int>, TotalUpgradeIndexForAllFurniture, {})         \
    TRUV_BUILDING_TAIL_FIELDS(FIELD)

// GetDataKey gives the same key for every hut, so SaveData without an argument would write them
// all to one file; the overload that takes a key keeps them apart.
class RefugeModel : public BaseModel {
    // This tag carries the namespace, while those of the other seven records do not. The text goes
    // into the file as it stands, so the difference has to be kept.
    TRUV_RECORD("TRUV.RefugeModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_REFUGE_MODEL_FIELDS)

    std::string GetDataKey() const override;
    // The hut has IsSold but no worker count, so its level is restored from the sold flag and the
    // worker step is left out when the template is compiled.
    void MendValues(LoadDamage& damage) override;
};

}  // namespace TRUV
