#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvane::Tools::WordForms::Polish {

// Tells whether the Bible writes a word (lower case, as a name: as written).
using InBible = std::function<bool(const std::u32string&)>;

// The inflection that a word's ending shows: the longest case or tense ending it carries ("-ego",
// "-ach", "-łem", "-liśmy"), else its last vowel or "-" for none, and numbers marked
// as numbers. Words of one case, number and gender, or of one tense, person and past-tense
// gender, end alike ("zabił"/"pobił", "wielkiego"/"świętego").
std::string FormOf(std::u32string_view lower);

// The class the Bible's other forms of the word show: "v" for a verb (a past "zabił" or
// "zabiła" beside the infinitive "zabić"), "a" for an adjective (three endings of one stem:
// "wielki", "wielka", "wielkie"), empty where the Bible does not tell.
std::string ClassOf(std::u32string_view lower, const InBible& has);

// True when the ending shows a verb form whatever the Bible holds (an infinitive, a past, a
// participle "mówiąc").
bool LooksLikeVerb(std::u32string_view lower);

// The case a name's form stands in ("N", "GA", "D", "I", "L", "V", "N-pl", ...), read from
// its ending against a listed form of the same name and kind ("Dawida": "Dawid";
// "Sarę": "Sara"); "?" when no reading fits.
std::string NameCase(const std::u32string& name, const InBible& isName);

}  // namespace Orvane::Tools::WordForms::Polish
