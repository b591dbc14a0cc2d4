#include "tools/common/WordFormsNorwegian.h"

#include <array>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Norwegian {

namespace {

bool EndsWith(const std::u32string& w, std::u32string_view end) {
    return w.size() > end.size() + 1 && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

// Derivational endings, longest first; an inflection may follow them ("menigheten").
constexpr std::array<std::pair<std::u32string_view, const char*>, 14> kClasses{{
    {U"heten", "noun"}, {U"heter", "noun"}, {U"het", "noun"},  {U"elsen", "noun"}, {U"else", "noun"},
    {U"skap", "noun"},  {U"dom", "noun"},   {U"ingen", "noun"}, {U"ing", "noun"},  {U"lige", "adj"},
    {U"lig", "adj"},    {U"ige", "adj"},    {U"ig", "adj"},     {U"isk", "adj"},
}};

// Inflections, longest first.
constexpr std::array<std::u32string_view, 12> kEndings{
    U"ene", U"ende", U"ere", U"est", U"en", U"et", U"er", U"te", U"de", U"a", U"e", U"s",
};

}  // namespace

std::string FormOf(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    std::string kind;
    for (const auto& [end, name] : kClasses) {
        if (EndsWith(w, end)) {
            kind = name;
            break;
        }
    }
    for (std::u32string_view end : kEndings) {
        // "het" and "ing" words keep their class whatever follows; their own letters are no
        // inflection ("høihet" is not an -et form, "tidlig" not a bare stem).
        if (EndsWith(w, end)) {
            if (!kind.empty() && (EndsWith(w, U"het") || EndsWith(w, U"ing") || EndsWith(w, U"lig") || EndsWith(w, U"ig")))
                return kind + "/";
            return kind + "/" + Text::Encode(std::u32string(end));
        }
    }
    return kind + "/";
}

}  // namespace Orvane::Tools::WordForms::Norwegian
