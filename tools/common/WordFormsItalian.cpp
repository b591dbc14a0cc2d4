/*
 * Sorts lower-case Italian words by form and answers the grammar questions that go with it: gender
 * and number partners, verbs with a joined pronoun, and which small words fit before a noun. Fixed
 * word lists come before endings, since they hold the exceptions. FormOf and LooksLikeVerb both
 * build on ClassOf, and LooksLikeVerb also strips a joined pronoun and tests the verb that is
 * left. The lists are built on first use and never changed afterwards.
 */
#include "tools/common/WordFormsItalian.h"

#include <set>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Italian {

namespace {

// Besides giving the form "/number", this list keeps numerals out of GenderPartner and
// SingularInA, which would otherwise make "quattra" from "quattro" and "cinqua" from "cinque".
const std::set<std::u32string>& Numbers() {
    static const std::set<std::u32string> words{
        U"due", U"tre", U"quattro", U"cinque", U"sei", U"sette", U"otto", U"nove", U"dieci", U"undici",
        U"dodici", U"tredici", U"quattordici", U"quindici", U"sedici", U"diciassette", U"diciotto",
        U"diciannove", U"venti", U"trenta", U"quaranta", U"cinquanta", U"sessanta", U"settanta", U"ottanta",
        U"novanta", U"cento", U"dugento", U"duecento", U"trecento", U"quattrocento", U"cinquecento",
        U"seicento", U"settecento", U"ottocento", U"novecento", U"mille", U"mila", U"migliaia", U"migliaio"};
    return words;
}

// The last letter stays in the form, so "primo" ("/ordinalo") and "prima" ("/ordinala") differ.
// GenderPartner gives no partner for these words.
const std::set<std::u32string>& Ordinals() {
    static const std::set<std::u32string> words{
        U"primo", U"prima", U"primi", U"prime", U"secondo", U"seconda", U"terzo", U"terza", U"quarto",
        U"quarta", U"quinto", U"quinta", U"sesto", U"sesta", U"settimo", U"settima", U"ottavo", U"ottava",
        U"nono", U"nona", U"decimo", U"decima", U"ultimo", U"ultima", U"ultimi", U"ultime"};
    return words;
}

// Words whose ending looks like a verb's but is not one.
const std::set<std::u32string>& NotVerbs() {
    // Asked before any ending is read: "però" would otherwise be a "pret" through its -ò, and
    // "peccato" would pass in LooksLikeVerb as a participle in -ato.
    static const std::set<std::u32string> words{
        U"mare", U"altare", U"altari", U"padre", U"madre", U"frate", U"cuore", U"fiore", U"signore", U"pastore",
        U"timore", U"dolore", U"amore", U"onore", U"furore", U"odore", U"sudore", U"colore", U"splendore",
        U"sere", U"fiere", U"bicchiere", U"cavaliere", U"sire", U"ire", U"lire", U"martire", U"desire",
        U"città", U"verità", U"carità", U"pietà", U"eternità", U"iniquità", U"volontà", U"podestà",
        U"fedeltà", U"bontà", U"però", U"ciò", U"più", U"già", U"giù", U"sì", U"là", U"qua", U"quà", U"perciò",
        U"fato", U"stato", U"prato", U"lato", U"fiato", U"grato", U"ingrato", U"peccato", U"peccati", U"senato",
        U"soldato", U"soldati", U"mercato", U"fuso", U"vito", U"dito", U"dita", U"marito", U"mariti", U"spirito",
        U"spiriti", U"lito", U"sito", U"rito", U"riti", U"vita", U"vite", U"salita", U"uscita", U"partita",
        U"fanciullo", U"minuto", U"aiuto", U"tributo", U"statuto", U"statuti", U"liuto", U"scudo", U"scudi"};
    return words;
}

// Pronouns that join a verb ("dissegli", "diedele", "levossi", "fattolo", "dargliela").
const std::vector<std::u32string>& JoinedPronouns() {
    // The order matters, because WithoutJoinedPronoun takes the first entry that fits: "gliela"
    // has to come before "la", and "gli" before "li".
    static const std::vector<std::u32string> words{U"glielo", U"gliela", U"glieli", U"gliele", U"gliene",
                                                   U"gli",    U"lo",     U"la",     U"li",     U"le",
                                                   U"si",     U"mi",     U"ti",     U"ci",     U"vi",
                                                   U"ne"};
    return words;
}

// Passato remoto forms that no ending shows ("disse", "prese", "vennero").
const std::set<std::u32string>& IrregularPasts() {
    // Only LooksLikeVerb asks this list. The form is still read from the ending, so "disse" is a
    // verb there but has the form "/e".
    static const std::set<std::u32string> words{
        U"disse",   U"dissero", U"fece",    U"fecero",  U"prese",   U"presero", U"diede",   U"diedero",
        U"vide",    U"videro",  U"mise",    U"misero",  U"rispose", U"risposero", U"venne", U"vennero",
        U"ebbe",    U"ebbero",  U"stette",  U"stettero", U"seppe",  U"seppero", U"volle",   U"vollero",
        U"pose",    U"posero",  U"giunse",  U"giunsero", U"scrisse", U"scrissero", U"trasse", U"trassero",
        U"uccise",  U"uccisero", U"nacque", U"corse",   U"corsero", U"chiese",  U"chiesero", U"rimase",
        U"rimasero", U"crebbe", U"conobbe", U"conobbero", U"bevve", U"ruppe",   U"lesse",   U"mosse",
        U"pianse",  U"piansero", U"tolse",  U"tolsero", U"scese",   U"scesero", U"sorse",   U"spense"};
    return words;
}

using Text::EndsWith;

// Accented vowels count as well, so a word such as "è" starts with a vowel for InitialSound.
bool IsVowel(char32_t c) { return std::u32string_view(U"aeiouàèéìíòóùú").find(c) != std::u32string_view::npos; }

// Puts back the written accent that a verb loses when a pronoun is joined to it; other letters
// come back unchanged.
char32_t Stressed(char32_t c) {
    switch (c) {
        case U'a': return U'à';
        case U'e': return U'è';
        case U'i': return U'ì';
        case U'o': return U'ò';
        case U'u': return U'ù';
        default: return c;
    }
}

// One row of the ending table in ClassOf; the kind becomes the part of the form before the slash.
struct Ending {
    std::u32string_view end;
    const char* kind;
    std::size_t stem;  // letters the word holds before the ending, at least
};

// The class an ending shows, longest endings first where two overlap.
const char* ClassOf(std::u32string_view w) {
    // The first row that fits wins, so "rò" must stay before "ò": "parlerò" is "future", "parlò"
    // is "pret". The stem count keeps short words out: "cosa" has four letters where "osa" needs
    // five, so it gets no class.
    static constexpr Ending kEndings[] = {
        {U"rebbero", "cond", 1},  {U"rebbe", "cond", 1},    {U"assero", "subj", 1},  {U"essero", "subj", 1},
        {U"issero", "subj", 1},   {U"asse", "subj", 1},     {U"esse", "subj", 2},    {U"isse", "subj", 2},
        {U"arono", "pret3", 1},   {U"erono", "pret3", 1},   {U"irono", "pret3", 1},  {U"avano", "past", 1},
        {U"evano", "past", 1},    {U"ivano", "past", 1},    {U"aveano", "past", 1},  {U"eano", "past", 2},
        {U"ava", "past", 2},      {U"eva", "past", 2},      {U"iva", "past", 2},     {U"ranno", "future", 2},
        {U"remo", "future", 2},   {U"rete", "future", 2},   {U"rai", "future", 2},   {U"rò", "future", 2},
        {U"rà", "future", 2},     {U"ando", "gerund", 2},   {U"endo", "gerund", 2},  {U"mente", "adv", 3},
        {U"zioni", "noun", 2},    {U"zione", "noun", 2},    {U"menti", "noun", 2},   {U"mento", "noun", 2},
        {U"tà", "noun", 2},       {U"ezze", "noun", 2},     {U"ezza", "noun", 2},    {U"osi", "adj", 2},
        {U"ose", "adj", 2},       {U"oso", "adj", 2},       {U"osa", "adj", 2},      {U"bili", "adj", 2},
        {U"bile", "adj", 2},      {U"ò", "pret", 2},        {U"ì", "pret", 2}};
    // Listed words skip the table; those in -tà, such as "città", still count as nouns, and the
    // rest have no class.
    if (NotVerbs().count(std::u32string(w))) {
        if (EndsWith(w, U"tà")) return "noun";
        return "";
    }
    for (const Ending& e : kEndings) {
        if (w.size() >= e.end.size() + e.stem && EndsWith(w, e.end)) return e.kind;
    }
    return "";
}

// Joins class and last letter, so number and gender stay visible: "amava" gives "past/a",
// "amavano" gives "past/o". A word without a class starts with the slash, as "/i" for "fratelli".
std::string FormOfWord(std::u32string_view w) {
    if (w.empty()) return "";
    if (Numbers().count(std::u32string(w))) return "/number";
    if (Ordinals().count(std::u32string(w))) return "/ordinal" + Text::Encode(w.substr(w.size() - 1));
    return std::string(ClassOf(w)) + "/" + Text::Encode(w.substr(w.size() - 1));
}

}  // namespace

std::string FormOf(std::string_view lower) { return FormOfWord(Text::Decode(lower)); }

// Swaps a final -o and -a by spelling alone, so the result is a candidate that may not be a real
// word. Words with another last letter, such as "buoni", give an empty string.
std::string GenderPartner(std::string_view lower) {
    std::u32string w = Text::Decode(lower);
    if (w.size() < 3 || Numbers().count(w) || Ordinals().count(w)) return "";
    char32_t& last = w.back();
    if (last != U'o' && last != U'a') return "";
    last = last == U'o' ? U'a' : U'o';
    return Text::Encode(w);
}

// Undoes a feminine plural, "terre" to "terra". It does not check that the word is one: "padre"
// gives "padra", so the result is only a candidate.
std::string SingularInA(std::string_view lower) {
    std::u32string w = Text::Decode(lower);
    if (w.size() < 4 || w.back() != U'e' || Numbers().count(w)) return "";
    w.back() = U'a';
    return Text::Encode(w);
}

// Returns at most one verb. The spelling before the pronoun decides how it is restored, and an
// empty result means that no joined verb was recognised.
std::vector<std::string> WithoutJoinedPronoun(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    for (const auto& pronoun : JoinedPronouns()) {
        // At least four letters must remain before the pronoun, which also makes the indexing
        // below valid. A word too short for one pronoun may still fit a later, shorter one.
        if (!EndsWith(w, pronoun) || w.size() < pronoun.size() + 4) continue;
        std::u32string base = w.substr(0, w.size() - pronoun.size());
        // "baciollo", "levossi": a passato remoto stressed on -ò or -ì doubles the pronoun's
        // consonant.
        if (base.size() >= 5 && base.back() == pronoun.front() &&
            (base[base.size() - 2] == U'o' || base[base.size() - 2] == U'i')) {
            // Drops the doubled consonant, then restores the accent: "baciollo" without "lo" is
            // "baciol", then "bacio", then "baciò".
            std::u32string verb = base.substr(0, base.size() - 1);
            verb.back() = Stressed(verb.back());
            return {Text::Encode(verb)};
        }
        // "dissegli", "diedele", "fattolo", "prendendolo": a verb form that ends in a vowel.
        if (IsVowel(base.back())) return {Text::Encode(base)};
        // "mandarli", "lasciarlo": an infinitive that drops its last e.
        if (base.back() == U'r' && base.size() >= 4) return {Text::Encode(base + U"e")};
        // The first pronoun that fits settles the matter, so shorter ones are not tried after it.
        return {};
    }
    return {};
}

bool LooksLikeVerb(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    if (NotVerbs().count(w)) return false;
    if (IrregularPasts().count(w)) return true;
    // "dissegli", "levossi": a verb form with a joined pronoun.
    for (const auto& base : WithoutJoinedPronoun(lower)) {
        // The base has to be shorter than the word, so the recursion ends. "levossi" gives "levò"
        // and passes by its accent; "mandarli" gives "mandare", which passes in the nested call
        // through -are.
        const std::u32string b = Text::Decode(base);
        if (b.size() < w.size() && (std::u32string_view(U"òì").find(b.back()) != std::u32string_view::npos ||
                                    LooksLikeVerb(base)))
            return true;
    }
    // Held as a std::string so that the comparisons below look at the text and not at pointers.
    // The names must match the kinds in the table of ClassOf.
    const std::string kind = ClassOf(w);
    if (kind == "cond" || kind == "subj" || kind == "pret3" || kind == "past" || kind == "future" || kind == "gerund" ||
        kind == "pret")
        return true;
    // A class left over here is "noun", "adj" or "adv", so "comandamento" stops. Infinitives and
    // participles have no class and need five letters: "amato" passes, "dato" does not.
    if (!kind.empty() || w.size() < 5) return false;
    for (std::u32string_view end : {U"are", U"ere", U"ire", U"ato", U"ata", U"ati", U"ate", U"uto", U"uta", U"uti",
                                    U"ute", U"ito", U"ita", U"iti", U"ite"}) {
        if (EndsWith(w, end)) return true;
    }
    return false;
}

// Sorts a word by the article it takes in the masculine singular: 'v' as in "l'", 's' as in "lo",
// 'c' as in "il". An empty word counts as 'c'.
char InitialSound(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    if (w.empty()) return 'c';
    if (IsVowel(w[0]) || (w[0] == U'h' && w.size() > 1 && IsVowel(w[1]))) return 'v';
    if (w[0] == U'z' || w[0] == U'x') return 's';
    // An s counts only before a consonant: "spirito" gives 's', "signore" gives 'c'.
    if (w.size() > 1 && w[0] == U's' && !IsVowel(w[1])) return 's';
    if (w.size() > 1 && ((w[0] == U'g' && w[1] == U'n') || (w[0] == U'p' && w[1] == U's'))) return 's';
    return 'c';
}

// Each group holds determiners of one gender and number, and the word itself is part of the group
// returned. "della" therefore brings "la", "mia" and "una" with it.
const std::vector<std::string>& AgreesLike(std::string_view before) {
    static const std::vector<std::vector<std::string>> groups{
        {"le", "mie", "tue", "sue", "nostre", "vostre", "queste", "quelle", "delle", "alle", "nelle", "dalle",
         "sulle", "colle", "altre", "tutte", "molte"},
        {"i", "gli", "miei", "tuoi", "suoi", "nostri", "vostri", "questi", "quelli", "quei", "quegli", "dei", "degli",
         "ai", "agli", "nei", "negli", "dai", "dagli", "coi", "sui", "altri", "tutti", "molti"},
        {"la", "mia", "tua", "sua", "nostra", "vostra", "questa", "quella", "della", "alla", "nella", "dalla",
         "sulla", "colla", "una", "alcuna", "niuna"},
        {"il", "lo", "mio", "tuo", "suo", "nostro", "vostro", "questo", "quello", "quel", "del", "dello", "al", "allo",
         "nel", "nello", "dal", "dallo", "col", "sul", "un", "uno", "alcun", "alcuno", "niun", "niuno"}};
    // Static because the function returns a reference, which a local vector would leave dangling.
    static const std::vector<std::string> none;
    for (const auto& group : groups) {
        for (const auto& word : group)
            if (word == before) return group;
    }
    return none;
}

// An elided word has already dropped its vowel for the sound that follows, so it passes without a
// look at the list.
bool HearsNextSound(std::string_view before, bool elided) {
    if (elided) return true;
    // Words whose shape depends on the next sound, as "il" and "lo" do. "le" and "delle" are left
    // out because they stay the same before vowels and consonants.
    static const std::set<std::string_view> words{
        "il",   "lo",    "la",    "i",     "gli",   "un",    "uno",   "una",   "del",   "dello", "della", "dei",
        "degli", "al",   "allo",  "alla",  "ai",    "agli",  "nel",   "nello", "nella", "nei",   "negli", "dal",
        "dallo", "dalla", "dai",  "dagli", "col",   "coi",   "cogli", "sul",   "sullo", "sulla", "sui",   "sugli",
        "quel", "quello", "quella", "quei", "quegli", "bel", "bello", "bella", "buon", "buono", "buona", "gran",
        "grande", "san", "santo", "santa"};
    return words.count(before) > 0;
}

}  // namespace Orvane::Tools::WordForms::Italian
