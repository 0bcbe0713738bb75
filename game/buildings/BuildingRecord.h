#pragma once
// How a building comes by its record: the saved file "<key><id>", or, when there is none (a new
// record has IsChanged false), the editor default of that id, adopted as the registry's own object
// (not a copy) and marked no longer a default.

#include "game/core/DataService.h"
#include "game/core/SaveManager.h"

#include <memory>
#include <string>

namespace TRUV {

template <class Model>
std::shared_ptr<Model> LoadBuildingRecord(const std::string& key, int id,
                                          Model& (SaveManager::*defaultById)(int)) {
    std::shared_ptr<Model> loaded = DataService::LoadObjectWithKey<Model>(key + std::to_string(id));
    if (loaded->IsChanged) return loaded;
    Model& adopted = (SaveManager::Instance()->*defaultById)(id);
    adopted.IsGameSettingsDefault = false;
    // The registry owns it; the building only points at it.
    return std::shared_ptr<Model>(std::shared_ptr<Model>(), &adopted);
}

}  // namespace TRUV
