/*
 * Steps a loaded village through game time one second at a time. In each second due countdowns
 * raise levels, then workers produce, then the soonest payable purchase gets the character's yield
 * and is paid if the stock covers it. Paying for a building only starts its countdown, while a
 * furniture step counts at once. Run and RunTutorial share this path with different filters on
 * purchases, and only Run puts villagers to work. Levels and furniture steps are written into the
 * village's own records, so another play needs a freshly loaded village.
 */
#include "tools/balance/Playthrough.h"

#include "game/buildings/WoodStackArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace balance {

using namespace TRUV;

namespace {

// The game's own grants, as its steps pay them.
constexpr double FIRST_PILE_WOOD = 600.0;  // the tutorial's first wood pile
// Twice, at the campfire's second level.
constexpr double DINING_HALL_WOODS = WoodStackArea::DINING_HALL_WOOD;
constexpr double STONE_MINE_UNLOCK_COAL = 650.0;  // the campfire's unlock of the stone mine
constexpr double IRON_MINE_UNLOCK_IRON = 1000.0;  // and of the iron mine
// The tutorial's fourth step: wood cut by hand.
constexpr double TUTORIAL_HAND_WOOD = 40.0;
// Every fourth step of a hut's bunks brings a villager, who becomes a worker where there is room.
constexpr int BUNK_STEPS_PER_VILLAGER = 4;

// A missing list or a level outside it reads as 0, which callers take as no pay, speed or room.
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

int Capacity(const Site& site) {
    if (site.Level() < 1 || !site.record.WorkerCountPerLevel) return 0;
    int capacity = 0;
    // The list holds what each level adds, not totals: {0, 1, 2} gives 3 at level 2.
    for (int level = 0; level <= site.Level(); ++level)
        capacity += static_cast<int>(At(site.record.WorkerCountPerLevel, level));
    return capacity;
}

// Paying strikes a second of one striker at a tree or rock: a strike every `cycle` seconds until
// it falls, then nothing while it grows back.
double PayingStrikesPerSecond(double cycle, int health, double regrow) {
    if (cycle <= 0.0) return 0.0;
    if (health <= 0) return 1.0 / cycle;
    // One round is `health` strikes plus the regrowth: health 5, a 2 s cycle and 10 s of regrowth
    // give 5 / 20 = 0.25 strikes a second.
    return health / (health * cycle + regrow);
}

}  // namespace

// Null when nothing was paid; of equal times the earliest payment wins.
const PaidStep* TutorialOutcome::Longest() const {
    const auto longest = std::max_element(paid.begin(), paid.end(), [](const PaidStep& a, const PaidStep& b) {
        return a.gathered < b.gathered;
    });
    return longest == paid.end() ? nullptr : &*longest;
}

// `workers` is matched to the village's sites by index, so no site may be added or moved during
// the play.
Playthrough::Playthrough(Village& v) : village(v), workers(v.sites.size(), 0) {
    Count(EResourcesType::WOOD) = FIRST_PILE_WOOD;
}

Outcome Playthrough::Run(double limitSeconds) {
    Outcome outcome;
    const Wanted everything = [](const Purchase&) { return true; };
    for (double now = 0.0; now < limitSeconds; now += 1.0) {
        outcome.seconds = now;
        // Countdowns end first, so a level due this second counts in the end check and makes room
        // for AssignWorkers.
        FinishCountdowns(now);
        if (AllAtLastLevel()) {
            outcome.finished = true;
            return outcome;
        }
        AssignWorkers();
        if (!Second(now, everything, outcome.deadEnd, nullptr)) return outcome;
    }
    outcome.deadEnd = "no end within the time limit";
    return outcome;
}

// `deadEnd` must come in empty: PickPurchase leaves it so while a countdown runs, and that alone
// tells waiting from a dead end.
bool Playthrough::Second(double now, const Wanted& wanted, std::string& deadEnd, std::string* paid) {
    Produce();
    Purchase next;
    if (!PickPurchase(wanted, next, deadEnd)) return deadEnd.empty();  // only countdowns to wait for
    handKind = next.kind;
    const double hand = HandRate(handKind);
    Count(handKind) += hand;
    if (handKind == EResourcesType::WOOD) handWood += hand;
    // Described before Pay, which moves a furniture row to its next step and so would change the
    // text.
    if (Count(next.kind) >= next.amount) {
        if (paid) *paid = Describe(next);
        Pay(next, now);
    }
    return true;
}

void Playthrough::Produce() {
    for (const EResourcesType kind :
         {EResourcesType::WOOD, EResourcesType::IRON, EResourcesType::COAL, EResourcesType::WATER})
        Count(kind) += WorkerRate(kind);
}

// Plays whole seconds, rounding the wait up: 9.5 s from 100 plays 100 to 109 and leaves the
// caller's clock at 110.
void Playthrough::Idle(double& now, double seconds) {
    for (const double end = now + seconds; now < end; now += 1.0) {
        FinishCountdowns(now);
        Produce();
    }
}

std::vector<Playthrough::TutorialStep> Playthrough::TutorialSteps() {
    Site* campFire = &village.CampFire();
    Site* lumberjack = village.FirstOf(EBuildType::WOOD_FACTORY);
    Site* hut = village.FirstOf(EBuildType::REFUGE);
    Site* hall = village.FirstOf(EBuildType::DINING_HALL);
    Site* tank = village.FirstOf(EBuildType::WATER_TANK);
    Site* hospital = village.FirstOf(EBuildType::HOSPITAL);
    Site* stoneMine = village.FirstOf(EBuildType::COAL_MINE_FACTORY);
    if (!lumberjack || !hut || !hall || !tank || !hospital || !stoneMine) return {};
    const auto building = [](Site* site) {
        return [site](const Purchase& p) { return p.site == site && !p.row; };
    };
    // A step ends on the level, not the payment, so the countdown belongs to the step.
    const auto reached = [](Site* site, int level) {
        return [site, level] { return site->Level() >= level; };
    };
    return {
        {"the campfire's first level", building(campFire), reached(campFire, 1), 8.0},
        {"the lumberjack", building(lumberjack), reached(lumberjack, 1), 1.0},
        {"40 woods by hand", nullptr, [this] { return handWood >= TUTORIAL_HAND_WOOD; }, 1.0},
        // The hut's purchase starts the worker steps 4.5 s later, the dining hall's 5 s after them.
        {"the first hut", building(hut), reached(hut, 1), 9.5},
        {"the dining hall", building(hall), reached(hall, 1), 0.0},
        {"the campfire's second level", building(campFire), reached(campFire, 2), 8.0},
        {"the dining hall's furniture", [hall](const Purchase& p) { return p.site == hall && p.row; },
         [this, hall] { return FurnitureDone(*hall); }, 0.0},
        {"the water tank", building(tank), reached(tank, 1), 5.0},
        {"the hospital", building(hospital), reached(hospital, 1), 0.0},
        // Every building the campfire has opened raised to its level, and then the campfire: the
        // huts hold nothing back, and no furniture of a building at the campfire's level is needed.
        {"the campfire's third level",
         [campFire](const Purchase& p) {
             // With the campfire at level 2, a building at 1 still gets its furniture and one at 2
             // gets none. The campfire's own level passes too, but AddCandidates offers it only
             // once CampFireMayRise holds.
             return p.site->type != EBuildType::REFUGE && (!p.row || p.site->Level() < campFire->Level());
         },
         reached(campFire, 3), 0.0},
        // The stone mine's first level, then a strike at its rock and the resources button.
        {"the stone mine", building(stoneMine), reached(stoneMine, 1), 2.0},
    };
}

TutorialOutcome Playthrough::RunTutorial(double limitSeconds) {
    TutorialOutcome outcome;
    const std::vector<TutorialStep> steps = TutorialSteps();
    if (steps.empty()) {
        outcome.deadEnd = "the level lacks a building the tutorial leads to";
        return outcome;
    }
    for (const TutorialStep& step : steps) {
        if (!PlayTutorialStep(step, limitSeconds, outcome)) {
            outcome.seconds = clock;
            return outcome;
        }
        Idle(clock, step.waitAfter);
        // Keeps countdowns and waits out of the next gathering: a price paid at 60, with a 5 s
        // countdown and an 8 s wait, lets the next count from 73.
        lastPayment = std::max(lastPayment, clock);
    }
    outcome.finished = true;
    outcome.seconds = clock;
    return outcome;
}

bool Playthrough::PlayTutorialStep(const TutorialStep& step, double limitSeconds, TutorialOutcome& outcome) {
    const double shown = clock;
    for (; !step.done(); clock += 1.0) {
        if (clock >= limitSeconds) {
            outcome.deadEnd = std::string("no end within the time limit, at ") + step.name;
            return false;
        }
        FinishCountdowns(clock);
        // A countdown that just ended can finish the step; going on would spend another second and
        // perhaps buy past its end.
        if (step.done()) break;
        if (!step.wanted) {
            Produce();
            const double hand = HandRate(EResourcesType::WOOD);
            Count(EResourcesType::WOOD) += hand;
            handWood += hand;
            // The second's wood is in at its end, hence the added 1: from 100, at one wood a
            // second and none cut before, the 40th comes in second 139 and is stamped 140, after
            // 40 s. Wood cut for earlier purchases counts too.
            if (step.done()) outcome.paid.push_back({step.name, clock + 1.0, clock + 1.0 - shown});
            continue;
        }
        std::vector<Purchase> open;
        for (Site& site : village.sites) AddCandidates(site, open);
        // Noted before Second can pay; emplace keeps the first time when the same purchase comes
        // up again.
        for (const Purchase& p : open)
            if (step.wanted(p)) firstSeen.emplace(Describe(p), clock);
        std::string paid;
        if (!Second(clock, step.wanted, outcome.deadEnd, &paid)) return false;
        if (paid.empty()) continue;
        const auto seen = firstSeen.find(paid);
        // With the last payment at 50, a purchase seen at 30 and paid at 80 gathered for 30 s, one
        // seen at 60 for 20 s.
        const double since = std::max(lastPayment, seen == firstSeen.end() ? clock : seen->second);
        outcome.paid.push_back({paid, clock, clock - since});
        lastPayment = clock;
        if (seen != firstSeen.end()) firstSeen.erase(seen);
    }
    return true;
}

// The text is also the key of `firstSeen`, so it must stay the same until the payment and differ
// between purchases. UpgradeIndex 0 reads as step 1.
std::string Playthrough::Describe(const Purchase& purchase) {
    const Site& site = *purchase.site;
    if (purchase.row)
        return site.object + " furniture " + std::to_string(purchase.row->ID) + " step " +
               std::to_string(purchase.row->UpgradeIndex + 1) + " (" + std::to_string(purchase.amount) + " " +
               KindName(purchase.kind) + ")";
    return site.object + " level " + std::to_string(site.Level() + 1) + " (" +
           std::to_string(purchase.amount) + " " + KindName(purchase.kind) + ")";
}

void Playthrough::FinishCountdowns(double now) {
    for (Site& site : village.sites)
        if (site.readyAt >= 0.0 && now >= site.readyAt) {
            // Cleared, or the level would rise again every second. A time of 14.5 is met at second
            // 15.
            site.readyAt = -1.0;
            RiseLevel(site, now);
        }
}

void Playthrough::RiseLevel(Site& site, double now) {
    // A mine's first purchase pays its first price's amount back in its own kind.
    const bool mine = site.type == EBuildType::IRON_FACTORY || site.type == EBuildType::COAL_MINE_FACTORY;
    // Tested before the flag is set below, so the grant comes once. Only the amount is taken from
    // the price: 500 of whatever kind brings 500 of what the mine yields.
    if (mine && site.record.IsSold && !*site.record.IsSold) {
        const PriceLine first = site.record.Price(0);
        if (!first.IsEmpty()) Count(site.production.kind) += first.counts->front();
    }
    if (site.record.IsSold) *site.record.IsSold = true;
    ++*site.record.Level;
    if (site.Level() >= site.MaxLevel()) site.maxedAt = now;
    if (site.type != EBuildType::CAMP_FIRE) return;
    // The level has already risen, so level 1 opens list 0; a level past the lists opens nothing,
    // and names without a site are passed over.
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

// Fills sites in their order; whoever finds no room stays idle until a level adds some. With room
// for 2 and then 3, four villagers split 2 and 2.
void Playthrough::AssignWorkers() {
    for (size_t i = 0; i < village.sites.size() && villagers > 0; ++i) {
        const int room = Capacity(village.sites[i]) - workers[i];
        const int taken = std::min(room, villagers);
        if (taken <= 0) continue;
        workers[i] += taken;
        villagers -= taken;
    }
}

// Stays 0 in the tutorial's play, where nobody is assigned. Two snow workers with a 4 s step that
// pays 3 + 5 bring 2 / 4 * 8 = 4 a second.
double Playthrough::WorkerRate(EResourcesType kind) const {
    double rate = 0.0;
    for (size_t i = 0; i < village.sites.size(); ++i) {
        const Site& site = village.sites[i];
        const Production& p = site.production;
        if (p.kind != kind || workers[i] == 0) continue;
        const int level = site.Level();
        // A higher speed shortens the clip: 3 s at speed 2 is a strike every 1.5 s. Producers
        // without a strike speed go on to the patrol step, and with neither earn nothing.
        if (const double speed = At(p.strikeSpeed, level); speed > 0.0 && p.clipSeconds > 0.0f) {
            rate += workers[i] * PayingStrikesPerSecond(p.clipSeconds / speed, p.health, p.regrowSeconds) *
                    At(p.payPerPiece, level);
        } else if (const double step = At(p.stepSeconds, level); step > 0.0) {
            // A snow worker's patrol step makes a pile piece and pays its water.
            rate += workers[i] / step * (At(p.payPerPiece, level) + At(p.waterPerStep, level));
        }
    }
    return rate;
}

// Uses the first site of the kind's building. Its level picks the pay and may be 0, so wood can be
// cut before the lumberjack stands, if the list pays at level 0.
double Playthrough::HandRate(EResourcesType kind) const {
    const EBuildType type = kind == EResourcesType::WOOD   ? EBuildType::WOOD_FACTORY
                            : kind == EResourcesType::IRON ? EBuildType::IRON_FACTORY
                            : kind == EResourcesType::COAL ? EBuildType::COAL_MINE_FACTORY
                                                           : EBuildType::WATER_TANK;
    const Site* site = village.FirstOf(type);
    if (!site) return 0.0;
    // The snow area is there from the water tank's first level on, and pays a grant a second.
    if (kind == EResourcesType::WATER)
        return site->Level() >= 1 ? At(site->production.waterPerStep, site->Level()) : 0.0;
    // The character strikes at the campfire's pace.
    const Site& campFire = village.sites.front();
    // The cast holds because LoadVillage puts the campfire first.
    const auto* campFireRecord = static_cast<const CampFireModel*>(campFire.record.record);
    const double pace = campFireRecord ? At(&campFireRecord->ResourceSpeedPerUpgrade, campFire.Level()) : 1.0;
    if (pace <= 0.0) return 0.0;
    return PayingStrikesPerSecond(site->handClipSeconds / pace, site->production.health,
                                  site->production.regrowSeconds) *
           At(site->handPay, site->Level());
}

bool Playthrough::PickPurchase(const Wanted& wanted, Purchase& next, std::string& deadEnd) const {
    std::vector<Purchase> candidates;
    for (Site& site : village.sites) AddCandidates(site, candidates);
    std::erase_if(candidates, [&](const Purchase& p) { return !wanted(p); });
    const Purchase* best = nullptr;
    // The strict comparison lets the earlier site win a tie, so purchases that can all be paid now
    // go in the sites' order, one a second.
    for (const Purchase& candidate : candidates)
        if (std::isfinite(candidate.wait) && (!best || candidate.wait < best->wait)) best = &candidate;
    if (best) {
        next = *best;
        return true;
    }
    // A countdown may still open a building or raise a rate, so this is waiting and `deadEnd`
    // stays untouched.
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
    // While a level counts down the site sells nothing, so it cannot be paid twice.
    if (!site.open || site.readyAt >= 0.0 || site.Level() >= site.MaxLevel()) return;
    const auto add = [&](FurnitureModel* row, const PriceLine& price) {
        Purchase p{&site, row};
        // Never payable, yet listed so that a dead end can name it.
        if (price.IsEmpty()) {
            p.wait = std::numeric_limits<double>::infinity();
        } else {
            p.kind = price.types->front();
            p.amount = price.counts->front();
            // The wait assumes the hand works on this kind: 100 asked, 40 held, 1.5 a second from
            // workers and 0.5 by hand make 30 s.
            const double need = p.amount - Count(p.kind);
            const double rate = WorkerRate(p.kind) + HandRate(p.kind);
            p.wait = need <= 0.0 ? 0.0 : rate > 0.0 ? need / rate : std::numeric_limits<double>::infinity();
        }
        out.push_back(p);
    };
    const int level = site.Level();
    if (site.type == EBuildType::CAMP_FIRE) {
        if (CampFireMayRise()) add(nullptr, site.record.Price(level));
        return;
    }
    if (level < village.CampFire().Level() && FurnitureDone(site)) add(nullptr, site.record.Price(level));
    // Each building level opens two steps of a row: at level 2, UpgradeIndex 0 to 3 can be bought.
    for (FurnitureModel* row : site.rows)
        if (level >= 1 && row->UpcomingLevel <= level && row->UpgradeIndex < 2 * level) {
            const auto index = static_cast<size_t>(row->UpgradeIndex);
            if (index < row->PerLevelRequiredResources.size()) {
                auto& price = row->PerLevelRequiredResources[index];
                add(row, PriceLine{&price.ResourcesType, &price.ResourcesCount});
            } else {
                add(row, PriceLine{});
            }
        }
}

// Mirrors the row test in AddCandidates. At level 0 nothing is due, so a building's first level
// needs no furniture.
bool Playthrough::FurnitureDone(const Site& site) const {
    return std::all_of(site.rows.begin(), site.rows.end(), [&](const FurnitureModel* row) {
        return row->UpcomingLevel > site.Level() || row->UpgradeIndex >= 2 * site.Level();
    });
}

// Starts after the campfire itself. At its level 0 nothing can be lower, and a site still counting
// down has its old level and holds it back.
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
        // Tested after the increment, so steps 4 and 8 bring one villager each, who waits for the
        // next AssignWorkers.
        if (village.bunkRows.count(purchase.row->ID) &&
            purchase.row->UpgradeIndex % BUNK_STEPS_PER_VILLAGER == 0)
            ++villagers;
        return;
    }
    Site& site = *purchase.site;
    // The time is listed under the level being left. No entry counts as 0 and negatives are raised
    // to 0, since a `readyAt` below 0 means no countdown; even then the level rises only at the
    // next second.
    const float* seconds = site.record.RemainingTime(site.Level());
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
