#pragma once
// The strip of a building panel that names the furniture pieces the next level brings: one label
// per piece, in the rows' order, and the strip shown only while it names one. The labels and the
// strip are the panel's editor fields (the panel visits them under their own names); the panel
// chooses the rows.

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace TRUV {

class UIFurnitureItem;

class NewPiecesStrip {
public:
    // Empties every label and hides the strip.
    void Clear();
    // Names `rows` (as many as there are labels); the strip shows when a name is not empty.
    void Show(std::vector<engine::Handle<UIFurnitureItem>> rows);

    std::vector<engine::Handle<engine::Label>> m_yeniYapiTexts;
    // The captioned strip holding those labels.
    engine::Handle<engine::GameObject> m_yeniYapiContainer;

private:
    std::vector<engine::Handle<UIFurnitureItem>> yeniYapi;
};

}  // namespace TRUV
