/*
 * Checks the listed easing curves at their start, middle and end, and that input outside 0 to 1 is
 * clamped.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Ease, ValuesAtStartMiddleAndEnd) {
    struct Case {
        const char* name;
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {"linear", Ease::LINEAR, 0.5f},
        {"in sine", Ease::IN_SINE, 0.29289322f},
        {"out sine", Ease::OUT_SINE, 0.70710677f},
        {"in-out sine", Ease::IN_OUT_SINE, 0.5f},
        {"in quad", Ease::IN_QUAD, 0.25f},
        {"out quad (the default)", Ease::OUT_QUAD, 0.75f},
        {"in-out quad", Ease::IN_OUT_QUAD, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << "exactly 1, so tweens land on their end values";
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    }
    EXPECT_EQ(DEFAULT_EASE, Ease::OUT_QUAD);
    // The in-out curves pass through 0.5 half-way just as linear does, so the table cannot tell
    // them apart; at a quarter, in-out sine gives (1 - cos 45°) / 2, about 0.146.
    EXPECT_LT(Evaluate(Ease::IN_OUT_SINE, 0.25f), 0.25f) << "in-out sine starts slow";
}

}  // namespace
