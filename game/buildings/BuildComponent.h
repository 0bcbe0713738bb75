#pragma once
// Base of the eight buildings and their one lifecycle: restore the record (saved, else the adopted
// editor default), buy with resources or diamonds, count down each second, build, rise a level,
// and resume an upgrade that a pause, a quit or a kill interrupted. What each kind does
// differently is its row of the kind table (BuildingKinds.h): the lifecycle runs that row's steps
// in order, and a step that only one kind has is that kind's own (the RunOwn...Step overrides).
//
// Standing in a building's trigger fills its slider over the panel-open duration and then raises
// the building's open-panel event; leaving the trigger stops the fill without raising it.
//
// The lifecycle itself is here: the purchase and the records (BuildComponent.cpp), the start-up
// (BuildingStartUp.cpp), the level-up (BuildingLevelUp.cpp), workers coming and going
// (BuildingWorkers.cpp). The rest is in parts the building owns, each with its share of the state:
// BuildingSite (what the building shows in the scene), BuildingFurniture (its pieces and roofs),
// WorkerRoster (its work slots and workers) and UpgradeCountdown (the two countdowns). The methods
// below keep their names and hand the work to the part that does it.

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "game/buildings/BuildingFurniture.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/BuildingRecordView.h"
#include "game/buildings/BuildingSite.h"
#include "game/buildings/GrantLedger.h"
#include "game/buildings/UpgradeCountdown.h"
#include "game/buildings/WorkerRoster.h"
#include "game/core/Enums.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class UiGroup;
}  // namespace engine

namespace TRUV {

class MeshComponent;
class WorkSlot;
class WorkerComponent;

class BuildComponent : public engine::Behaviour {
public:
    // The name references to any building report (the buildings register their own).
    static constexpr std::string_view TYPE_NAME = "BuildComponent";

    std::string BuildName;
    bool IsOpen = false;
    bool IsBuyState = false;
    engine::Handle<engine::VirtualCamera> TourCamera;
    // A diamond purchase has been placed and the building has not risen yet (not stored).
    bool DiamondActiveAfterBuyWithTime = false;
    // The two visual variants of the seven buildings with a site: 0 for levels 1 to 3, 1 from 4.
    std::vector<engine::Handle<MeshComponent>> MeshComponents;

    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Runs the kind's start-up steps: the record, the scene state it implies, and the resume of
    // an interrupted upgrade.
    virtual void Initialize();
    // Writes the record under "<key><m_id>", unless it is still an editor default.
    void SaveData();
    // The body of every On<X>Bought handler: an event naming another building is ignored.
    void OnBought(int id, bool isDiamond);
    // Starts the slider fill; when it is full the building's open-panel event is raised. A fill
    // already running for this building is killed first, so one stay raises one event.
    void OpenPanel();
    // Stops the fill without raising the event and empties the slider.
    void ResetOpenPanel();
    // Tests the current level's first price line against the player's counts and pays it.
    bool CheckResources();
    // The same test without paying.
    bool CheckResourcesForControl() const;

    // The start-up resume of an upgrade marked at pause or quit (or found active).
    void CalculateTimeForUpgradeBuildOffline();
    // The timed countdown over the record's remaining seconds; its first tick runs before the
    // call returns. A countdown already running for this building ends at its pending wait.
    void CalculateTimeForUpgradeBuildOnline();
    // The five-second countdown of a diamond purchase.
    void ConstantTimeForUpgradeBuild();
    // The level-up: one level higher, the kind's steps in the kind's order. Nothing happens at
    // MaxLevel.
    void BuyAndUpgradeRefuge();
    // A development key: shown and open as a sold start-up would show it, then one level up.
    void RaiseByDevelopmentKey();

    // Furniture and roofs (BuildingFurniture), and the name sign (BuildingSite).
    // Shows the roof of the saved variant (MeshComponentIndex).
    void CloseRoof() { m_furniture.CloseRoof(); }
    // Hides it: the character is inside the walls.
    void OpenRoof() { m_furniture.OpenRoof(); }
    // The variant of the record's level, where workers look for their job furniture; may be none.
    MeshComponent* GetRelatedMeshComponent() const { return m_furniture.VariantOfLevel(); }
    // Opens the pieces due at the record's level in the saved variant.
    void OpenFurniture() { m_furniture.Open(); }
    // The name sign shown (or hidden) by a fade, with the building's name, and hidden after 0.5 s;
    // a routine of whoever starts it.
    engine::Routine UpdateBuildNameCanvasState(bool state);
    engine::UiGroup* GetBuildNameCanvasGroup() const { return m_site.m_buildNameCanvasGroup.Get(); }

    // Workers of the six working buildings (BuildingWorkers.cpp).
    // A request for up to `count` workers: it costs the newest live villager, once, and only when
    // a worker can be placed (a free slot, room under the capacity); nothing while more than 3 work.
    void IncreaseWorker(int count);
    // Removes up to `count` workers, the last occupied slots first.
    void DecreaseWorker(int count);
    // Shows or hides every live worker (hidden while an upgrade counts down).
    void UpdateActiveWorkersState(bool value);
    int GetCurrentMaksWorkerCapacity() const { return m_roster.Capacity(); }
    const std::vector<engine::Handle<WorkSlot>>& GetAllWorkSlots() const { return m_workSlots; }
    const std::vector<engine::Handle<WorkerComponent>>& GetActiveWorkerComponents() const {
        return m_roster.Active();
    }

    const BuildingKind& Kind() const { return KindOf(m_buildType); }
    EBuildType GetBuildType() const { return m_buildType; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    int GetId() const { return m_id; }
    engine::VirtualCamera* GetBuildCamera() const { return m_buildCamera.Get(); }
    engine::GameObject* GetUpgradeBuildCanvas() const { return m_upgradeBuildCanvas.Get(); }
    engine::GameObject* Get3DArrow() const { return m_3dArrow.Get(); }
    // The record's shared fields; empty before the record is loaded.
    BuildingRecordView Record() const { return View(); }
    bool HasRecord() const { return !View().IsEmpty(); }
    // The text on the time canvas (tests read it).
    std::string LeftTimeText() const { return m_site.LeftTimeText(); }

protected:
    explicit BuildComponent(EBuildType type) : m_buildType(type) {}

    // Each kind's own record and event classes.
    virtual BuildingRecordView View() const = 0;
    virtual void LoadRecord() = 0;
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    virtual void RaiseOpenPanelEvent() = 0;
    // The timed countdown's cancellation source, named per class.
    virtual engine::CancelSlot& TimedCountdownCancellation() = 0;
    // A start-up, sold or level-up step that only this kind has.
    virtual void RunOwnStartStep(StartStep) {}
    virtual void RunOwnSoldStep(SoldStep) {}
    virtual void RunOwnLevelUpStep(LevelUpStep) {}
    // The hut and the water tank hide more than the site while they count down.
    virtual void HideForCountdown(CountdownHides) {}
    // The amount a mine's first purchase grants: its level-0 price as the content gave it.
    virtual float FirstGrantAmount() const { return 0.0f; }
    // What the next rise pays into the player record beyond the first grant (the campfire's mines).
    virtual std::vector<GrantLedger::Grant> GrantsOfNextRise() const { return {}; }
    // What a built building shows beyond its variant (the water tank's snow, the lumberjack's
    // slots and pile).
    virtual void ShowBuiltExtras() {}

    // Fields shared by several kinds; each class visits the ones it has.
    void VisitSiteFields(engine::FieldVisitor& v);
    void VisitTutorialTargets(engine::FieldVisitor& v);

    // Parts of the production and furniture pieces that later work fills in; the lifecycle calls
    // them where they belong.
    void OpenFurnitureOfProducer() const { m_furniture.OpenForProducer(); }
    void InitializeFurniture() const { m_furniture.InitializeVariants(); }
    // Re-creates the saved workers on the first free slots; a saved count the slots or the
    // capacity cannot hold is brought down.
    void InitializeWorkers();
    void AddWorker(int count);
    void RemoveWorker(int count);
    void ComputeCapacity();
    // Shows the variant of the record's level (the model before purchase stays until level 1).
    void OpenAndCloseRelatedMesh();

    void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) const;

    EBuildType m_buildType = EBuildType::NONE;
    int level = 0;
    int m_id = 0;
    engine::Handle<engine::Image> m_openPanelSlider;
    engine::Handle<engine::VirtualCamera> m_buildCamera;
    engine::Handle<engine::GameObject> m_canvas;
    engine::Handle<engine::GameObject> m_workSlotParent;
    engine::Handle<engine::GameObject> m_upgradeBuildCanvas;
    engine::Handle<engine::GameObject> m_3dArrow;
    std::vector<engine::Handle<WorkSlot>> m_workSlots;

    // The parts, each holding its own share of the building's state (see their headers).
    BuildingSite m_site{MeshComponents};
    BuildingFurniture m_furniture{*this, MeshComponents};
    WorkerRoster m_roster{m_workSlots};
    UpgradeCountdown m_countdown{*this};

private:
    friend class UpgradeCountdown;

    void RunStartStep(StartStep step);
    void RunSoldStep(SoldStep step);
    void RunLevelUpStep(LevelUpStep step);
    void RunSideStep(LevelUpStep step);
    void ShowVariantOfNewLevel();
    void MarkOffline();
    void PayFirstGrant();
    std::optional<GrantLedger::Grant> FirstGrant() const;
    std::string SaveKey() const;
    void ValidateWorkSlots(const engine::ContentReport& report) const;
    bool PlaceWorker(WorkSlot& slot);
    engine::Routine InsaatWithoutDiamond();
    engine::Routine Insaat();
};

}  // namespace TRUV
