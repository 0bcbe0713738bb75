/*
 * Checks that blend shape weights stay within 0 to 100 and that a wrong index is ignored and
 * logged. Log output is made quiet and emptied first, because the test counts the lines.
 */
#include "engine/Engine.h"
#include "engine/anim/BlendShapes.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(BlendShapesTest, WeightsAreClampedAndBadIndicesIgnored) {
    Log::SetQuiet(true);
    Log::Clear();
    Engine engine;
    auto* shapes = engine.GetScene().CreateObject("Fire")->AddComponent<BlendShapes>();
    EXPECT_EQ(shapes->AddBlendShape("Grow"), 0);
    EXPECT_EQ(shapes->AddBlendShape("Flicker", 30.0f), 1);
    EXPECT_EQ(shapes->GetBlendShapeCount(), 2);
    EXPECT_EQ(shapes->GetBlendShapeIndex("Flicker"), 1);
    EXPECT_EQ(shapes->GetBlendShapeIndex("None"), -1);

    shapes->SetBlendShapeWeight(0, 62.5f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 62.5f);
    shapes->SetBlendShapeWeight(0, 140.0f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 100.0f);
    shapes->SetBlendShapeWeight(0, -5.0f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 0.0f);

    EXPECT_TRUE(Log::Lines().empty());
    shapes->SetBlendShapeWeight(2, 50.0f);
    shapes->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(7), 0.0f);
    // Index 2 is one past the two shapes. It, -1 and the read of 7 log one line each, while the
    // clamped weights above logged nothing.
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(1), 30.0f);
    Log::SetQuiet(false);
}

}  // namespace
