#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tools::WordForms::Italian {

// Italian word forms, written for the old spelling the Bible uses ("figliuolo", "avea",
// "dissegli"): the class that an ending shows (-zione, -mento, -tà: nouns; -oso, -bile:
// adjectives; -mente: adverbs; the gerund, the future, the passato remoto, the imperfect, the
// conditional and the imperfect subjunctive), then the last letter (gender and number:
// -o/-a/-i/-e), a stressed last vowel counting apart ("città", "andò").
std::string FormOf(std::string_view lower);

// The same word of the other gender where -o/-a marks it ("santo" -> "santa"); empty otherwise.
std::string GenderPartner(std::string_view lower);

// The singular in -a of a word in -e ("porte" -> "porta"): where the Bible uses it, the word
// is a feminine plural, not a singular in -e ("fine", "legge"); empty for other words.
std::string SingularInA(std::string_view lower);

// The verb a word would be with a joined pronoun taken off ("dissegli" -> "disse", "levossi"
// -> "levò", "baciollo" -> "baciò", "mandarli" -> "mandare"); empty where no pronoun can be
// joined. The word only counts as such a verb when the Bible uses the verb.
std::vector<std::string> WithoutJoinedPronoun(std::string_view lower);

// True when the ending shows a verb form.
bool LooksLikeVerb(std::string_view lower);

// How a word starts, as the article before it hears it: 'v' a vowel (or h), 's' an s before a
// consonant, z, gn, ps or x ("lo spirito", "lo zelo"), 'c' any other consonant.
char InitialSound(std::string_view lower);

// True when the word before a blank takes its shape from the sound the next word starts with:
// an elided word ("l’", "dell’", "un’", "d’") or an article, articled preposition or
// demonstrative that changes before a vowel or an impure s ("il"/"lo"/"l’", "del"/"dello").
// An option there must start with the answer's sound.
bool HearsNextSound(std::string_view before, bool elided);

// The words that agree with the next word in gender and number as the given one does
// ("tue": "le", "mie", "sue", "queste", ...): the Bible uses a word of that gender and number
// after one of them. Empty for a word that shows no gender and number.
const std::vector<std::string>& AgreesLike(std::string_view before);

}  // namespace Orvane::Tools::WordForms::Italian
