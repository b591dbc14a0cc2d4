#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/KoreanWords.h"
#include "tools/common/Text.h"
#include "tools/common/VietnameseWords.h"
#include "tools/level-builder/WordLists.h"
#include "tools/level-builder/WordUse.h"

namespace Orvane::Tools {

// A set of 64-bit hashes in one flat table (linear probing): the word-run sets hold millions
// of entries and are asked for every stand-in, where a node-based set spends its time in
// cache misses.
class HashSet {
public:
    void insert(std::uint64_t h);
    bool count(std::uint64_t h) const;

private:
    void Grow();
    std::vector<std::uint64_t> slots;  // 0 marks an empty slot
    std::size_t size = 0;
    bool hasZero = false;
};

// One question of the level table: options[0] is the answer; each option has one part per
// blank of the text ("{0}", "{1}"), or one part when the text has none.
struct QuizQuestion {
    std::string reference;
    std::string text;
    std::vector<std::vector<std::string>> options;
    BibleText::Verse verse;  // the verse it was made from, when it was made from one
    double difficulty = 0;
    // Verse questions: per blank (in reading order) the good wrong options, best first, from
    // which the level builder draws the three it shows (options[1..3] hold the first three);
    // and how rare each blank's answer is (0 common .. 1 rare).
    std::vector<std::vector<std::string>> pools;
    std::vector<double> rarities;
    // Fact questions: the id of the fact file's entry, and 1..3 from its file.
    std::string factId;
    // Hand-written questions without blanks: words of the passage that state the answer,
    // where the answer is worded otherwise, or a summary checked by its reference only.
    std::string evidence;
    bool summary = false;
    bool IsFact() const { return !factId.empty(); }
};

// Makes verse-completion questions: one or two key words of a verse become blanks, and at
// least three stand-ins of the same kind (names of the same kind and Testament for names,
// words of the same form, use, length and case otherwise) that do not occur in the verse,
// are not on the never-offered list and are not read in that place anywhere in the Bible.
class QuestionMaker {
public:
    QuestionMaker(const BibleText& bible, const WordLists& lists);

    // Blanks `blanks` key words of the verse, or exactly `words` when given (as written in
    // the verse); with `keep`, a word that must be one of the blanks, the others being names
    // no more common than it (a second blank never easier than the first). False when no fitting word or not enough stand-ins are found; `error` says
    // why for chosen words.
    bool TryMake(const BibleText::Verse& verse, int blanks, Rng& rng, const std::vector<std::string>& words,
                 QuizQuestion& out, std::string& error, const std::string& keep = {}) const;

    // Mean likeness in use of the best three stand-ins that an ordinary word needs to be
    // blanked. The builder lowers it only when the Bible gives too few questions otherwise
    // (questions made before keep theirs).
    static constexpr double kMinCloseness = 0.4;
    // Where set, the builder's own choice of blank passes over answers it may not use again
    // (a language of few, much-repeated words would otherwise pick a spent one in most verses).
    void SetSpentAnswers(std::function<bool(const std::string& lower)> spent) { spentAnswer = std::move(spent); }
    void SetMinCloseness(double value) { minCloseness = value; }
    // The last resort when the Bible gives too few questions: wrong options used a little
    // less like the answer and, in Korean and Vietnamese, verbs blanked as well as nouns (their wrong options
    // fit more often, so they only fill what nouns leave).
    void Relax() {
        minCloseness = 0.85 * (korean ? KoreanWords::kMinCloseness : kMinCloseness);
        verbsToo = true;
    }

    // Draws the three wrong options of a verse question from its pools: per blank the three
    // words of least cost (infinite cost: not usable), best pool rank on ties, never one word
    // in two parts of an option. False (question unchanged) when a blank has fewer than three.
    static bool ChooseWrongOptions(QuizQuestion& question, const std::function<double(const std::string&)>& cost);

    // How well a verse reads as a question; negative when it should not be used (too short
    // or long, ends mid-sentence, mostly names, holds characters the table cannot carry).
    double VerseQuality(const BibleText::Verse& verse) const;
    static bool HoldsVerseMark(const std::string& text);
    // 0 for the best-known book, rising to 1 for the least known (books not listed count as 1).
    double BookFamiliarity(int book) const;
    // Occurrences of a word in the Bible, any case.
    int Count(const std::string& lower) const;

private:
    struct Slot {
        std::size_t token = 0;  // index into the verse's tokens
        std::string kind;       // name kind, empty for an ordinary word
    };
    bool IsOrdinaryWord(const std::string& lower) const;
    // German: a word the Bible writes with a capital (almost) always and after an article
    // somewhere, and no listed name.
    bool IsGermanNoun(const std::string& lower) const;
    // German: a name with the genitive -s ("Davids", "Jephunnes"), offered only for its like.
    bool GermanGenitive(const std::string& name) const;
    // The verse's words as the question maker reads them (Korean: particles split off;
    // Vietnamese: words of one or two syllables).
    std::vector<Text::Token> Words(std::string_view text) const;
    // Words shorter than this are function words, never blanked (Vietnamese syllables are short).
    std::size_t MinLetters() const { return vietnamese ? 2 : korean ? KoreanWords::kMinLetters : 4; }
    bool TrySlot(const std::vector<Text::Token>& tokens, std::size_t index, bool chosen, Slot& slot) const;
    // The good stand-ins of a slot, best first (empty when fewer than three), and how close
    // the best three are to the answer in use (0 .. 1).
    std::vector<std::string> StandIns(const std::vector<Text::Token>& tokens, const Slot& slot, int testament,
                                      Rng& rng, double& closeness) const;
    bool Offerable(const std::string& lower) const;
    std::string Mood(const std::string& lower) const;
    // Russian: the class the Bible's other forms of the word show (WordForms::Russian::ClassOf),
    // and whether a name stands in the answer's case (true in other languages).
    std::string RussianClass(const std::string& lower) const;
    std::string PolishClass(const std::string& lower) const;
    // Russian and Polish: a word hangs on its neighbours in many forms, and function words tell a blank's fit.
    bool Inflected() const;
    bool SameNameCase(const std::string& name, const std::string& answer, const std::string& kind) const;
    // The word's form (WordForms::FormOf), marked where the Bible also uses the word of the
    // other gender, which sets adjectives ("santo", "santa") apart from nouns ("muro").
    std::string FormOf(const std::string& lower) const;
    double Rarity(const Text::Token& token, const Slot& slot) const;
    bool FitsElsewhere(const std::vector<Text::Token>& tokens, std::size_t index, const std::string& lower) const;
    // The content words a blank hangs on: the nearest one before and after it, past up to two
    // function words (null where there is none).
    struct Heads {
        const std::string* before = nullptr;
        const std::string* after = nullptr;
    };
    Heads HeadsOf(const std::vector<Text::Token>& tokens, std::size_t index) const;
    // True when the word stands somewhere in the Bible with a content word the blank hangs on.
    bool HangsElsewhere(const Heads& heads, const std::string& lower) const;
    bool IsFunctionWord(const std::string& lower) const;
    static double Share(const WordUse::Use& use, char wordClass);  // of the class 'n', 'a' or 'v'
    // The class of the verse's word here: as WordUse::ClassAt, a noun after a determiner that
    // a function word or a pause follows, or an adjective beside a noun.
    char ClassHere(const std::vector<Text::Token>& tokens, std::size_t index) const;

    const BibleText& bible;
    const WordLists& lists;
    std::optional<VietnameseWords::Pairs> vietnamese;  // set for the Vietnamese Bible
    std::optional<KoreanWords> korean;  // set for the Korean Bible
    bool german = false;                // German: nouns are written with a capital
    std::unordered_set<std::string> afterArticle;  // German: capitalised words read after an article
    std::unordered_set<std::string> nameLowers;    // German: the listed names, lower-cased
    double minCloseness = kMinCloseness;
    bool verbsToo = false;  // Korean and Vietnamese: verbs blanked too (see Relax)
    std::function<bool(const std::string&)> spentAnswer;
    std::unordered_map<std::string, int> counts;       // lower-cased word -> occurrences
    std::unordered_map<std::string, int> lowerCounts;  // occurrences written in lower case
    std::unordered_map<std::string, int> nameCounts;   // listed name as written -> occurrences
    // Neighbour profile of a word: which frequent words stand just before and after it.
    // Words used alike (nouns, verbs of one tense, adjectives) have alike profiles.
    using Profile = std::vector<std::pair<int, float>>;  // sorted feature -> weight, unit length
    static double Similarity(const Profile& a, const Profile& b);
    static double Reliability(double logCount);
    // Ordinary words of the word's form most alike to it in use and ending, best first, with
    // their scores (computed once per word).
    const std::vector<std::pair<double, std::size_t>>& Alike(const std::string& lower) const;
    mutable std::unordered_map<std::string, std::vector<std::pair<double, std::size_t>>> alike;
    // How often a word stands directly before a content word and before a pause (a
    // punctuation mark or the end of the verse), as shares of its occurrences.
    struct Shape {
        double beforeWord = 0, beforePause = 0, count = 0;
    };
    struct Ordinary {
        std::string word;
        std::u32string letters;
        double logCount = 0;
        Profile profile;
        Shape shape;
        std::string form;  // WordForms::FormOf
        WordUse::Use classUse;
    };
    std::vector<Ordinary> ordinary;  // ordinary words seen twice or more, sorted
    std::unordered_map<std::string, std::size_t> ordinaryIndex;
    // Hashes of every run of four words, lower-cased: a stand-in that makes such a run with
    // the verse's own words is read in that place somewhere, so it would fit.
    HashSet fourWords;
    // Nouns against adjectives, and names used for both a person and a place.
    WordUse use;
    HashSet twoWords;    // hashes of every pair of neighbouring words
    HashSet threeWords;  // hashes of every run of three words
    HashSet joined;      // pairs of words the Bible joins with "and", "or"
    HashSet hangs;       // pairs of a word and a later word with at most two function words between
    HashSet stemHangs;   // Russian: the same pairs with the first letters of one of the two words
    // Per listed name, its occurrences in each testament: a name is only offered in a verse
    // of a testament that knows it.
    std::unordered_map<std::string, std::pair<int, int>> nameTestaments;
    bool NameFitsTestament(const std::string& name, int testament) const;
    std::vector<double> familiarity;
    int maxCount = 1;
};

// Number of blanks in a question text: the placeholders {0}..{n-1}; -1 when they are not
// numbered from 0 without gaps or a brace is unmatched.
int CountBlanks(const std::string& text);

}  // namespace Orvane::Tools
