/*
 * Keeps the list of damaged fields free of duplicates and passes a record's saving on to
 * DataService.
 */
#include "game/core/BaseModel.h"

#include "game/core/DataService.h"

#include <algorithm>

namespace TRUV {

bool LoadDamage::Has(std::string_view field) const {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

void LoadDamage::Add(std::string_view field) {
    if (!Has(field)) fields.emplace_back(field);
}

// A value equal to `lowest` stays: with a lowest of 0, -1 is reset and named, 0 is not.
void LoadDamage::ResetBelow(int& value, int lowest, int fresh, std::string_view field) {
    if (value >= lowest) return;
    value = fresh;
    Add(field);
}

void BaseModel::SaveData() {
    DataService::Save(GetDataKey(), *this);
}

void BaseModel::SaveData(const std::string& key) {
    DataService::Save(key, *this);
}

void BaseModel::VisitDataKey(engine::FieldVisitor& v) const {
    if (v.IsReading()) return;
    std::string key = GetDataKey();
    v.Value("GetDataKey", key);
}

}  // namespace TRUV
