// The furniture tab's price keeps one amount per resource: the last row's kind wins, and a step
// without a price line shows the last price again.

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/FurnitureModels.h"
#include "game/ui/FurniturePrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TRUV {
namespace {

// One upgrade step's price as two parallel lists: the kind at an index goes with the count at the
// same index. Two empty lists stand for a step without a price line.
struct Step {
    std::vector<EResourcesType> types;
    std::vector<int> counts;
};

// The model gets a single step and stands at index 0, so the given price is the one for its next
// upgrade.
FurnitureModel RowAt(const Step& step) {
    FurnitureModel model;
    RequiredResources price;
    price.ResourcesType = step.types;
    price.ResourcesCount = step.counts;
    model.PerLevelRequiredResources = {price};
    model.UpgradeIndex = 0;
    return model;
}

class FurniturePriceTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, before this body runs, so the label
    // and the image already exist when the handles are taken.
    FurniturePriceTest() { Wire(price); }

    // Every price wired here writes to the same label and image. The four sprite names differ, so
    // a test can tell which kind was chosen.
    void Wire(FurniturePrice& p) const {
        p.m_upgradeFurniturePriceText = engine::HandleOf(*label);
        p.m_furnitureUpgradeResourceImage = engine::HandleOf(*image);
        p.m_woodSprite = "wood";
        p.m_ironSprite = "iron";
        p.m_waterSprite = "water";
        p.m_coalSprite = "coal";
    }

    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::Label* label = scene.CreateObject("Price")->AddComponent<engine::Label>();
    engine::Image* image = scene.CreateObject("Resource")->AddComponent<engine::Image>();
    FurniturePrice price;
};

TEST_F(FurniturePriceTest, TheLastRowWithAPriceLineDecidesTheAmountAndTheSprite) {
    struct Case {
        const char* name;
        Step second;
        std::string text;
        std::string sprite;
    };
    // The earlier row in each case. Its 30 and iron must come back when the second step brings no
    // usable price, as with kind none, where the count of 5 is ignored.
    const Step iron{{EResourcesType::IRON}, {30}};
    const Case cases[] = {
        {"a wood step after an iron one", {{EResourcesType::WOOD}, {20}}, "20", "wood"},
        {"a coal step after an iron one", {{EResourcesType::COAL}, {7}}, "7", "coal"},
        {"a step without a price line", {{}, {}}, "30", "iron"},
        {"a step of kind none", {{EResourcesType::NONE}, {5}}, "30", "iron"},
    };
    for (const Case& c : cases) {
        // A new object per case carries no remembered price over. The label and image are shared,
        // but the first Show sets them back to 30 and iron.
        FurniturePrice fresh;
        Wire(fresh);
        fresh.Take(RowAt(iron));
        fresh.Show();
        fresh.Take(RowAt(c.second));
        fresh.Show();
        EXPECT_EQ(label->GetText(), c.text) << c.name;
        EXPECT_EQ(image->GetSprite(), c.sprite) << c.name;
    }
}

TEST_F(FurniturePriceTest, NothingIsWrittenBeforeAnyPriceAndMaxReplacesTheAmount) {
    // A marker text: if Show wrote even an empty amount without a price taken, the marker would be
    // gone.
    label->SetText("before");
    price.Show();
    EXPECT_EQ(label->GetText(), "before");
    price.Take(RowAt({{EResourcesType::WATER}, {12}}));
    // The 12 was taken but not shown, so the label goes from the marker straight to MAX.
    price.ShowMax();
    EXPECT_EQ(label->GetText(), "MAX");
}

}  // namespace
}  // namespace TRUV
