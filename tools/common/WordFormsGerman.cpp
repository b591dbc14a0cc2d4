/*
 * Labels a lower-case German word by its class and ending, and recognises verb-like endings and
 * articles. FormOf relies on its caller for the noun flag, because the lower-cased text no longer
 * shows the capital. The functions keep no state and can be called in any order.
 */
#include "tools/common/WordFormsGerman.h"

#include <array>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::German {

namespace {

// At least one letter must stand before the ending, so "es" alone does not end in "es".
bool EndsWith(const std::u32string& w, std::u32string_view end) {
    return w.size() > end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string FormOf(std::string_view lower, bool noun) {
    const std::u32string w = Text::Decode(lower);
    if (w.empty()) return "";
    // The last two letters where they are an ending ("-en", "-er", "-es", "-em", "-et", "-st",
    // "-te"), else the last one: "Hirten" and "Knechten" agree, "Hirte" and "Hirten" do not.
    static constexpr std::array<std::u32string_view, 9> kEndings{U"en", U"er", U"es", U"em", U"et", U"st", U"te", U"el", U"ern"};
    // Stays when no listed ending fits: "knecht" as a noun gives "n/t".
    std::u32string ending(1, w.back());
    for (auto end : kEndings) {
        if (EndsWith(w, end)) ending = std::u32string(end);
    }
    if (EndsWith(w, U"ern")) ending = U"ern";
    return std::string(noun ? "n/" : "w/") + Text::Encode(ending);
}

bool LooksLikeVerb(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    if (w.size() < 4) return false;
    // "gesagt" passes here, while "sagt" fits none of the endings below.
    if (w.rfind(U"ge", 0) == 0 && (EndsWith(w, U"et") || EndsWith(w, U"t"))) return true;
    for (std::u32string_view end : {U"ete", U"eten", U"test", U"tet", U"est", U"et", U"te", U"ten"}) {
        if (EndsWith(w, end)) return true;
    }
    return false;
}

bool IsArticle(std::string_view lower) {
    // The size must equal the number of words: a spare slot would be an empty view and match an
    // empty word.
    static constexpr std::array<std::string_view, 36> kArticles{
        "der", "die", "das", "den", "dem", "des", "ein", "eine", "einen", "einem", "einer", "eines",
        "sein", "seine", "seinen", "seinem", "seiner", "seines", "mein", "meine", "meinen", "meinem", "meiner", "meines",
        "dein", "deine", "deinen", "deinem", "deiner", "deines", "ihr", "ihre", "ihren", "ihrem", "ihrer", "ihres"};
    for (auto a : kArticles) {
        if (a == lower) return true;
    }
    return false;
}

}  // namespace Orvane::Tools::WordForms::German
