#include "tools/common/WordFormsPolish.h"

#include <set>
#include <utility>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Polish {

namespace {

using Text::EndsWith;

const std::set<std::u32string>& Numbers() {
    static const std::set<std::u32string> numbers{
        U"dwa", U"dwie", U"dwóch", U"dwu", U"dwiema", U"trzy", U"trzech", U"trzem", U"cztery", U"czterech",
        U"pięć", U"pięciu", U"sześć", U"sześciu", U"siedm", U"siedem", U"siedmiu", U"ośm", U"osiem", U"ośmiu",
        U"dziewięć", U"dziewięciu", U"dziesięć", U"dziesięciu", U"jedenaście", U"dwanaście", U"dwunastu",
        U"piętnaście", U"dwadzieścia", U"dwudziestu", U"trzydzieści", U"trzydziestu", U"czterdzieści",
        U"czterdziestu", U"pięćdziesiąt", U"pięćdziesięciu", U"sześćdziesiąt", U"siedmdziesiąt",
        U"siedemdziesiąt", U"ośmdziesiąt", U"osiemdziesiąt", U"dziewięćdziesiąt", U"sto", U"stu", U"dwieście",
        U"trzysta", U"czterysta", U"pięćset", U"tysiąc", U"tysiące", U"tysięcy", U"tysiącem", U"tysiącami"};
    return numbers;
}

// Longest first: the past tense with its person, then the case endings of nouns and adjectives.
// A spelling after "k", "g" or a soft consonant counts as the same ending ("-ich" as "-ych").
constexpr std::pair<std::u32string_view, std::u32string_view> kEndings[] = {
    {U"liśmy", U"liśmy"}, {U"łyśmy", U"łyśmy"}, {U"liście", U"liście"}, {U"łyście", U"łyście"}, {U"ącego", U"ącego"},
    {U"wszy", U"wszy"}, {U"owie", U"owie"}, {U"ości", U"ości"}, {U"łem", U"łem"}, {U"łam", U"łam"}, {U"łeś", U"łeś"},
    {U"łaś", U"łaś"}, {U"ego", U"ego"}, {U"emu", U"emu"}, {U"ych", U"ych"}, {U"ich", U"ych"}, {U"ymi", U"ymi"},
    {U"imi", U"ymi"}, {U"ami", U"ami"}, {U"ach", U"ach"}, {U"owi", U"owi"}, {U"iem", U"em"}, {U"ość", U"ość"},
    {U"ąca", U"ąca"}, {U"ące", U"ące"}, {U"ący", U"ący"}, {U"ąc", U"ąc"}, {U"ów", U"ów"}, {U"om", U"om"},
    {U"em", U"em"}, {U"ej", U"ej"}, {U"ie", U"ie"}, {U"ła", U"ła"}, {U"ło", U"ło"}, {U"li", U"li"}, {U"ły", U"ły"},
    {U"ł", U"ł"}, {U"ć", U"ć"}, {U"ą", U"ą"}, {U"ę", U"ę"}};

constexpr std::u32string_view kPastEndings[] = {U"ł", U"ła", U"ło", U"li", U"ły", U"łem", U"łam", U"łeś",
                                                U"łaś", U"liśmy", U"łyśmy", U"liście", U"łyście"};

}  // namespace

std::string FormOf(std::u32string_view lower) {
    if (Numbers().count(std::u32string(lower))) return "number";
    for (const auto& [end, form] : kEndings) {
        if (lower.size() > end.size() + 1 && EndsWith(lower, end)) return Text::Encode(form);
    }
    // Otherwise the last letter: a vowel is the ending ("serca", "języka"), a consonant none.
    if (lower.empty()) return "";
    const char32_t last = lower.back();
    if (std::u32string_view(U"aeiouyó").find(last) != std::u32string_view::npos) return Text::Encode(std::u32string(1, last));
    return "-";
}

std::string ClassOf(std::u32string_view lower, const InBible& has) {
    // A past beside its infinitive: "zabił", "zabiła", "zabili" beside "zabić".
    for (auto end : kPastEndings) {
        if (lower.size() > end.size() + 1 && EndsWith(lower, end)) {
            std::u32string stem(lower.substr(0, lower.size() - end.size()));
            if (has(stem + U"ć")) return "v";
        }
    }
    if (EndsWith(lower, U"ć") && lower.size() > 3) return "v";
    // An adjective: three genders of one stem ("wielki", "wielka", "wielkie"; "dobry", "dobra", "dobre").
    static const std::u32string kAdjectiveEnds[] = {U"ego", U"ej", U"y", U"i", U"a", U"e"};
    for (const auto& end : kAdjectiveEnds) {
        if (lower.size() <= end.size() + 2 || !EndsWith(lower, end)) continue;
        std::u32string stem(lower.substr(0, lower.size() - end.size()));
        // "wielk-i", "wielk-a", "wielk-ie", "wielki-ego": the "i" after "k", "g" softens the stem.
        if (stem.size() > 2 && stem.back() == U'i') stem.pop_back();
        if ((has(stem + U"y") || has(stem + U"i")) && has(stem + U"a") && (has(stem + U"e") || has(stem + U"ie")))
            return "a";
    }
    return "";
}

bool LooksLikeVerb(std::u32string_view lower) {
    if (lower.size() < 4) return false;
    if (EndsWith(lower, U"ć") || EndsWith(lower, U"ąc") || EndsWith(lower, U"wszy")) return true;
    for (auto end : kPastEndings) {
        if (EndsWith(lower, end) && end != U"li" && end != U"ły") return true;
    }
    return false;
}

std::string NameCase(const std::u32string& name, const InBible& isName) {
    // Endings on a first form without one ("Dawid": "Dawida", "Dawidowi"), then on a first form
    // in "-a" ("Sara": "Sary", "Sarę"); longest first.
    static const std::pair<std::u32string_view, const char*> consonantStem[] = {
        {U"owie", "N-pl"}, {U"owi", "D"}, {U"ami", "I-pl"}, {U"ach", "L-pl"}, {U"zie", "L"}, {U"iem", "I"},
        {U"ów", "G-pl"}, {U"om", "D-pl"}, {U"em", "I"}, {U"ie", "L"}, {U"ze", "L"}, {U"a", "GA"}, {U"u", "L"},
        {U"y", "N-pl"}};
    static const std::pair<std::u32string_view, const char*> vowelStem[] = {
        {U"zie", "DL"}, {U"ie", "DL"}, {U"ze", "DL"}, {U"y", "G"}, {U"i", "G"}, {U"ę", "A"}, {U"ą", "I"},
        {U"o", "V"}};
    for (const auto& [end, cases] : consonantStem) {
        if (name.size() > end.size() + 1 && EndsWith(name, end) && isName(name.substr(0, name.size() - end.size())))
            return cases;
    }
    for (const auto& [end, cases] : vowelStem) {
        if (name.size() > end.size() + 1 && EndsWith(name, end) &&
            isName(name.substr(0, name.size() - end.size()) + U"a"))
            return cases;
    }
    return isName(name) ? "N" : "?";
}

}  // namespace Orvane::Tools::WordForms::Polish
