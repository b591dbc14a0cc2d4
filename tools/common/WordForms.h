#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tools {

// The grammatical form a word's ending shows, so that a wrong option can be held to the
// answer's form: in English the inflection (-eth, -est, -ed, -ing, plural -s, -ly), in
// Spanish the last letter (gender, number, a stressed verb ending) and the one before a
// final s or n (-os/-as/-es, -an/-en/-ón); and in both the class that a derivational ending
// shows (-ble, -ous: adjectives; -tion, -ness: nouns), a word without one being its own class.
// Portuguese has its rules in WordFormsPortuguese, Norwegian in WordFormsNorwegian. Languages without rules give one form for all.
namespace WordForms {

// The form of a lower-case word in a language named as the Bible folders name it
// ("English", "Spanish", "Portuguese").
std::string FormOf(std::string_view language, std::string_view lower);

// The same word of the other gender where the language marks gender by ending (Spanish
// "santo" -> "santa", "buenos" -> "buenas"); empty otherwise. A word whose partner the
// Bible uses is mostly an adjective, one without mostly a noun.
std::string GenderPartner(std::string_view language, std::string_view lower);

// Where the word may be a verb with a joined pronoun (Spanish "gózate", "secóse",
// "levantaos"), the verb without it, as written and without its accent ("goza"); empty
// otherwise. A word only counts as one when the Bible also uses such a verb.
std::vector<std::string> WithoutJoinedPronoun(std::string_view language, std::string_view lower);

// True when the word's ending shows a verb form (English "-eth", "-ed", a past; Spanish an
// infinitive, participle, gerund, preterite, future or imperfect).
bool LooksLikeVerb(std::string_view language, std::string_view lower);

// The words a lower-case word may hold before a joined particle (Korean "하나님이" ->
// "하나님"); empty where the language joins none.
std::vector<std::string> JoinedStems(std::string_view language, std::string_view lower);

// True when the two lower-case words show the same form.
bool SameForm(std::string_view language, std::string_view a, std::string_view b);

}  // namespace WordForms

}  // namespace Orvane::Tools
