/*
 * Gives the content tests components whose fields can be loaded, written and checked. VisitFields
 * pairs a content key with a member, and whichever visitor is passed in decides what happens to
 * the value, so one list serves both reading and writing. Sample covers the field kinds, Marker is
 * what typed references point at, Probe records its references on waking, and Table adds a check
 * across two fields. RegisterTestComponents must run before content can name them.
 */
#pragma once
// Small components that exercise every kind of field, references and the validation hook.

#include "engine/content/ContentError.h"
#include "engine/content/TemplateRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

#include <string>
#include <vector>

namespace contenttest {

// A plain component, not a behaviour, so content may not give it an "enabled" key; one of the
// error cases depends on that.
class Marker final : public engine::Component {
    ENGINE_COMPONENT(Marker)
public:
    void VisitFields(engine::FieldVisitor& v) override { v.Field("m_id", m_id); }
    int32_t m_id = 0;
};

// Content stores the number, so changing a value changes what existing content means.
enum class Kind : int32_t { WOOD = 0, IRON = 1, COAL = 2 };

struct Cost {
    Kind kind = Kind::WOOD;
    int32_t amount = 0;
    // The keys are capitalised unlike the members. Content and error messages use the key, as in
    // Costs[0].Amount.
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("Kind", kind);
        v.Field("Amount", amount);
    }
};

struct Recipe {
    std::string title = "none";
    std::vector<Cost> costs;
    Cost bonus;
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("Title", title);
        v.Field("Costs", costs);
        v.Field("Bonus", bonus);
    }
};

// Every field kind the visitor knows.
class Sample final : public engine::Behaviour {
    ENGINE_COMPONENT(Sample)
public:
    // A member left out here would be neither loaded nor written. The round-trip test compares the
    // full set of keys, so a new field has to be added to its JSON as well.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("m_flag", m_flag);
        v.Field("m_count", m_count);
        v.Field("m_big", m_big);
        v.Field("m_speed", m_speed);
        v.Field("m_precise", m_precise);
        v.Field("m_title", m_title);
        v.Field("m_v2", m_v2);
        v.Field("m_v3", m_v3);
        v.Field("m_colour", m_colour);
        v.Field("m_turn", m_turn);
        v.Field("m_kind", m_kind);
        v.Field("m_levels", m_levels);
        v.Field("m_flags", m_flags);
        v.Field("m_kinds", m_kinds);
        v.Field("m_recipe", m_recipe);
        v.Field("m_recipes", m_recipes);
        v.Field("m_target", m_target);
        v.Field("m_targets", m_targets);
        v.Field("m_marker", m_marker);
        // Assets are plain strings in memory. The second word is the kind of file, which error
        // messages repeat, as in "sprite file ... does not exist".
        v.Asset("m_icon", {&m_icon, "sprite"});
        v.Asset("m_mesh", {&m_mesh, "mesh"});
        v.Field("m_spawn", m_spawn);
        v.Field("m_markers", m_markers);
    }

    bool m_flag = false;
    // Differs from zero, like the title and the levels below, so a test can tell a kept default
    // from a cleared value.
    int32_t m_count = 5;
    int64_t m_big = 0;
    float m_speed = 1.5f;
    double m_precise = 0.0;
    std::string m_title = "default";
    engine::Vec2 m_v2{0.0f};
    engine::Vec3 m_v3{0.0f};
    engine::Vec4 m_colour{1.0f};
    engine::Quat m_turn = engine::QuatIdentity();
    Kind m_kind = Kind::WOOD;
    std::vector<int32_t> m_levels{1, 2};
    std::vector<bool> m_flags;
    std::vector<Kind> m_kinds;
    Recipe m_recipe;
    std::vector<Recipe> m_recipes;
    engine::Handle<engine::GameObject> m_target;
    std::vector<engine::Handle<engine::GameObject>> m_targets;
    engine::Handle<Marker> m_marker;
    std::string m_icon;
    std::string m_mesh;
    engine::TemplateRef m_spawn;
    std::vector<engine::TemplateOf<Marker>> m_markers;
};

// Notes in Awake what its references were, to show they are bound before anything wakes.
class Probe final : public engine::Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("m_target", m_target);
        v.Field("m_marker", m_marker);
    }
    void Awake() override {
        // Stored as plain pointers, so a later change to the handles cannot alter what was seen at
        // this moment.
        awakeTarget = m_target.Get();
        awakeMarker = m_marker.Get();
        ++awakeCount;
    }

    engine::Handle<engine::GameObject> m_target;
    engine::Handle<Marker> m_marker;
    engine::GameObject* awakeTarget = nullptr;
    Marker* awakeMarker = nullptr;
    int awakeCount = 0;
};

// A per-level table that must cover every level.
class Table final : public engine::Component {
    ENGINE_COMPONENT(Table)
public:
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("m_levels", m_levels);
        v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    }
    // Compares two fields, so it makes sense only once both are loaded. With 3 levels and 2 times
    // it reports an error; spare times are accepted. A negative level count turns into a huge
    // unsigned number and is refused too.
    void Validate(const engine::ContentReport& report) const override {
        report.Require(UpgradeCompleteTimes.size() >= static_cast<size_t>(m_levels),
                       "field \"UpgradeCompleteTimes\" lists " + std::to_string(UpgradeCompleteTimes.size()) +
                           " times, the levels need " + std::to_string(m_levels));
    }
    int32_t m_levels = 0;
    std::vector<float> UpgradeCompleteTimes;
};

void RegisterTestComponents();

}  // namespace contenttest
