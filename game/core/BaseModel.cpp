/*
 * Saves a record through DataService under its own key or a given one, and can write that key
 * among its fields.
 */
#include "game/core/BaseModel.h"

#include "game/core/DataService.h"

namespace TRUV {

void BaseModel::SaveData() {
    DataService::Save(GetDataKey(), *this);
}

void BaseModel::SaveData(const std::string& key) {
    DataService::Save(key, *this);
}

// A key given to SaveData(key) isn't used here: the entry always holds what GetDataKey returns.
void BaseModel::VisitDataKey(engine::FieldVisitor& v) const {
    if (v.IsReading()) return;
    std::string key = GetDataKey();
    v.Value("GetDataKey", key);
}

}  // namespace TRUV
