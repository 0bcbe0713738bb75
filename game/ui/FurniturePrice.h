#pragma once
// The price of the selected furniture row's next step on a building panel's furniture tab: the
// amount and the resource's sprite. The panel keeps one amount per resource, taken from the last
// row whose price named one; the others go to 0. A row without a price line for its step leaves the
// amounts as they were, so the tab shows the last price again. The label, the image and the four
// sprites are the panel's editor fields (the panel visits them under their own names).

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace TRUV {

class FurnitureModel;

class FurniturePrice {
public:
    // The first entry of the step's price line (PerLevelRequiredResources[UpgradeIndex]).
    void Take(const FurnitureModel& model);
    // The kept amount, in the large-number notation, with its resource's sprite; nothing while no
    // amount is above 0.
    void Show() const;
    // A row past its last step: "MAX" in place of the amount.
    void ShowMax() const;

    engine::Handle<engine::Label> m_upgradeFurniturePriceText;
    engine::Handle<engine::Image> m_furnitureUpgradeResourceImage;
    std::string m_woodSprite;
    std::string m_ironSprite;
    std::string m_waterSprite;
    std::string m_coalSprite;

private:
    float woodPrice = 0.0f;
    float ironPrice = 0.0f;
    float waterPrice = 0.0f;
    float coalPrice = 0.0f;
};

}  // namespace TRUV
