/*
 * Fills one level from its content asset by running VisitFields over a default object, and returns
 * it read-only, so code holding a level cannot change it for others.
 */
#include "game/core/Level.h"

#include "game/core/GameAssetLoader.h"

namespace TRUV {

void Level::VisitFields(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("SceneName", SceneName);
    v.Field("LevelTemplate", LevelTemplate);
    v.Asset("SkyBox", engine::AssetSlot(&SkyBox, "material"));
    v.Field("EndGameBonusCurrency", EndGameBonusCurrency);
}

std::shared_ptr<const Level> Level::Load(std::string_view path) {
    auto level = std::make_shared<Level>();
    LoadGameAsset(path, [&](engine::FieldVisitor& v) { level->VisitFields(v); });
    return level;
}

}  // namespace TRUV
