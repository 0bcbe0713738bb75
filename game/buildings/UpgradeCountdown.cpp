/*
 * Runs a building's upgrade wait as a coroutine that shows the time, waits a second and repeats,
 * then hands over to the construction or the level-up. Timed counts down the seconds kept in the
 * record, so its progress is saved; Short counts a local number that a restart of the game
 * forgets. Both work on the owner's site and take from its Kind what to show and hide.
 * DiamondActiveAfterBuyWithTime makes Timed stop without starting the construction itself.
 */
#include "game/buildings/UpgradeCountdown.h"

#include "engine/time/Wait.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/core/DurationText.h"

#include <cmath>

namespace TRUV {

namespace {

constexpr int SHORT_COUNTDOWN_SECONDS = 5;
constexpr int PRICE_REFRESH_TICKS = 5;
constexpr int PRICE_REFRESH_AMOUNT = 10;

}  // namespace

UpgradeCountdown::UpgradeCountdown(BuildComponent& owner)
    : m_owner(owner), constantTimeForUpgradeCancellation(owner) {}

// Workers are hidden through the owner directly; villagers, walk points and the bucket are left to
// the building's own HideForCountdown.
void UpgradeCountdown::HideForSetUp(CountdownHides hides) {
    switch (hides) {
        case CountdownHides::NOTHING:
            return;
        case CountdownHides::WORKERS:
            m_owner.UpdateActiveWorkersState(false);
            return;
        case CountdownHides::VILLAGERS:
        case CountdownHides::VILLAGERS_AND_WALK_POINTS:
        case CountdownHides::BUCKET:
            m_owner.HideForCountdown(hides);
            return;
    }
}

engine::Task<> UpgradeCountdown::Timed(engine::CancelToken token) {
    BuildComponent& building = m_owner;
    const BuildingSite& site = building.m_site;
    if (building.Kind().hasSite) site.ShowConstructionSite("isCreate");
    site.ShowLeftTimeCanvas(true);
    HideForSetUp(building.Kind().timedHides);
    int diamondDiscount = 0;
    for (;;) {
        const BuildingRecordView record = building.Record();
        // Points into the record, so the subtraction below changes the saved time itself. It is
        // fetched anew each tick for the current level; null counts as time over.
        float* remaining = record.RemainingTime(*record.Level);
        if (!remaining || *remaining <= 0.0f || building.DiamondActiveAfterBuyWithTime) break;
        // Whole seconds are shown: 2.5 left reads 2, then 1, then 0, and the loop ends at -0.5
        // after three waits.
        site.SetLeftTimeText(FormatDuration(static_cast<int>(std::trunc(*remaining))));
        *remaining -= 1.0f;
        if (++diamondDiscount == PRICE_REFRESH_TICKS) {
            // The price that drops is this building's, whichever one its kind's panel shows; the
            // refresh is skipped while that panel has shown none.
            if (Buildings().showDiamondPriceText)
                Buildings().showDiamondPriceText(building, PRICE_REFRESH_AMOUNT);
            diamondDiscount = 0;
        }
        // Saved before the wait, so a restart resumes with this second already taken off.
        building.SaveData();
        co_await engine::WaitSeconds(1.0f, token);
    }
    // The upgrade stays recorded as under way until the level-up has saved it: a kill in
    // between completes it at the next start.
    if (building.Kind().hasSite) {
        site.ShowLeftTimeCanvas(false);
        if (!building.DiamondActiveAfterBuyWithTime)
            engine::StartRoutine(building, building.InsaatWithoutDiamond());
    } else if (!building.DiamondActiveAfterBuyWithTime) {
        building.BuyAndUpgradeRefuge();
    }
    building.SaveData();
}

engine::Task<> UpgradeCountdown::Short() {
    // Restart cancels the token of a short countdown still waiting, so two never run on to the
    // construction.
    engine::CancelToken token = constantTimeForUpgradeCancellation.Restart();
    BuildComponent& building = m_owner;
    const BuildingSite& site = building.m_site;
    if (building.Kind().hasSite) site.ShowConstructionSite("isCreate");
    site.ShowLeftTimeCanvas(true);
    HideForSetUp(building.Kind().shortHides);
    int constantTime = SHORT_COUNTDOWN_SECONDS;
    switch (building.Kind().shortCountdown) {
        case ShortCountdown::SITE:
            // The text is made before the decrement, so 5, 4, 3 and 2 are shown, one second each;
            // at 1 the loop breaks without a wait.
            for (;;) {
                const std::string text = FormatDuration(constantTime);
                if (--constantTime <= 0) break;
                site.SetLeftTimeText(text);
                co_await engine::WaitSeconds(1.0f, token);
            }
            site.ShowLeftTimeCanvas(false);
            engine::StartRoutine(building, building.Insaat());
            break;
        case ShortCountdown::HUT:
            // Decrements first, so 4, 3, 2 and 1 are shown; the fixed "00:00:0" prefix relies on a
            // single digit.
            while (constantTime > 0) {
                if (--constantTime <= 0) {
                    site.ShowLeftTimeCanvas(false);
                    break;
                }
                site.SetLeftTimeText("00:00:0" + std::to_string(constantTime));
                co_await engine::WaitSeconds(1.0f, token);
            }
            engine::StartRoutine(building, building.Insaat());
            break;
        case ShortCountdown::CAMPFIRE:
            // Shows 5 down to 1 and waits after each, five seconds in all, then levels up directly
            // with no construction routine.
            do {
                site.SetLeftTimeText(FormatDuration(constantTime));
                --constantTime;
                co_await engine::WaitSeconds(1.0f, token);
            } while (constantTime > 0);
            building.BuyAndUpgradeRefuge();
            break;
    }
    building.SaveData();
}

}  // namespace TRUV
