#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvane::Tools::WordForms::Russian {

// Tells whether the Bible writes a word (lower case, as a name: as written).
using InBible = std::function<bool(const std::u32string&)>;

// The inflection that a word's ending shows: its last two letters (three for the long endings
// of adjectives and plurals, "-ого", "-ами"), a reflexive "-ся"/"-сь" kept apart, and numbers
// marked as numbers. Words of one case, number and gender, or of one tense, person and
// past-tense gender, end alike.
std::string FormOf(std::u32string_view lower);

// The class the Bible's other forms of the word show: "v" for a verb (a past "сказала"
// beside "сказать", an infinitive beside its past, a present or future beside its other
// persons; "v-present" where a present participle shows the present: "ведет", "ведущий"), "a"
// for an adjective (three endings of one stem: "святый", "святая", "святое"), "n-plural" for
// a plural noun beside its other plural cases ("жители": "жителям"), "m" or "f"
// for a noun whose ending both genders share, by the instrumental the Bible uses
// ("городе": "городом"; "надежде": "надеждою"), empty where the Bible does not tell.
std::string ClassOf(std::u32string_view lower, const InBible& has);

// True when the ending shows a verb form whatever the Bible holds (an infinitive, a past).
bool LooksLikeVerb(std::u32string_view lower);

// True when two words share a root behind their prefixes ("показал", "указал"; "покрытия",
// "прикрытия"): the one would be read as the other.
bool SameRoot(std::u32string_view a, std::u32string_view b);

// The cases a name's form can stand in ("N", "GA", "D", "I", "P", ...), read from the ending
// and the name's first form, which must be a listed name of the same kind (animate kinds
// take the genitive for the accusative of men); "?" when no reading or two readings fit.
std::string NameCase(const std::u32string& name, std::string_view kind, const InBible& isName);

}  // namespace Orvane::Tools::WordForms::Russian
