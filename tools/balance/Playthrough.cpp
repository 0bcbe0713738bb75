/*
 * Simulates the village's economy in steps of one second. Each step finishes due countdowns,
 * places villagers, adds what the workers earn, then picks the purchase with the shortest wait,
 * adds the character's own work towards it and pays if the stock suffices. A paid building only
 * starts a countdown; its level, grants and unlocks come when a later step finds the countdown
 * over. Levels and furniture steps are written into the village's own records, so a second run
 * over the same village would go on from where the first stopped.
 */
#include "tools/balance/Playthrough.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace balance {

using namespace TRUV;

namespace {

// The game's own grants, as its steps pay them.
constexpr double FIRST_PILE_WOOD = 600.0;         // the tutorial's first wood pile
constexpr double DINING_HALL_WOODS = 875.0;       // twice, at the campfire's second level
constexpr double STONE_MINE_UNLOCK_COAL = 650.0;  // the campfire's unlock of the stone mine
constexpr double IRON_MINE_UNLOCK_IRON = 1000.0;  // and of the iron mine
// The character strikes a tree or rock about once a second, and melts one grant a second in the snow.
constexpr double HITS_PER_SECOND = 1.0;
// Every fourth step of a hut's bunks brings a villager, who becomes a worker where there is room.
constexpr int BUNK_STEPS_PER_VILLAGER = 4;

// A missing list or a level outside it reads as 0, so callers take it as no pay, no room or no
// rate without checks of their own.
template <class T>
double At(const std::vector<T>* list, int level) {
    if (!list || level < 0 || static_cast<size_t>(level) >= list->size()) return 0.0;
    return static_cast<double>((*list)[static_cast<size_t>(level)]);
}

const char* KindName(EResourcesType kind) {
    switch (kind) {
        case EResourcesType::WOOD:
            return "wood";
        case EResourcesType::IRON:
            return "iron";
        case EResourcesType::COAL:
            return "stone";
        case EResourcesType::WATER:
            return "water";
        case EResourcesType::NONE:
            break;
    }
    return "nothing";
}

// The list holds the places each level adds, so they are summed from entry 0 through the current
// level: {0, 2, 1} gives 2 at level 1 and 3 at level 2. A building below level 1 has no room at
// all.
int Capacity(const Site& site) {
    if (site.Level() < 1 || !site.record.WorkerCountPerLevel) return 0;
    int capacity = 0;
    for (int level = 0; level <= site.Level(); ++level)
        capacity += static_cast<int>(At(site.record.WorkerCountPerLevel, level));
    return capacity;
}

}  // namespace

// The workers are kept by index into the village's sites, so no site may be added, removed or
// reordered once this is built.
Playthrough::Playthrough(Village& v) : village(v), workers(v.sites.size(), 0) {
    Count(EResourcesType::WOOD) = FIRST_PILE_WOOD;
}

Outcome Playthrough::Run(double limitSeconds) {
    Outcome outcome;
    for (double now = 0.0; now < limitSeconds; now += 1.0) {
        outcome.seconds = now;
        // Countdowns come first so that a level, unlock or grant due now already counts in this
        // second's choices, and so that the end is seen at the second it is reached.
        FinishCountdowns(now);
        if (AllAtLastLevel()) {
            outcome.finished = true;
            return outcome;
        }
        AssignWorkers();
        for (const EResourcesType kind :
             {EResourcesType::WOOD, EResourcesType::IRON, EResourcesType::COAL, EResourcesType::WATER})
            Count(kind) += WorkerRate(kind);
        Purchase next;
        // False with an empty deadEnd means a countdown is still running and time must pass; false
        // with a text ends the run.
        if (!PickPurchase(next, outcome.deadEnd)) {
            if (!outcome.deadEnd.empty()) return outcome;
            continue;  // only countdowns to wait for
        }
        handKind = next.kind;
        Count(handKind) += HandRate(handKind);
        // At most one purchase is paid each second, even if the stock would cover more.
        if (Count(next.kind) >= next.amount) Pay(next, now);
    }
    outcome.deadEnd = "no end within the time limit";
    return outcome;
}

void Playthrough::FinishCountdowns(double now) {
    for (Site& site : village.sites)
        if (site.readyAt >= 0.0 && now >= site.readyAt) {
            // A negative readyAt means that no countdown runs. Clearing it makes the site rise
            // once per purchase and lets it offer purchases again.
            site.readyAt = -1.0;
            RiseLevel(site, now);
        }
}

void Playthrough::RiseLevel(Site& site, double now) {
    // A mine's first purchase pays its first price's amount back in its own kind.
    const bool mine = site.type == EBuildType::IRON_FACTORY || site.type == EBuildType::COAL_MINE_FACTORY;
    // This test must stand before IsSold is set below, since the unsold state is what marks the
    // first purchase.
    if (mine && site.record.IsSold && !*site.record.IsSold) {
        const PriceLine first = site.record.Price(0);
        if (!first.IsEmpty()) Count(site.production.kind) += first.counts->front();
    }
    if (site.record.IsSold) *site.record.IsSold = true;
    ++*site.record.Level;
    if (site.Level() >= site.MaxLevel()) site.maxedAt = now;
    if (site.type != EBuildType::CAMP_FIRE) return;
    // The unlock lists start at the campfire's level 1, so reaching level 1 opens list 0. Levels
    // past the last list open nothing.
    const size_t list = static_cast<size_t>(site.Level() - 1);
    if (list < village.unlocks.size())
        for (const std::string& object : village.unlocks[list])
            if (Site* unlocked = village.Find(object)) {
                unlocked->open = true;
                if (unlocked->type == EBuildType::COAL_MINE_FACTORY)
                    Count(EResourcesType::COAL) += STONE_MINE_UNLOCK_COAL;
                if (unlocked->type == EBuildType::IRON_FACTORY)
                    Count(EResourcesType::IRON) += IRON_MINE_UNLOCK_IRON;
            }
    if (site.Level() == 2) Count(EResourcesType::WOOD) += 2 * DINING_HALL_WOODS;
}

void Playthrough::AssignWorkers() {
    for (size_t i = 0; i < village.sites.size() && villagers > 0; ++i) {
        // With room for 3 and 2 villagers waiting, both go here and the loop ends; with 5 waiting,
        // 3 stay and 2 move on to the next site. Workers are never taken back.
        const int room = Capacity(village.sites[i]) - workers[i];
        const int taken = std::min(room, villagers);
        if (taken <= 0) continue;
        workers[i] += taken;
        villagers -= taken;
    }
}

double Playthrough::WorkerRate(EResourcesType kind) const {
    double rate = 0.0;
    for (size_t i = 0; i < village.sites.size(); ++i) {
        const Site& site = village.sites[i];
        const Production& p = site.production;
        if (p.kind != kind || workers[i] == 0) continue;
        const int level = site.Level();
        // Strikes per second are the speed over the clip's length. Two workers at speed 1.5 with a
        // 1 s clip and a pay of 4 bring 2 * 1.5 / 1 * 4 = 12 a second.
        if (p.strikeSpeed && p.clipSeconds > 0.0f) {
            rate += workers[i] * At(p.strikeSpeed, level) / p.clipSeconds * At(p.payPerPiece, level);
        } else if (const double step = At(p.stepSeconds, level); step > 0.0) {
            // A snow worker's patrol step makes a pile piece and pays its water.
            rate += workers[i] / step * (At(p.payPerPiece, level) + At(p.waterPerStep, level));
        }
    }
    return rate;
}

// The pay comes from the first building of the matching type. Any kind other than wood, iron or
// coal falls to the water tank.
double Playthrough::HandRate(EResourcesType kind) const {
    const EBuildType type = kind == EResourcesType::WOOD   ? EBuildType::WOOD_FACTORY
                            : kind == EResourcesType::IRON ? EBuildType::IRON_FACTORY
                            : kind == EResourcesType::COAL ? EBuildType::COAL_MINE_FACTORY
                                                           : EBuildType::WATER_TANK;
    const Site* site = village.FirstOf(type);
    if (!site) return 0.0;
    // The snow area is there from the water tank's first level on.
    if (kind == EResourcesType::WATER)
        return site->Level() >= 1 ? HITS_PER_SECOND * At(site->production.waterPerStep, site->Level()) : 0.0;
    // There is no level test here: a building at level 0 pays by entry 0 of its list, and one
    // without a hand pay list gives 0.
    return HITS_PER_SECOND * At(site->handPay, site->Level());
}

bool Playthrough::PickPurchase(Purchase& next, std::string& deadEnd) const {
    std::vector<Purchase> candidates;
    for (Site& site : village.sites) AddCandidates(site, candidates);
    const Purchase* best = nullptr;
    // Infinite waits are passed over. The strict comparison lets the earlier candidate win a tie,
    // and candidates follow the order of the sites.
    for (const Purchase& candidate : candidates)
        if (std::isfinite(candidate.wait) && (!best || candidate.wait < best->wait)) best = &candidate;
    if (best) {
        next = *best;
        return true;
    }
    // A running countdown may still open a building or raise a rate, so a dead end is declared
    // only when none is left.
    if (CountdownRunning()) return false;
    if (candidates.empty()) {
        deadEnd = "nothing is left to buy, yet some building is short of its last level";
    } else {
        const Purchase& first = candidates.front();
        deadEnd = first.site->object + " (level " + std::to_string(first.site->Level()) + ")" +
                  (first.row ? " furniture " + std::to_string(first.row->ID) : std::string()) + " needs " +
                  std::to_string(first.amount) + " " + KindName(first.kind) + ", which nothing earns";
    }
    return false;
}

void Playthrough::AddCandidates(Site& site, std::vector<Purchase>& out) const {
    // While its countdown runs, a site offers neither its next level nor furniture.
    if (!site.open || site.readyAt >= 0.0 || site.Level() >= site.MaxLevel()) return;
    const auto add = [&](FurnitureModel* row, const PriceLine& price) {
        Purchase p{&site, row};
        // An empty price stays in the list with an infinite wait: it can't be chosen, but it keeps
        // the list from being empty and can be named in the dead end report.
        if (price.IsEmpty()) {
            p.wait = std::numeric_limits<double>::infinity();
        } else {
            p.kind = price.types->front();
            p.amount = price.counts->front();
            const double need = p.amount - Count(p.kind);
            const double rate = WorkerRate(p.kind) + HandRate(p.kind);
            // Needing 100 more at 4 a second is a wait of 25 s. The rate counts the character as
            // working on this kind, as Run does once the purchase is chosen.
            p.wait = need <= 0.0 ? 0.0 : rate > 0.0 ? need / rate : std::numeric_limits<double>::infinity();
        }
        out.push_back(p);
    };
    const int level = site.Level();
    if (site.type == EBuildType::CAMP_FIRE) {
        if (CampFireMayRise()) add(nullptr, site.record.Price(level));
        return;
    }
    // Other buildings may reach the campfire's level but not pass it, and their furniture must be
    // done for the present level first.
    if (level < village.CampFire().Level() && FurnitureDone(site)) add(nullptr, site.record.Price(level));
    // Each building level allows two steps per row, so at level 2 a row may go up to index 4.
    // FurnitureDone tests the same limits; the two must change together, or a building could wait
    // for steps that are never offered.
    for (FurnitureModel* row : site.rows)
        if (level >= 1 && row->UpcomingLevel <= level && row->UpgradeIndex < 2 * level) {
            const auto index = static_cast<size_t>(row->UpgradeIndex);
            if (index < row->PerLevelRequiredResources.size()) {
                // This has to be a reference, because the PriceLine keeps the addresses of its two
                // lists.
                auto& price = row->PerLevelRequiredResources[index];
                add(row, PriceLine{&price.ResourcesType, &price.ResourcesCount});
            } else {
                add(row, PriceLine{});
            }
        }
}

bool Playthrough::FurnitureDone(const Site& site) const {
    return std::all_of(site.rows.begin(), site.rows.end(), [&](const FurnitureModel* row) {
        return row->UpcomingLevel > site.Level() || row->UpgradeIndex >= 2 * site.Level();
    });
}

// The campfire is the first site, hence the search from the second. Huts and unopened buildings
// don't hold it back; any other open building below its level does.
bool Playthrough::CampFireMayRise() const {
    const int level = village.sites.front().Level();
    return std::none_of(village.sites.begin() + 1, village.sites.end(), [&](const Site& site) {
        return site.type != EBuildType::REFUGE && site.open && site.Level() < level;
    });
}

void Playthrough::Pay(const Purchase& purchase, double now) {
    Count(purchase.kind) -= purchase.amount;
    if (purchase.row) {
        ++purchase.row->UpgradeIndex;
        // The index has just been raised, so villagers come at steps 4, 8 and so on.
        if (village.bunkRows.count(purchase.row->ID) &&
            purchase.row->UpgradeIndex % BUNK_STEPS_PER_VILLAGER == 0)
            ++villagers;
        return;
    }
    Site& site = *purchase.site;
    const float* seconds = site.record.RemainingTime(site.Level());
    // The clamp matters because a negative readyAt would read as no countdown. Even a time of 0
    // takes effect only in the next second, as this second's countdowns were already handled.
    site.readyAt = now + (seconds ? std::max(0.0f, *seconds) : 0.0f);
}

bool Playthrough::CountdownRunning() const {
    return std::any_of(village.sites.begin(), village.sites.end(),
                       [](const Site& site) { return site.readyAt >= 0.0; });
}

bool Playthrough::AllAtLastLevel() const {
    return std::all_of(village.sites.begin(), village.sites.end(),
                       [](const Site& site) { return site.Level() >= site.MaxLevel(); });
}

}  // namespace balance
