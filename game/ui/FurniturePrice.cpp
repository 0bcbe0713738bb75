#include "game/ui/FurniturePrice.h"

#include "game/core/FurnitureModels.h"
#include "game/ui/UiHelpers.h"

#include <utility>

namespace TRUV {

void FurniturePrice::Take(const FurnitureModel& model) {
    const auto& prices = model.PerLevelRequiredResources;
    const int index = model.UpgradeIndex;
    if (index < 0 || static_cast<size_t>(index) >= prices.size()) return;
    const RequiredResources& price = prices[static_cast<size_t>(index)];
    if (price.ResourcesType.empty() || price.ResourcesCount.empty()) return;
    const auto amount = static_cast<float>(price.ResourcesCount.front());
    switch (price.ResourcesType.front()) {
        case EResourcesType::WOOD:
            woodPrice = amount, ironPrice = waterPrice = coalPrice = 0.0f;
            break;
        case EResourcesType::IRON:
            ironPrice = amount, woodPrice = waterPrice = coalPrice = 0.0f;
            break;
        case EResourcesType::WATER:
            waterPrice = amount, woodPrice = ironPrice = coalPrice = 0.0f;
            break;
        case EResourcesType::COAL:
            coalPrice = amount, woodPrice = ironPrice = waterPrice = 0.0f;
            break;
        case EResourcesType::NONE:
            break;
    }
}

void FurniturePrice::Show() const {
    const std::pair<float, const std::string*> shown[] = {{woodPrice, &m_woodSprite},
                                                          {ironPrice, &m_ironSprite},
                                                          {waterPrice, &m_waterSprite},
                                                          {coalPrice, &m_coalSprite}};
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
