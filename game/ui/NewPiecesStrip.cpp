/*
 * Writes furniture names into the strip's labels and hides or shows the strip as a whole. Show
 * leaves labels past its last row untouched, so Clear must come first when fewer rows follow.
 */
#include "game/ui/NewPiecesStrip.h"

#include "engine/ui/Label.h"
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UiHelpers.h"

#include <string>
#include <utility>

namespace TRUV {

void NewPiecesStrip::Clear() {
    for (const auto& label : m_yeniYapiTexts) ui::SetText(label, std::string());
    yeniYapi.clear();
    ui::SetShown(m_yeniYapiContainer, false);
}

void NewPiecesStrip::Show(std::vector<engine::Handle<UIFurnitureItem>> rows) {
    yeniYapi = std::move(rows);
    bool named = false;
    // Stops at the shorter list; a row that is gone leaves its label's text alone.
    for (size_t i = 0; i < yeniYapi.size() && i < m_yeniYapiTexts.size(); ++i)
        if (const UIFurnitureItem* row = yeniYapi[i].Get()) {
            ui::SetText(m_yeniYapiTexts[i], row->EsyaIsmi);
            named = named || !row->EsyaIsmi.empty();
        }
    ui::SetShown(m_yeniYapiContainer, named);
}

}  // namespace TRUV
