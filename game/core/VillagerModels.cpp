/*
 * Builds the save keys: villager 3 gets the human prefix followed by "3", while all workers share
 * one key.
 */
#include "game/core/VillagerModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

std::string HumanModel::GetDataKey() const {
    return CommonTypes::HUMAN_DATA_KEY + std::to_string(ID);
}

std::string WorkerModel::GetDataKey() const {
    return CommonTypes::WORKER_DATA_KEY;
}

}  // namespace TRUV
