/*
 * Table-driven checks of Format and of the plural rules under it. Format swaps {n} for the n-th
 * value and {n:plural:a|b|c} for one of the listed forms; PluralForm turns a language and a number
 * into the index of that form. The plural rules are first tested alone with numbers, then through
 * Format, where the count arrives as text and has to be read as a number. Text that is not a
 * complete item is expected back as written, so a faulty translation still shows something.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/Format.h"
#include "framework/localization/PluralForms.h"

using GameFramework::Localization::Format;
using GameFramework::Localization::Language;
using GameFramework::Localization::PluralForm;
using GameFramework::Localization::PluralFormCount;

// With two values, {2} is the first index out of range, and it stays in the text instead of
// failing. Doubled braces become single ones, and what stands between them is not an item: {{0}}
// gives {0}, not A. An inner brace spoils a plural item but not the scan after it: in
// {0:plural:x{1}|y} the outer part is copied as text while {1} still becomes B.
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
        // Plural items that are not whole ones stay as written.
        {"{2:plural:x|y}", "{2:plural:x|y}"},
        {"{0:plural:x|y", "{0:plural:x|y"},
        {"{0:plural:x{1}|y}", "{0:plural:xB|y}"},
        {"{0:plurals:x|y}", "{0:plurals:x|y}"},
        {"{:plural:x|y}", "{:plural:x|y}"},
    };
    // The source text is added to the failure message because a loop over rows would otherwise not
    // tell which row failed.
    for (const auto& c : cases) EXPECT_EQ(Format(c.text, two, Language::English), c.expected) << c.text;
}

// Inserted values are final output. If the result were scanned again, the first value {1} would
// turn into x and the expected {1}-x would become x-x.
TEST(LocalizationFormatTest, ValuesAreNotFormattedAgain) {
    const std::vector<std::string> values{"{1}", "x"};
    EXPECT_EQ(Format("{0}-{1}", values, Language::English), "{1}-x");
    // With no values at all even index 0 is out of range, so the item stays.
    EXPECT_EQ(Format("Level {0}", {}, Language::English), "Level {0}");
    const std::vector<std::string> plural{"{0:plural:a|b}"};
    EXPECT_EQ(Format("{0}", plural, Language::English), "{0:plural:a|b}");
}

// The form index each language's rule gives the numbers most likely to show a wrong rule.
TEST(PluralFormsTest, EachLanguageChoosesItsForm) {
    // The picks sit on the edges of the rules: 11, 12 and 111 are teens, while 21, 22, 25 and 101
    // depend on their last digits. Russian gives 21 form 0 but 11 form 2; Polish keeps form 0 for
    // exactly 1, so 21 gets form 2.
    const std::vector<long long> numbers{0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111};
    const struct {
        Language language;
        int forms;
        // Must be as long as numbers, since the loop below indexes both lists with the same i.
        std::vector<int> expected;  // one index per number above
    } cases[] = {
        {Language::English, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Spanish, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Portuguese, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::German, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Italian, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Dutch, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Norwegian, 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::French, 2, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Language::Russian, 3, {2, 0, 1, 1, 2, 2, 2, 0, 1, 2, 0, 2}},
        {Language::Polish, 3, {2, 0, 1, 1, 2, 2, 2, 2, 1, 2, 2, 2}},
        {Language::Romanian, 3, {1, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}},
        {Language::Hungarian, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Language::Korean, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Language::Vietnamese, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PluralFormCount(c.language), c.forms) << static_cast<int>(c.language);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(PluralForm(c.language, numbers[i]), c.expected[i]) << static_cast<int>(c.language) << " " << numbers[i];
    }
    // The teens that end in 2-4 are never "few"; a negative count goes by its size.
    for (const long long n : {12, 13, 14, 112, 1013}) {
        // The last two digits decide before the last one: 112 ends in 2 but also in 12, so it
        // takes form 2 and not form 1.
        EXPECT_EQ(PluralForm(Language::Russian, n), 2) << n;
        EXPECT_EQ(PluralForm(Language::Polish, n), 2) << n;
    }
    // The sign is dropped first, so -21 is judged as 21, which is form 0 in Russian.
    EXPECT_EQ(PluralForm(Language::Russian, -21), 0);
    // Romanian looks at the last two digits: 120 ends in 20 and takes form 2, while 101 and 111 in
    // the table above end in 01 and 11 and take form 1.
    EXPECT_EQ(PluralForm(Language::Romanian, 120), 2);
}

// The value is used twice, once as written and once as a number that selects the form. For Russian
// "21" the index is 0, giving the first word; for "5" it is 2, giving the third. The Polish row
// ending in 001 guards the shortening of long numbers: the digits that are kept must not be
// mistaken for a plain 1, which would give "a" instead of "c".
TEST(LocalizationFormatTest, PluralItemsTakeTheFormOfTheirValue) {
    const struct {
        Language language;
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {Language::Russian, "{0} {0:plural:раз|раза|раз}", "1", "1 раз"},
        {Language::Russian, "{0} {0:plural:раз|раза|раз}", "2", "2 раза"},
        {Language::Russian, "{0} {0:plural:уровень|уровня|уровней}", "5", "5 уровней"},
        {Language::Russian, "{0} {0:plural:уровень|уровня|уровней}", "21", "21 уровень"},
        {Language::Polish, "{0} {0:plural:poziom|poziomy|poziomów}", "22", "22 poziomy"},
        {Language::Polish, "{0} {0:plural:poziom|poziomy|poziomów}", "21", "21 poziomów"},
        {Language::Romanian, "{0} {0:plural:nivel|niveluri|de niveluri}", "20", "20 de niveluri"},
        {Language::French, "{0} {0:plural:niveau|niveaux}", "0", "0 niveau"},
        {Language::English, "{0} {0:plural:level|levels}", "1", "1 level"},
        {Language::English, "{0} {0:plural:level|levels}", "-1", "-1 level"},
        // An empty form.
        {Language::English, "{0} task{0:plural:|s}", "3", "3 tasks"},
        // Not a whole number: the last form.
        {Language::Russian, "{0} {0:plural:раз|раза|раз}", "1.5", "1.5 раз"},
        {Language::English, "{0} {0:plural:level|levels}", "", " levels"},
        {Language::English, "{0} {0:plural:level|levels}", "-", "- levels"},
        // Fewer forms than the language has: the last form stands in.
        {Language::Russian, "{0} {0:plural:раз|раза}", "5", "5 раза"},
        {Language::Russian, "{0} {0:plural:раз}", "2", "2 раз"},
        // A number too long for any integer keeps its last digits.
        {Language::Russian, "{0:plural:a|b|c}", "123456789012345678901", "a"},
        {Language::Russian, "{0:plural:a|b|c}", "100000000000000000000", "c"},
        {Language::Polish, "{0:plural:a|b|c}", "100000000000000000001", "c"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> values{c.value};
        EXPECT_EQ(Format(c.text, values, c.language), c.expected) << c.text << " with " << c.value;
    }
}
