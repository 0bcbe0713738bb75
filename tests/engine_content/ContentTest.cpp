/*
 * Turns JSON into live objects and checks the result, from single fields up to whole scenes. Most
 * tests hand a JSON tree to Inline, pass the resulting template to Instantiate and then read the
 * components back; the failing ones compare the text of the ContentError instead. Others name
 * template or scene files below the data folder that SetUp makes the content root. The fixture
 * registers the component types before anything is read and empties the template cache on both
 * sides of a test, so tests share no templates. The engine and its scene belong to the fixture, so
 * objects do not outlive their test.
 */
#include "TestComponents.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ObjectTreeWriter.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/content/TemplatePreload.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace contenttest;
using nlohmann::json;

namespace contenttest {
// Has external linkage because other test fixtures call it too. It runs in SetUp, so within one
// process the same types are registered again for the next test, and the registry has to accept
// repeats.
void RegisterTestComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Marker>();
    registry.Register<Sample>();
    registry.Register<Probe>();
    registry.Register<Table>();
}
}  // namespace contenttest

namespace {

class ContentTest : public ::testing::Test {
protected:
    // Order matters for the tests, not for these calls among themselves: types, root and an empty
    // cache must all be in place before a test body names a template.
    void SetUp() override {
        RegisterTestComponents();
        SetContentRoot(SNOWHOLD_TEST_DIR "/engine_content/data");
        Template::ClearCache();
    }
    void TearDown() override { Template::ClearCache(); }

    // A template held in memory, named as if it were content/templates/Inline.json.
    static Template Inline(const json& root) { return Template("templates/Inline.json", root); }

    // Must stay above scene, whose initialiser calls into it; members are built in declaration
    // order. Instantiate is never handed this scene, yet the tests expect its objects to be
    // counted and found here.
    Engine engine;
    Scene& scene = engine.GetScene();
};

// Every kind of field, read from content, written back out, and read again unchanged.
TEST_F(ContentTest, EveryFieldKindRoundTrips) {
    // The fractions are exact in binary (2.25, 0.125, 0.75), so a trip through float and back to
    // JSON compares equal; a value such as 0.1 would come back changed from a float field. m_big
    // is beyond 32 bits on purpose. In m_targets, "." is the root itself, null an empty handle and
    // "Child/Leaf" a path downwards. Empty lists are written json::array() because empty braces
    // would not give an array.
    const json fields = {
        {"m_flag", true},
        {"m_count", -42},
        {"m_big", 9000000000LL},
        {"m_speed", 2.25},
        {"m_precise", 0.125},
        {"m_title", "Hut"},
        {"m_v2", {1.0, 2.0}},
        {"m_v3", {1.0, -2.0, 3.5}},
        {"m_colour", {0.5, 0.25, 1.0, 0.75}},
        {"m_turn", {0.0, 0.0, 0.0, 1.0}},
        {"m_kind", 2},
        {"m_levels", {3, 4, 5}},
        {"m_flags", {true, false, true}},
        {"m_kinds", {1, 0}},
        {"m_recipe",
         {{"Title", "Axe"},
          {"Costs", {{{"Kind", 1}, {"Amount", 3}}}},
          {"Bonus", {{"Kind", 2}, {"Amount", 1}}}}},
        {"m_recipes",
         {{{"Title", "A"}, {"Costs", json::array()}, {"Bonus", {{"Kind", 0}, {"Amount", 0}}}},
          {{"Title", "B"},
           {"Costs", {{{"Kind", 2}, {"Amount", 9}}}},
           {"Bonus", {{"Kind", 1}, {"Amount", 2}}}}}},
        {"m_target", "Child"},
        {"m_targets", {".", nullptr, "Child/Leaf"}},
        {"m_marker", "Child"},
        {"m_icon", "sprites/wood.png"},
        {"m_mesh", "meshes/rock.obj"},
        {"m_spawn", "templates/Marker.json"},
        {"m_markers", {"templates/Marker.json"}},
    };
    // The field values stay apart from the "type" key, so that the same fields object can serve as
    // the expected output further down.
    json sample = fields;
    sample["type"] = "Sample";
    const json root = {
        {"name", "Root"},
        {"components", {sample}},
        {"children",
         {{{"name", "Child"},
           {"components", {{{"type", "Marker"}, {"m_id", 3}}}},
           {"children", {{{"name", "Leaf"}}}}}}},
    };
    // The component sits on the root and its references name children listed after it, so they can
    // be bound no earlier than when the whole tree exists.
    GameObject* copy = Instantiate(Inline(root));
    Sample* s = copy->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_flag);
    EXPECT_EQ(s->m_count, -42);
    EXPECT_EQ(s->m_big, 9000000000LL);
    EXPECT_FLOAT_EQ(s->m_speed, 2.25f);
    EXPECT_DOUBLE_EQ(s->m_precise, 0.125);
    EXPECT_EQ(s->m_title, "Hut");
    EXPECT_EQ(s->m_v3, Vec3(1.0f, -2.0f, 3.5f));
    EXPECT_EQ(s->m_colour, Vec4(0.5f, 0.25f, 1.0f, 0.75f));
    // Enums travel as their numbers: 2 is COAL here, and the list {1, 0} below becomes IRON, WOOD.
    EXPECT_EQ(s->m_kind, Kind::COAL);
    EXPECT_EQ(s->m_levels, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(s->m_flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s->m_kinds, (std::vector<Kind>{Kind::IRON, Kind::WOOD}));
    EXPECT_EQ(s->m_recipe.costs.at(0).kind, Kind::IRON);
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run if it is
    // short.
    ASSERT_EQ(s->m_recipes.size(), 2u);
    EXPECT_EQ(s->m_recipes[1].costs.at(0).amount, 9);
    GameObject* child = &copy->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(s->m_target.Get(), child);
    ASSERT_EQ(s->m_targets.size(), 3u);
    EXPECT_EQ(s->m_targets[0].Get(), copy);
    EXPECT_TRUE(s->m_targets[1].IsNone());
    EXPECT_EQ(s->m_targets[2].Get(), &child->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(s->m_marker.Get(), child->GetComponent<Marker>());
    EXPECT_EQ(s->m_spawn.Get().Path(), "templates/Marker.json");

    // Writing has to turn handles back into paths and template references back into file names.
    // The whole field object is compared, so a field that is dropped, added or altered by the
    // writer fails the test.
    const json written = WriteObjectTree(*copy);
    json writtenFields = written["components"][0];
    // The writer adds "type" beside the fields; fields never had it, so it goes before the
    // comparison.
    writtenFields.erase("type");
    EXPECT_EQ(writtenFields, fields) << writtenFields.dump(1);
    // The second pass compares complete trees, which also covers what the field check leaves out,
    // such as the children, their names and their components.
    const json again = WriteObjectTree(*Instantiate(Inline(written)));
    EXPECT_EQ(again, written);
}

TEST_F(ContentTest, AbsentFieldsKeepDefaultsAndObjectKeysApply) {
    // The short forms are used here: one number for "scale" applies to all three axes, and three
    // numbers for "rotation" are Euler degrees, where four would be a quaternion.
    GameObject* copy = Instantiate(Inline({{"name", "Bare"},
                                           {"tag", "Tree"},
                                           {"layer", "Ground"},
                                           {"position", {1, 2, 3}},
                                           {"rotation", {0, 90, 0}},
                                           {"scale", 2},
                                           {"components", {{{"type", "Sample"}, {"enabled", false}}}}}));
    const Sample* s = copy->GetComponent<Sample>();
    // These are the member initialisers of Sample. The list keeps {1, 2} as well: a field missing
    // from the content is left alone, not emptied.
    EXPECT_EQ(s->m_count, 5);
    EXPECT_EQ(s->m_title, "default");
    EXPECT_EQ(s->m_levels, (std::vector<int32_t>{1, 2}));
    // "enabled" is no field of Sample and is not visited by it; the loader handles the key itself
    // for behaviours.
    EXPECT_FALSE(s->IsEnabled());
    EXPECT_EQ(copy->GetTag(), "Tree");
    EXPECT_EQ(copy->GetLayer(), "Ground");
    EXPECT_EQ(copy->GetTransform().GetLocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().GetLocalScale(), Vec3(2.0f));
    const Vec3 forward = copy->GetTransform().Forward();
    // Compared with a tolerance, as the sine and cosine of 90 degrees are not exact in floating
    // point.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "90 degrees about y turns forward to +x";
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// Awake runs once per behaviour, after every reference of the copy is bound, before Instantiate returns.
TEST_F(ContentTest, InstantiateWakesAfterBinding) {
    // Probe stands on the parent and points at a child that comes later in the tree. Waking
    // objects as they are made would leave awakeTarget null.
    const Template tmpl =
        Inline({{"name", "Fire"},
                {"components", {{{"type", "Probe"}, {"m_target", "Sign"}, {"m_marker", "Sign"}}}},
                {"children", {{{"name", "Sign"}, {"components", {{{"type", "Marker"}}}}}}}});
    GameObject* parent = scene.CreateObject("Holder");
    // The template gives no position, so the copy sits at its parent's origin and its world
    // position must equal (10, 0, 0).
    parent->GetTransform().SetPosition(Vec3(10, 0, 0));
    GameObject* copy = Instantiate(tmpl, &parent->GetTransform());
    const Probe* probe = copy->GetComponent<Probe>();
    GameObject* sign = &copy->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(probe->awakeCount, 1);
    // Compares what Awake saw, not what the handle holds now; a reference bound after waking would
    // pass a check of m_target but fail this one.
    EXPECT_EQ(probe->awakeTarget, sign);
    EXPECT_EQ(probe->awakeMarker, sign->GetComponent<Marker>());
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().GetPosition(), Vec3(10, 0, 0));

    // This overload places the copy by position and rotation. The template comes from disk, where
    // its Marker has the id 7.
    GameObject* placed = Instantiate(TemplateRef("templates/Marker.json"), Vec3(0, 0, 5), QuatIdentity());
    EXPECT_EQ(placed->GetTransform().GetPosition(), Vec3(0, 0, 5));
    EXPECT_EQ(placed->GetComponent<Marker>()->m_id, 7);
    // A TemplateOf gives back the component on the new root rather than the object, so the caller
    // needs no lookup.
    Marker* typed = Instantiate(TemplateOf<Marker>("templates/Marker.json"));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetGameObject().GetTag(), "Mark");
}

// One row of the table below: a label for the failure trace, the content to build, and the
// expected message without its file prefix.
struct BadContent {
    const char* what;
    json root;
    const char* message;
};

// Each bad file stops with one line naming the file, the object and the problem, and leaves nothing behind.
TEST_F(ContentTest, BadContentStopsWithOneClearMessage) {
    // Messages show the path with "content/" in front, although Inline names the template without
    // it.
    const std::string file = "content/templates/Inline.json: ";
    // Puts the fields on the root, beside one "Sign" without a Marker and two children called
    // "Twin". That gives the cases a target lacking its component and a path with two matches. The
    // parameter is a copy, so adding "type" leaves the caller's JSON alone.
    auto probe = [](json fields) {
        fields["type"] = "Probe";
        return json{{"name", "Root"},
                    {"components", {fields}},
                    {"children", {{{"name", "Sign"}}, {{"name", "Twin"}}, {{"name", "Twin"}}}}};
    };
    // Puts the component one level down, so the message has to build the object path "Root/Pile"
    // and not just give a name.
    auto sample = [](json fields) {
        fields["type"] = "Sample";
        return json{{"name", "Root"}, {"children", {{{"name", "Pile"}, {"components", {fields}}}}}};
    };
    // Field names in the messages are full paths with list positions, as in
    // m_recipes[0].Costs[0].Amount. The range case uses 3000000000, above the 32-bit limit of
    // 2147483647. An object whose name is not known yet appears as "?", while a template copy
    // without a name of its own goes by the template's, as in "Root/Marker". The last case passes
    // all field checks and fails in Table's Validate: 2 times for 3 levels.
    const BadContent cases[] = {
        {"unknown component",
         {{"name", "Root"}, {"components", {{{"type", "Lamp"}}}}},
         "object \"Root\": unknown component type \"Lamp\""},
        {"unknown field", probe({{"m_targte", "Sign"}}), "object \"Root\": unknown field \"Probe.m_targte\""},
        {"unknown field in a nested struct",
         sample({{"m_recipe", {{"Title", "x"}, {"Cots", json::array()}}}}),
         "object \"Root/Pile\": unknown field \"Sample.m_recipe.Cots\""},
        {"string for a whole number", sample({{"m_count", "four"}}),
         "object \"Root/Pile\": field \"Sample.m_count\": expected a whole number, got \"four\""},
        {"fraction for a whole number", sample({{"m_count", 2.5}}),
         "object \"Root/Pile\": field \"Sample.m_count\": expected a whole number, got 2.5"},
        {"out of range", sample({{"m_count", 3000000000LL}}),
         "object \"Root/Pile\": field \"Sample.m_count\": expected a 32-bit whole number, got 3000000000"},
        {"short vector", sample({{"m_v3", {1, 2}}}),
         "object \"Root/Pile\": field \"Sample.m_v3\": expected a list of 3 numbers, got a list"},
        {"wrong element in a list of structs", sample({{"m_recipes", {{{"Costs", {{{"Amount", true}}}}}}}}),
         "object \"Root/Pile\": field \"Sample.m_recipes[0].Costs[0].Amount\": expected a whole number, got "
         "true"},
        {"number for a reference", probe({{"m_target", 3}}),
         "object \"Root\": field \"Probe.m_target\": expected a path or null, got 3"},
        {"dangling reference", probe({{"m_target", "Sing"}}),
         "object \"Root\": field \"Probe.m_target\": no object at path \"Sing\""},
        {"ambiguous reference", probe({{"m_target", "Twin"}}),
         "object \"Root\": field \"Probe.m_target\": path \"Twin\" names 2 objects"},
        {"reference lacking the component", probe({{"m_marker", "Sign"}}),
         "object \"Root\": field \"Probe.m_marker\": object \"Sign\" has no Marker"},
        {"missing sprite", sample({{"m_icon", "sprites/none.png"}}),
         "object \"Root/Pile\": field \"Sample.m_icon\": sprite file \"content/sprites/none.png\" does not "
         "exist"},
        {"bad colour", sample({{"m_icon", "#12345"}}),
         "object \"Root/Pile\": field \"Sample.m_icon\": colour \"#12345\" is not #RRGGBB or #RRGGBBAA"},
        {"asset outside content", sample({{"m_mesh", "../secret.obj"}}),
         "object \"Root/Pile\": field \"Sample.m_mesh\": mesh path \"../secret.obj\" must be relative to "
         "content/"},
        {"missing template", sample({{"m_spawn", "templates/Nope.json"}}),
         "object \"Root/Pile\": field \"Sample.m_spawn\": template file \"content/templates/Nope.json\" does "
         "not exist"},
        {"template without the root component", sample({{"m_markers", {"templates/Selfish.json"}}}),
         "object \"Root/Pile\": field \"Sample.m_markers[0]\": template \"content/templates/Selfish.json\" "
         "has no "
         "Marker on its root"},
        {"enabled on a plain component",
         {{"name", "Root"}, {"components", {{{"type", "Marker"}, {"enabled", true}}}}},
         "object \"Root\": Marker is not a behaviour and has no \"enabled\""},
        {"misspelt object key",
         {{"name", "Root"}, {"postion", {0, 0, 0}}},
         "object \"Root\": unknown key \"postion\""},
        {"bad rotation",
         {{"name", "Root"}, {"rotation", {1, 2}}},
         "object \"Root\": field \"rotation\": expected Euler degrees [x, y, z] or a quaternion [x, y, z, "
         "w], got a "
         "list"},
        {"nameless child",
         {{"name", "Root"}, {"children", {{{"tag", "x"}}}}},
         "object \"Root/?\": an object needs a \"name\" string"},
        {"set on a plain object",
         {{"name", "Root"}, {"set", json::array()}},
         "object \"Root\": \"set\" is only for template copies"},
        {"set on a missing component",
         {{"name", "Root"},
          {"children", {{{"template", "templates/Marker.json"}, {"set", {{{"type", "Probe"}}}}}}}},
         "object \"Root/Marker\": \"set\" entry: no Probe to set"},
        {"set of an unknown field",
         {{"name", "Root"},
          {"children",
           {{{"template", "templates/Marker.json"}, {"set", {{{"type", "Marker"}, {"m_idd", 1}}}}}}}},
         "object \"Root/Marker\": unknown field \"Marker.m_idd\""},
        {"missing template copy",
         {{"name", "Root"}, {"children", {{{"template", "templates/Hut.json"}}}}},
         "object \"Root/?\": template file \"content/templates/Hut.json\" does not exist"},
        {"zero quaternion",
         {{"name", "Root"}, {"rotation", {0, 0, 0, 0}}},
         "object \"Root\": field \"rotation\": expected a quaternion of non-zero length, got a list"},
        {"own check",
         {{"name", "Root"},
          {"components", {{{"type", "Table"}, {"m_levels", 3}, {"UpgradeCompleteTimes", {1, 2}}}}}},
         "object \"Root\": field \"UpgradeCompleteTimes\" lists 2 times, the levels need 3"},
    };
    GameObject* holder = scene.CreateObject("Holder");
    for (const BadContent& c : cases) {
        // Both ways of building must clean up: as a root, and under a parent that would otherwise
        // keep a half-built child. The cast gives both list items the same type, which the loop
        // needs to deduce its list.
        for (Transform* parent : {static_cast<Transform*>(nullptr), &holder->GetTransform()}) {
            SCOPED_TRACE(std::string(c.what) + (parent ? " (under a parent)" : ""));
            // Taken anew for each build, with holder already counted, so leftovers of one case are
            // not blamed on the next.
            const size_t before = scene.ObjectCount();
            try {
                Instantiate(Inline(c.root), parent);
                // Records the failure and goes on; FAIL would return and skip the remaining cases.
                ADD_FAILURE() << "no error";
            } catch (const ContentError& e) {
                // The whole text is compared, so changing the wording of a loader message means
                // changing this table.
                EXPECT_EQ(std::string(e.what()), file + c.message);
            }
            // No frame is stepped in between, so the clean-up must be complete by the time the
            // exception arrives here.
            EXPECT_EQ(scene.ObjectCount(), before) << "a failed copy leaves no objects";
            EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
        }
    }
}

// A template named by a field is checked when the field loads, and the message names that template.
TEST_F(ContentTest, TemplateFieldsAreCheckedWhenTheyLoad) {
    // Built outside the try block: making the template is not expected to throw, the check comes
    // with Instantiate. The root itself is in order; the fault lies in the file that m_spawn
    // names.
    const Template tmpl = Inline(
        {{"name", "Root"}, {"components", {{{"type", "Sample"}, {"m_spawn", "templates/BadMarker.json"}}}}});
    try {
        Instantiate(tmpl);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        // The message starts with the named template's own file and object, not with Inline.json
        // and m_spawn. A template file that does not exist is reported against the field instead,
        // as the table above shows.
        EXPECT_STREQ(
            e.what(),
            "content/templates/BadMarker.json: object \"BadMarker\": unknown field \"Marker.m_idd\"");
    }
    try {
        // Without this check, building a template that holds itself would never end.
        Instantiate(TemplateRef("templates/Selfish.json"));
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "content/templates/Selfish.json: the template contains itself");
    }
    // A reference that names no template is an error, not a silent null result.
    EXPECT_THROW(Instantiate(TemplateRef()), ContentError);
}

// What a preload names is read and checked when the object holding it loads, not later.
TEST_F(ContentTest, APreloadReadsAndChecksItsTemplatesWhenItLoads) {
    // RegisterTestComponents leaves this engine component out, so the test adds it before any
    // content uses the name.
    ComponentRegistry::Instance().Register<TemplatePreload>();
    const Template good =
        Inline({{"name", "Splash"},
                {"components", {{{"type", "TemplatePreload"}, {"templates", {"templates/Marker.json"}}}}}});
    GameObject* splash = Instantiate(good);
    ASSERT_EQ(splash->GetComponent<TemplatePreload>()->GetTemplates().size(), 1u);
    // The faulty template comes second, after a good one, so checking just the first entry of the
    // list would not be enough.
    const Template bad = Inline({{"name", "Splash"},
                                 {"components",
                                  {{{"type", "TemplatePreload"},
                                    {"templates", {"templates/Marker.json", "templates/BadMarker.json"}}}}}});
    try {
        Instantiate(bad);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(
            e.what(),
            "content/templates/BadMarker.json: object \"BadMarker\": unknown field \"Marker.m_idd\"");
    }
}

// The window loads a preload's pictures ahead: every string naming a PNG, however deep, once each;
// colours and other paths are no pictures.
TEST_F(ContentTest, APreloadListsThePicturesItsTemplatesName) {
    // Plain JSON that is searched but never built. It holds one picture twice, one under a
    // different key ("texture"), a colour in a "sprite" field, and a path with "png" in its name
    // but another extension.
    const json tree = {
        {"name", "Hud"},
        {"components", {{{"type", "Image"}, {"sprite", "ui/sprites/wood.png"}}}},
        {"children",
         {{{"name", "Plain"}, {"components", {{{"type", "Image"}, {"sprite", "#2C3E50"}}}}},
          {{"name", "Line"}, {"components", {{{"type", "LineRenderer"}, {"texture", "sprites/line.png"}}}}},
          {{"name", "Again"},
           {"components",
            {{{"type", "Image"}, {"sprite", "ui/sprites/wood.png"}},
             {{"type", "Probe"}, {"m_target", "Line"}, {"level", "levels/png.json"}}}}}}}};
    std::vector<std::string> pictures = PicturesNamedIn(tree);
    // Sorted first, so the test does not depend on the order in which the pictures are found.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"sprites/line.png", "ui/sprites/wood.png"}));
    EXPECT_TRUE(PicturesNamedIn(json::object()).empty());
}

// A copy of a live object takes its fields as they are now; references inside it move to the copy.
TEST_F(ContentTest, CloningRemapsInternalReferences) {
    GameObject* outside = scene.CreateObject("Outside");
    outside->AddComponent<Marker>()->m_id = 99;
    GameObject* original = Instantiate(
        Inline({{"name", "Fire"},
                {"position", {1, 0, 0}},
                {"components", {{{"type", "Probe"}, {"m_target", "Sign"}}}},
                {"children", {{{"name", "Sign"}, {"components", {{{"type", "Marker"}, {"m_id", 4}}}}}}}}));
    Probe* probe = original->GetComponent<Probe>();
    // Set in code, since this object lies outside the template and its content could not name it.
    // It is the reference that cloning must leave as it is.
    probe->m_marker = HandleOf(outside->GetComponent<Marker>());
    // Changed from 4 to 5 after loading, to tell a copy of the live object from a second build of
    // the template.
    original->GetTransform().GetChild(0)->GetGameObject().GetComponent<Marker>()->m_id = 5;
    GameObject* holder = scene.CreateObject("Holder");
    holder->GetTransform().SetPosition(Vec3(0, 0, 10));
    // With false the local position (1, 0, 0) is kept, so the world position becomes (1, 0, 10).
    // The two now differ, which the position checks below rely on.
    original->GetTransform().SetParent(&holder->GetTransform(), false);

    // Cloning through a component copies its whole object with the children and returns the
    // matching component of the copy.
    Probe* copyProbe = Instantiate(*probe);
    GameObject& copy = copyProbe->GetGameObject();
    GameObject& copySign = copy.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_NE(&copy, original);
    EXPECT_EQ(copyProbe->m_target.Get(), &copySign) << "internal reference points into the copy";
    EXPECT_EQ(copyProbe->awakeTarget, &copySign);
    EXPECT_EQ(copyProbe->m_marker.Get(), outside->GetComponent<Marker>()) << "outside reference kept";
    EXPECT_EQ(copySign.GetComponent<Marker>()->m_id, 5) << "live values, not the template's";
    EXPECT_EQ(copy.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(copy.GetTransform().GetPosition(), Vec3(1, 0, 10)) << "a root copy keeps the world position";

    GameObject* under = Instantiate(*original, &outside->GetTransform());
    // Unlike the root copy above, which took the world position (1, 0, 10) as its own, this one
    // keeps (1, 0, 0) relative to its new parent.
    EXPECT_EQ(under->GetTransform().GetLocalPosition(), Vec3(1, 0, 0))
        << "under a parent it keeps local values";
    // The handle has to read as empty straight after Destroy, with no frame stepped. The
    // original's handle points at its own Sign and must not notice.
    scene.Destroy(&copySign);
    EXPECT_TRUE(copyProbe->m_target.IsNone());
    EXPECT_FALSE(original->GetComponent<Probe>()->m_target.IsNone()) << "the copy is independent";
}

// Engine::LoadScene builds the content scene at the end of the frame, references across roots and
// into template copies bound before waking.
TEST_F(ContentTest, SceneLoadsByNameAtTheEndOfTheFrame) {
    // Needed before LoadScene, so that the engine can find scenes by their content file names.
    UseContentScenes(engine);
    // A handle, because the object is destroyed by the load and a plain pointer could not be asked
    // whether it still exists.
    const Handle<GameObject> old = HandleOf(scene.CreateObject("Old"));
    engine.LoadScene("Village");
    // LoadScene merely notes the request; the old scene stays in place until Step finishes the
    // frame.
    EXPECT_EQ(scene.Find("Campfire"), nullptr);
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(old.IsNone()) << "the scene's objects make way";
    GameObject* fire = scene.Find("Campfire");
    GameObject* hut = scene.Find("Hut");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ(engine.ActiveSceneName(), "Village");
    EXPECT_EQ(hut->GetTag(), "Mark");
    EXPECT_EQ(hut->GetTransform().GetLocalScale(), Vec3(2.0f));
    EXPECT_NE(scene.Find("Hut/Door"), nullptr);
    const Probe* probe = fire->GetComponent<Probe>();
    // The target lies under another root and inside a template copy, so binding has to wait until
    // all roots of the scene are built.
    EXPECT_EQ(probe->awakeTarget, scene.Find("Hut/Tip"));
    EXPECT_EQ(probe->awakeMarker, hut->GetComponent<Marker>());
    EXPECT_EQ(hut->GetComponent<Marker>()->m_id, 11) << "a copy's fields set by the scene";
    const Sample* lister = scene.Find("Lister")->GetComponent<Sample>();
    EXPECT_EQ(lister->m_title, "lister") << "fields the scene does not set keep the template's values";
    ASSERT_EQ(lister->m_targets.size(), 5u);
    // Entry 3 was set by the scene and leads to another root, so its path is looked up from the
    // scene and not from within the template copy.
    EXPECT_EQ(lister->m_targets[3].Get(), hut) << "references the scene sets resolve in the scene";
    EXPECT_EQ(scene.Find("Lister/Kid")->GetComponent<Marker>()->m_id, 12);

    // Stands outside the try block: asking for a missing scene does not throw, the error comes out
    // of the Step that tries to load it.
    engine.LoadScene("Missing");
    try {
        engine.Step(1.0f / 60.0f);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "content/scenes/Missing.json: cannot be read");
    }
}

// LoadSceneFile is called directly here and throws at once, with no frame in between. Both files
// can be read from disk but cannot be built.
TEST_F(ContentTest, SceneFileErrorsNameTheFile) {
    try {
        LoadSceneFile(scene, "RootDot");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "content/scenes/RootDot.json: object \"A/B\": field \"Probe.m_target\": a scene has no "
                     "root object; name one by its path");
    }
    // The fixture's scene starts empty, so zero means the objects made before the error were
    // removed again.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    try {
        LoadSceneFile(scene, "Broken");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        // rfind with position 0 matches at the very start or not at all, so this tests a prefix.
        // The text after the line number comes from the JSON library and is left open.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "content/scenes/Broken.json: not valid JSON: parse error at line 2", 0),
                  0u)
            << e.what();
    }
}

// Needs no engine or content root, hence no fixture. Six digits give an alpha of 1; with eight,
// the last pair is the alpha, so 80 is 128 and 128 / 255 is about 0.502. Digits may be lower case.
// A missing # or a digit beyond F gives an empty result, not an exception.
TEST(HexColour, ParsesBothLengths) {
    EXPECT_EQ(ParseHexColour("#FF0000"), Vec4(1, 0, 0, 1));
    EXPECT_EQ(ParseHexColour("#00ff0080")->w, 128.0f / 255.0f);
    EXPECT_FALSE(ParseHexColour("FF0000"));
    EXPECT_FALSE(ParseHexColour("#GG0000"));
}

}  // namespace
