// The two countdowns every purchase ends in (UpgradeCountdown), and the construction that follows
// them.

#include "engine/time/Wait.h"
#include "game/buildings/BuildComponent.h"

namespace TRUV {

void BuildComponent::CalculateTimeForUpgradeBuildOnline() {
    m_countdown.Timed(TimedCountdownCancellation().Restart());
}

void BuildComponent::ConstantTimeForUpgradeBuild() {
    m_countdown.Short();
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
