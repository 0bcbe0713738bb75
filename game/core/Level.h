#pragma once
// One level: its id (matched against the stored level counter), the scene the level chain loads,
// the template instantiated at world start, its sky and the win panel's bonus. An editor asset
// under content/levels/.

#include "engine/scene/FieldVisitor.h"
#include "engine/content/TemplateRef.h"

#include <memory>
#include <string>
#include <string_view>

namespace TRUV {

class Level {
public:
    static constexpr std::string_view ASSET_KIND = "level";

    int Id = 0;
    std::string SceneName;
    engine::TemplateRef LevelTemplate;
    std::string SkyBox;  // a material path; nothing applies it
    float EndGameBonusCurrency = 0.0f;

    void VisitFields(engine::FieldVisitor& v);
    // Reads content/<path>; throws engine::ContentError for bad content.
    static std::shared_ptr<const Level> Load(std::string_view path);
};

}  // namespace TRUV
