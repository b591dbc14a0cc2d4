/*
 * Learns from marker phrases how a text uses its words, and judges from the counts which words and
 * names suit a question. The constructor turns the phrase lists into indexes, Add tallies the
 * matches of a verse, and the queries turn the tallies into shares, a usual class or a yes or no.
 * Tallies only grow, so an answer holds for the verses added so far; add them all before asking.
 */
#include "tools/level-builder/WordUse.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Tools {

// The indexes point into the member markers, not into the parameter, so markers must not change
// once they are built.
WordUse::WordUse(Markers m) : markers(std::move(m)) {
    adjective = Build(markers.adjectiveBefore, true);
    noun = Build(markers.nounBefore, true);
    verb = Build(markers.verbBefore, true);
    place = Build(markers.placeBefore, true);
    personBefore = Build(markers.personBefore, true);
    personAfter = Build(markers.personAfter, false);
    mountain = Build(markers.mountainBefore, true);
    verbAfter = Build(markers.verbAfter, false);
    determiner = Build(markers.determiners, true);
}

WordUse::Index WordUse::Build(const std::vector<std::vector<std::string>>& phrases, bool before) {
    Index index;
    for (const auto& phrase : phrases) {
        // Keyed by the phrase's word nearest the marked one: for "the son of" before a name that
        // is "of". An empty phrase has no such word and is left out.
        if (!phrase.empty()) index[before ? phrase.back() : phrase.front()].push_back(&phrase);
    }
    return index;
}

bool WordUse::Before(const Index& index, const std::vector<Text::Token>& verse, std::size_t at) {
    if (at == 0) return false;
    auto it = index.find(verse[at - 1].lower);
    if (it == index.end()) return false;
    for (const auto* phrase : it->second) {
        // A phrase longer than the stretch before `at` cannot fit; without this test the
        // subtraction below would wrap below zero.
        if (phrase->size() > at) continue;
        bool match = true;
        for (std::size_t k = 0; k < phrase->size() && match; ++k) match = verse[at - phrase->size() + k].lower == (*phrase)[k];
        if (match) return true;
    }
    return false;
}

bool WordUse::After(const Index& index, const std::vector<Text::Token>& verse, std::size_t at) {
    if (at + 1 >= verse.size()) return false;
    auto it = index.find(verse[at + 1].lower);
    if (it == index.end()) return false;
    for (const auto* phrase : it->second) {
        // The phrase would end at index at + size, which must still lie inside the verse.
        if (at + phrase->size() >= verse.size()) continue;
        bool match = true;
        for (std::size_t k = 0; k < phrase->size() && match; ++k) match = verse[at + 1 + k].lower == (*phrase)[k];
        if (match) return true;
    }
    return false;
}

void WordUse::Add(const std::vector<Text::Token>& verse) {
    for (std::size_t i = 0; i < verse.size(); ++i) {
        const auto& t = verse[i];
        if (t.word == t.lower) {
            if (Before(noun, verse, i)) ++classes[t.lower].a;
            if (Before(adjective, verse, i)) ++classes[t.lower].b;
            if (Before(verb, verse, i) || After(verbAfter, verse, i)) ++classes[t.lower].c;
        } else {
            if (Before(personBefore, verse, i) || After(personAfter, verse, i)) ++names[t.word].a;
            if (Before(place, verse, i)) ++names[t.word].b;
        }
    }
}

WordUse::Use WordUse::UseOf(const std::string& lower) const {
    auto it = classes.find(lower);
    if (it == classes.end()) return {};
    const double n = it->second.a + it->second.b + it->second.c;
    if (n < 2) return {};
    return {it->second.a / n, it->second.b / n, it->second.c / n, true};
}

bool WordUse::Clash(const Use& a, const Use& b) {
    if (!a.marked || !b.marked) return false;
    const double apart = std::fabs(a.noun - b.noun) + std::fabs(a.adjective - b.adjective) + std::fabs(a.verb - b.verb);
    // Half the summed differences is the share that moved: all noun against half noun, half
    // adjective gives (0.5 + 0.5) / 2 = 0.5, a clash.
    return apart / 2 >= 0.5;
}

char WordUse::Usual(const Use& use) {
    if (!use.marked) return 0;
    // Above one half, so at most one class can reach it and the order of the tests does not
    // matter.
    constexpr double kUsual = 0.7;
    if (use.noun >= kUsual) return 'n';
    if (use.adjective >= kUsual) return 'a';
    if (use.verb >= kUsual) return 'v';
    return '?';
}

char WordUse::ClassAt(const std::vector<Text::Token>& verse, std::size_t at) const {
    if (Before(noun, verse, at)) return 'n';
    if (Before(adjective, verse, at)) return 'a';
    if (Before(verb, verse, at) || After(verbAfter, verse, at)) return 'v';
    return 0;
}

bool WordUse::BlankableHere(const std::vector<Text::Token>& verse, std::size_t at) const {
    const char usual = Usual(UseOf(verse[at].lower));
    if (usual == '?') return false;
    const char here = ClassAt(verse, at);
    // A missing mark on either side is no objection; two known classes must differ to rule the
    // word out.
    return usual == 0 || here == 0 || here == usual;
}

bool WordUse::PersonAndPlace(const std::string& name) const {
    auto it = names.find(name);
    if (it == names.end()) return false;
    const int person = it->second.a, placeUses = it->second.b;
    // The lesser use at least twice and at least a fifth of the greater.
    const int less = std::min(person, placeUses), more = std::max(person, placeUses);
    // With 2 place uses, 10 person uses pass (2 * 5 >= 10) and 11 do not.
    return less >= 2 && less * 5 >= more;
}

}  // namespace Orvane::Tools
