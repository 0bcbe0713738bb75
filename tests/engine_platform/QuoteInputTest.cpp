// Bad input echoed in an error line is quoted short, whatever its size and bytes.
#include "engine/platform/QuoteInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::QuoteInput;

TEST(QuoteInput, QuotesAtMostEightyCharactersAndSaysHowLongTheInputWas) {
    const std::string e80(80, 'e');
    // "é" is two bytes: a cut between them would leave half a character.
    std::string accents;
    for (int i = 0; i < 81; ++i) accents += "\xC3\xA9";
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "\xC3\xA9";
    struct Case {
        std::string input, quoted;
    };
    const Case cases[] = {
        {"1e300", "'1e300'"},
        {"", "''"},
        {e80, "'" + e80 + "'"},
        {e80 + "f", "'" + e80 + "'... (81 bytes)"},
        {std::string(10 << 20, 'x'), "'" + std::string(80, 'x') + "'... (10485760 bytes)"},
        {accents, "'" + eighty + "'... (162 bytes)"},
        {"a\nb\x1b[2Jc", "'a?b?[2Jc'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 90));
        EXPECT_EQ(QuoteInput(c.input), c.quoted);
    }
}

}  // namespace
