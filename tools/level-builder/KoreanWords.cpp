#include "tools/level-builder/KoreanWords.h"

#include <map>

namespace Orvane::Tools {

namespace {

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

bool EndsWith(std::u32string_view word, std::u32string_view end) {
    return word.size() > end.size() && word.substr(word.size() - end.size()) == end;
}

}  // namespace

std::vector<std::size_t> KoreanWords::ParticleLengths(std::u32string_view word) {
    std::vector<std::size_t> lengths;
    for (const auto& p : Particles()) {
        if (EndsWith(word, p.text) && Allows(p.after, word[word.size() - p.text.size() - 1]))
            lengths.push_back(p.text.size());
    }
    return lengths;
}

KoreanWords::KoreanWords(const BibleText& bible, const std::set<std::string>& names) : nouns(names) {
    // Per stem, the particles the Bible joins to it and whether one is a noun's case.
    std::unordered_map<std::u32string, std::pair<std::set<std::u32string_view>, bool>> seen;
    for (const auto& book : bible.books) {
        for (const auto& chapter : book.chapters) {
            for (const auto& verse : chapter) {
                for (const auto& token : Text::Tokenize(verse)) {
                    const std::u32string word = Text::Decode(token.lower);
                    for (const auto& p : Particles()) {
                        if (!EndsWith(word, p.text) || !Allows(p.after, word[word.size() - p.text.size() - 1]))
                            continue;
                        auto& entry = seen[word.substr(0, word.size() - p.text.size())];
                        entry.first.insert(p.text);
                        entry.second = entry.second || p.nounOnly;
                    }
                }
            }
        }
    }
    for (const auto& [stem, entry] : seen) {
        if (entry.second && entry.first.size() >= 2) nouns.insert(Text::Encode(stem));
    }
}

std::vector<Text::Token> KoreanWords::Tokenize(std::string_view text) const {
    std::vector<Text::Token> tokens;
    for (auto& token : Text::Tokenize(text)) {
        const std::u32string word = Text::Decode(token.lower);
        bool split = false;
        for (std::size_t length : ParticleLengths(word)) {
            const std::string stem = Text::Encode(word.substr(0, word.size() - length));
            if (!nouns.count(stem)) continue;
            Text::Token particle{token.begin + stem.size(), token.end, token.word.substr(stem.size()),
                                 token.lower.substr(stem.size())};
            tokens.push_back({token.begin, token.begin + stem.size(), stem, stem});
            tokens.push_back(std::move(particle));
            split = true;
            break;
        }
        if (!split) tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string KoreanWords::FormOf(const std::string& word) const {
    const std::u32string w = Text::Decode(word);
    if (w.empty() || !IsSyllable(w.back())) return "";
    if (nouns.count(word)) {
        const int final = FinalOf(w.back());
        return final == 0 ? "n/v" : final == 8 ? "n/l" : "n/c";
    }
    const std::size_t ending = w.size() >= 3 ? 2 : 1;
    return "e/" + Text::Encode(w.substr(w.size() - ending));
}

bool KoreanWords::Blankable(const std::string& word) const {
    const std::u32string w = Text::Decode(word);
    if (w.empty()) return false;
    // Nouns made from an auxiliary ("하심", "못함", "것임") are grammar too.
    if (nouns.count(word)) {
        const bool made = std::u32string_view(U"함심음임됨").find(w.back()) != std::u32string_view::npos;
        for (std::u32string_view start : {U"것", U"하", U"못", U"아니", U"없", U"있", U"되"}) {
            if (w.substr(0, start.size()) == start && (made || start == U"것")) return false;
        }
        return true;
    }
    for (std::u32string_view start : {U"하", U"한", U"할", U"함", U"합", U"했", U"있", U"없", U"되", U"된", U"될", U"됨",
                                      U"아니", U"않", U"말", U"못", U"것", U"이니", U"이라", U"이요", U"계", U"같"}) {
        if (w.substr(0, start.size()) == start) return false;
    }
    return true;
}

bool KoreanWords::EndsSentence(std::string_view text) {
    std::u32string w = Text::Decode(text);
    while (!w.empty() && !IsSyllable(w.back())) w.pop_back();
    if (w.empty()) return false;
    for (std::u32string_view end : {U"다", U"라", U"까", U"냐", U"뇨", U"소서", U"시오", U"지어다"}) {
        if (w.size() >= end.size() && w.substr(w.size() - end.size()) == end) return true;
    }
    return false;
}

}  // namespace Orvane::Tools
