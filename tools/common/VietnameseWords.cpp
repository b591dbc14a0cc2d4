/*
 * Learns from a set of verses which neighbouring Vietnamese syllables belong together, then uses
 * that to cut a text into words. The Pairs constructor counts syllables and neighbours and keeps
 * two tables: one of pairs that form a word, read by Joined and Words, and a wider one of pairs
 * often seen side by side, read by Together. Nothing changes the tables after construction. The
 * free functions compare words by their syllables and need no learned data.
 */
#include "tools/common/VietnameseWords.h"

#include <algorithm>

namespace Orvane::Tools::VietnameseWords {

// Counts spaces and adds one, so "đồng vắng" gives "2-syllable". A hyphenated name such as
// "môi-se" counts as one, and so does an empty text.
std::string FormOf(std::string_view lower) {
    std::size_t syllables = 1;
    for (char c : lower) syllables += c == ' ';
    return std::to_string(syllables) + "-syllable";
}

bool ShareSyllable(std::string_view a, std::string_view b) {
    auto syllables = [](std::string_view word) {
        std::vector<std::string_view> out;
        // The bound includes the size, so the last syllable is taken even though no space follows
        // it; at then moves past the end and stops the loop. An empty text gives one empty
        // syllable.
        for (std::size_t at = 0; at <= word.size();) {
            std::size_t space = word.find(' ', at);
            if (space == std::string_view::npos) space = word.size();
            out.push_back(word.substr(at, space - at));
            at = space + 1;
        }
        return out;
    };
    for (auto x : syllables(a))
        for (auto y : syllables(b))
            if (x == y) return true;
    return false;
}

namespace {

// Two syllables can form a word when written in lower case, one space apart, neither a function word.
bool Joinable(std::string_view text, const Text::Token& a, const Text::Token& b, const std::set<std::string>& stopwords) {
    // The offset test comes first because it proves that a.end lies inside the text. Both tokens
    // must come from Tokenize on this same text.
    return b.begin == a.end + 1 && text[a.end] == ' ' && a.word == a.lower && b.word == b.lower &&
           a.lower.find('-') == std::string::npos && b.lower.find('-') == std::string::npos &&
           !stopwords.count(a.lower) && !stopwords.count(b.lower);
}

}  // namespace

Pairs::Pairs(const std::vector<const std::string*>& verses, const std::set<std::string>& stopwords) {
    std::unordered_map<std::string, int> syllables, pairs, sideBySide;
    for (const std::string* verse : verses) {
        auto tokens = Text::Tokenize(*verse);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            // Counts every use of the syllable, capitalised or not, so these totals are the whole
            // against which a pair's share is measured.
            ++syllables[tokens[i].lower];
            if (i + 1 >= tokens.size()) continue;
            if (Joinable(*verse, tokens[i], tokens[i + 1], stopwords)) ++pairs[tokens[i].lower + " " + tokens[i + 1].lower];
            // Counted on looser terms than the pairs above: capitals, hyphens and function words
            // are all let in, as long as one space stands between.
            if (tokens[i + 1].begin == tokens[i].end + 1 && (*verse)[tokens[i].end] == ' ')
                ++sideBySide[tokens[i].lower + " " + tokens[i + 1].lower];
        }
    }
    // Beside a function syllable only where the other is mostly read with it ("bảo lãnh").
    for (const auto& [pair, count] : sideBySide) {
        if (count < kMinCount) continue;
        const std::size_t space = pair.find(' ');
        const std::string first = pair.substr(0, space), second = pair.substr(space + 1);
        const bool stopFirst = stopwords.count(first) > 0, stopSecond = stopwords.count(second) > 0;
        if (stopFirst && stopSecond) continue;
        if (stopFirst || stopSecond) {
            const int other = syllables[stopFirst ? second : first];
            // With a pair seen 6 times, a partner used 12 times needs 4.8 and the pair stays; a
            // partner used 20 times needs 8 and it is dropped.
            if (count < kMinPartShare * other) continue;
        }
        together.emplace(pair, count);
    }
    for (const auto& [pair, count] : pairs) {
        if (count < kMinCount) continue;
        const std::size_t space = pair.find(' ');
        const int first = syllables[pair.substr(0, space)], second = syllables[pair.substr(space + 1)];
        const double share = 2.0 * count / (first + second);
        // Or one syllable is mostly read in the pair ("cứu chuộc": "chuộc" seldom stands alone).
        const double mostly = static_cast<double>(count) / std::min(first, second);
        // Either measure is enough, and the larger is kept as the strength Words compares. A pair
        // seen 6 times, of syllables used 40 and 10 times, has a share of 12 / 50 = 0.24 but makes
        // 0.6 of the rarer one's uses, so 0.6 is stored.
        if (share >= kMinShare || mostly >= kMinPartShare) shares.emplace(pair, std::max(share, mostly));
    }
}

// The order of the syllables matters, since the key is the two joined by a space in reading order.
bool Pairs::Joined(const std::string& first, const std::string& second) const {
    return shares.count(first + " " + second) > 0;
}

bool Pairs::Together(const std::string& first, const std::string& second) const {
    return together.count(first + " " + second) > 0;
}

std::vector<Text::Token> Pairs::Words(std::string_view text) const {
    auto syllables = Text::Tokenize(text);
    // No stopwords are needed here, because pairs holding one never got into shares.
    const std::set<std::string> none;
    // The share of each joinable pair; a syllable between two pairs goes to the stronger one.
    std::vector<double> share(syllables.size(), 0.0);
    for (std::size_t i = 0; i + 1 < syllables.size(); ++i) {
        if (!Joinable(text, syllables[i], syllables[i + 1], none)) continue;
        if (auto it = shares.find(syllables[i].lower + " " + syllables[i + 1].lower); it != shares.end())
            share[i] = it->second;
    }
    std::vector<Text::Token> words;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        // A pair gives way only to a stronger one starting at its second syllable, and a tie goes
        // to the left. With shares 0.3, 0.5, 0 the first syllable stands alone and the next two
        // are joined. The last syllable's share stays 0, so reading syllables[i + 1] below is in
        // range.
        const bool join = share[i] > 0 && (i + 1 >= share.size() || share[i] >= share[i + 1]);
        if (!join) {
            words.push_back(std::move(syllables[i]));
            continue;
        }
        Text::Token word;
        word.begin = syllables[i].begin;
        word.end = syllables[i + 1].end;
        word.word = std::string(text.substr(word.begin, word.end - word.begin));
        word.lower = syllables[i].lower + " " + syllables[i + 1].lower;
        words.push_back(std::move(word));
        // Steps over the second syllable, which the joined token already covers.
        ++i;
    }
    return words;
}

}  // namespace Orvane::Tools::VietnameseWords
