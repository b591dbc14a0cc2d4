/*
 * Gives each word a short text describing its grammatical form, so that two words can be compared
 * by comparing those texts. FormOf picks the rules by language name: English and Spanish are
 * worked out here as a class and an ending joined by a slash, and the other languages it knows are
 * handed to their own modules. LooksLikeVerb partly reads that form back, and for Spanish it also
 * calls WithoutJoinedPronoun and then itself on the shorter word. GenderPartner and JoinedStems
 * produce related words by changing or cutting the ending. Words are expected in lower case, as
 * the lists and endings are matched exactly.
 */
#include "tools/common/WordForms.h"

#include <set>

#include "tools/common/KoreanForms.h"
#include "tools/common/Text.h"
#include "tools/common/WordFormsFrench.h"
#include "tools/common/VietnameseWords.h"
#include "tools/common/WordFormsDutch.h"
#include "tools/common/WordFormsGerman.h"
#include "tools/common/WordFormsItalian.h"
#include "tools/common/WordFormsNorwegian.h"
#include "tools/common/WordFormsPolish.h"
#include "tools/common/WordFormsPortuguese.h"
#include "tools/common/WordFormsRussian.h"

namespace Orvane::Tools::WordForms {

namespace {

// Numbers stand only for numbers, ordinals for ordinals.
const std::set<std::u32string>& EnglishNumbers() {
    // Built once, on the first call, and shared after that, like the other lists here. "hundreds"
    // and "thousands" are listed so that they count as numbers before the plural rule sees their
    // -s.
    static const std::set<std::u32string> words{
        U"one", U"two", U"three", U"four", U"five", U"six", U"seven", U"eight", U"nine", U"ten", U"eleven",
        U"twelve", U"thirteen", U"fourteen", U"fifteen", U"sixteen", U"seventeen", U"eighteen", U"nineteen",
        U"twenty", U"thirty", U"forty", U"fifty", U"sixty", U"seventy", U"eighty", U"ninety", U"hundred",
        U"thousand", U"hundreds", U"thousands", U"score"};
    return words;
}
const std::set<std::u32string>& EnglishOrdinals() {
    static const std::set<std::u32string> words{
        U"first", U"second", U"third", U"fourth", U"fifth", U"sixth", U"seventh", U"eighth", U"ninth", U"tenth",
        U"eleventh", U"twelfth", U"thirteenth", U"fourteenth", U"fifteenth", U"sixteenth", U"seventeenth",
        U"eighteenth", U"nineteenth", U"twentieth", U"thirtieth", U"fortieth", U"fiftieth", U"last"};
    return words;
}
// Plurals that no -s shows, and nouns that end like a verb's -ing.
const std::set<std::u32string>& EnglishPlurals() {
    // Some of these would otherwise be misread by their ending: "teeth" would pass for a verb in
    // -eth.
    static const std::set<std::u32string> words{U"men",   U"women", U"children", U"oxen",  U"feet",  U"teeth",
                                                U"geese", U"mice",  U"lice",     U"kine",  U"brethren",
                                                U"cherubim", U"seraphim", U"people"};
    return words;
}
const std::set<std::u32string>& EnglishIngNouns() {
    // Without this list "evening" would get the form "ing" and match any word in -ing.
    static const std::set<std::u32string> words{
        U"evening", U"morning", U"beginning", U"offering", U"blessing", U"cursing", U"clothing", U"dwelling",
        U"building", U"covering", U"ceiling", U"suckling", U"stripling", U"wedding", U"lightning", U"understanding",
        U"thanksgiving", U"anointing", U"proving", U"lodging", U"learning", U"weeping", U"mourning", U"wailing",
        U"rejoicing", U"feasting", U"singing", U"washing", U"hearing", U"seeing", U"gathering"};
    return words;
}

// Participles that no ending shows ("sworn", "taken"), apart from the past ("sware", "took").
const std::set<std::u32string>& EnglishParticiples() {
    // Kept as a form of its own, so that "taken" matches "written" but not "took".
    static const std::set<std::u32string> words{
        U"born", U"borne", U"sworn", U"seen", U"known", U"shown", U"shewn", U"sown", U"grown", U"drawn", U"thrown",
        U"blown", U"flown", U"torn", U"worn", U"taken", U"given", U"spoken", U"broken", U"chosen", U"driven", U"eaten",
        U"fallen", U"forgotten", U"forsaken", U"gotten", U"hidden", U"risen", U"stolen", U"shaken", U"woven",
        U"written", U"ridden", U"smitten", U"slain", U"done", U"gone", U"begotten", U"bidden", U"trodden", U"laden",
        U"mown", U"hewn", U"striven", U"stricken", U"forgiven", U"forbidden", U"arisen", U"beaten", U"bitten"};
    return words;
}

// Past tenses that no ending shows.
const std::set<std::u32string>& EnglishPasts() {
    // Used twice: to recognise the word itself, and to recognise a stem once -est has been taken
    // off.
    static const std::set<std::u32string> words{
        U"arose", U"ate", U"bare", U"became", U"began", U"begat", U"beheld", U"bent", U"bound", U"bought", U"brake", U"brought",
        U"built", U"came", U"cast", U"caught", U"chose", U"clave", U"did", U"drank", U"drave", U"drew", U"drove",
        U"dwelt", U"fell", U"felt", U"fled", U"fought", U"found", U"forgat", U"forsook", U"gat", U"gave", U"got",
        U"grew", U"had", U"heard", U"held", U"hid", U"kept", U"knew", U"laid", U"led", U"left", U"lent", U"lost",
        U"made", U"meant", U"met", U"paid", U"ran", U"rent", U"rode", U"rose", U"sang", U"sat", U"saw", U"sent",
        U"shook", U"shot", U"slew", U"slept", U"smote", U"sold", U"sought", U"spake", U"spent", U"spread", U"stood",
        U"stole", U"strove", U"struck", U"sware", U"taught", U"thought", U"threw", U"told", U"took", U"tore",
        U"understood", U"was", U"went", U"wept", U"were", U"withstood", U"wore", U"wrote", U"wrought"};
    return words;
}

const std::set<std::u32string>& SpanishNumbers() {
    static const std::set<std::u32string> words{
        U"dos", U"tres", U"cuatro", U"cinco", U"seis", U"siete", U"ocho", U"nueve", U"diez", U"once", U"doce",
        U"trece", U"catorce", U"quince", U"dieciséis", U"diecisiete", U"dieciocho", U"diecinueve", U"veinte",
        U"treinta", U"cuarenta", U"cincuenta", U"sesenta", U"setenta", U"ochenta", U"noventa", U"cien",
        U"ciento", U"doscientos", U"trescientos", U"cuatrocientos", U"quinientos", U"seiscientos",
        U"setecientos", U"ochocientos", U"novecientos", U"mil", U"millares", U"ciento"};
    return words;
}
const std::set<std::u32string>& SpanishOrdinals() {
    // Masculine, feminine and shortened forms are all listed, because Spanish adds the last letter
    // to the form to keep them apart.
    static const std::set<std::u32string> words{
        U"primero", U"primera", U"primer", U"segundo", U"segunda", U"tercero", U"tercera", U"tercer", U"cuarto",
        U"cuarta", U"quinto", U"quinta", U"sexto", U"sexta", U"séptimo", U"séptima", U"octavo", U"octava",
        U"noveno", U"novena", U"décimo", U"décima", U"postrero", U"postrera", U"postrer"};
    return words;
}

using Text::EndsWith;

// The letters before an ending must hold a vowel for the ending to be one ("bring", "bed").
bool HasVowel(std::u32string_view stem) { return stem.find_first_of(U"aeiouy") != std::u32string_view::npos; }

// Derivational endings that mark a word's class ("terrible", "glorious": adjectives;
// "multitude", "kindness": nouns), with their plurals where nouns take one.
const char* ClassOf(std::u32string_view w, std::initializer_list<std::pair<const char32_t*, const char*>> endings) {
    // The first match wins, so an ending that closes a longer one of another class must be listed
    // after it. At least two letters must come before the ending, which keeps "fish" from being an
    // adjective in -ish and "five" one in -ive.
    for (const auto& [end, kind] : endings) {
        std::u32string_view e(end);
        if (w.size() >= e.size() + 2 && EndsWith(w, e)) return kind;
    }
    return "";
}

const char* EnglishClass(std::u32string_view w) {
    // Plural endings are listed separately, as "nations" does not end in "tion". It becomes
    // "noun/s" and "nation" becomes "noun/", so number still keeps them apart.
    return ClassOf(w, {{U"ble", "adj"},     {U"ous", "adj"},     {U"ful", "adj"},     {U"ive", "adj"},
                       {U"less", "adj"},    {U"ish", "adj"},     {U"ical", "adj"},    {U"tion", "noun"},
                       {U"tions", "noun"},  {U"sion", "noun"},   {U"sions", "noun"},  {U"ment", "noun"},
                       {U"ments", "noun"},  {U"ness", "noun"},   {U"ity", "noun"},    {U"ities", "noun"},
                       {U"ance", "noun"},   {U"ances", "noun"},  {U"ence", "noun"},   {U"ences", "noun"},
                       {U"ude", "noun"},    {U"udes", "noun"},   {U"ship", "noun"},   {U"dom", "noun"},
                       {U"hood", "noun"}});
}

const char* SpanishClass(std::u32string_view w) {
    // Besides adjectives, nouns and adverbs this marks verb tenses, which LooksLikeVerb reads back
    // by name. "hablaremos" gets "future" and "hablaron" gets "past"; renaming one of these labels
    // means changing that test as well.
    return ClassOf(w, {{U"oso", "adj"},     {U"osa", "adj"},      {U"osos", "adj"},     {U"osas", "adj"},
                       {U"ble", "adj"},     {U"bles", "adj"},     {U"ción", "noun"},    {U"ciones", "noun"},
                       {U"sión", "noun"},   {U"siones", "noun"},  {U"miento", "noun"},  {U"mientos", "noun"},
                       {U"dad", "noun"},    {U"dades", "noun"},   {U"tad", "noun"},     {U"tades", "noun"},
                       {U"eza", "noun"},    {U"ezas", "noun"},    {U"ando", "gerund"},  {U"iendo", "gerund"},
                       {U"yendo", "gerund"}, {U"mente", "adv"},    {U"remos", "future"}, {U"réis", "future"},
                       {U"rán", "future"},   {U"ábamos", "past"},  {U"íamos", "past"},  {U"aban", "past"},
                       {U"ían", "past"},     {U"aron", "past"},    {U"eron", "past"},
                       {U"ase", "subj-se"}, {U"iese", "subj-se"}, {U"jese", "subj-se"}, {U"yese", "subj-se"},
                       {U"iere", "subj-re"}, {U"ieren", "subj-re"}, {U"ieres", "subj-re"}, {U"are", "subj-re"},
                       {U"aren", "subj-re"}, {U"ares", "subj-re"}});
}

// The word lists are tried before the endings, so a listed word never reaches the general rules.
// The result is the ending or a label; an empty result means that no rule applied.
std::string English(std::u32string_view w) {
    if (EnglishNumbers().count(std::u32string(w))) return "number";
    if (EnglishOrdinals().count(std::u32string(w))) return "ordinal";
    if (EnglishPasts().count(std::u32string(w))) return "past";
    if (EnglishParticiples().count(std::u32string(w))) return "participle";
    // Compounds such as "kinsmen" are plurals too. The length test keeps out "amen", which has
    // only four letters.
    if (EnglishPlurals().count(std::u32string(w)) || (w.size() > 4 && EndsWith(w, U"men"))) return "s";
    if (EnglishIngNouns().count(std::u32string(w))) return "ing-noun";
    // "sawest", "spakest", "broughtest": a past tense of the second person.
    if (w.size() > 5 && EndsWith(w, U"est")) {
        // For "sawest" the stem is "saw". For "spakest" it is "spak", which is found once the e is
        // put back. "walkedest" leaves "walked" and passes by its -ed, while "greatest" matches
        // none of these and goes on to the plain -est rule.
        std::u32string stem(w.substr(0, w.size() - 3));
        // "leddest": the consonant doubled before the ending.
        if (stem.size() > 2 && stem.back() == stem[stem.size() - 2] && !HasVowel(stem.substr(stem.size() - 1)) &&
            EnglishPasts().count(stem.substr(0, stem.size() - 1))) {
            return "past-est";
        }
        if (EnglishPasts().count(stem) || EnglishPasts().count(stem + U"e") || EndsWith(stem, U"ed")) return "past-est";
    }
    for (std::u32string_view end : {U"eth", U"est", U"ing", U"ed", U"ly"}) {
        // The length test must come first, since the subtraction after it would wrap around on a
        // shorter word. "bring" fails on the vowel, having only "br" before its ending.
        if (w.size() < end.size() + 2 || !EndsWith(w, end) || !HasVowel(w.substr(0, w.size() - end.size()))) continue;
        // In words such as "seed" and "exceed" the final -ed belongs to the stem.
        if (end == U"ed" && EndsWith(w, U"eed")) continue;
        return Text::Encode(end);
    }
    // Endings -ss, -us and -is are left out because they are usually part of a singular, as in
    // "glass".
    if (w.size() >= 4 && EndsWith(w, U"s") && !EndsWith(w, U"ss") && !EndsWith(w, U"us") && !EndsWith(w, U"is"))
        return "s";
    return "";
}

std::string Spanish(std::u32string_view w) {
    if (w.empty()) return "";
    if (SpanishNumbers().count(std::u32string(w))) return "number";
    // The last letter is added to the label, so "primero" gives "ordinalo" and "primera" gives
    // "ordinala", and the two do not match.
    if (SpanishOrdinals().count(std::u32string(w))) return "ordinal" + Text::Encode(w.substr(w.size() - 1));
    char32_t last = w.back();
    // A final s or n says little alone, so the letter before it is taken too: "cielos" gives "os",
    // "tierras" gives "as" and "hablan" gives "an". Other words give one letter, counted as a code
    // point, so "ó" stays distinct from "o".
    if ((last == U's' || last == U'n') && w.size() >= 2) return Text::Encode(w.substr(w.size() - 2));
    return Text::Encode(w.substr(w.size() - 1));
}

}  // namespace

// The result is meant for comparison within one language, since its shape differs between
// languages: Korean gives a sound and Vietnamese a syllable count. A language with no rules here
// gives an empty text.
std::string FormOf(std::string_view language, std::string_view lower) {
    std::u32string word = Text::Decode(lower);
    if (language == "English") return std::string(EnglishClass(word)) + "/" + English(word);
    if (language == "Spanish") return std::string(SpanishClass(word)) + "/" + Spanish(word);
    // The empty class before the slash lets LooksLikeVerb split French forms in the same way as
    // English and Spanish ones.
    if (language == "French") return "/" + FrenchFormOf(word);
    if (language == "Portuguese") return Portuguese::FormOf(lower);
    if (language == "Italian") return Italian::FormOf(lower);
    if (language == "Dutch") return Dutch::FormOf(lower);
    if (language == "Norwegian") return Norwegian::FormOf(lower);
    if (language == "Russian") return Russian::FormOf(word);
    if (language == "Polish") return Polish::FormOf(word);
    if (language == "Korean") return KoreanForms::LastSound(word);
    if (language == "German") return German::FormOf(lower, false);
    if (language == "Vietnamese") return VietnameseWords::FormOf(lower);
    return "";
}

// Swaps the final o and a in Spanish, in front of a plural s if there is one: "santos" gives
// "santas" and "santa" gives "santo". An empty result means the word has no such ending. The
// partner is built from letters alone, so whether it exists as a word is left to the caller.
std::string GenderPartner(std::string_view language, std::string_view lower) {
    if (language == "Portuguese") return Portuguese::GenderPartner(lower);
    if (language == "Italian") return Italian::GenderPartner(lower);
    if (language != "Spanish") return "";
    std::u32string w = Text::Decode(lower);
    // For an empty word this index wraps around to a huge value, which does no harm because the
    // length is tested before w[at] is read.
    std::size_t at = w.size() >= 2 && w.back() == U's' ? w.size() - 2 : w.size() - 1;
    if (w.size() < 3 || (w[at] != U'o' && w[at] != U'a')) return "";
    w[at] = w[at] == U'o' ? U'a' : U'o';
    return Text::Encode(w);
}

// Judges by form alone, without the sentence around the word. Four languages answer directly
// before any form is built; the others start from FormOf. A language with no rule of its own gives
// false.
bool LooksLikeVerb(std::string_view language, std::string_view lower) {
    if (language == "Portuguese") return Portuguese::LooksLikeVerb(lower);
    if (language == "Dutch") return Dutch::LooksLikeVerb(lower);
    if (language == "German") return German::LooksLikeVerb(lower);
    if (language == "Italian") return Italian::LooksLikeVerb(lower);
    const std::string form = FormOf(language, lower);
    const std::string kind = form.substr(0, form.find('/'));
    // When the form has no slash, find returns npos and adding one wraps it to 0, so both parts
    // hold the whole form. That happens for Korean and Vietnamese, which end in false further
    // down.
    const std::string ending = form.substr(form.find('/') + 1);
    if (language == "English") {
        // A word with a class is ruled out at once. Forms in "ing" and "s" are not taken as verbs,
        // because nouns share those endings.
        return kind.empty() && (ending == "eth" || ending == "est" || ending == "ed" || ending == "past" ||
                                ending == "past-est" || ending == "participle");
    }
    if (language == "French") return FrenchLooksLikeVerb(ending);
    if (language == "Russian") return Russian::LooksLikeVerb(Text::Decode(lower));
    if (language == "Polish") return Polish::LooksLikeVerb(Text::Decode(lower));
    if (language != "Spanish") return false;
    if (kind == "gerund" || kind == "future" || kind == "past" || kind == "subj-se" || kind == "subj-re") return true;
    // What remains here are nouns, adjectives and adverbs, so the looser endings below are tried
    // only on words without a class.
    if (!kind.empty()) return false;
    // "secóse": the verb before a joined pronoun.
    for (const auto& base : WithoutJoinedPronoun(language, lower)) {
        // The recursion ends because each base is shorter than the word it came from. "secóse"
        // gives "secó", which has no pronoun left to remove and passes by its final ó.
        if (LooksLikeVerb(language, base)) return true;
    }
    const std::u32string w = Text::Decode(lower);
    // Very short words are not judged by the endings below, so "mar" is not taken for an
    // infinitive in -ar.
    if (w.size() < 4) return false;
    for (std::u32string_view end : {U"ar", U"er", U"ir", U"ado", U"ido", U"ada", U"ida", U"ados", U"idos", U"adas",
                                    U"idas", U"ó", U"aba", U"aban", U"ieron"}) {
        if (EndsWith(w, end)) return true;
    }
    return false;
}

// Returns the possible verbs left once a joined pronoun is removed, or nothing when none is found.
// One pronoun is removed per call.
std::vector<std::string> WithoutJoinedPronoun(std::string_view language, std::string_view lower) {
    if (language == "Portuguese") return Portuguese::WithoutJoinedPronoun(lower);
    if (language == "Italian") return Italian::WithoutJoinedPronoun(lower);
    if (language != "Spanish") return {};
    const std::u32string w = Text::Decode(lower);
    // The stress a joined pronoun moves back is written ("góza-te"); a plain verb has none there.
    static constexpr std::u32string_view kAccented = U"áéíóú", kPlain = U"aeiou";
    if (w.find_first_of(kAccented) == std::u32string::npos) return {};
    // The forms in "los" and "nos" must come before "os", which also ends them. "dándonos" loses
    // "nos" and leaves "dándo"; with "os" tried first it would leave "dándon", and the consonant
    // would end the search.
    for (std::u32string_view pronoun : {U"les", U"los", U"las", U"nos", U"os", U"se", U"te", U"me", U"le", U"lo", U"la"}) {
        // At least three letters must remain for the verb.
        if (!EndsWith(w, pronoun) || w.size() < pronoun.size() + 3) continue;
        std::u32string base = w.substr(0, w.size() - pronoun.size());
        // A verb form before the pronoun ends in a vowel ("levanta-os", "secó-se").
        const char32_t end = base.back();
        if (kPlain.find(end) == std::u32string_view::npos && kAccented.find(end) == std::u32string_view::npos) return {};
        std::u32string plain = base;
        for (auto& c : plain) {
            // The two strings run in parallel, so a vowel's position in one is that of its
            // counterpart in the other.
            if (auto at = kAccented.find(c); at != std::u32string_view::npos) c = kPlain[at];
        }
        // Both spellings are offered because the accent may belong to the verb, as in "secó", or
        // be there only because of the pronoun, as in "góza" for "goza". The accented one comes
        // first.
        std::vector<std::string> bases{Text::Encode(base)};
        if (plain != base) bases.push_back(Text::Encode(plain));
        return bases;
    }
    return {};
}

// Offers the word before each particle that could be read at its end, with the longest particle
// first. "집으로" gives "집" and then "집으"; which of them is a real word is left to the caller. No
// stem is empty, as a particle is matched only on a longer word.
std::vector<std::string> JoinedStems(std::string_view language, std::string_view lower) {
    if (language != "Korean") return {};
    const std::u32string w = Text::Decode(lower);
    std::vector<std::string> stems;
    for (std::size_t length : KoreanForms::ParticleLengths(w)) stems.push_back(Text::Encode(w.substr(0, w.size() - length)));
    return stems;
}

// For a language without rules both forms are empty, so any two words count as having the same
// form.
bool SameForm(std::string_view language, std::string_view a, std::string_view b) {
    return FormOf(language, a) == FormOf(language, b);
}

}  // namespace Orvane::Tools::WordForms
