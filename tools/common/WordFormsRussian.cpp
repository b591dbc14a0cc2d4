#include "tools/common/WordFormsRussian.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Russian {

namespace {

using Text::EndsWith;

bool IsVowel(char32_t c) { return std::u32string_view(U"аеёиоуыэюя").find(c) != std::u32string_view::npos; }

// A first form without an ending: "Давид", "Иерусалим".
bool ConsonantEnd(std::u32string_view w) { return !w.empty() && !IsVowel(w.back()) && w.back() != U'й' && w.back() != U'ь'; }

// "боялся", "боялась": the reflexive ending apart from the form before it.
std::u32string_view WithoutReflexive(std::u32string_view w, bool& reflexive) {
    reflexive = w.size() > 5 && (EndsWith(w, U"ся") || EndsWith(w, U"сь"));
    return reflexive ? w.substr(0, w.size() - 2) : w;
}

const std::set<std::u32string>& NumberStems() {
    static const std::set<std::u32string> stems{
        U"два", U"две", U"двух", U"двум", U"двумя", U"три", U"трех", U"трем", U"тремя", U"четыре", U"четырех",
        U"пять", U"пяти", U"пятью", U"шесть", U"шести", U"семь", U"семи", U"восемь", U"восьми", U"девять",
        U"девяти", U"десять", U"десяти", U"двенадцать", U"двенадцати", U"двадцать", U"двадцати", U"тридцать",
        U"тридцати", U"сорок", U"сорока", U"пятьдесят", U"пятидесяти", U"шестьдесят", U"семьдесят",
        U"восемьдесят", U"девяносто", U"сто", U"ста", U"двести", U"триста", U"четыреста", U"пятьсот",
        U"шестьсот", U"семьсот", U"тысяча", U"тысячи", U"тысяч", U"тысячу", U"тысячами"};
    return stems;
}

constexpr std::u32string_view kLongEndings[] = {U"ого", U"его", U"ому", U"ему", U"ыми", U"ими", U"ами", U"ями",
                                                U"ешь", U"ишь", U"ете", U"ите"};
constexpr std::u32string_view kAdjectiveEndings[] = {U"ый", U"ий", U"ой", U"ая", U"яя", U"ое", U"ее", U"ые",
                                                     U"ие", U"ого", U"его", U"ому", U"ему", U"ым", U"им",
                                                     U"ых", U"их", U"ую", U"юю", U"ыми", U"ими", U"ою", U"ею"};

}  // namespace

std::string FormOf(std::u32string_view lower) {
    if (NumberStems().count(std::u32string(lower))) return "number";
    bool reflexive = false;
    std::u32string_view w = WithoutReflexive(lower, reflexive);
    std::u32string_view ending = w.size() > 2 ? w.substr(w.size() - 2) : w;
    for (auto end : kLongEndings) {
        if (w.size() > end.size() + 1 && EndsWith(w, end)) ending = end;
    }
    // "-ть" after a consonant ends a noun ("четверть", "власть"), after a vowel an infinitive.
    const bool noun = ending == U"ть" && w.size() > 2 && !IsVowel(w[w.size() - 3]);
    return Text::Encode(ending) + (noun ? "+noun" : "") + (reflexive ? "+ся" : "");
}

std::string ClassOf(std::u32string_view lower, const InBible& has) {
    bool reflexive = false;
    const std::u32string w(WithoutReflexive(lower, reflexive));
    const std::u32string refl = reflexive ? std::u32string(lower.substr(lower.size() - 2)) : U"";
    auto verbHas = [&](const std::u32string& stem, std::initializer_list<std::u32string_view> ends) {
        for (auto e : ends) {
            std::u32string form = stem + std::u32string(e);
            if (has(form) || has(form + U"ся") || has(form + U"сь")) return true;
        }
        return false;
    };
    if (w.size() < 4) return "";
    // A past: "сказал", "сказала", "сказали" beside "сказать".
    for (std::u32string_view end : {U"л", U"ла", U"ло", U"ли"}) {
        if (!EndsWith(w, end)) continue;
        const std::u32string stem = w.substr(0, w.size() - end.size());
        if (!stem.empty() && IsVowel(stem.back()) && verbHas(stem, {U"ть", U"ти"})) return "v";
    }
    // An infinitive beside its past ("сказать": "сказал"; "вывести": "вывел").
    for (std::u32string_view end : {U"ть", U"ти"}) {
        if (!EndsWith(w, end)) continue;
        const std::u32string stem = w.substr(0, w.size() - 2);
        if (stem.size() < 2) continue;
        if (IsVowel(stem.back()) && verbHas(stem, {U"л", U"ла", U"ли"})) return "v";
        if ((stem.back() == U'с' || stem.back() == U'з') && IsVowel(stem[stem.size() - 2]) &&
            verbHas(stem.substr(0, stem.size() - 1), {U"л", U"ла", U"ли"}))
            return "v";
    }
    // A present or simple future beside its other persons.
    struct Persons {
        std::u32string_view end;
        std::initializer_list<std::u32string_view> others;
    };
    for (const Persons& p : {Persons{U"ет", {U"ют", U"ут", U"ешь"}}, Persons{U"ит", {U"ят", U"ат", U"ишь"}},
                             Persons{U"ют", {U"ет", U"ешь"}}, Persons{U"ут", {U"ет", U"ешь"}},
                             Persons{U"ят", {U"ит", U"ишь"}}, Persons{U"ешь", {U"ет", U"ют", U"ут"}},
                             Persons{U"ишь", {U"ит", U"ят"}}}) {
        if (!EndsWith(w, p.end) || w.size() < p.end.size() + 2) continue;
        const std::u32string stem = w.substr(0, w.size() - p.end.size());
        if (!verbHas(stem, p.others)) continue;
        // A present has a present participle ("ведет": "ведущий"); a perfective future,
        // which ends alike ("пошлет"), has none.
        for (std::u32string_view participle : {U"ущ", U"ющ", U"ащ", U"ящ"}) {
            for (std::u32string_view end : {U"ий", U"ая", U"ее", U"ие", U"его", U"их", U"им", U"ему", U"ую"}) {
                if (verbHas(stem + std::u32string(participle), {end})) return "v-present";
            }
        }
        return "v";
    }
    if (reflexive) return "";
    // An adjective: three of its endings on one stem.
    for (auto end : kAdjectiveEndings) {
        if (!EndsWith(w, end) || w.size() < end.size() + 2) continue;
        const std::u32string stem = w.substr(0, w.size() - end.size());
        int found = 0;
        for (auto other : kAdjectiveEndings) found += has(stem + std::u32string(other));
        if (found >= 3) return "a";
    }
    // A plural noun beside its other plural cases ("жители": "жителей", "жителям"), which a
    // past in -ли would otherwise pass for.
    for (std::u32string_view end : {U"и", U"ы"}) {
        if (!EndsWith(w, end) || w.size() < 5) continue;
        const std::u32string stem = w.substr(0, w.size() - 1);
        int plurals = 0;
        for (std::u32string_view other : {U"ам", U"ям", U"ами", U"ями", U"ах", U"ях"}) plurals += has(stem + std::u32string(other));
        if (plurals >= 2) return "n-plural";
    }
    // A noun whose ending two genders share ("надежде", "городе"): the gender its
    // instrumental shows ("надеждою" against "городом"), where the Bible has only one.
    for (std::u32string_view end : {U"а", U"я", U"у", U"ю", U"е", U"ы", U"и"}) {
        if (!EndsWith(w, end) || w.size() < 4) continue;
        const std::u32string stem = w.substr(0, w.size() - 1);
        const bool masculine = has(stem + U"ом") || has(stem + U"ем");
        const bool feminine = has(stem + U"ою") || has(stem + U"ею") || has(stem + U"ой");
        if (masculine != feminine) return masculine ? "m" : "f";
        break;
    }
    return "";
}

bool LooksLikeVerb(std::u32string_view lower) {
    bool reflexive = false;
    std::u32string_view w = WithoutReflexive(lower, reflexive);
    if (w.size() < 4) return false;
    if (EndsWith(w, U"ть") && IsVowel(w[w.size() - 3])) return true;
    for (std::u32string_view end : {U"ал", U"ял", U"ил", U"ел", U"ала", U"яла", U"ила", U"ела", U"али", U"яли",
                                    U"или", U"ели", U"ешь", U"ишь", U"ете", U"ите"}) {
        if (EndsWith(w, end)) return true;
    }
    return reflexive;
}

bool SameRoot(std::u32string_view a, std::u32string_view b) {
    // Longest prefixes first, so that "пред" is not read as "пре" + "д".
    static constexpr std::u32string_view kPrefixes[] = {
        U"пред", U"пере", U"воз", U"вос", U"под", U"над", U"раз", U"рас", U"при", U"пре", U"про", U"низ", U"вз",
        U"вы", U"за", U"на", U"от", U"об", U"до", U"из", U"ис", U"по", U"со", U"во", U"у", U"о", U"с", U"в"};
    auto root = [](std::u32string_view w) {
        for (auto prefix : kPrefixes) {
            if (w.size() >= prefix.size() + 4 && w.substr(0, prefix.size()) == prefix) return w.substr(prefix.size(), 4);
        }
        return w.substr(0, std::min<std::size_t>(4, w.size()));
    };
    return a.size() >= 5 && b.size() >= 5 && root(a) == root(b);
}

std::string NameCase(const std::u32string& name, std::string_view kind, const InBible& isName) {
    const bool men = kind == "men", women = kind == "women", peoples = kind == "peoples";
    struct Reading {
        std::u32string_view ending;  // of this form
        std::u32string_view first;   // of the first form that replaces it
        const char* cases;
    };
    std::vector<Reading> readings;
    if (peoples) {
        readings = {{U"е", U"е", "N"}, {U"ам", U"е", "D"}, {U"ами", U"е", "I"}, {U"ах", U"е", "P"},
                    {U"", U"е", "GA"}, {U"и", U"и", "N"}, {U"ев", U"и", "GA"}, {U"ям", U"и", "D"},
                    {U"ями", U"и", "I"}, {U"ях", U"и", "P"}, {U"ы", U"ы", "N"}, {U"ов", U"ы", "GA"},
                    {U"ам", U"ы", "D"}, {U"ами", U"ы", "I"}, {U"ах", U"ы", "P"}};
    } else {
        // Men take the genitive for the accusative; places and women's names in -ь keep the first form.
        const char* ga = men ? "GA" : "G";
        const char* na = men ? "N" : "NA";
        readings = {{U"а", U"", ga},  {U"у", U"", "D"},   {U"ом", U"", "I"},  {U"е", U"", "P"},
                    {U"я", U"й", ga}, {U"ю", U"й", "D"},  {U"ем", U"й", "I"}, {U"е", U"й", "P"},
                    {U"а", U"а", "N"}, {U"ы", U"а", "G"}, {U"и", U"а", "G"},  {U"е", U"а", "DP"},
                    {U"у", U"а", "A"}, {U"ою", U"а", "I"}, {U"ой", U"а", "I"}, {U"я", U"я", "N"},
                    {U"и", U"я", "GDP"}, {U"е", U"я", "DP"}, {U"ю", U"я", "A"}, {U"ею", U"я", "I"},
                    {U"ей", U"я", "I"}, {U"й", U"й", "N"}};
        if (women) {
            readings.push_back({U"ь", U"ь", "NA"});
            readings.push_back({U"и", U"ь", "GDP"});
            readings.push_back({U"ью", U"ь", "I"});
        } else {
            readings.push_back({U"ь", U"ь", na});
            readings.push_back({U"я", U"ь", ga});
            readings.push_back({U"ю", U"ь", "D"});
            readings.push_back({U"ем", U"ь", "I"});
            readings.push_back({U"е", U"ь", "P"});
        }
    }
    // Readings as another form of a listed first form ("Давида": "Давид").
    std::string inflected;
    for (const auto& r : readings) {
        if (r.ending == r.first || !EndsWith(name, r.ending) || name.size() < r.ending.size() + 2) continue;
        std::u32string first = name.substr(0, name.size() - r.ending.size()) + std::u32string(r.first);
        if (r.first.empty() && !ConsonantEnd(first)) continue;
        // The first form itself may be missing from the Bible ("Зеведеем", "Зеведея", never
        // "Зеведей"): its genitive then stands for it.
        const std::u32string base = name.substr(0, name.size() - r.ending.size());
        const std::u32string genitive = base + (r.first.empty() ? U"а" : U"я");
        const bool sibling = (r.first.empty() || r.first == U"й" || r.first == U"ь") && genitive != name && isName(genitive);
        if (!isName(first) && !sibling) continue;
        // A first form in -а must itself decline so: "Уре" is not a form of "Ура".
        if (r.first == U"а" && !isName(first.substr(0, first.size() - 1) + U"ы") &&
            !isName(first.substr(0, first.size() - 1) + U"ою"))
            continue;
        if (!inflected.empty() && inflected != r.cases) return "?";
        inflected = r.cases;
    }
    // The name as a first form itself, when its own other forms show it is one ("Иуда":
    // "Иуды"; "Илия": "Илиею", though "Илия" is also Eli's genitive).
    if (!isName(name)) return "?";
    std::string self;
    bool ownForms = false;
    const std::u32string stem = name.substr(0, name.size() - 1);
    if (peoples) {
        // "Филистимляне", "Халдеи", "Персы"; never "Халдеями".
        if ((EndsWith(name, U"е") || EndsWith(name, U"и") || EndsWith(name, U"ы")) && !EndsWith(name, U"ми"))
            self = "N";
    } else if (ConsonantEnd(name)) {
        // Women's names without an ending do not decline ("Раав"): any case.
        if (women) return "?";
        self = men ? "N" : "NA", ownForms = isName(name + U"ом");
    } else if (EndsWith(name, U"а")) {
        // A first form in -а or -я is known by its own other forms: "Ура" is "Ур"'s genitive.
        ownForms = isName(stem + U"ы") || isName(stem + U"ою");
        if (ownForms) self = "N";
    } else if (EndsWith(name, U"я")) {
        ownForms = isName(stem + U"ею");
        if (ownForms || isName(stem + U"ю") || isName(stem + U"и")) self = "N";
    } else if (EndsWith(name, U"й")) {
        self = "N", ownForms = isName(stem + U"ем");
    } else if (EndsWith(name, U"ь")) {
        self = women || !men ? "NA" : "N", ownForms = isName(stem + U"ью") || isName(stem + U"ем");
    }
    if (inflected.empty()) return self.empty() ? "?" : self;
    return ownForms ? "?" : inflected;
}

}  // namespace Orvane::Tools::WordForms::Russian
