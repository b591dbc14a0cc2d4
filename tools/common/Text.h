#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Tools {

// UTF-8 helpers for the content tools. Case mapping covers Latin, Greek and Cyrillic letters,
// which is what the game's languages use; other scripts are left as they are.
namespace Text {

std::u32string Decode(std::string_view utf8);
// True when the word ends with `end` (a whole word counts).
inline bool EndsWith(std::u32string_view word, std::u32string_view end) { return word.ends_with(end); }
std::string Encode(std::u32string_view text);

char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
bool IsLetter(char32_t c);

std::string Lower(std::string_view utf8);
std::string Upper(std::string_view utf8);
// First letter upper-cased, the rest unchanged.
std::string Capitalize(std::string_view utf8);

// How a word is written, so that a stand-in word can be written the same way.
enum class Case { Lower, Capitalized, Upper, Mixed };
Case CaseOf(std::string_view utf8);
std::string ApplyCase(std::string_view utf8, Case form);

// Number of code points.
std::size_t Length(std::string_view utf8);
// The last n code points (the whole text when shorter).
std::string Suffix(std::string_view utf8, std::size_t n);
// The first n code points (the whole text when shorter).
std::string Prefix(std::string_view utf8, std::size_t n);

// A word of a verse: a run of letters, joined across single inner hyphens (Beth-lehem).
struct Token {
    std::size_t begin = 0;  // byte offset
    std::size_t end = 0;    // byte offset past the word
    std::string word;       // as written
    std::string lower;      // lower-cased
};
std::vector<Token> Tokenize(std::string_view utf8);

std::string Trim(std::string_view text);

}  // namespace Text

// Small deterministic random source (SplitMix64); the same seed gives the same content on
// every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next();
    // Uniform in [0, n); 0 when n is 0.
    std::uint64_t Below(std::uint64_t n);
    // Uniform in [0, 1).
    double Unit();
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace Orvane::Tools
