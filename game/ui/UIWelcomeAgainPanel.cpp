/*
 * Pays the player for time spent away. The gap between the stored leaving time and now becomes
 * whole minutes, the minutes become five amounts by building and campfire levels, and the amounts
 * wait until the panel closes or the game pauses or quits. Two preference keys carry this across
 * runs: the leaving time, and a note that exists only while a payment is under way. Initialize
 * settles such a note before it measures the gap. While income waits, Update leaves the stored
 * time alone; otherwise it renews it at intervals.
 */
#include "game/ui/UIWelcomeAgainPanel.h"

#include "engine/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LargeNumber.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/QuoteInput.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/world/PerLevel.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>
#include <string>

namespace TRUV {

namespace {

// The hit rate of the first building of a kind at its own level; 0 when the level has none.
template <class Building, class Model>
float FirstRate(const std::vector<engine::Handle<Building>>& buildings, Model& (Building::*record)() const) {
    const Building* first = buildings.empty() ? nullptr : buildings.front().Get();
    if (!first) return 0.0f;
    // The getter comes in as a member pointer, so one template serves four building kinds whose
    // getters have different names.
    const Model& model = (first->*record)();
    // The same field is read for all four kinds, so iron, coal and water records also keep their
    // rate in EarnWoodMultiplierForPlayer.
    return static_cast<float>(PerLevel(model.EarnWoodMultiplierForPlayer, model.Level));
}

// A negative result is valid and means the clock now reads earlier than the stored time. nullopt
// is kept for a stored time that cannot be used, and the caller then replaces it with the current
// time.
std::optional<double> SecondsAway() {
    const std::string stored = engine::Preferences::GetString(UIWelcomeAgainPanel::LAST_LOGIN_KEY);
    const std::optional<engine::Clock::TimePoint> left = engine::Clock::ParseInstant(stored);
    if (!left) {
        engine::Log::Error("the stored time of leaving " + engine::QuoteInput(stored) +
                           " is not an instant; no welcome-back income");
        return std::nullopt;
    }
    const double away = std::chrono::duration<double>(engine::Clock::Now() - *left).count();
    // The absolute value puts the same limit on a stored time in the future as on one in the past.
    if (!(std::abs(away) <= UIWelcomeAgainPanel::MOST_SECONDS_AWAY)) {
        engine::Log::Error("the stored time of leaving " + engine::QuoteInput(stored) +
                           " is more than ten years from now; no welcome-back income");
        return std::nullopt;
    }
    return away;
}

}  // namespace

void UIWelcomeAgainPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_woodText", m_woodText);
    v.Field("m_ironText", m_ironText);
    v.Field("m_coalText", m_coalText);
    v.Field("m_waterText", m_waterText);
    v.Field("m_diamondText", m_diamondText);
    v.Field("m_offlineIncomeBar", m_offlineIncomeBar);
}

bool UIWelcomeAgainPanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method, {{"ClosePanel", &UIWelcomeAgainPanel::ClosePanel}});
}

void UIWelcomeAgainPanel::Initialize() {
    OfflineIncome();
}

void UIWelcomeAgainPanel::OfflineIncome() {
    // Has to come before the stored time is read: it may move that time to the moment of the cut
    // payment, and without this the minutes already paid would be counted again.
    FinishCutPayment();
    // With no stored time, as on a first start, there is no gap to measure; counting begins now
    // and the panel stays closed.
    if (!engine::Preferences::HasKey(LAST_LOGIN_KEY)) {
        StoreLeavingTime();
        return;
    }
    const std::optional<double> away = SecondsAway();
    if (!away) {
        StoreLeavingTime();
        return;
    }
    // A clock set back pays nothing and takes nothing from a later absence.
    if (*away > 0.0) offlineTime += static_cast<float>(*away);
    // Holds whole minutes, whatever its name says: 150 seconds give 2 and 59 give 0. Ten years,
    // the longest gap accepted, is about 5.3 million minutes and fits an int.
    offlineTotalSecond = static_cast<int>(offlineTime / 60.0f);
    if (offlineTotalSecond >= 1) {
        AddIncome(offlineTotalSecond);
        // The stored time stays until the income is paid: a kill before that pays it again at the
        // next start, never the time played since.
        incomeWaiting = true;
        CallHook(Hooks().changePanelState, m_canvasGroup.Get(), true);
        // The fill is a random share of the bar and says nothing about the income.
        if (engine::Image* bar = m_offlineIncomeBar.Get())
            bar->SetFillAmount(engine::Random::Range(0.0f, 1.0f));
    } else {
        // Less than a minute away pays nothing, and the next absence is measured from now.
        StoreLeavingTime();
    }
    ShowAmounts();
}

void UIWelcomeAgainPanel::AddIncome(int minutes) {
    const GameManager* manager = GameManager::Registered();
    const LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    if (!level) return;
    // For 10 minutes at a rate of 2 this gives 20 times HITS_PER_MINUTE; a kind with no building
    // has rate 0 and adds nothing.
    const auto perMinute = [&](float rate) { return rate * HITS_PER_MINUTE * static_cast<float>(minutes); };
    offLineWoodCount += perMinute(
        FirstRate(level->GetAllWoodFactoryComponents(), &WoodFactoryComponent::GetWoodFactoryModel));
    offLineIronCount += perMinute(
        FirstRate(level->GetAllIronFactoryComponents(), &IronFactoryComponent::GetIronFactoryModel));
    offLineCoalCount +=
        perMinute(FirstRate(level->GetAllCoalMineComponents(), &CoalMineComponent::GetCoalMineModel));
    offLineWaterCount +=
        perMinute(FirstRate(level->GetAllWaterTankComponents(), &WaterTankComponent::GetWaterTankModel));
    // Diamonds depend on the campfire's level instead of a hit rate: level 3 over 10 minutes gives
    // 30 times DIAMONDS_PER_CAMPFIRE_LEVEL.
    if (const CampFireComponent* campFire = level->GetCampFireComponent())
        offLineDiamondCount += static_cast<float>(campFire->GetCampFireModel().Level) *
                               DIAMONDS_PER_CAMPFIRE_LEVEL * static_cast<float>(minutes);
}

// Called once the amounts are final; the labels keep these texts when Pay later sets the amounts
// to zero.
void UIWelcomeAgainPanel::ShowAmounts() const {
    const auto show = [](const engine::Handle<engine::Label>& label, float amount) {
        if (engine::Label* text = label.Get()) text->SetText(engine::FormatLargeNumber(amount));
    };
    show(m_woodText, offLineWoodCount);
    show(m_ironText, offLineIronCount);
    show(m_coalText, offLineCoalCount);
    show(m_waterText, offLineWaterCount);
    show(m_diamondText, offLineDiamondCount);
}

void UIWelcomeAgainPanel::ClosePanel() {
    // Does nothing when no income waits, so closing twice pays once. Without a player the income
    // stays waiting.
    Pay();
    CallHook(Hooks().changePanelState, m_canvasGroup.Get(), false);
}

// The five amounts in the order the panel pays them, with the counters they go to.
struct UIWelcomeAgainPanel::Payment {
    const char* name;
    float UIWelcomeAgainPanel::*amount;
    float Player::*counter;
    void (Player::*increase)(float);
};

// Pay writes the note and FinishCutPayment reads it through this one table, so the names are also
// the note's JSON keys. After a rename, a note left by an earlier run fails at that entry.
const std::array<UIWelcomeAgainPanel::Payment, 5>& UIWelcomeAgainPanel::Payments() {
    static const std::array<Payment, 5> payments = {{
        {"wood", &UIWelcomeAgainPanel::offLineWoodCount, &Player::WoodCount, &Player::IncreaseWood},
        {"iron", &UIWelcomeAgainPanel::offLineIronCount, &Player::IronCount, &Player::IncreaseIron},
        {"water", &UIWelcomeAgainPanel::offLineWaterCount, &Player::WaterCount, &Player::IncreaseWater},
        {"coal", &UIWelcomeAgainPanel::offLineCoalCount, &Player::MineCount, &Player::IncreaseCoalMine},
        {"diamond", &UIWelcomeAgainPanel::offLineDiamondCount, &Player::Diamond, &Player::IncreaseDiamond},
    }};
    return payments;
}

void UIWelcomeAgainPanel::Pay() {
    Player* player = ThePlayer();
    if (!player) return;
    if (!incomeWaiting) return;
    // Five saves of the player record and the stored time are six writes. What is paid, and the
    // counters as they stand, are noted first: a kill part way leaves the note, and the next start
    // pays only the amounts whose counters still stand there (FinishCutPayment).
    const std::string paidAt = engine::Clock::FormatInstant(engine::Clock::Now());
    nlohmann::json note = {{"paidAt", paidAt}};
    // Each entry is a pair, the amount and the counter before payment: 120 wood for a player
    // holding 500 is noted as [120, 500].
    for (const Payment& p : Payments()) note[p.name] = {this->*p.amount, player->*p.counter};
    engine::Preferences::SetString(PAYING_KEY, note.dump());
    for (const Payment& p : Payments()) {
        float& amount = this->*p.amount;
        // A zero amount is skipped, which spares a needless call to the counter's increase.
        if (amount != 0.0f) (player->*p.increase)(amount);
        amount = 0.0f;
    }
    incomeWaiting = false;
    engine::Preferences::SetString(LAST_LOGIN_KEY, paidAt);
    sinceStored = 0.0f;
    // The note goes last. If it were deleted before the leaving time is stored, a kill between the
    // two would leave the old time with no sign of the payment, and the next start would pay the
    // same absence again.
    engine::Preferences::DeleteKey(PAYING_KEY);
}

void UIWelcomeAgainPanel::FinishCutPayment() {
    if (!engine::Preferences::HasKey(PAYING_KEY)) return;
    // With exceptions turned off, text that does not parse gives a discarded value; it is not an
    // object, so the note is just deleted below.
    const nlohmann::json note =
        nlohmann::json::parse(engine::Preferences::GetString(PAYING_KEY), nullptr, false);
    Player* player = ThePlayer();
    if (player && note.is_object()) {
        try {
            for (const Payment& p : Payments()) {
                const float amount = note.at(p.name).at(0).get<float>();
                // For a note of [120, 500], a counter still at 500 was not paid and gets its 120,
                // while one at 620 was paid and is skipped. Exact equality works because a finite
                // float comes back unchanged from the JSON text.
                if (amount != 0.0f && player->*p.counter == note.at(p.name).at(1).get<float>())
                    (player->*p.increase)(amount);
            }
            // Minutes covered by the cut payment are thereby not counted again, while the time
            // since it still counts as an absence.
            engine::Preferences::SetString(LAST_LOGIN_KEY, note.at("paidAt").get<std::string>());
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("the note of a welcome-back payment is damaged (") + e.what() +
                               "); nothing more paid");
        }
    }
    // Deleted whatever happened above, so a damaged note is tried once and not at every start.
    engine::Preferences::DeleteKey(PAYING_KEY);
}

void UIWelcomeAgainPanel::OnApplicationPause(bool paused) {
    // A resume neither pays nor moves the stored time.
    if (!paused) return;
    // Paid before the time is stored: the other way round, a kill between the two would lose the
    // waiting income, its absence no longer on record.
    Pay();
    StoreLeavingTime();
}

void UIWelcomeAgainPanel::OnApplicationQuit() {
    Pay();
    StoreLeavingTime();
}

void UIWelcomeAgainPanel::Update() {
    if (incomeWaiting) return;
    // Unscaled time keeps the interval running when the game's time scale is slowed or stopped.
    // After a kill, play since the last store counts as time away, so STORE_EVERY bounds that
    // error to roughly one interval.
    sinceStored += engine::Time::UnscaledDeltaTime();
    if (sinceStored >= STORE_EVERY) StoreLeavingTime();
}

void UIWelcomeAgainPanel::StoreLeavingTime() {
    // Restarting the count here means a store made for any reason puts the next periodic one a
    // full interval later.
    sinceStored = 0.0f;
    engine::Preferences::SetString(LAST_LOGIN_KEY, engine::Clock::FormatInstant(engine::Clock::Now()));
}

}  // namespace TRUV
