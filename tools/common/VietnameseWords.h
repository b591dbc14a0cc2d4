#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/common/Text.h"

namespace Orvane::Tools::VietnameseWords {

// Vietnamese writes one syllable per word ("đồng vắng" is one word of two syllables), and a
// name's syllables joined by hyphens ("Môi-se"). The form a wrong option must share with the
// answer is its number of syllables.
std::string FormOf(std::string_view lower);

// True when the two lower-case words have a syllable in common ("sa ngã", "vấp ngã").
bool ShareSyllable(std::string_view a, std::string_view b);

// The words of a text as the Bible reads them: two neighbouring syllables that the Bible writes
// together often enough (see Pairs) make one token spanning both; every other syllable stands
// alone. A word is never split, so a blank is always a whole word.
class Pairs {
public:
    // Learns the pairs from the verses. Syllables listed in `stopwords` (function words) and
    // syllables written with a capital are never joined.
    Pairs(const std::vector<const std::string*>& verses, const std::set<std::string>& stopwords);
    // True when the two lower-case syllables make one word.
    bool Joined(const std::string& first, const std::string& second) const;
    // True when the Bible writes the two lower-case words side by side at least kMinCount
    // times (beside a function syllable: where that makes kMinPartShare of the other's uses):
    // blanking one of them would leave half of a phrase the player reads as one ("tình yêu",
    // "bảo lãnh").
    bool Together(const std::string& first, const std::string& second) const;
    std::vector<Text::Token> Words(std::string_view text) const;

    // A pair is a word when it occurs this often and makes this share of the two syllables'
    // uses (2 * pair / (first + second)), or this share of the rarer syllable's uses.
    static constexpr int kMinCount = 5;
    static constexpr double kMinShare = 0.1;
    static constexpr double kMinPartShare = 0.4;

private:
    std::unordered_map<std::string, double> shares;  // "first second" -> share
    std::unordered_map<std::string, int> together;   // "first second" -> count, kMinCount or more
};

}  // namespace Orvane::Tools::VietnameseWords
