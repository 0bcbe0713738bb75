#pragma once
// The task list: a row per building that lags behind the campfire, or one campfire row when none
// lags, made by the campfire at start and at each of its level-ups and re-tested after every other
// level-up. The HUD's task icon tells whether a done row waits. Nothing of it is saved.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
class UiGroup;
class UiParticles;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class TaskComponent;

class UITaskSystemPanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UITaskSystemPanel)
public:
    static constexpr float PEEK_SECONDS = 1.5f;
    static constexpr float PEEK_RETURN_SECONDS = 1.0f;

    // A camera peek is running.
    bool IsShow = false;

    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;

    // The start-up rows, once every building has started with its real level; until then the
    // campfire's request is not taken.
    void Initialize();
    void CreateRelatedTasks();
    void ControlAllTaskStatus();
    void OpenPanel();
    void ClosePanel();
    void UpdateCampFireTextState();
    // A collected row leaves the lists.
    void Collected(TaskComponent& row);
    // Peeks at `building`'s tour camera; ignored while a peek runs. The panel hosts the peek, so
    // collecting the row that asked cannot cut it short.
    void ShowBuilding(BuildComponent& building);

    const std::vector<engine::Handle<TaskComponent>>& GetAllActiveTaskComponents() const {
        return activeTaskComponents;
    }
    const std::vector<engine::Handle<TaskComponent>>& GetAllCompletedTaskComponents() const {
        return completedTasks;
    }
    engine::UiGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }

private:
    void AddRow(BuildComponent& building);
    void SetIcon(bool open);
    engine::Routine ShowBuildCamera(engine::Handle<BuildComponent> building);

    engine::Handle<engine::Image> TaskIcon;
    std::string OpenTask;
    std::string CloseTask;
    engine::Handle<engine::UiGroup> m_canvasGroup;
    engine::TemplateRef m_taskComponent;
    engine::Handle<engine::GameObject> m_container;
    engine::Handle<engine::Label> m_upgradeCampFireText;
    engine::Handle<engine::UiParticles> m_particle;
    std::vector<engine::Handle<TaskComponent>> activeTaskComponents;
    std::vector<engine::Handle<BuildComponent>> upgradeableBuildComponents;
    std::vector<engine::Handle<TaskComponent>> completedTasks;
    bool started = false;
};

}  // namespace TRUV
