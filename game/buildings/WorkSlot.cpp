/*
 * Runs the cycle of hits, finish and regrowth for trees and rocks, and tells whether a building's
 * work place is open. Both damage methods turn a hit away through HitIgnored, change the pieces
 * and count m_health down. At zero they set isDone and start a routine that waits, brings the
 * pieces back and only then refills the health. The punch's tween id doubles as the lock between
 * hits, so no separate timer exists. Awake has to run before a tree's first hit, since it stores
 * the scales that TakeDamage overwrites with zero.
 */
#include "game/buildings/WorkSlot.h"

#include "engine/Time.h"
#include "engine/content/ContentError.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"
#include "game/world/SnowPieceComponent.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace TRUV {

namespace {

std::string Seconds() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", engine::Time::GetTime());
    return text;
}

// True for an empty list too, which is why Validate checks the counts separately; a rock without
// snow clumps passes.
template <class T>
bool AllSet(const std::vector<engine::Handle<T>>& list) {
    return std::all_of(list.begin(), list.end(), [](const engine::Handle<T>& h) { return !h.IsNone(); });
}

// A missing building, or one without a record, counts as not reached. HasRecord is tested before
// GetLevel, so the level is read only when there is a record behind it.
template <class B>
bool LevelReached(const engine::Handle<B>& owner, int level) {
    const B* building = owner.Get();
    return building && building->HasRecord() && building->GetLevel() >= level;
}

}  // namespace

// Only editor data is listed. The worker, isDone, the hit counters and the stored piece scales are
// run-time state and start from their initial values or from Awake.
void WorkSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("JobType", JobType);
    v.Field("YPos", YPos);
    v.Field("CanvasYRotate", CanvasYRotate);
    v.Field("m_health", m_health);
    v.Field("m_upComingLevel", m_upComingLevel);
    v.Field("m_workSlotType", m_workSlotType);
    v.Field("m_workTransform", m_workTransform);
    v.Field("m_meshPieces", m_meshPieces);
    v.Field("m_snowPieces", m_snowPieces);
    v.Field("m_diningHallComponent", m_diningHallComponent);
    v.Field("m_hospitalComponent", m_hospitalComponent);
    v.Field("m_woodFactoryComponent", m_woodFactoryComponent);
    v.Field("m_ironFactoryComponent", m_ironFactoryComponent);
    v.Field("m_coalMineComponent", m_coalMineComponent);
    v.Field("m_waterTankComponent", m_waterTankComponent);
}

void WorkSlot::Validate(const engine::ContentReport& report) const {
    const engine::GameObject& object = GetGameObject();
    const bool tree = object.CompareTag(CommonTypes::WOOD_TAG);
    const bool rock = object.CompareTag(CommonTypes::IRON_TAG) || object.CompareTag(CommonTypes::COAL_TAG);
    if (!tree && !rock) return;
    report.Require(AllSet(m_meshPieces), "field \"WorkSlot.m_meshPieces\" has an empty entry");
    report.Require(AllSet(m_snowPieces), "field \"WorkSlot.m_snowPieces\" has an empty entry");
    if (tree) {
        // The editor health holds until the first regrowth, which gives the tree its full health.
        const int health = std::max(m_health, TREE_HEALTH);
        const size_t pieces = m_meshPieces.size();
        const size_t clumps = m_snowPieces.size();
        // A hit uses up one piece and two clumps. An editor health of 6 asks for 6 pieces and 12
        // clumps; a health of 2 is raised to 4 and asks for 4 and 8.
        report.Require(pieces >= static_cast<size_t>(health),
                       "field \"WorkSlot.m_meshPieces\" lists " + std::to_string(pieces) +
                           " pieces, the health needs " + std::to_string(health));
        report.Require(clumps >= static_cast<size_t>(2 * health),
                       "field \"WorkSlot.m_snowPieces\" lists " + std::to_string(clumps) +
                           " snow clumps, the health needs " + std::to_string(2 * health));
    } else {
        report.Require(!m_meshPieces.empty(),
                       "field \"WorkSlot.m_meshPieces\" lists no piece, a rock needs one");
    }
}

void WorkSlot::Awake() {
    // Stores one scale per entry, with 1 for an empty one, so that the same index means the same
    // piece in both lists.
    m_pieceScales.clear();
    for (const auto& piece : m_meshPieces)
        m_pieceScales.push_back(piece ? piece->GetTransform().GetLocalScale() : engine::Vec3(1.0f));
}

// The instance number keeps nodes apart: a punch on one tree does not block hits on its neighbour.
engine::TweenId WorkSlot::HitId() const {
    return engine::TweenId("WoodAnim" + std::to_string(GetInstanceID()));
}

// The health test covers the time from the last hit to the end of the regrowth, long after the
// punch has ended, because the routines refill m_health as one of their last steps.
bool WorkSlot::HitIgnored() const {
    return engine::IsTweening(HitId()) || m_health <= 0;
}

// The strength is half the node's current scale. Callers have already returned if a punch is
// running, so the scale read here is the resting one and punches do not build on each other.
void WorkSlot::Punch() const {
    engine::Transform& t = GetTransform();
    engine::PunchScaleTween(t, t.GetLocalScale() * 0.5f, PUNCH_SECONDS, 10, 1.0f)
        .SetEase(engine::Ease::IN_OUT_SINE)
        .SetId(HitId())
        .Play();
}

void WorkSlot::TakeDamage() {
    if (HitIgnored()) return;
    // hitCount is the index of the next piece and is read before it is raised: with a health of 4,
    // the hits shrink pieces 0, 1, 2 and 3. The piece is scaled to zero, not deactivated, so that
    // the regrowth can tween it back.
    if (static_cast<size_t>(hitCount) < m_meshPieces.size())
        if (engine::GameObject* piece = m_meshPieces[static_cast<size_t>(hitCount)].Get())
            piece->GetTransform().SetLocalScale(engine::Vec3(0.0f));
    // Must come before snowHitCount moves on, as DropSnow reads it as the first clump of this hit:
    // 0, 2, 4, then 6.
    DropSnow();
    --m_health;
    ++hitCount;
    snowHitCount += 2;
    if (m_health <= 0) {
        isDone = true;
        // The counters restart here for the next round; with m_health at zero no hit can use them
        // before the tree has regrown.
        hitCount = 0;
        snowHitCount = 0;
        engine::Log::Info("tree " + GetGameObject().GetName() + " finished at " + Seconds() + " s");
        engine::StartRoutine(*this, SetIsDone());
    }
    Punch();
}

void WorkSlot::DropSnow() {
    const size_t first = static_cast<size_t>(snowHitCount);
    if (first >= m_snowPieces.size() || !m_snowPieces[first]) return;
    // Taken once, before either clump is sent off, so both land around the same point. From (5, 3,
    // 8) they land with x in 3 to 7, z in 6 to 10 and y at 0.
    const engine::Vec3 base = m_snowPieces[first]->GetTransform().GetPosition();
    for (size_t i = first; i < first + 2 && i < m_snowPieces.size(); ++i) {
        SnowPieceComponent* clump = m_snowPieces[i].Get();
        if (!clump) continue;
        const engine::Vec3 to(engine::Random::Range(base.x - 2.0f, base.x + 2.0f), 0.0f,
                              engine::Random::Range(base.z - 2.0f, base.z + 2.0f));
        engine::JumpTween(clump->GetTransform(), to, 2.0f, 1, 0.25f).SetEase(engine::Ease::LINEAR).Play();
    }
}

// The three waits add up to TREE_REGROW_SECONDS, which spells out the same numbers on its own;
// change them together.
engine::Routine WorkSlot::SetIsDone() {
    co_await engine::WaitSeconds(0.75f);
    for (const auto& clump : m_snowPieces) {
        if (!clump) continue;
        engine::ScaleTween(clump->GetTransform(), 0.0f, 0.15f)
            .SetEase(engine::Ease::IN_OUT_SINE)
            .SetDelay(engine::Random::Range(0.1f, 0.2f))
            .Play();
    }
    // The clumps are gone at most 0.35 s into this wait (0.2 s delay and 0.15 s shrinking), so
    // moving them back afterwards is not seen.
    co_await engine::WaitSeconds(1.25f);
    // Clumps and pieces grow back one after another, last first, to their authored size.
    engine::Sequence clumps;
    for (auto it = m_snowPieces.rbegin(); it != m_snowPieces.rend(); ++it) {
        SnowPieceComponent* clump = it->Get();
        if (!clump) continue;
        engine::Transform& t = clump->GetTransform();
        t.SetLocalPosition(clump->GetCachedPosition());
        clumps.Append(engine::ScaleTween(t, clump->GetCachedScale(), 0.15f)
                          .SetEase(engine::Ease::LINEAR)
                          .SetDelay(0.05f));
    }
    engine::Sequence pieces;
    for (size_t i = m_meshPieces.size(); i-- > 0;) {
        engine::GameObject* piece = m_meshPieces[i].Get();
        if (!piece) continue;
        // The fallback to 1 keeps the index in range if the piece list is longer than the one
        // Awake saw.
        const engine::Vec3 scale = i < m_pieceScales.size() ? m_pieceScales[i] : engine::Vec3(1.0f);
        pieces.Append(engine::ScaleTween(piece->GetTransform(), scale, 0.15f)
                          .SetEase(engine::Ease::LINEAR)
                          .SetDelay(0.05f));
    }
    // The two sequences run side by side: pieces do not wait for the clumps.
    clumps.Play();
    pieces.Play();
    co_await engine::WaitSeconds(1.5f);
    m_health = TREE_HEALTH;
    isDone = false;
    engine::Log::Info("tree " + GetGameObject().GetName() + " regrown at " + Seconds() + " s");
}

void WorkSlot::TakeDamageIronAndCoal() {
    if (HitIgnored()) return;
    // Every hit hides the same piece, so with a health of 3 the first hit changes the look and the
    // next two only count down. hitCount picks no piece here.
    if (!m_meshPieces.empty())
        if (engine::GameObject* piece = m_meshPieces[0].Get()) piece->SetActive(false);
    --m_health;
    ++hitCount;
    if (m_health <= 0) {
        isDone = true;
        hitCount = 0;
        engine::Log::Info("rock " + GetGameObject().GetName() + " finished at " + Seconds() + " s");
        engine::StartRoutine(*this, SetIsDoneIronAndCoal());
    }
    Punch();
}

engine::Routine WorkSlot::SetIsDoneIronAndCoal() {
    co_await engine::WaitSeconds(ROCK_REGROW_SECONDS);
    for (const auto& piece : m_meshPieces)
        if (engine::GameObject* p = piece.Get()) p->SetActive(true);
    m_health = ROCK_HEALTH;
    isDone = false;
    engine::Log::Info("rock " + GetGameObject().GetName() + " regrown at " + Seconds() + " s");
}

bool WorkSlot::isSlotEmpty() const {
    return workerComponent.IsNone();
}

// Only the handle that matches the slot's type is read; the other five may stay empty. With
// m_upComingLevel at 2, a building of level 1 keeps the slot closed and level 2 opens it. A slot
// of type NONE is never open.
bool WorkSlot::IsOpen() const {
    switch (m_workSlotType) {
        case EWorkSlotType::WOOD:
            return LevelReached(m_woodFactoryComponent, m_upComingLevel);
        case EWorkSlotType::IRON:
            return LevelReached(m_ironFactoryComponent, m_upComingLevel);
        case EWorkSlotType::SNOW:
            return LevelReached(m_waterTankComponent, m_upComingLevel);
        case EWorkSlotType::MINE:
            return LevelReached(m_coalMineComponent, m_upComingLevel);
        case EWorkSlotType::DOCTOR:
            return LevelReached(m_hospitalComponent, m_upComingLevel);
        case EWorkSlotType::DINING_ROOM:
            return LevelReached(m_diningHallComponent, m_upComingLevel);
        case EWorkSlotType::NONE:
            break;
    }
    return false;
}

// Null when no work object is set, so callers have to check.
engine::Transform* WorkSlot::GetWorkTransform() const {
    engine::GameObject* work = m_workTransform.Get();
    return work ? &work->GetTransform() : nullptr;
}

}  // namespace TRUV
