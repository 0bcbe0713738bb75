/*
 * Checks the typed JSON text that save records are written to and read from, mostly by comparing
 * whole texts or lists of member names. Most tests take a record through engine::ToTypedJson,
 * engine::FromTypedJson or both, with RoundTrip and MembersOf wrapping those steps. RECORD_ORDERS
 * states the expected member order by hand, while RecordTypes drives a typed test in which Filler
 * fills fields through VisitFields; a new record class needs an entry in both. The reading tests
 * tell three results apart: false for text without a record, a thrown TypedJsonError for unusable
 * text, and success, with floats out of range listed separately.
 */
#include "engine/content/TypedJson.h"
#include "game/core/BuildingModels.h"
#include "game/core/FurnitureModels.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

// Type tag written on the villager list, with the element class between the inner brackets. It is
// compared character by character, spaces and backtick included.
const std::string HUMAN_LIST_TAG = "System.Collections.Generic.List`1[[HumanModel, GameAssembly]], mscorlib";

// The player's tutorial flags, in their save order, after its other members.
const char* const TUTORIAL_FLAGS[] = {"CollectWood",
                                      "BuildCampFire",
                                      "BuildLumberjack",
                                      "Collect100Wood",
                                      "BuildHut",
                                      "ClickWorkerPanelButton",
                                      "ClickWorkerItemDecreaseAndIncreaseButton",
                                      "BuildDiningHall",
                                      "DiningHallTutorial",
                                      "ShowSnowArea",
                                      "WaterTankTutorial",
                                      "HospitalTutorial",
                                      "DiningHallCollectWoods",
                                      "ShowDiningHallForFurniture",
                                      "PressUpgradeFurniture",
                                      "DiningHallFurnitureTutorial",
                                      "OpenResourcesPanel",
                                      "CloseResourcesPanel",
                                      "ChoppingCoal"};

// Spells the expected text out instead of asking the writer for it, so a change in the writer
// cannot change both sides of the comparison. Floats carry a decimal part even when whole,
// integers do not: Currency is 0.0 but HumanCount is 0. Each flag brings its own leading comma, as
// in ,"CollectWood":false, which joins it to whatever stands before.
std::string FreshPlayerText() {
    std::string flags;
    for (const char* flag : TUTORIAL_FLAGS) flags += std::string(",\"") + flag + "\":false";
    return "{\"$type\":\"TRUV.Player, "
           "GameAssembly\",\"Level\":1,\"Currency\":0.0,\"Diamond\":0.0,\"WoodCount\":0.0,"
           "\"IronCount\":0.0,\"WaterCount\":0.0,\"MineCount\":0.0,\"HumanCount\":0,\"TotalWorkerCount\":0,"
           "\"TotalHastaCount\":0,\"IsHospitalOpen\":false,\"IsDiningHallOpen\":false,\"ActiveHumanModels\":{"
           "\"$type\":\"" +
           HUMAN_LIST_TAG + "\",\"$values\":[]}" + flags + ",\"GetDataKey\":\"player_data\"}";
}

// The top-level member names of a save text, in order.
std::vector<std::string> MemberOrder(const std::string& text) {
    engine::TypedJsonValue root;
    engine::ParseTypedJson(text, root);
    // std::map sorts, so walk the text itself at depth 1.
    std::vector<std::string> names;
    // Depth 1 is the inside of the outermost braces. In {"Level":1,"A":{"B":2}} the second brace
    // raises the depth to 2, so Level and A are collected and B is not.
    int depth = 0;
    bool inString = false;
    std::string current;
    bool key = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape is two characters long, and both are stepped over so that an escaped quote
            // does not end the string. A name holding an escape would be listed without it.
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '"') {
                inString = false;
                // The colon must follow the closing quote directly, which fits the writer's text,
                // as it puts no space between the two.
                if (depth == 1 && key && i + 1 < text.size() && text[i + 1] == ':') names.push_back(current);
            } else {
                current.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
            // A string after '{' or ',' can be a name, one after ':' is a value. Strings inside a
            // list also follow a comma, but the depth test drops them. Looking one character back
            // relies on the text opening with a brace and not with a quote.
            key = text[i - 1] == '{' || text[i - 1] == ',';
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return names;
}

// The check inside does not end the test when reading fails: the caller still gets a record, with
// whatever the read left in it, and its own comparisons then run as well.
template <class T>
T RoundTrip(T& record) {
    T back;
    EXPECT_TRUE(engine::FromTypedJson(engine::ToTypedJson(record), back));
    return back;
}

}  // namespace

TEST(SaveFormatTest, FreshPlayerIsWrittenByteForByte) {
    Player player;
    EXPECT_EQ(engine::ToTypedJson(player), FreshPlayerText());
}

TEST(SaveFormatTest, PlayerWithVillagersRoundTrips) {
    Player player;
    player.Level = 3;
    player.Diamond = 7.5f;
    player.WoodCount = 100000.0f;
    player.ChoppingCoal = true;
    for (int id : {4, 9}) {
        auto human = std::make_shared<HumanModel>();
        human->ID = id;
        // Only villager 9 is sick, so the checks on the second element below would notice a lost
        // or swapped entry.
        human->IsSick = id == 9;
        player.ActiveHumanModels.push_back(human);
    }
    const std::string text = engine::ToTypedJson(player);
    // Looks for one whole villager object, which fixes its member order and shows that its data
    // key ends in its ID: "human_data4" for ID 4.
    EXPECT_NE(text.find("{\"$type\":\"HumanModel, GameAssembly\",\"ID\":4,\"IsSick\":false,\"IsEat\":false,"
                        "\"IsSleep\":false,\"IsBuyWater\":false,\"GetDataKey\":\"human_data4\"}"),
              std::string::npos)
        << text;
    Player back;
    ASSERT_TRUE(engine::FromTypedJson(text, back));
    EXPECT_EQ(engine::ToTypedJson(back), text);
    // Must hold before the element checks, which index the list at 1.
    ASSERT_EQ(back.ActiveHumanModels.size(), 2u);
    EXPECT_EQ(back.ActiveHumanModels[1]->ID, 9);
    EXPECT_TRUE(back.ActiveHumanModels[1]->IsSick);
}

// The text gives WoodCount as the integer 12, which a float field accepts. Level is absent and
// stays 1, and the unknown list Extra is passed over. The GetDataKey in the text has no effect
// either, because the record goes on reporting its own key.
TEST(SaveFormatTest, ReadingKeepsInitialValuesOfMissingMembersAndSkipsUnknownOnes) {
    Player player;
    ASSERT_TRUE(engine::FromTypedJson(R"({"$type":"TRUV.Player, GameAssembly","WoodCount":12,"Extra":[1,2],
        "GetDataKey":"something else"})",
                                      player));
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.WoodCount, 12.0f);
    EXPECT_TRUE(player.ActiveHumanModels.empty());
    EXPECT_EQ(player.GetDataKey(), "player_data");
}

// Blank text and null count as "nothing saved": the read returns false instead of throwing, and
// the caller's record keeps what it held. Level is set to 5, away from its initial 1, so that a
// reset to the defaults would show up too.
TEST(SaveFormatTest, BlankOrNullTextHoldsNoRecord) {
    for (const char* text : {"", "   \n\t ", "null", " null "}) {
        Player player;
        player.Level = 5;
        EXPECT_FALSE(engine::FromTypedJson(text, player)) << '"' << text << '"';
        EXPECT_EQ(player.Level, 5);
    }
}

// Unlike blank text, these must throw, so a caller can tell a damaged save from a missing one. The
// last two cases put the wrong class deeper down: first on the list itself, then on an item of a
// villager list.
TEST(SaveFormatTest, UntrustworthyTextThrows) {
    const char* cases[] = {
        "{\"Level\":",                                             // cut short
        "[1,2]",                                                   // not an object
        R"({"$type":"CampFireModel, GameAssembly","Level":2})",    // another class
        R"({"$type":"TRUV.Player, GameAssembly","Level":"two"})",  // wrong kind of value
        R"({"$type":"TRUV.Player, GameAssembly","ActiveHumanModels":{"$type":"x","$values":[]}})",
        R"({"$type":"TRUV.Player, GameAssembly","ActiveHumanModels":{"$values":[{"$type":"WorkerModel, GameAssembly"}]}})",
    };
    for (const char* text : cases) {
        Player player;
        EXPECT_THROW(engine::FromTypedJson(text, player), engine::TypedJsonError) << text;
    }
}

// The largest float is about 3.4e38, so 1e39 and -2e39 do not fit, while 1e-50 lies below the
// smallest one and reads as 0 without being reported. The Note member has 1e39 inside a string,
// between an escaped quote and an escaped backslash, so a search for large numbers that lost track
// of string ends would trip over it.
TEST(SaveFormatTest, ANumberBeyondFloatRangeDamagesItsFieldAlone) {
    // Texts that spell such a number are left alone, and a number too small for a float is 0.
    Player player;
    std::vector<std::string> damaged;
    ASSERT_TRUE(engine::FromTypedJson(R"({"$type":"TRUV.Player, GameAssembly","Note":"a \" 1e39 \\",
        "WoodCount":1e39,"IronCount":1e-50,"Level":4,"Diamond":-2e39})",
                                      player, &damaged));
    // WoodCount comes first in the text, but Diamond comes first in the record, so this order
    // proves that the list follows the record.
    EXPECT_EQ(damaged, (std::vector<std::string>{"Diamond", "WoodCount"})) << "in the order of the record";
    EXPECT_EQ(player.WoodCount, 0.0f);
    EXPECT_EQ(player.IronCount, 0.0f);
    EXPECT_EQ(player.Level, 4);
    // Text that is not JSON is still refused whole.
    EXPECT_THROW(engine::FromTypedJson(R"({"WoodCount":1e39,"Level":)", player), engine::TypedJsonError);
}

// Size alone does not decide when the exponent form is used: 1e7f becomes "1E+07", yet the larger
// 16777216 stays plain. On the small side 0.0001 is plain and 0.00001 becomes "1E-05". The literal
// 1.5e-45f rounds to the smallest float above zero, for which the single digit in "1E-45" is
// enough to read it back.
TEST(SaveFormatTest, FloatsUseTheShortestRoundTripText) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {100000.0f, "100000.0"},
        {2.5f, "2.5"},
        {1e7f, "1E+07"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567.0"},
        {16777216.0f, "16777216.0"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-12.75f, "-12.75"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.5e-45f, "1E-45"},
        {123456.7f, "123456.7"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(engine::FormatFloat(value), text) << value;
}

// MaxEnergy merely serves as a float field to carry the value through a save. The list includes
// values that need care: 1/3 has no exact form, 16777217 is already rounded to 16777216 in the
// literal, and 1e-38 is below the normal float range.
TEST(SaveFormatTest, FloatsReadBackToTheSameSinglePrecisionValue) {
    const float values[] = {0.1f,        1e7f,   3.4028235e38f, -0.0f,     0.0f,    1.0f / 3.0f,
                            16777217.0f, 1e-38f, 1.5e-45f,      -123.456f, 7.0e-6f, 4.2e9f};
    for (float value : values) {
        WorkerModel record;
        record.MaxEnergy = value;
        const WorkerModel back = RoundTrip(record);
        // Compares bit patterns, since == holds for -0.0 and 0.0 and would let a lost sign pass.
        uint32_t a, b;
        std::memcpy(&a, &value, 4);
        std::memcpy(&b, &back.MaxEnergy, 4);
        EXPECT_EQ(a, b) << engine::FormatFloat(value);
    }
}

// The name mixes a quote, a backslash, a newline, a tab, a control character and a non-ASCII
// letter. OfflineString is never set, goes out as null and comes back empty.
TEST(SaveFormatTest, TextFieldsRoundTripWithEscapesAndNoneAsNull) {
    RefugeModel hut;
    hut.FurnitureName = "Hut \"A\"\\\n\t\x01 kulübe";
    const std::string text = engine::ToTypedJson(hut);
    EXPECT_NE(text.find("\"OfflineString\":null"), std::string::npos);
    const RefugeModel back = RoundTrip(hut);
    EXPECT_EQ(back.FurnitureName, hut.FurnitureName);
    EXPECT_TRUE(back.OfflineString.empty());
}

namespace {

// The save order of every record, written out by hand: a member moved in a record's declaration
// changes its files, which older saves and other readers rely on.
using Members = std::vector<std::string>;

// Has one instance per record class, all with the same signature, so that their addresses fit the
// write column of RECORD_ORDERS.
template <class T>
Members MembersOf() {
    T record;
    return MemberOrder(engine::ToTypedJson(record));
}

// One row of the table: a name for failure messages, the function that writes a default record and
// lists its names, and the expected names. "$type" and "GetDataKey" are not in members, because
// the test adds them around every row.
struct RecordOrder {
    const char* record;
    Members (*write)();
    Members members;
};

// The parts in turn, one list.
Members Then(std::initializer_list<Members> parts) {
    Members all;
    for (const Members& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The runs several records share, each written out once.
const Members STAFFED_BUILDING = {
    "ID", "Level", "MaxLevel", "IsSold", "IsUpgradeStateActive", "MeshComponentIndex", "CurrentWorkerCount"};
const Members OFFLINE = {"OfflineTime", "OfflineString", "OfflineBool"};
// Shared by the coal mine, iron factory and wood factory rows. WaterTankModel has the same five
// names before its offline fields, but in another order, so its row spells them out. This constant
// has to stay below OFFLINE: objects in one source file are initialized in the order of their
// definitions, and it copies OFFLINE.
const Members PRODUCER_TAIL =
    Then({{"RequiredResources", "UpgradeCompleteTimes", "TotalUpgradeIndexForAllFurniture",
           "EarnWoodMultiplierForPlayer", "WorkerCountPerLevel"},
          OFFLINE});

// Names are compared exactly, so "IsChaged" stands here just as the record writes it. Changing a
// row makes sense only along with a deliberate change of the save format.
const RecordOrder RECORD_ORDERS[] = {
    {"CampFireModel", &MembersOf<CampFireModel>,
     Then({{"ID", "Level", "MaxLevel", "FireTimePerWoodIndex", "DistanceIndex", "IsUpgradeStateActive",
            "IsChanged", "IsGameSettingsDefault", "FireTimePerWood", "RequiredResources",
            "UpgradeCompleteTimes", "PlayerSpeedPerUpgrade", "ResourceSpeedPerUpgrade"},
           OFFLINE})},
    {"CoalMineModel", &MembersOf<CoalMineModel>,
     Then({STAFFED_BUILDING,
           {"IsChanged", "IsGameSettingsDefault", "CurrentCoalCount", "ChoppingMineSpeed",
            "EarnMineMultiplier"},
           PRODUCER_TAIL})},
    {"DiningHallModel", &MembersOf<DiningHallModel>,
     Then({STAFFED_BUILDING,
           {"IsChanged", "IsGameSettingsDefault", "UpgradeCompleteTimes", "CookTime", "TakeCookTime",
            "EatTime", "EarnDiamondFromHumansPerLevel", "RequiredResources", "WorkerCountPerLevel",
            "TotalUpgradeIndexForAllFurniture"},
           OFFLINE})},
    {"HospitalModel", &MembersOf<HospitalModel>,
     Then({{"ID", "Level", "MaxLevel", "HealSpeedIndex", "CapacityIndex", "PeopleStayTime",
            "IsUpgradeStateActive", "IsSold", "MeshComponentIndex", "CurrentWorkerCount", "IsChanged",
            "IsGameSettingsDefault", "HealSpeed", "RequiredResources", "EarnDiamondFromHumansPerLevel",
            "UpgradeCompleteTimes", "WorkerCountPerLevel", "TotalUpgradeIndexForAllFurniture"},
           OFFLINE})},
    {"IronFactoryModel", &MembersOf<IronFactoryModel>,
     Then({STAFFED_BUILDING,
           {"IsChanged", "IsGameSettingsDefault", "CurrentIronCount", "IronDiggSpeed", "EarnIronCount"},
           PRODUCER_TAIL})},
    {"WaterTankModel", &MembersOf<WaterTankModel>,
     Then({STAFFED_BUILDING,
           {"IsChanged", "IsGameSettingsDefault", "CurrentWaterCount", "MeltSnowSpeed",
            "EarnWaterCountPerLevel", "EarnDiamondFromHumansPerLevel", "RequiredResources",
            "UpgradeCompleteTimes", "WorkerCountPerLevel", "TotalUpgradeIndexForAllFurniture",
            "EarnWoodMultiplierForPlayer"},
           OFFLINE})},
    {"WoodFactoryModel", &MembersOf<WoodFactoryModel>,
     Then({STAFFED_BUILDING,
           {"CurrentWoodCount", "IsChanged", "IsGameSettingsDefault", "ChoppingWoodSpeed",
            "EarnWoodMultiplier"},
           PRODUCER_TAIL})},
    {"RefugeModel", &MembersOf<RefugeModel>,
     Then({{"FurnitureName", "ID", "Level", "MaxLevel", "IsSold", "IsUpgradeStateActive",
            "MeshComponentIndex", "IsChanged", "IsGameSettingsDefault", "HumanCapacity",
            "UpgradeCompleteTimes", "RequiredResources", "TotalUpgradeIndexForAllFurniture"},
           OFFLINE})},
    {"FurnitureComponentModel",
     &MembersOf<FurnitureComponentModel>,
     {"ID", "Level", "IsOpen", "IsChaged", "IsGameSettingsDefault"}},
    {"FurnitureModel",
     &MembersOf<FurnitureModel>,
     {"FurnitureNameForRefuge", "ID", "UpcomingLevel", "UpgradeIndex", "IsChanged", "IsGameSettingsDefault",
      "PerLevelRequiredResources"}},
    {"HumanModel", &MembersOf<HumanModel>, {"ID", "IsSick", "IsEat", "IsSleep", "IsBuyWater"}},
    {"WorkerModel", &MembersOf<WorkerModel>, {"Id", "MaxEnergy", "DecreaseEnergyPerSecond", "CachedEnergy"}},
    {"Player", &MembersOf<Player>,
     Then({{"Level", "Currency", "Diamond", "WoodCount", "IronCount", "WaterCount", "MineCount", "HumanCount",
            "TotalWorkerCount", "TotalHastaCount", "IsHospitalOpen", "IsDiningHallOpen", "ActiveHumanModels"},
           {std::begin(TUTORIAL_FLAGS), std::end(TUTORIAL_FLAGS)}})},
};

// For HumanModel the full list becomes $type, ID, IsSick, IsEat, IsSleep, IsBuyWater, GetDataKey.
TEST(SaveFormatTest, EveryRecordKeepsItsMemberOrder) {
    for (const RecordOrder& row : RECORD_ORDERS) {
        std::vector<std::string> expected = {"$type"};
        expected.insert(expected.end(), row.members.begin(), row.members.end());
        expected.push_back("GetDataKey");
        EXPECT_EQ(row.write(), expected) << row.record;
    }
}

}  // namespace

TEST(SaveFormatTest, PerInstanceRecordsEndWithTheirKeyAndId) {
    CoalMineModel coal;
    coal.ID = 0;
    // The closing brace in the searched text pins the key to the end of the record, and the 0
    // before it is the ID.
    EXPECT_NE(engine::ToTypedJson(coal).find("\"GetDataKey\":\"coal_mine_data0\"}"), std::string::npos);
}

// Each record class, filled with distinct values, writes, reads back and writes the same text.
template <class T>
class RecordRoundTripTest : public ::testing::Test {};

using RecordTypes =
    ::testing::Types<CampFireModel, CoalMineModel, DiningHallModel, HospitalModel, IronFactoryModel,
                     WaterTankModel, WoodFactoryModel, RefugeModel, FurnitureComponentModel, FurnitureModel,
                     HumanModel, WorkerModel, Player>;
// Creates the typed test once for every class in RecordTypes, and has to come before the
// TYPED_TEST that uses the suite.
TYPED_TEST_SUITE(RecordRoundTripTest, RecordTypes);

namespace {
// Fills every field with values that differ from the initial ones, in visiting order.
class Filler final : public engine::FieldVisitor {
public:
    // Answers as a reader does, because this visitor puts values into the fields instead of taking
    // them out.
    bool IsReading() const override { return true; }
    // True on every even count, so two flags visited one after the other get different values.
    void Value(std::string_view, bool& v) override { v = (++m_n % 2) == 0; }
    // Stays between 1 and 4 however many fields came before: a count of 3 gives 4, a count of 4
    // gives 1.
    void Value(std::string_view, int32_t& v) override { v = ++m_n % 4 + 1; }
    void Value(std::string_view, int64_t& v) override { v = ++m_n; }
    void Value(std::string_view, float& v) override {
        const int n = ++m_n;
        // Most values are plain fractions such as 0.2 for n = 2. Every third one is moved up to
        // about 1e7, where neighbouring floats are 1 apart: n = 3 gives exactly 1e7, which is
        // written in exponent form.
        v = static_cast<float>(n) * 0.1f + (n % 3 == 0 ? 1e7f : 0.0f);
    }
    void Value(std::string_view, double& v) override { v = ++m_n; }
    void Value(std::string_view, std::string& v) override { v = "text" + std::to_string(++m_n); }
    // Fields of this kind and of the ones below keep their initial value and do not advance the
    // counter.
    void Value(std::string_view, engine::Vec2&) override {}
    void Value(std::string_view, engine::Vec3&) override {}
    void Value(std::string_view, engine::Vec4&) override {}
    void Value(std::string_view, engine::Quat&) override {}
    void Reference(std::string_view, engine::ReferenceSlot) override {}
    void Asset(std::string_view, engine::AssetSlot) override {}
    bool BeginObject(std::string_view, std::string_view) override { return true; }
    void EndObject() override {}
    bool BeginList(std::string_view, std::string_view, size_t& count) override {
        // Gives each list two entries, enough to cover both the separator and the order of the
        // elements.
        count = 2;
        return true;
    }
    void EndList() override {}

private:
    // Shared by all overloads and raised before use, so the first field visited gets 1 and a
    // field's value depends on its place in the visit.
    int m_n = 0;
};
}  // namespace

// Comparing texts works for any record class without an equality operator, but it covers only what
// the writer puts out.
TYPED_TEST(RecordRoundTripTest, WritesReadsAndWritesTheSameText) {
    TypeParam record;
    Filler filler;
    record.VisitFields(filler);
    const std::string text = engine::ToTypedJson(record);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind(std::string("{\"$type\":\"") + std::string(TypeParam::TYPE_TAG) + "\"", 0), 0u)
        << text;
    // The key is asked for after filling, so for records with an ID in their key it has to show
    // the filled ID.
    EXPECT_NE(text.find(",\"GetDataKey\":\"" + record.GetDataKey() + "\"}"), std::string::npos) << text;
    TypeParam back;
    ASSERT_TRUE(engine::FromTypedJson(text, back));
    EXPECT_EQ(engine::ToTypedJson(back), text);
}
