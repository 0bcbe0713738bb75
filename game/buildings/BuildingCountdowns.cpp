// The two countdowns every purchase ends in, and the construction that follows them.

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/core/GameHooks.h"
#include "game/core/DurationText.h"

#include <cmath>

namespace TRUV {

namespace {

constexpr int SHORT_COUNTDOWN_SECONDS = 5;
constexpr int PRICE_REFRESH_TICKS = 5;
constexpr int PRICE_REFRESH_AMOUNT = 10;

}  // namespace

void BuildComponent::HideForSetUp(CountdownHides hides) {
    switch (hides) {
        case CountdownHides::NOTHING:
            return;
        case CountdownHides::WORKERS:
            UpdateActiveWorkersState(false);
            return;
        case CountdownHides::VILLAGERS:
        case CountdownHides::VILLAGERS_AND_WALK_POINTS:
        case CountdownHides::BUCKET:
            HideForCountdown(hides);
            return;
    }
}

void BuildComponent::CalculateTimeForUpgradeBuildOnline() {
    TimedCountdown();
}

void BuildComponent::ConstantTimeForUpgradeBuild() {
    ShortCountdown();
}

engine::Task<> BuildComponent::TimedCountdown() {
    engine::CancelToken token = TimedCountdownCancellation().Restart();
    if (Kind().hasSite) m_site.ShowConstructionSite("isCreate");
    m_site.ShowLeftTimeCanvas(true);
    HideForSetUp(Kind().timedHides);
    int diamondDiscount = 0;
    for (;;) {
        const BuildingRecordView record = View();
        float* remaining = record.RemainingTime(*record.Level);
        if (!remaining || *remaining <= 0.0f || DiamondActiveAfterBuyWithTime) break;
        m_site.SetLeftTimeText(FormatDuration(static_cast<int>(std::trunc(*remaining))));
        *remaining -= 1.0f;
        if (++diamondDiscount == PRICE_REFRESH_TICKS) {
            // The price that drops is this building's, whichever one its kind's panel shows; the
            // refresh is skipped while that panel has shown none.
            if (Buildings().showDiamondPriceText)
                Buildings().showDiamondPriceText(*this, PRICE_REFRESH_AMOUNT);
            diamondDiscount = 0;
        }
        SaveData();
        co_await engine::WaitSeconds(1.0f, token);
    }
    // The upgrade stays recorded as under way until the level-up has saved it: a kill in
    // between completes it at the next start.
    if (Kind().hasSite) {
        m_site.ShowLeftTimeCanvas(false);
        if (!DiamondActiveAfterBuyWithTime) engine::StartRoutine(*this, InsaatWithoutDiamond());
    } else if (!DiamondActiveAfterBuyWithTime) {
        BuyAndUpgradeRefuge();
    }
    SaveData();
}

engine::Task<> BuildComponent::ShortCountdown() {
    engine::CancelToken token = constantTimeForUpgradeCancellation.Restart();
    if (Kind().hasSite) m_site.ShowConstructionSite("isCreate");
    m_site.ShowLeftTimeCanvas(true);
    HideForSetUp(Kind().shortHides);
    int constantTime = SHORT_COUNTDOWN_SECONDS;
    switch (Kind().shortCountdown) {
        case ShortCountdown::SITE:
            for (;;) {
                const std::string text = FormatDuration(constantTime);
                if (--constantTime <= 0) break;
                m_site.SetLeftTimeText(text);
                co_await engine::WaitSeconds(1.0f, token);
            }
            m_site.ShowLeftTimeCanvas(false);
            engine::StartRoutine(*this, Insaat());
            break;
        case ShortCountdown::HUT:
            while (constantTime > 0) {
                if (--constantTime <= 0) {
                    m_site.ShowLeftTimeCanvas(false);
                    break;
                }
                m_site.SetLeftTimeText("00:00:0" + std::to_string(constantTime));
                co_await engine::WaitSeconds(1.0f, token);
            }
            engine::StartRoutine(*this, Insaat());
            break;
        case ShortCountdown::CAMPFIRE:
            do {
                m_site.SetLeftTimeText(FormatDuration(constantTime));
                --constantTime;
                co_await engine::WaitSeconds(1.0f, token);
            } while (constantTime > 0);
            BuyAndUpgradeRefuge();
            break;
    }
    SaveData();
}

engine::Routine BuildComponent::InsaatWithoutDiamond() {
    m_site.ShowConstructionSite("isComplete");
    co_await engine::WaitSeconds(1.0f);
    BuyAndUpgradeRefuge();
}

engine::Routine BuildComponent::Insaat() {
    m_site.FireSiteTrigger("isComplete");
    co_await engine::WaitSeconds(1.0f);
    BuyAndUpgradeRefuge();
}

}  // namespace TRUV
