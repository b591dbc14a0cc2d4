#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/common/Text.h"
#include "tools/level-builder/BibleText.h"

namespace Orvane::Tools {

// Korean joins its particles to the word before them ("하나님이", "땅에서"). The question maker
// reads such a word as two tokens, the word and its particle, so that a blank takes the word
// alone and the particle stays in the text ("{0}이"). Which words take particles is learnt
// from the Bible: a stem is a noun when the Bible joins at least two particles to it, one of
// them a case verbs never take (의, 에, 에게, 에서, 과/와, 께서), or when it is a listed name.
// A particle that follows the stem's last sound (이/가, 은/는, 을/를, 과/와, 으로/로) is only
// split off where that sound allows it, and a noun's form is that sound, so a wrong option
// always takes the particle the text keeps.
class KoreanWords {
public:
    // Stems shorter than this are not blanked (one syllable: "땅", "물").
    static constexpr std::size_t kMinLetters = 2;
    // Nouns share their particles with every other noun, so stand-ins must be closer in use
    // than elsewhere before they stop reading as absurd beside the answer.
    static constexpr double kMinCloseness = 0.55;

    KoreanWords(const BibleText& bible, const std::set<std::string>& names);

    // The words of a text, each particle split off into a token of its own.
    std::vector<Text::Token> Tokenize(std::string_view text) const;
    // "n/" and the last sound (c: a final consonant, l: final ㄹ, v: a vowel) for a noun;
    // "e/" and its ending (the last syllable, the last two for longer words) otherwise, so
    // verbs and adjectives are only matched with words of the same ending.
    std::string FormOf(const std::string& word) const;
    bool IsNoun(const std::string& stem) const { return nouns.count(stem) > 0; }
    // False for a word built on an auxiliary ("하느니라", "있을", "없음이니라", "아니하니라",
    // "것임"): its ending is grammar, and any other ending would read as well.
    bool Blankable(const std::string& word) const;
    // The syllable that heads a noun: its last, or the one before a plural -들.
    static std::u32string Head(std::u32string_view noun);
    // True when the text's last word ends a sentence ("...하시니라", "...하라", "...이냐"): the
    // edition sets no full stops.
    static bool EndsSentence(std::string_view text);

private:
    std::set<std::string> nouns;
};

}  // namespace Orvane::Tools
