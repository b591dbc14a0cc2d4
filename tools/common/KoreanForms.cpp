/*
 * Reads joined particles off the end of a Korean word given as code points. A fixed table pairs
 * each particle with the sound it may follow, and ParticleLengths reports the entries that fit
 * both the word's ending and the sound before it. One of those lengths can then go to
 * NounOnlyParticle, which tells whether that reading needs a noun.
 */
#include "tools/common/KoreanForms.h"

namespace Orvane::Tools::KoreanForms {

namespace {

// In this block each run of 28 code points shares its opening consonant and vowel and differs only
// in the final consonant, which is what FinalOf's remainder relies on.
bool IsSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// 0: none, 8: ㄹ, other: a final consonant.
int FinalOf(char32_t c) { return IsSyllable(c) ? static_cast<int>((c - 0xAC00) % 28) : -1; }

// What the sound before a particle must be.
enum class After { Any, Consonant, Vowel, VowelOrRieul, ConsonantNotRieul };

struct Particle {
    std::u32string_view text;
    After after;
    bool nounOnly;  // a case verbs never take
};

// Longest first where one ends another ("에게서" before "에서").
const std::vector<Particle>& Particles() {
    static const std::vector<Particle> list{
        {U"에게서는", After::Any, true}, {U"에게서", After::Any, true},  {U"에서는", After::Any, true},
        {U"에게는", After::Any, true},   {U"에게도", After::Any, true},  {U"께서는", After::Any, true},
        {U"으로는", After::ConsonantNotRieul, false}, {U"으로서", After::ConsonantNotRieul, false},
        {U"으로써", After::ConsonantNotRieul, false}, {U"으로", After::ConsonantNotRieul, false},
        {U"로는", After::VowelOrRieul, false}, {U"로서", After::VowelOrRieul, false},
        {U"로써", After::VowelOrRieul, false}, {U"로", After::VowelOrRieul, false},
        {U"에게", After::Any, true},     {U"에서", After::Any, true},    {U"께서", After::Any, true},
        {U"에는", After::Any, true},     {U"에도", After::Any, true},    {U"까지", After::Any, false},
        {U"부터", After::Any, false},    {U"처럼", After::Any, false},   {U"마다", After::Any, false},
        {U"과는", After::Consonant, true}, {U"와는", After::Vowel, true}, {U"과도", After::Consonant, true},
        {U"와도", After::Vowel, true},   {U"이라", After::Consonant, false}, {U"이요", After::Consonant, false},
        {U"의", After::Any, true},       {U"에", After::Any, true},      {U"께", After::Any, false},
        {U"도", After::Any, false},      {U"만", After::Any, false},     {U"과", After::Consonant, true},
        {U"와", After::Vowel, true},     {U"이", After::Consonant, false}, {U"가", After::Vowel, false},
        {U"은", After::Consonant, false}, {U"는", After::Vowel, false},  {U"을", After::Consonant, false},
        {U"를", After::Vowel, false},    {U"라", After::Vowel, false},   {U"요", After::Vowel, false}};
    return list;
}

bool Allows(After after, char32_t last) {
    const int final = FinalOf(last);
    // A character that is not a Hangul syllable has no known sound, so even Any refuses a particle
    // after a Latin letter or a digit.
    if (final < 0) return false;
    switch (after) {
        case After::Any: return true;
        case After::Consonant: return final != 0;
        case After::ConsonantNotRieul: return final != 0 && final != 8;
        case After::Vowel: return final == 0;
        case After::VowelOrRieul: return final == 0 || final == 8;
    }
    return false;
}

// The word must be strictly longer than the ending: a particle standing alone never matches, and a
// match always has a character before it.
bool EndsWith(std::u32string_view word, std::u32string_view end) {
    return word.size() > end.size() && word.substr(word.size() - end.size()) == end;
}

}  // namespace

std::string LastSound(std::u32string_view word) {
    if (word.empty() || !IsSyllable(word.back())) return "";
    const int final = FinalOf(word.back());
    return final == 0 ? "v" : final == 8 ? "l" : "c";
}

std::vector<std::size_t> ParticleLengths(std::u32string_view word) {
    std::vector<std::size_t> lengths;
    for (const auto& p : Particles()) {
        // EndsWith must be tested first, because it makes the index of the preceding character
        // valid. Several entries can fit: "집으로" gives 2 for 으로 after 집, then 1 for 로 after the
        // open syllable 으.
        if (EndsWith(word, p.text) && Allows(p.after, word[word.size() - p.text.size() - 1]))
            lengths.push_back(p.text.size());
    }
    return lengths;
}

// The preceding sound is not tested again, so the length should be one that ParticleLengths gave
// for the same word. The table's texts are distinct, so at most one entry fits a given length;
// with none the answer is false.
bool NounOnlyParticle(std::u32string_view word, std::size_t length) {
    for (const auto& p : Particles()) {
        if (p.text.size() == length && EndsWith(word, p.text)) return p.nounOnly;
    }
    return false;
}

}  // namespace Orvane::Tools::KoreanForms
