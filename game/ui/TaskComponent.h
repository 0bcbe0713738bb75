#pragma once
// One row of the task list: bring a building up to the campfire's level, for diamonds. The row is
// done while its building's level has reached the campfire record's; its collect button pays and
// removes it, its show button peeks at the building through the panel.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace TRUV {

class BuildComponent;

class TaskComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(TaskComponent)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;

    // Pays the prize and removes the row; nothing while not done.
    void Complete();
    // The camera peek at the row's building, run by the panel.
    void Show();
    void TaskStatusControl();
    // Binds the row to `building`: "Upgrade <name> to <campfire level>", 10 diamonds a level + 10.
    void GetBuildComponentTaskTextWithBuildType(BuildComponent& building);
    void UpdateTaskText(const std::string& text, bool isCampFire);

    bool IsDone() const { return isTaskDone; }
    BuildComponent* GetBuildComponent() const { return buildComponent.Get(); }
    int GetPrize() const { return prize; }

private:
    engine::Handle<engine::Label> m_taskText;
    engine::Handle<engine::Label> m_prizeText;
    engine::Handle<engine::Button> m_taskCompleteButton;
    engine::Handle<engine::Button> m_showButton;
    engine::Handle<BuildComponent> buildComponent;
    int prize = 0;
    bool isTaskDone = false;
};

}  // namespace TRUV
