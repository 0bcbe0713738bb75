#pragma once
// Worker management, opened by the HUD's employee button: the village's head counts (villagers,
// working, resting, sick, the header's working over all workers) and a row per working building
// kind. A row is shown once its building is sold or its first purchase starts, and never hidden
// again during the run.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/core/Enums.h"
#include "game/core/Events.h"

#include <vector>

namespace engine {
class Label;
class UiGroup;
}  // namespace engine

namespace TRUV {

class UIManageItem;

class UIWorkerManagePanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UIWorkerManagePanel)
public:
    ~UIWorkerManagePanel() override;
    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;
    void OnDestroy() override;

    void Initialize();
    // Working = the workers of the first building of each working kind; resting = the rest.
    void CurrentWorker();
    void ShowCalisanCount();
    // "-" until the hospital opens; else the live villagers who are sick.
    void ShowHastaCount();
    void ShowTotalHumanCount();
    // Working over all workers, from the last count taken.
    void UpdateHeaderWorker();
    void UpdateWorkerImages();
    void OpenRelatedWorkerItem(EFurnitureType type);
    void ClosePanel();

    void OnHospitalBought(BuyAndUpgradeHospitalEvent&);
    void OnCoalMineBought(BuyAndUpgradeCoalMineEvent&);
    void OnDiningHallBought(BuyAndUpgradeDiningHallEvent&);
    void OnIronFactoryBought(BuyAndUpgradeIronFactoryEvent&);
    void OnWaterTankBought(BuyAndUpgradeWaterTankEvent&);
    void OnWoodFactoryBought(BuyAndUpgradeWoodFactoryEvent&);

    engine::UiGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }
    int GetTotalActiveWorkerCount() const { return totalActiveWorkerCount; }
    const std::vector<engine::Handle<UIManageItem>>& GetManageItems() const { return m_manageItems; }

private:
    void InitializeWorkerItems();
    UIManageItem* RowOf(EFurnitureType type) const;
    void ShowRow(UIManageItem& row);
    void Listen(bool on);

    engine::Handle<engine::Label> TotalHumanText;
    engine::Handle<engine::UiGroup> m_canvasGroup;
    std::vector<engine::Handle<UIManageItem>> m_manageItems;
    engine::Handle<engine::Label> m_calisanCount;
    engine::Handle<engine::Label> m_hastaCount;
    engine::Handle<engine::Label> m_dinleniyorCount;
    engine::Handle<engine::Label> m_headerPanelText;
    int totalActiveWorkerCount = 0;
    bool listening = false;
};

}  // namespace TRUV
