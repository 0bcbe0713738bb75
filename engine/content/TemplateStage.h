#pragma once
// Copies of templates built ahead, while the window has time to spare (the start scene's
// splash), each in a scene of its own whose wake stays deferred: bound and checked, never woken.
// The next build of such a template into a live scene takes the copy whole instead of building
// it, so the frame that asks for a level or an interface pays only for its wake-up. One stage is
// current at a time (the window's); headless runs have none and build everything when asked.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Template;
class TemplateRef;

class TemplateStage {
public:
    TemplateStage();
    // Copies nobody took go with their scenes, their behaviours never woken.
    ~TemplateStage();
    TemplateStage(const TemplateStage&) = delete;
    TemplateStage& operator=(const TemplateStage&) = delete;

    // The stage alive now, or nullptr.
    static TemplateStage* Current();

    // Builds a copy of the template unless one was built before (taken or not); true when it
    // built one now. A template that fails to read or build leaves no copy: its real build
    // reports the error.
    bool Stage(const TemplateRef& ref);
    // Moves the waiting copy of `tmpl` into `scene` and returns its root (a root object of
    // `scene`), or nullptr when none waits. Each copy is taken once.
    GameObject* Take(const Template& tmpl, Scene& scene);

private:
    struct Copy {
        std::string path;
        std::shared_ptr<const Template> tmpl;  // held, so no other template takes its address
        std::unique_ptr<Scene> scene;          // none once taken (or when the build failed)
        GameObject* root = nullptr;
    };
    std::vector<Copy> m_copies;
    TemplateStage* m_previous = nullptr;
};

}  // namespace engine
