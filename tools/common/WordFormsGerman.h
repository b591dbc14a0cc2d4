#pragma once

#include <string>
#include <string_view>

namespace Orvane::Tools::WordForms::German {

// German word forms for the Luther spelling ("thun", "Thür", "ward"). Every noun is written
// with a capital, so whether a word is a noun comes from how the Bible writes it (the caller
// knows); the form is that class and the ending, which carries case and number for nouns
// ("Hirten", "Hirte") and person, tense and agreement for verbs and adjectives ("segnete",
// "segnet", "heiligen").
std::string FormOf(std::string_view lower, bool noun);

// True when the ending shows a verb form (infinitive or plural -en, -et, -est, past -te, the
// participle ge-...-t); nouns never are.
bool LooksLikeVerb(std::string_view lower);

// The articles and determiners whose case a noun after them must share ("den", "dem", "einer").
bool IsArticle(std::string_view lower);

}  // namespace Orvane::Tools::WordForms::German
