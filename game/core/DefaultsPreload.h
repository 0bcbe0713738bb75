#pragma once
// Names the defaults file the next scene's SaveManager will read, so the scene holding it (the
// start scene) parses it when it wakes, behind the splash, and the SaveManager that wakes with the
// village takes the parsed records instead of parsing them in the village's first frame. A file
// that fails to parse is left for that SaveManager to report. Content field: `m_defaults`.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

#include <string>

namespace TRUV {

class DefaultsPreload final : public engine::Behaviour {
    ENGINE_COMPONENT(DefaultsPreload)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    std::string m_defaultsPath;
};

}  // namespace TRUV
