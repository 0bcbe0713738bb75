// The HUD in the real main scene: counters in the large-number notation, the largest resource,
// the temperature, the clock, and the one fade every panel goes through.

#include "UiFixture.h"

#include "engine/tween/TweenManager.h"
#include "game/ui/HudFormat.h"
#include "game/ui/PanelFade.h"

#include <vector>

using namespace TRUV;

namespace {
using HudTest = UiFixture;
constexpr const char* HUD = "InterfaceManager";
}  // namespace

TEST_F(HudTest, CountersShowTheLargeNumberNotation) {
    // The values sit on both sides of each change of precision. Shortened amounts keep three
    // digits, so 1050 gives 1.05K, 10500 gives 10.5K and 105000 gives 105K. A whole 2000 drops its
    // decimals and gives 2K, while 1500 keeps its zero as 1.50K.
    const std::vector<std::pair<float, const char*>> cases = {
        {600, "600"},     {1050, "1.05K"},  {1500, "1.50K"},    {2000, "2K"},
        {10500, "10.5K"}, {105000, "105K"}, {2500000, "2.50M"},
    };
    Player& player = ThePlayer();
    for (const auto& [amount, shown] : cases) {
        // The player is given the difference and not the amount, which puts the balance exactly on
        // the case's value whatever the previous case left.
        player.IncreaseWood(amount - player.WoodCount);
        player.IncreaseDiamond(amount - player.Diamond);
        EXPECT_EQ(Text(HUD, "woodText"), shown) << amount;
        EXPECT_EQ(Text(HUD, "diamondText"), shown) << amount;
    }
}

TEST_F(HudTest, TheLargestResourceKeepsTheEarlierOneOnATie) {
    Player& player = ThePlayer();
    player.IncreaseWood(50);
    player.IncreaseIron(50);
    // One less than the other two, so coal stays out of the tie between wood and iron.
    player.IncreaseCoalMine(49);
    EXPECT_EQ(Sprite(HUD, "resourceIcon"), "ui/sprites/wood.png") << "wood before iron on a tie";
    EXPECT_EQ(Text(HUD, "resourceCount"), "50");
    player.IncreaseIron(1);
    EXPECT_EQ(Sprite(HUD, "resourceIcon"), "ui/sprites/iron.png");
    EXPECT_EQ(Text(HUD, "resourceCount"), "51");
    player.IncreaseWater(51);
    EXPECT_EQ(Sprite(HUD, "resourceIcon"), "ui/sprites/iron.png") << "water ties iron and comes later";
    // Coal goes from 49 to 59 and passes iron's 51 outright. Its later place in the order matters
    // only on a tie.
    player.IncreaseCoalMine(10);
    EXPECT_EQ(Sprite(HUD, "resourceIcon"), "ui/sprites/coal.png");
    EXPECT_EQ(Text(HUD, "resourceCount"), "59");
}

TEST_F(HudTest, TheTemperatureRisesFourteenDegreesAWithEachCampfireLevel) {
    EXPECT_EQ(Text(HUD, "dereceText"), "-72\u00B0C");
    CampFire().RaiseByDevelopmentKey();
    EXPECT_EQ(Text(HUD, "dereceText"), "-58\u00B0C");
    // Level 6 is asked of the formatter directly, without raising the campfire further: -72 + 6 *
    // 14 = 12, which also covers a reading above zero.
    EXPECT_EQ(TemperatureText(6), "12\u00B0C");
}

TEST_F(HudTest, TheClockRunsAMinuteASecondAndWrapsAtMidnight) {
    // At 23:59 both the minute and the hour wrap; the 14:59 case below carries into the hour
    // without wrapping it.
    ClockTime late{23, 59};
    late.Advance();
    EXPECT_EQ(late.Text(), "00:00");
    ClockTime afternoon{14, 59};
    afternoon.Advance();
    EXPECT_EQ(afternoon.Text(), "15:00");

    const ClockTime start = Manager().GetClock();
    // The starting hour is held only to a range, from 5 to 14 inclusive, so later checks compare
    // with the clock itself and not with a fixed time.
    EXPECT_GE(start.hour, 5);
    EXPECT_LE(start.hour, 14);
    EXPECT_EQ(Text(HUD, "saatText"), start.Text());
    // The clock is already running at this point. A second one would add its own minute each
    // second and give 6 after three seconds, where 3 is expected.
    Manager().UpdateClock();
    Run(3.0);
    EXPECT_EQ(Manager().GetClock().minute, 3) << "a second call starts no second clock";
    EXPECT_EQ(Text(HUD, "saatText"), Manager().GetClock().Text());
}

TEST_F(HudTest, TheLastFadeRequestForAGroupWins) {
    engine::UiGroup& group =
        Must(Widget("UIWoodFactoryPanel", "canvasGroup").GetComponent<engine::UiGroup>());
    // The group must start hidden, or the first fade to 1 would prove nothing.
    ASSERT_EQ(group.GetAlpha(), 0.0f);
    ChangePanelState(&group, true);
    EXPECT_FALSE(group.BlocksRays()) << "presses wait for the fade's end";
    Run(0.05);
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRays());

    // Hidden and shown again within the fade: shown.
    ChangePanelState(&group, false);
    // No time runs between the two requests, so the hiding fade is still pending when the showing
    // one arrives. If it were left to finish, it could pull the alpha back to 0 or let presses
    // through.
    ChangePanelState(&group, true);
    Run(0.05);
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_TRUE(group.BlocksRays());
    // Shown and hidden again: hidden, letting presses through.
    ChangePanelState(&group, true);
    ChangePanelState(&group, false);
    Run(0.05);
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRays());

    // Two different panels at once both fade.
    engine::UiGroup& other = Must(Widget("UICampFirePanel", "canvasGroup").GetComponent<engine::UiGroup>());
    // A new request replaces only the fade of its own group. If it ended every running fade, the
    // first panel would stay at 0 here.
    ChangePanelState(&group, true);
    ChangePanelState(&other, true);
    Run(0.05);
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_EQ(other.GetAlpha(), 1.0f);
}

TEST_F(HudTest, LeavingAnyZoneClosesEveryBuildingPanelTheStoneMinesToo) {
    // Every panel is shown first, since a panel that was hidden from the start would pass the
    // check for 0 without being closed. The campfire's panel is opened and checked separately from
    // the list.
    for (UIBuildingPanel* panel : Manager().BuildingPanels()) ChangePanelState(panel->GetCanvasGroup(), true);
    ChangePanelState(CampFirePanel().GetCanvasGroup(), true);
    Run(0.05);
    Manager().CloseAllCanvasGroup();
    Run(0.05);
    // The size is checked because the loops would pass silently over a panel missing from the
    // list.
    EXPECT_EQ(Manager().BuildingPanels().size(), 7u);
    for (UIBuildingPanel* panel : Manager().BuildingPanels())
        EXPECT_EQ(panel->GetCanvasGroup()->GetAlpha(), 0.0f) << panel->Kind().className;
    EXPECT_EQ(CampFirePanel().GetCanvasGroup()->GetAlpha(), 0.0f);
}

TEST_F(HudTest, TheResourcesButtonTogglesTheCanvasAndSetsBothFlagsOnItsFirstTap) {
    int finished = 0;
    int hands = 0;
    // Both hooks are replaced by counters, so the test sees how often the button calls them
    // without running whatever was bound to them before.
    Interface().clickResourceStartFinish = [&] { ++finished; };
    Interface().closeHand = [&](engine::Behaviour&) { ++hands; };
    Manager().OpenResourceCanvas();
    Run(0.05);
    EXPECT_TRUE(Manager().IsResourceCanvasOpen());
    EXPECT_TRUE(ThePlayer().OpenResourcesPanel);
    // The closing flag is already set by this first opening tap, before the canvas has ever been
    // closed.
    EXPECT_TRUE(ThePlayer().CloseResourcesPanel);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hands, 1);
    // The second tap finds the flags set, so it closes the canvas and calls neither hook: the sum
    // stays at 1 + 1 = 2.
    Manager().OpenResourceCanvas();
    Run(0.05);
    EXPECT_FALSE(Manager().IsResourceCanvasOpen());
    EXPECT_EQ(Must(Widget(HUD, "resourceCanvasGroup").GetComponent<engine::UiGroup>()).GetAlpha(), 0.0f);
    EXPECT_EQ(finished + hands, 2) << "later taps only toggle";
}
