#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/common/Text.h"

namespace Orvane::Tools {

// What the Bible's own phrasing tells of a word: whether an ordinary word is used as a noun
// ("his servants"), an adjective ("very strong", "is dead") or a verb ("shall watch"), and whether a name stands
// for a person ("Haran begat", "the son of Haran") as well as for a place ("in Abel", "the
// city of Abel"). Fed verse by verse, then asked.
class WordUse {
public:
    // Phrases as lower-case words, matched just before the word (or, for `personAfter`,
    // just after it).
    struct Markers {
        std::vector<std::vector<std::string>> adjectiveBefore, nounBefore, verbBefore, placeBefore, personBefore, personAfter;
        std::vector<std::vector<std::string>> mountainBefore;  // "mount": the name is a mountain's
        std::vector<std::vector<std::string>> verbAfter;       // "them": the word before is a verb
        // "the": the word after is a noun when a function word or a pause follows it ("the cause of").
        std::vector<std::vector<std::string>> determiners;
        // "la", "l", "ils": an option after one must be read after it elsewhere (gender, elision, person).
        std::vector<std::vector<std::string>> agreeBefore;
    };
    explicit WordUse(Markers markers);

    void Add(const std::vector<Text::Token>& verse);
    // True when a verb marker ("shall", "no") stands just before the verse's word `at`.
    bool AfterVerbMarker(const std::vector<Text::Token>& verse, std::size_t at) const { return Before(verb, verse, at); }
    bool AfterDeterminer(const std::vector<Text::Token>& verse, std::size_t at) const {
        return Before(determiner, verse, at);
    }
    bool AfterMountainMarker(const std::vector<Text::Token>& verse, std::size_t at) const {
        return Before(mountain, verse, at);
    }

    // A word's marked uses as shares; unmarked when the Bible marks it fewer than twice.
    struct Use {
        double noun = 0, adjective = 0, verb = 0;
        bool marked = false;
    };
    Use UseOf(const std::string& lower) const;
    // True when both are marked and their uses as noun, adjective and verb differ in at
    // least half their share.
    static bool Clash(const Use& a, const Use& b);
    // The class a word mostly has: 'n', 'a' or 'v'; 0 when unmarked, '?' when no class holds
    // seven in ten of its marked uses ("praise", "evil": wrong options of one class would not
    // all read wrong).
    static char Usual(const Use& use);
    // The class the phrase just before (or, for a verb, just after) the verse's word `at`
    // gives it here ('n', 'a', 'v'), 0 when none does.
    char ClassAt(const std::vector<Text::Token>& verse, std::size_t at) const;
    // True unless the word's uses are split or the verse marks it here with a class other than
    // its usual one ("vuestra prueba" where "prueba" is mostly a verb): its wrong options,
    // drawn for the usual class, would read wrong at once.
    bool BlankableHere(const std::vector<Text::Token>& verse, std::size_t at) const;
    bool ClassesClash(const std::string& a, const std::string& b) const { return Clash(UseOf(a), UseOf(b)); }
    // True for a name (as written) that the Bible uses both for a person and for a place
    // often enough that a player could not tell which is meant.
    bool PersonAndPlace(const std::string& name) const;

private:
    struct Tally {
        int a = 0, b = 0, c = 0;
    };
    // Phrases by their word next to the word they mark, for a quick look-up.
    using Index = std::unordered_map<std::string, std::vector<const std::vector<std::string>*>>;
    static Index Build(const std::vector<std::vector<std::string>>& phrases, bool before);
    static bool Before(const Index& index, const std::vector<Text::Token>& verse, std::size_t at);
    static bool After(const Index& index, const std::vector<Text::Token>& verse, std::size_t at);

    Markers markers;
    Index adjective, noun, verb, place, personBefore, personAfter, mountain, verbAfter, determiner;
    std::unordered_map<std::string, Tally> classes;  // lower-cased word -> noun, adjective, verb uses
    std::unordered_map<std::string, Tally> names;    // capitalised word -> person, place uses
};

}  // namespace Orvane::Tools
