#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tools::WordForms::Portuguese {

// Portuguese word forms, written for the old spelling the Bible uses ("fallou", "elles",
// "annos"): the class that an ending shows (-ção, -dade: nouns; -oso, -vel: adjectives; the
// gerund, the future, the imperfect, the preterite, the imperfect subjunctive), then the last
// letter, or the last two before a final s or m (gender and number: -os/-as, -am/-em).
// A verb with pronouns joined by hyphens ("levantou-se", "disse-lhe", "matal-o",
// "dar-te-hei") takes the verb's form and the pronouns, so it is only offered for a verb with
// the same pronouns.
std::string FormOf(std::string_view lower);

// The same word of the other gender where -o/-a or -os/-as marks it ("sancto" -> "sancta");
// empty otherwise.
std::string GenderPartner(std::string_view lower);

// The verb of a word with joined pronouns, written as a word of its own ("levantou-se" ->
// "levantou", "matal-o" -> "matar", "dar-te-hei" -> "dar"); empty for other words.
std::vector<std::string> WithoutJoinedPronoun(std::string_view lower);

// True when the ending shows a verb form (infinitive, participle, gerund, preterite, future,
// imperfect, conditional, imperfect subjunctive) or the word is a verb with joined pronouns.
bool LooksLikeVerb(std::string_view lower);

}  // namespace Orvane::Tools::WordForms::Portuguese
