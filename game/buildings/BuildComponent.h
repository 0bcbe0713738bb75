#pragma once
// Base of the eight buildings. It carries what every building shares: the display name, the
// unlock and buy-state flags, the tour camera, the kind and the level copy, plus the editor
// references the character's trigger needs (the open-panel fill, the panel camera, the level
// sign). Standing in a building's trigger fills its slider over the panel-open duration and then
// raises the building's open-panel event; leaving the trigger stops the fill without raising it.

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/core/Enums.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace TRUV {

class BuildComponent : public engine::Behaviour {
public:
    // The name references to any building report (the buildings register their own).
    static constexpr std::string_view TYPE_NAME = "BuildComponent";

    std::string BuildName;
    bool IsOpen = false;
    bool IsBuyState = false;
    engine::Handle<engine::VirtualCamera> TourCamera;

    void VisitFields(engine::FieldVisitor& v) override;

    // Restores the record (saved, else the editor default) and the scene state from it.
    virtual void Initialize() {}
    // Starts the slider fill; when it is full the building's open-panel event is raised.
    void OpenPanel();
    // Stops the fill without raising the event and empties the slider.
    void ResetOpenPanel();

    EBuildType GetBuildType() const { return m_buildType; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    int GetId() const { return m_id; }
    engine::VirtualCamera* GetBuildCamera() const { return m_buildCamera.Get(); }

protected:
    // The fill's tween id ("OpenCampFirePanel", ...).
    virtual std::string_view OpenPanelTweenId() const = 0;
    virtual void RaiseOpenPanelEvent() = 0;
    // Shows the level sign reading "LV {level}".
    void ShowLevelSign(int recordLevel) const;

    EBuildType m_buildType = EBuildType::NONE;
    int level = 0;
    int m_id = 0;
    engine::Handle<engine::Image> m_openPanelSlider;
    engine::Handle<engine::VirtualCamera> m_buildCamera;
    engine::Handle<engine::GameObject> m_tabelaObject;
    engine::Handle<engine::Label> m_levelText;
};

}  // namespace TRUV
