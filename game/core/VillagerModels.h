#pragma once
// The records of the people: a villager (HumanModel, held inside the player record) and a worker
// (WorkerModel, which nothing reads or writes but which keeps its place in the format).

#include "game/core/BaseModel.h"

#include <string>

namespace TRUV {

#define TRUV_HUMAN_MODEL_FIELDS(FIELD) \
    FIELD(int, ID, 0)                  \
    FIELD(bool, IsSick, false)         \
    FIELD(bool, IsEat, false)          \
    FIELD(bool, IsSleep, false)        \
    FIELD(bool, IsBuyWater, false)

class HumanModel : public BaseModel {
    TRUV_RECORD("HumanModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_HUMAN_MODEL_FIELDS)

    std::string GetDataKey() const override;
};

#define TRUV_WORKER_MODEL_FIELDS(FIELD)         \
    FIELD(float, Id, 0.0f)                      \
    FIELD(float, MaxEnergy, 0.0f)               \
    FIELD(float, DecreaseEnergyPerSecond, 0.0f) \
    FIELD(float, CachedEnergy, 0.0f)

class WorkerModel : public BaseModel {
    TRUV_RECORD("WorkerModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_WORKER_MODEL_FIELDS)

    std::string GetDataKey() const override;
};

}  // namespace TRUV
