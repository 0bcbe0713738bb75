#pragma once
// The welcome-back panel: after at least a whole minute away it shows what the village earned
// meanwhile (six of the character's hits of each resource a minute, at each producer's level, and
// half a diamond a minute per campfire level) and pays it when closed. The time of leaving is kept
// in the stored preferences as an instant with its UTC offset, so zones and daylight saving change
// nothing. A game may end by a kill, with no pause or quit to store it, so the stored time moves
// to now whenever nothing is owed: at start when nothing is due, when the income is paid, and
// every half minute of play after that. A kill with the income still shown pays that absence at
// the next start, once; a kill after paying pays nothing again. Income shown and not yet collected
// is paid at a pause or a quit, never lost and never paid twice.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <array>
#include <string_view>

namespace engine {
class Image;
class Label;
class UiGroup;
}  // namespace engine

namespace TRUV {

class UIWelcomeAgainPanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UIWelcomeAgainPanel)
public:
    static constexpr std::string_view LAST_LOGIN_KEY = "LAST_LOGIN_PLAYER";
    // What a payment under way pays, noted before it starts (see Pay).
    static constexpr std::string_view PAYING_KEY = "WELCOME_BACK_PAYING";
    // What one minute away earns: this many hits of each resource at its producer's level, and
    // this many diamonds per campfire level.
    static constexpr float HITS_PER_MINUTE = 6.0f;
    static constexpr float DIAMONDS_PER_CAMPFIRE_LEVEL = 0.5f;
    // How often play stores the time while nothing is owed, in seconds.
    static constexpr float STORE_EVERY = 30.0f;
    // A stored time further than this from now, either way, is no time of leaving.
    static constexpr double MOST_SECONDS_AWAY = 10.0 * 365.25 * 24 * 3600;

    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

    // Once, when the interface starts its panels.
    void Initialize();
    void OfflineIncome();
    // The collect button: pays and hides.
    void ClosePanel();

    int GetOfflineMinutes() const { return offlineTotalSecond; }
    float GetWood() const { return offLineWoodCount; }
    float GetIron() const { return offLineIronCount; }
    float GetCoal() const { return offLineCoalCount; }
    float GetWater() const { return offLineWaterCount; }
    float GetDiamond() const { return offLineDiamondCount; }

private:
    void AddIncome(int minutes);
    void ShowAmounts() const;
    struct Payment;
    static const std::array<Payment, 5>& Payments();
    void Pay();
    // Pays what a kill during the last payment left unpaid, and moves the stored time as it would have.
    void FinishCutPayment();
    void StoreLeavingTime();

    engine::Handle<engine::UiGroup> m_canvasGroup;
    engine::Handle<engine::Label> m_woodText;
    engine::Handle<engine::Label> m_ironText;
    engine::Handle<engine::Label> m_coalText;
    engine::Handle<engine::Label> m_waterText;
    engine::Handle<engine::Label> m_diamondText;
    engine::Handle<engine::Image> m_offlineIncomeBar;
    float offlineTime = 0.0f;
    int offlineTotalSecond = 0;  // whole minutes away, despite its name
    float offLineWoodCount = 0.0f;
    float offLineIronCount = 0.0f;
    float offLineCoalCount = 0.0f;
    float offLineWaterCount = 0.0f;
    float offLineDiamondCount = 0.0f;
    bool incomeWaiting = false;  // income shown and not yet paid
    float sinceStored = 0.0f;    // seconds of play since the time was last stored
};

}  // namespace TRUV
