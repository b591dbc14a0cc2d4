#include "tools/level-builder/KoreanWords.h"

#include "tools/common/KoreanForms.h"

namespace Orvane::Tools {

namespace {

bool IsSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// A verb made a noun by -기 or -음 ("하였기에", "먹기를", "많음이라") takes particles as a
// noun does but reads as no word on its own; a true noun of that ending ("아기", "믿음") also
// takes the genitive 의, which a verb's clause does not.
bool Nominalised(std::u32string_view stem, bool genitive) {
    if (stem.size() < 2 || (stem.back() != U'기' && stem.back() != U'음')) return false;
    const char32_t before = stem[stem.size() - 2];
    const bool pastStem = IsSyllable(before) && (before - 0xAC00) % 28 == 20;  // final ㅆ: 였, 았, 었, 겠
    return pastStem || before == U'이' || before == U'하' || before == U'되' || !genitive;
}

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
        if (entry.second && entry.first.size() >= 2 && !Nominalised(stem, entry.first.count(U"의") > 0))
            nouns.insert(Text::Encode(stem));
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
    // A plural (-들) is held to plurals.
    if (nouns.count(word)) return "n/" + KoreanForms::LastSound(w) + (w.size() > 1 && w.back() == U'들' ? "+pl" : "");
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
    // A noun joined to the copula ("자시니라", "냄새니라", "여호와니라") is no verb.
    for (std::size_t at = 1; at < w.size(); ++at) {
        if (std::u32string_view(U"이시니라요").find(w[at]) != std::u32string_view::npos && nouns.count(Text::Encode(w.substr(0, at))))
            return false;
    }
    return true;
}

std::u32string KoreanWords::Head(std::u32string_view noun) {
    if (noun.size() > 1 && noun.back() == U'들') noun.remove_suffix(1);
    return noun.empty() ? std::u32string() : std::u32string(1, noun.back());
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
