#include "tools/level-builder/KoreanWords.h"

#include "tools/common/KoreanForms.h"

namespace Orvane::Tools {

namespace {

bool IsSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

}  // namespace

KoreanWords::KoreanWords(const BibleText& bible, const std::set<std::string>& names) : nouns(names) {
    // Per stem, the particles the Bible joins to it and whether one is a noun's case.
    std::unordered_map<std::u32string, std::pair<std::set<std::u32string>, bool>> seen;
    for (const auto& book : bible.books) {
        for (const auto& chapter : book.chapters) {
            for (const auto& verse : chapter) {
                for (const auto& token : Text::Tokenize(verse)) {
                    const std::u32string word = Text::Decode(token.lower);
                    for (std::size_t length : KoreanForms::ParticleLengths(word)) {
                        auto& entry = seen[word.substr(0, word.size() - length)];
                        entry.first.insert(word.substr(word.size() - length));
                        entry.second = entry.second || KoreanForms::NounOnlyParticle(word, length);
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
        for (std::size_t length : KoreanForms::ParticleLengths(word)) {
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
    if (nouns.count(word)) return "n/" + KoreanForms::LastSound(w);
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
