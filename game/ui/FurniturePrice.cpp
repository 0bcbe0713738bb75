/*
 * Turns a furniture row's next price into a label text and a resource sprite. Take reads the price
 * line at the row's UpgradeIndex into one of four amounts, and Show writes the amount that is
 * above 0, so Take has to run before Show. ShowMax leaves the amounts alone, so a later Show
 * brings the kept price back.
 */
#include "game/ui/FurniturePrice.h"

#include "game/core/FurnitureModels.h"
#include "game/ui/UiHelpers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace TRUV {

void FurniturePrice::Take(const FurnitureModel& model) {
    const auto& prices = model.PerLevelRequiredResources;
    const int index = model.UpgradeIndex;
    // With three price lines, index 3 is past the end, so the kept price stays.
    if (index < 0 || static_cast<size_t>(index) >= prices.size()) return;
    const RequiredResources& price = prices[static_cast<size_t>(index)];
    if (price.ResourcesType.empty() || price.ResourcesCount.empty()) return;
    // Each kind is paired with the address of its own field, so writing through the pair changes
    // this object.
    const std::pair<EResourcesType, float*> kept[] = {{EResourcesType::WOOD, &woodPrice},
                                                      {EResourcesType::IRON, &ironPrice},
                                                      {EResourcesType::WATER, &waterPrice},
                                                      {EResourcesType::COAL, &coalPrice}};
    const auto taken =
        std::ranges::find(kept, price.ResourcesType.front(), &std::pair<EResourcesType, float*>::first);
    if (taken == std::end(kept)) return;  // no kind of resource: the kept price stands
    // One price at a time: the other kinds' last amounts go.
    for (const auto& entry : kept) *entry.second = 0.0f;
    *taken->second = static_cast<float>(price.ResourcesCount.front());
}

void FurniturePrice::Show() const {
    const std::pair<float, const std::string*> shown[] = {{woodPrice, &m_woodSprite},
                                                          {ironPrice, &m_ironSprite},
                                                          {waterPrice, &m_waterSprite},
                                                          {coalPrice, &m_coalSprite}};
    // Take leaves at most one amount above 0, so at most one pass writes.
    for (const auto& [amount, sprite] : shown) {
        if (amount <= 0.0f) continue;
        ui::SetText(m_upgradeFurniturePriceText, ui::Large(amount));
        ui::SetSprite(m_furnitureUpgradeResourceImage, *sprite);
    }
}

void FurniturePrice::ShowMax() const {
    ui::SetText(m_upgradeFurniturePriceText, "MAX");
}

}  // namespace TRUV
