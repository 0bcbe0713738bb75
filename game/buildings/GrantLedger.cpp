/*
 * Lets a building's level-up grants survive a kill by means of one JSON note in the preferences.
 * Note stores each grant with its counter's current value, Pay adds a grant and saves the player,
 * and Settle compares stored and current values to find what is still unpaid. For that comparison
 * to mean anything, Note must run before the first Pay of the same level-up.
 */
#include "game/buildings/GrantLedger.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/Player.h"

#include <nlohmann/json.hpp>

namespace TRUV::GrantLedger {

namespace {
// The counter of a resource kind in a player record, const or not; none for NONE.
template <class P>
auto Counter(P& player, EResourcesType kind) -> decltype(&player.WoodCount) {
    // The return type follows the record's constness: a const player yields a const float pointer,
    // so Note can read counters without being able to change them.
    switch (kind) {
        case EResourcesType::WOOD:
            return &player.WoodCount;
        case EResourcesType::IRON:
            return &player.IronCount;
        case EResourcesType::COAL:
            return &player.MineCount;
        case EResourcesType::WATER:
            return &player.WaterCount;
        default:
            return nullptr;
    }
}
}  // namespace

float* CounterOf(Player& player, EResourcesType kind) {
    return Counter(player, kind);
}

// A kind without a counter is passed over: nothing is added, saved or logged.
void Pay(Player& player, const Grant& grant) {
    float* counter = CounterOf(player, grant.kind);
    if (!counter) return;
    *counter += grant.amount;
    player.SaveData();
    engine::Log::Info("grant: " + grant.line);
}

void Note(const std::string& building, int level, const std::vector<Grant>& grants, const Player& player) {
    if (grants.empty()) return;
    nlohmann::json owed = nlohmann::json::array();
    for (const Grant& grant : grants) {
        const float* counter = Counter(player, grant.kind);
        if (!counter) continue;
        owed.push_back({{"kind", static_cast<int>(grant.kind)},
                        {"amount", grant.amount},
                        {"before", *counter},
                        {"line", grant.line}});
    }
    const nlohmann::json note = {{"building", building}, {"level", level}, {"grants", owed}};
    engine::Preferences::SetString(KEY, note.dump());
}

void Clear() {
    engine::Preferences::DeleteKey(KEY);
}

void Settle(const std::string& building, int savedLevel, Player& player) {
    if (!engine::Preferences::HasKey(KEY)) return;
    // Parsing with exceptions off turns unreadable text into a discarded value, which the
    // is_object test then catches.
    const nlohmann::json note = nlohmann::json::parse(engine::Preferences::GetString(KEY), nullptr, false);
    if (!note.is_object() || note.value("building", std::string()) != building) {
        // Not this building's: another one settles it, or nothing does (a damaged note).
        if (!note.is_object()) Clear();
        return;
    }
    try {
        // Say the note holds level 3, amount 25 and before 40. With saved level 3 and a counter of
        // 40, the grant is paid and the counter becomes 65; a counter already at 65 is left alone.
        // With saved level 2 nothing is paid.
        if (savedLevel >= note.at("level").get<int>()) {
            for (const nlohmann::json& owed : note.at("grants")) {
                const Grant grant{static_cast<EResourcesType>(owed.at("kind").get<int>()),
                                  owed.at("amount").get<float>(), owed.at("line").get<std::string>()};
                // The float is stored as a JSON double and comes back unchanged, so exact equality
                // works here.
                const float* counter = CounterOf(player, grant.kind);
                // Still where it stood: the kill came before this grant's save.
                if (counter && *counter == owed.at("before").get<float>()) Pay(player, grant);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("a pending grant's note is damaged (") + e.what() + "); nothing paid");
    }
    Clear();
}

}  // namespace TRUV::GrantLedger
