#include "game/buildings/BuildingDefaultsCheck.h"

#include "game/buildings/BuildingKinds.h"
#include "game/buildings/BuildingRecordView.h"
#include "game/core/SaveManager.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TRUV {

namespace {

class RecordCheck {
public:
    RecordCheck(std::string record, int maxLevel) : m_record(std::move(record)), m_levels(maxLevel + 1) {}

    template <class List>
    void Table(const char* field, const List& list) const {
        if (static_cast<int>(list.size()) < m_levels)
            Fail(std::string(field) + " has " + std::to_string(list.size()) + " entries, the levels 0 to " +
                 std::to_string(m_levels - 1) + " need " + std::to_string(m_levels));
    }

    void Prices(const BuildingRecordView& view, const BuildingKind& kind) const {
        for (int level = 0; level < m_levels; ++level) {
            const PriceLine price = view.Price(level);
            const std::string at = "RequiredResources[" + std::to_string(level) + "]";
            if (price.IsEmpty()) Fail(at + " has no price");
            if (price.types->size() != 1 || price.counts->size() != 1)
                Fail(at + " has more than one price line");
            if (!kind.Accepts(price.types->front()))
                Fail(at + " asks for a kind the " + std::string(kind.className) + " does not accept");
        }
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(m_record + ": " + problem);
    }

    std::string m_record;
    int m_levels;
};

template <class Model>
void CheckAll(const std::vector<Model>& records, const char* name, EBuildType type) {
    for (const Model& record : records) {
        if (record.MaxLevel < 0)
            throw std::runtime_error(std::string(name) + " " + std::to_string(record.ID) +
                                     ": MaxLevel is negative");
        const RecordCheck check(std::string(name) + " " + std::to_string(record.ID), record.MaxLevel);
        check.Table("UpgradeCompleteTimes", record.UpgradeCompleteTimes);
        check.Table("RequiredResources", record.RequiredResources);
        if constexpr (requires { record.WorkerCountPerLevel; })
            check.Table("WorkerCountPerLevel", record.WorkerCountPerLevel);
        if constexpr (requires { record.PlayerSpeedPerUpgrade; }) {
            check.Table("PlayerSpeedPerUpgrade", record.PlayerSpeedPerUpgrade);
            check.Table("ResourceSpeedPerUpgrade", record.ResourceSpeedPerUpgrade);
        }
        check.Prices(ViewOf(const_cast<Model*>(&record)), KindOf(type));
    }
}

}  // namespace

void CheckBuildingDefaults(const SaveDefaults& d) {
    CheckBuildingKinds(AllBuildingKinds());
    CheckAll(d.CampFireModel, "CampFireModel", EBuildType::CAMP_FIRE);
    CheckAll(d.CoalMineModel, "CoalMineModel", EBuildType::COAL_MINE_FACTORY);
    CheckAll(d.DiningHallModel, "DiningHallModel", EBuildType::DINING_HALL);
    CheckAll(d.HospitalModel, "HospitalModel", EBuildType::HOSPITAL);
    CheckAll(d.IronFactoryModel, "IronFactoryModel", EBuildType::IRON_FACTORY);
    CheckAll(d.AllRefugeModels, "RefugeModel", EBuildType::REFUGE);
    CheckAll(d.WaterTankModel, "WaterTankModel", EBuildType::WATER_TANK);
    CheckAll(d.WoodFactoryModel, "WoodFactoryModel", EBuildType::WOOD_FACTORY);
}

}  // namespace TRUV
