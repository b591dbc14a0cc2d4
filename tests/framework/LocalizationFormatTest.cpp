#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/Format.h"

using GameFramework::Localization::Format;

TEST(LocalizationFormatTest, TolerantPlaceholders) {
    const std::vector<std::string> two{"A", "B"};
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Level {0}", "Level A"},
        {"{1} then {0} then {1}", "B then A then B"},
        {"missing {2}", "missing {2}"},
        {"stray { brace", "stray { brace"},
        {"stray } brace", "stray } brace"},
        {"open at end {", "open at end {"},
        {"unclosed {0", "unclosed {0"},
        {"empty {}", "empty {}"},
        {"negative {-1}", "negative {-1}"},
        {"format {0:N2}", "format {0:N2}"},
        {"huge {99999999999999999999999}", "huge {99999999999999999999999}"},
        {"escaped {{0}} and }}", "escaped {0} and }"},
        {"%s %n %d", "%s %n %d"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.text, two), c.expected) << c.text;
}

TEST(LocalizationFormatTest, ValuesAreNotFormattedAgain) {
    const std::vector<std::string> values{"{1}", "x"};
    EXPECT_EQ(Format("{0}-{1}", values), "{1}-x");
    EXPECT_EQ(Format("Level {0}", {}), "Level {0}");
}
