/*
 * Checks how tagged text is split into runs of one style each, first through ParseRichText alone
 * and then through a Label, which keeps the written text and derives its runs from it.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Vec4 WHITE{1, 1, 1, 1};
const Vec4 RED{1, 0, 0, 1};
const Vec4 GOLD{1.0f, 204.0f / 255.0f, 0.0f, 1.0f};

// The defaults equal those of a default TextStyle, so a case states only what its tags change. A
// sprite run has empty text and carries a name or an index; -1 means no index.
struct ExpectedRun {
    std::string text;
    Vec4 color = WHITE;
    float size = 36.0f;
    bool bold = false;
    std::string sprite = {};
    int spriteIndex = -1;
};

void ExpectRuns(const std::vector<TextRun>& actual, const std::vector<ExpectedRun>& expected) {
    // Leaves this helper before the loop could index past a shorter list; the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(actual[i].text, expected[i].text);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(actual[i].style.color[k], expected[i].color[k], 1e-6f);
        EXPECT_FLOAT_EQ(actual[i].style.size, expected[i].size);
        EXPECT_EQ(actual[i].style.bold, expected[i].bold);
        EXPECT_EQ(actual[i].spriteName, expected[i].sprite);
        EXPECT_EQ(actual[i].spriteIndex, expected[i].spriteIndex);
    }
}

TEST(RichText, TagsBecomeStyledRuns) {
    struct Case {
        const char* text;
        std::vector<ExpectedRun> runs;
    };
    // Percent sizes are taken from the base size: 50% of 36 is 18. A closing tag restores the
    // enclosing style, so the nested case ends red but no longer bold. A closing tag with nothing
    // to close is dropped, not kept as text.
    const Case cases[] = {
        {"Build the Campfire", {{"Build the Campfire"}}},
        {"Wood <color=#FFCC00>50</color>/100", {{"Wood "}, {"50", GOLD}, {"/100"}}},
        {"<color=red>-72</color>°C", {{"-72", RED}, {"°C"}}},
        {"<b>MAX</b>", {{"MAX", WHITE, 36.0f, true}}},
        {"<size=72>1.05</size><size=50%>K</size>", {{"1.05", WHITE, 72.0f}, {"K", WHITE, 18.0f}}},
        {"<color=#FF0000><b>a</b>b</color>", {{"a", RED, 36.0f, true}, {"b", RED}}},
        {"+5 <sprite name=\"wood\">", {{"+5 "}, {"", WHITE, 36.0f, false, "wood"}}},
        {"<sprite=2>x", {{"", WHITE, 36.0f, false, "", 2}, {"x"}}},
        {"a<br>b", {{"a\nb"}}},
        // Not tags: kept as text.
        {"1 < 2 <unknown> <color=nope>x", {{"1 < 2 <unknown> <color=nope>x"}}},
        {"stray </b>close", {{"stray close"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectRuns(ParseRichText(c.text, TextStyle{}), c.runs);
    }
}

TEST(RichText, ALabelKeepsTheTextAsWritten) {
    Label label;
    label.SetText("<color=#FFCC00>600</color> wood");
    EXPECT_EQ(label.GetText(), "<color=#FFCC00>600</color> wood");
    EXPECT_EQ(label.PlainText(), "600 wood");
    label.SetFontSize(20);
    ASSERT_EQ(label.Runs().size(), 2u);
    EXPECT_FLOAT_EQ(label.Runs()[1].style.size, 20.0f) << "runs start from the label's size";

    label.SetRichText(false);
    // With rich text off the tags are plain characters, so one run holds the whole text.
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, label.GetText());
}

}  // namespace
