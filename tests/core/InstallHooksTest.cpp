// The installed game sets every hook a running game calls between its folders, and the check
// that stops the start names any it finds empty.
#include "CoreTestFolder.h"

#include "game/InstallGame.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/WorkerHooks.h"
#include "game/core/GameHooks.h"
#include "game/core/Hook.h"
#include "game/core/SaveManager.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/ui/InterfaceHooks.h"
#include "game/villagers/VillagerHooks.h"
#include "game/world/WorldHooks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

class InstallHooksTest : public CoreEngineTest {
protected:
    void SetUp() override {
        CoreEngineTest::SetUp();
        InstallGame(*game);
    }
    void TearDown() override {
        game.reset();
        // The installed check of the shipped defaults would refuse the core tests' small ones.
        SaveManager::SetDefaultsCheck(nullptr);
        CoreEngineTest::TearDown();
    }
    // The check's one line, or empty when it passes.
    static std::string CheckLine() {
        try {
            CheckHooksSet();
        } catch (const MissingHookError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(InstallHooksTest, TheInstalledGameLeavesNoHookEmpty) {
    EXPECT_EQ(MissingHooks(), std::vector<std::string>{});
    EXPECT_EQ(CheckLine(), "");
}

// One hook of every set, the tutorial's coal step among them: each set is known to the check.
TEST_F(InstallHooksTest, AnEmptyHookIsNamedOnOneLine) {
    struct Case {
        const char* name;
        HookSlot& hook;
    };
    const Case cases[] = {
        {"GameHooks.collectTheWoodText", Hooks().collectTheWoodText},
        {"WorldHooks.coalChopText", World().coalChopText},
        {"BuildingHooks.goCoalChop", Buildings().goCoalChop},
        {"WorkerHooks.employ", Workers().employ},
        {"VillagerHooks.showHastaCount", VillagerHooks().showHastaCount},
        {"TutorialHooks.enableResourcesButton", Tutorial().enableResourcesButton},
        {"InterfaceHooks.clickResourceStartFinish", Interface().clickResourceStartFinish},
    };
    for (const Case& c : cases) {
        c.hook.Clear();
        EXPECT_EQ(CheckLine(), std::string("installation: the hook ") + c.name + " is not set");
        InstallGame(*game);
        EXPECT_EQ(CheckLine(), "") << c.name;
    }
    Hooks().updateWoodText = nullptr;
    World().deactivateLine = nullptr;
    EXPECT_EQ(CheckLine(),
              "installation: the hooks GameHooks.updateWoodText, WorldHooks.deactivateLine are not set");
}

TEST(HookSetTest, OnlyRequiredHooksMustBeSet) {
    struct Probe : HookSet {
        Probe() : HookSet("Probe") {}
        TRUV_HOOK(required, int(int));
        TRUV_OPTIONAL_HOOK(rare, void());
    };
    const auto missing = [](const std::string& name) {
        const std::vector<std::string> names = MissingHooks();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    {
        Probe probe;
        EXPECT_TRUE(missing("Probe.required"));
        EXPECT_FALSE(missing("Probe.rare"));
        probe.required = [](int x) { return x + 1; };
        EXPECT_EQ(probe.required(1), 2);
        EXPECT_FALSE(missing("Probe.required"));
        CallHook(probe.rare);  // empty: does nothing
    }
    for (const HookSet* set : AllHookSets()) EXPECT_STRNE(set->Name(), "Probe") << "a set gone is forgotten";
}

}  // namespace
