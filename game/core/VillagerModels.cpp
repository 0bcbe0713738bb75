#include "game/core/VillagerModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

std::string HumanModel::GetDataKey() const {
    return CommonTypes::HUMAN_DATA_KEY + std::to_string(ID);
}

void HumanModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("IsSick", IsSick);
    v.Field("IsEat", IsEat);
    v.Field("IsSleep", IsSleep);
    v.Field("IsBuyWater", IsBuyWater);
    VisitDataKey(v);
}

std::string WorkerModel::GetDataKey() const {
    return CommonTypes::WORKER_DATA_KEY;
}

void WorkerModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("MaxEnergy", MaxEnergy);
    v.Field("DecreaseEnergyPerSecond", DecreaseEnergyPerSecond);
    v.Field("CachedEnergy", CachedEnergy);
    VisitDataKey(v);
}

}  // namespace TRUV
