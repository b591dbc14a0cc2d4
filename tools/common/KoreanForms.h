#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tools::KoreanForms {

// Korean joins particles to the word before them ("하나님이", "땅에서"). A particle that
// follows the word's last sound (이/가, 은/는, 을/를, 과/와, 으로/로) is only read where that
// sound allows it.

// The last sound of a word: "c" a final consonant, "l" a final ㄹ, "v" a vowel; empty for a
// word that does not end in a Hangul syllable. Words of one sound take the same particles.
std::string LastSound(std::u32string_view word);

// The lengths (in syllables) of the particles the word may end in, longest first, each
// allowed by the sound before it; the word before one must be a noun to be one.
std::vector<std::size_t> ParticleLengths(std::u32string_view word);

// True when the particle of that length at the end of the word is a case verbs never take
// (의, 에, 에게, 에서, 과/와, 께서).
bool NounOnlyParticle(std::u32string_view word, std::size_t length);

}  // namespace Orvane::Tools::KoreanForms
