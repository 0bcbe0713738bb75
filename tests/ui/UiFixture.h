/*
 * Lets a test drive the panels of the running scene from code and read back what they show. A
 * look-up starts at the registered InterfaceManager's object, goes down to the panel's root by
 * name and from there to the widget, and the typed readers then take one component from the object
 * found. Nothing is kept between calls, so a look-up after a restart reaches the new scene. A
 * widget that can't be found throws with its root and name.
 */
#pragma once
// The main scene with its HUD and panels: helpers to reach the panels' widgets by their field
// names, on top of the main-scene fixture.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UICampFirePanel.h"
#include "tests/buildings/MainSceneFixture.h"

#include <stdexcept>
#include <string>

using testsupport::Must;

class UiFixture : public testsupport::MainSceneFixture {
public:
    // The main scene started again on the same data folder.
    void Restart() {
        Stop();
        Start();
    }

    TRUV::InterfaceManager& Manager() const { return Must(TRUV::InterfaceManager::Registered()); }
    TRUV::UIWoodFactoryPanel& LumberjackPanel() const { return Must(Manager().GetWoodFactoryPanel()); }
    TRUV::UICampFirePanel& CampFirePanel() const { return Must(Manager().GetCampFirePanel()); }

    // The object named `name` anywhere below the object named `root` (a class's root).
    engine::GameObject& Widget(const std::string& root, const std::string& name) const {
        engine::GameObject& manager = Manager().GetGameObject();
        // FindBelow never looks at the object it starts from, so a root that is the manager itself
        // is handled here.
        engine::GameObject* top = root == manager.GetName() ? &manager : FindBelow(manager, root);
        engine::GameObject* found = top ? FindBelow(*top, name) : nullptr;
        if (!found) throw std::runtime_error("no widget " + root + "/" + name);
        return *found;
    }
    std::string Text(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Label>()).GetText();
    }
    bool Enabled(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Button>()).GetInteractableFlag();
    }
    float Fill(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Image>()).GetFillAmount();
    }
    std::string Sprite(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Image>()).GetSprite();
    }
    float Alpha(const std::string& root) const {
        return Must(Widget(root, "canvasGroup").GetComponent<engine::UiGroup>()).GetAlpha();
    }

private:
    // Goes depth first: a child, then all below it, then its next sibling. The first match in that
    // order wins, so of two widgets with one name under the same root only the earlier is reached.
    static engine::GameObject* FindBelow(engine::GameObject& object, const std::string& name) {
        for (engine::Transform* child : object.GetTransform().Children()) {
            engine::GameObject& c = child->GetGameObject();
            if (c.GetName() == name) return &c;
            if (engine::GameObject* deeper = FindBelow(c, name)) return deeper;
        }
        return nullptr;
    }
};
