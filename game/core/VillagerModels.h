#pragma once
// The records of the people: a villager (HumanModel, held inside the player record) and a worker
// (WorkerModel, which nothing reads or writes but which keeps its place in the format).

#include "game/core/BaseModel.h"

#include <string>

namespace TRUV {

class HumanModel : public BaseModel {
    TRUV_RECORD("HumanModel, GameAssembly")
public:
    int ID = 0;
    bool IsSick = false;
    bool IsEat = false;
    bool IsSleep = false;
    bool IsBuyWater = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class WorkerModel : public BaseModel {
    TRUV_RECORD("WorkerModel, GameAssembly")
public:
    float Id = 0.0f;
    float MaxEnergy = 0.0f;
    float DecreaseEnergyPerSecond = 0.0f;
    float CachedEnergy = 0.0f;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace TRUV
