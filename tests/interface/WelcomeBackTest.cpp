// The welcome-back income in the real main scene: the time away read from the stored instant of
// leaving, the minutes it pays for, what it pays at the producers' levels, and that it is paid
// once whatever ends the panel.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/platform/Clock.h"
#include "engine/platform/LargeNumber.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/platform/Preferences.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/Player.h"
#include "game/ui/UIWelcomeAgainPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

using namespace TRUV;
using testsupport::Must;
using namespace std::chrono_literals;

namespace {

// Each test sets the stored instant of leaving and the pinned clock first, then lets a panel
// compute the absence from the two. The order matters: the tests read minutes and income as soon
// as the panel is initialised or the scene has started.
class WelcomeBackTest : public testsupport::MainSceneFixture {
protected:
    void TearDown() override {
        // The pinned time is static state of the clock and outlives the fixture, so it is released
        // here or the next test would run at a frozen instant.
        engine::Clock::SetFixedNow(std::nullopt);
        MainSceneFixture::TearDown();
    }
    // A fresh panel that finds the player away for `away` since the stored text says.
    UIWelcomeAgainPanel& ComeBack(std::chrono::seconds away, const std::string* stored = nullptr) {
        // sys_days counts in UTC, so this midnight does not depend on the machine's time zone or
        // daylight saving.
        const engine::Clock::TimePoint left = std::chrono::sys_days(std::chrono::year(2026) / 3 / 29) + 0h;
        // A given `stored` text replaces only what is stored; the clock is still pinned to `left +
        // away`. With `away` 0 the present is exactly this midnight.
        engine::Preferences::SetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY,
                                       stored ? *stored : engine::Clock::FormatInstant(left));
        engine::Clock::SetFixedNow(left + away);
        // Each call makes a new object, so the cases of a loop share no panel state.
        UIWelcomeAgainPanel& panel =
            Must(game->GetScene().CreateObject("UIWelcomeAgainPanel")->AddComponent<UIWelcomeAgainPanel>());
        panel.Initialize();
        return panel;
    }
    // The first lumberjack earning 2 a hit, the iron mine 1, the stone mine 0, the water tank 0.5,
    // and the campfire at level 3.
    void UseWorkedExampleRates() const {
        // Each list is replaced by a single rate, so the income follows from that one number
        // whatever the building's starting values are. `at(0)` throws if the level has no such
        // building.
        Must(Level().GetAllWoodFactoryComponents().at(0).Get())
            .GetWoodFactoryModel()
            .EarnWoodMultiplierForPlayer = {2};
        Must(Level().GetAllIronFactoryComponents().at(0).Get())
            .GetIronFactoryModel()
            .EarnWoodMultiplierForPlayer = {1};
        Must(Level().GetAllCoalMineComponents().at(0).Get()).GetCoalMineModel().EarnWoodMultiplierForPlayer =
            {0};
        Must(Level().GetAllWaterTankComponents().at(0).Get())
            .GetWaterTankModel()
            .EarnWoodMultiplierForPlayer = {0.5f};
        CampFire().GetCampFireModel().Level = 3;
    }
};

}  // namespace

TEST_F(WelcomeBackTest, PaysForWholeMinutesAwayOnly) {
    struct Case {
        const char* name;
        std::chrono::seconds away;
        int minutes;
    };
    // Seconds beyond the last whole minute are dropped: 2 h 30 min 10 s gives 120 + 30 = 150. A
    // clock set back puts the present before the leaving, which must give 0 and not a negative
    // count.
    const Case cases[] = {
        {"59 s", 59s, 0},
        {"61 s", 61s, 1},
        {"2 h 30 min 10 s", 2h + 30min + 10s, 150},
        {"a clock set back", -3h, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIWelcomeAgainPanel& panel = ComeBack(c.away);
        EXPECT_EQ(panel.GetOfflineMinutes(), c.minutes);
        // No rates are set here, so this also shows that the starting levels already earn wood,
        // and that zero minutes pay none.
        EXPECT_EQ(panel.GetWood() > 0.0f, c.minutes > 0);
    }
}

TEST_F(WelcomeBackTest, TenMinutesAwayPaySixHitsAMinuteAndHalfADiamondPerCampfireLevel) {
    // The rates go in before the panel is made, since its income is read straight after it is
    // initialised.
    UseWorkedExampleRates();
    UIWelcomeAgainPanel& panel = ComeBack(10min);
    // Rate times 6 hits times 10 minutes: 2 gives 120 wood, 1 gives 60 iron, 0.5 gives 30 water.
    // Diamonds are 0.5 times level 3 times 10 minutes, 15. All these values are exact in a float,
    // so plain equality holds.
    EXPECT_EQ(panel.GetWood(), 120.0f);
    EXPECT_EQ(panel.GetIron(), 60.0f);
    EXPECT_EQ(panel.GetCoal(), 0.0f);
    EXPECT_EQ(panel.GetWater(), 30.0f);
    EXPECT_EQ(panel.GetDiamond(), 15.0f);
    panel.ClosePanel();
    panel.ClosePanel();  // a second press pays nothing more
    // The counters are compared with the bare income, which holds only because this player starts
    // with none of the five. Coal income lands in `MineCount`.
    EXPECT_EQ(ThePlayer().WoodCount, 120.0f);
    EXPECT_EQ(ThePlayer().IronCount, 60.0f);
    EXPECT_EQ(ThePlayer().MineCount, 0.0f);
    EXPECT_EQ(ThePlayer().WaterCount, 30.0f);
    EXPECT_EQ(ThePlayer().Diamond, 15.0f);
}

TEST_F(WelcomeBackTest, AStoredTimeThatIsNoInstantCountsAsAbsent) {
    // The first text names the very midnight that `ComeBack` uses, only in another layout. Were it
    // accepted, two hours away would give 120 minutes instead of 0.
    for (const std::string& stored :
         {std::string("03/29/2026 00:00:00"), std::string("garbage"), std::string()}) {
        SCOPED_TRACE(stored);
        const UIWelcomeAgainPanel& panel = ComeBack(2h, &stored);
        EXPECT_EQ(panel.GetOfflineMinutes(), 0);
        EXPECT_EQ(panel.GetWood(), 0.0f);
    }
}

TEST_F(WelcomeBackTest, IncomeLeftOnTheOpenPanelIsPaidOnceAtAQuitOrAPause) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        // The fixture has already started a scene, so it is stopped before each round starts its
        // own.
        Stop();
        Start();
        UseWorkedExampleRates();
        UIWelcomeAgainPanel& panel = ComeBack(10min);
        // Read after the restart instead of taken as 0, because the wood paid in the first round
        // may still be in the saved record.
        const float before = ThePlayer().WoodCount;
        if (quit) {
            game->Quit();
        } else {
            // The pause itself has to pay; the game is resumed at once so that the close below
            // acts on a running game.
            game->SetPaused(true);
            game->SetPaused(false);
        }
        EXPECT_EQ(ThePlayer().WoodCount, before + 120.0f);
        // The panel's income was settled by the quit or pause, so this late press must add
        // nothing.
        panel.ClosePanel();
        EXPECT_EQ(ThePlayer().WoodCount, before + 120.0f) << "paid once";
        // The time of that leaving starts the next absence.
        EXPECT_EQ(engine::Preferences::GetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY),
                  engine::Clock::FormatInstant(engine::Clock::Now()));
    }
}

TEST_F(WelcomeBackTest, TheInterfaceShowsTheIncomeAtStartAndItsCollectButtonPaysIt) {
    // The interface's own panel reads the stored time while the scene starts, so the running scene
    // is stopped, the time and clock are set, and only then is it started again.
    Stop();
    const engine::Clock::TimePoint left = std::chrono::sys_days(std::chrono::year(2026) / 3 / 29) + 0h;
    engine::Preferences::SetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY, engine::Clock::FormatInstant(left));
    engine::Clock::SetFixedNow(left + 10min);
    Start();
    Run(0.5);
    UIWelcomeAgainPanel& panel = Must(game->GetScene().FindObjectOfType<UIWelcomeAgainPanel>());
    EXPECT_EQ(panel.GetOfflineMinutes(), 10);
    const engine::GameObject& canvas =
        Must(game->GetScene().Find("InterfaceManager/UIWelcomeAgainPanel/canvasGroup"));
    EXPECT_EQ(Must(canvas.GetComponent<engine::UiGroup>()).GetAlpha(), 1.0f) << "shown";
    const engine::GameObject& wood =
        Must(game->GetScene().Find("InterfaceManager/UIWelcomeAgainPanel/canvasGroup/Frame/woodText"));
    // The label carries the shortened form of the number, so it is compared through the same
    // formatter and not with the raw value.
    EXPECT_EQ(Must(wood.GetComponent<engine::Label>()).GetText(), engine::FormatLargeNumber(panel.GetWood()));
    // Taken before the button's message, while the income is still unpaid.
    const float expected = ThePlayer().WoodCount + panel.GetWood();
    EXPECT_GT(panel.GetWood(), 0.0f);
    // The close goes by method name, through the message route, and not as a direct call; a name
    // the panel does not answer to stops the test here.
    ASSERT_TRUE(panel.ReceiveMessage("ClosePanel"));
    Run(0.5);
    EXPECT_EQ(ThePlayer().WoodCount, expected);
    EXPECT_EQ(Must(canvas.GetComponent<engine::UiGroup>()).GetAlpha(), 0.0f) << "hidden";
}

TEST_F(WelcomeBackTest, AStoredTimeMoreThanTenYearsAwayPaysNothingWithOneLine) {
    const engine::Clock::TimePoint now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 29) + 0h;
    // A plain 365-day year without leap days: 11 of them are 4015 days, still beyond ten calendar
    // years, and 9 are 3285 days, well within.
    const std::chrono::hours year(24 * 365);
    // Both ends of the four-digit years, eleven years to either side of the present, and a text of
    // 10 << 20 = 10485760 digits.
    for (const std::string& stored :
         {std::string("9999-12-31T23:59:59+00:00"), std::string("0000-01-01T00:00:00+00:00"),
          engine::Clock::FormatInstant(now - 11 * year), engine::Clock::FormatInstant(now + 11 * year),
          std::string(10 << 20, '9')}) {
        SCOPED_TRACE(stored.substr(0, 40));
        // Emptied for each case, so the single line counted below belongs to this stored text
        // alone.
        engine::Log::Clear();
        // Ten years and a second before now is no absence either; the stored time is the text.
        const UIWelcomeAgainPanel& panel = ComeBack(std::chrono::seconds(0), &stored);
        EXPECT_EQ(panel.GetOfflineMinutes(), 0);
        EXPECT_EQ(panel.GetWood(), 0.0f);
        EXPECT_EQ(panel.GetDiamond(), 0.0f);
        size_t lines = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find("stored time of leaving") != std::string::npos) {
                ++lines;
                EXPECT_LT(line.size(), 200u) << "a stored text is quoted short";
            }
        EXPECT_EQ(lines, 1u);
    }
    // Nine years away still pays.
    const std::string nineYears = engine::Clock::FormatInstant(now - 9 * year);
    // 9 * 365 * 24 * 60 = 4730400 minutes. The text is a named variable because `ComeBack` takes
    // it by pointer.
    EXPECT_EQ(ComeBack(std::chrono::seconds(0), &nineYears).GetOfflineMinutes(), 9 * 365 * 24 * 60);
}

// The absence a kill leaves: paid once whether the kill comes before or after the collect button,
// and the time played before it is no time away.
TEST_F(WelcomeBackTest, AKillPaysTheAbsenceOnceAndCountsNoTimePlayed) {
    const engine::Clock::TimePoint left = std::chrono::sys_days(std::chrono::year(2026) / 3 / 29) + 0h;
    // Stops the scene with neither quit nor pause, as a kill would, and starts it at `now`. The
    // clock is pinned before the start because the panel reads it then. The returned panel belongs
    // to that scene, so the next call makes the reference stale and callers must take the new one.
    const auto startAt = [&](engine::Clock::TimePoint now) -> UIWelcomeAgainPanel& {
        Stop();
        engine::Clock::SetFixedNow(now);
        Start();
        Run(0.2);
        return Must(game->GetScene().FindObjectOfType<UIWelcomeAgainPanel>());
    };
    for (const bool collectFirst : {true, false}) {
        SCOPED_TRACE(collectFirst ? "killed after collecting" : "killed with the panel open");
        // A new setup for each round, so that what the first round collected and stored does not
        // reach the second.
        SetUp();
        // The stop inside `startAt` must leave this text alone, or the ten minutes asserted below
        // would not come out.
        engine::Preferences::SetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY,
                                       engine::Clock::FormatInstant(left));
        UIWelcomeAgainPanel* panel = &startAt(left + 10min);
        ASSERT_EQ(panel->GetOfflineMinutes(), 10);
        const float income = panel->GetWood();
        ASSERT_GT(income, 0.0f);
        const float before = ThePlayer().WoodCount;
        if (collectFirst) panel->ClosePanel();
        // Killed: no pause, no quit.
        panel = &startAt(left + 10min + 5s);
        if (collectFirst) {
            EXPECT_EQ(panel->GetOfflineMinutes(), 0) << "the collected day is not paid again";
        } else {
            EXPECT_EQ(panel->GetOfflineMinutes(), 10) << "the absence still shown is paid at this start";
            panel->ClosePanel();
        }
        EXPECT_EQ(ThePlayer().WoodCount, before + income);
        // Once more five seconds on: had the last payment not moved the stored time, ten minutes
        // would be offered again.
        panel = &startAt(left + 10min + 10s);
        EXPECT_EQ(panel->GetOfflineMinutes(), 0);
        EXPECT_EQ(ThePlayer().WoodCount, before + income) << "paid once";
    }

    // Forty minutes played, then a kill: the half-minute stores leave no absence behind.
    SetUp();
    engine::Preferences::SetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY, engine::Clock::FormatInstant(left));
    ASSERT_EQ(startAt(left + 30s).GetOfflineMinutes(), 0);
    // The pinned clock does not advance with the frames, so it is moved by hand while the game
    // runs. Running just longer than the storing interval then makes the game write the 40-minute
    // mark.
    engine::Clock::SetFixedNow(left + 40min);
    Run(UIWelcomeAgainPanel::STORE_EVERY + 0.5);
    // Only 5 s after the last store, so 0 minutes. Without that store the gap would count from the
    // start of play or earlier, about forty minutes.
    EXPECT_EQ(startAt(left + 40min + 5s).GetOfflineMinutes(), 0);
}

// Paying is five saves of the player record and a stored time: a kill after any of those writes
// leaves the income paid once, at the latest by the next start.
TEST_F(WelcomeBackTest, AKillAfterAnyWriteOfThePaymentLeavesItPaidOnce) {
    const engine::Clock::TimePoint left = std::chrono::sys_days(std::chrono::year(2026) / 3 / 29) + 0h;
    Stop();
    engine::Preferences::SetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY, engine::Clock::FormatInstant(left));
    engine::Clock::SetFixedNow(left + 10min);
    Start();
    UIWelcomeAgainPanel& panel = Must(game->GetScene().FindObjectOfType<UIWelcomeAgainPanel>());
    ASSERT_EQ(panel.GetOfflineMinutes(), 10);
    // What each counter holds once the income is paid.
    const std::array<float, 5> paid = {
        ThePlayer().WoodCount + panel.GetWood(), ThePlayer().IronCount + panel.GetIron(),
        ThePlayer().WaterCount + panel.GetWater(), ThePlayer().MineCount + panel.GetCoal(),
        ThePlayer().Diamond + panel.GetDiamond()};
    ASSERT_GT(panel.GetWood(), 0.0f);
    // Closes the panel once and yields one data folder for each write, holding what was on disk
    // right after it.
    const std::vector<std::filesystem::path> cuts = StatesAfterEachWrite([&] { panel.ClosePanel(); });
    // With fewer than two states there would be no point between two writes, and the loop would
    // prove nothing about a broken-off payment.
    ASSERT_GE(cuts.size(), 2u);
    for (size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE("killed after write " + std::to_string(i + 1) + " of " + std::to_string(cuts.size()));
        Stop();
        // Switched between stop and start, so that the new scene loads the cut-off state and the
        // stopped one has no part in it.
        folder = cuts[i];
        engine::Clock::SetFixedNow(left + 10min + 5s);
        Start();
        // No panel is closed in this loop, so whatever the cut left unpaid must be made up by the
        // start itself, and nothing may be offered again.
        EXPECT_EQ(Must(game->GetScene().FindObjectOfType<UIWelcomeAgainPanel>()).GetOfflineMinutes(), 0);
        const Player& p = ThePlayer();
        // All five counters at once: one missed or paid twice fails the comparison. The outer
        // parentheses keep the commas from splitting the macro's arguments.
        EXPECT_EQ((std::array<float, 5>{p.WoodCount, p.IronCount, p.WaterCount, p.MineCount, p.Diamond}),
                  paid);
    }
}
