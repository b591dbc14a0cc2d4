/*
 * Sorts old-spelling Portuguese words by their endings and turns each one into a short text key of
 * class, slash and inflection, so that words alike in form get equal keys. Every public function
 * decodes its input to UTF-32 first, so that lengths and positions count letters, not bytes. Words
 * with hyphens are cut into a verb and its joined parts before the verb is looked at; other words
 * go straight to the word lists and the ending table. The word lists come before the table where
 * an ending would mislead. No state is kept between calls except these constant lists.
 */
#include "tools/common/WordFormsPortuguese.h"

#include <set>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Portuguese {

namespace {

// Lookups are exact, so each spelling needs its own entry ("quatorze" and "catorze"). The set is
// built on the first call and lives until the program ends, so the reference stays valid.
const std::set<std::u32string>& Numbers() {
    static const std::set<std::u32string> words{
        U"dois", U"duas", U"tres", U"três", U"quatro", U"cinco", U"seis", U"sete", U"oito", U"nove", U"dez",
        U"onze", U"doze", U"treze", U"quatorze", U"catorze", U"quinze", U"dezeseis", U"dezesete", U"dezoito",
        U"dezenove", U"vinte", U"trinta", U"quarenta", U"cincoenta", U"cinquenta", U"sessenta", U"setenta",
        U"oitenta", U"noventa", U"cem", U"cento", U"duzentos", U"duzentas", U"trezentos", U"trezentas",
        U"quatrocentos", U"quatrocentas", U"quinhentos", U"quinhentas", U"seiscentos", U"seiscentas",
        U"setecentos", U"setecentas", U"oitocentos", U"oitocentas", U"novecentos", U"novecentas", U"mil",
        U"milhares"};
    return words;
}

// The entries are singular; a plural such as "primeiros" falls through to the ending table and
// gets "/os".
const std::set<std::u32string>& Ordinals() {
    static const std::set<std::u32string> words{
        U"primeiro", U"primeira", U"segundo", U"segunda", U"terceiro", U"terceira", U"quarto", U"quarta",
        U"quinto", U"quinta", U"sexto", U"sexta", U"setimo", U"setima", U"sétimo", U"sétima", U"oitavo",
        U"oitava", U"nono", U"nona", U"decimo", U"decima", U"décimo", U"décima", U"ultimo", U"ultima",
        U"último", U"última", U"derradeiro", U"derradeira"};
    return words;
}

// Pronouns that join a verb with a hyphen ("disse-lhe", "tomaram-n'o" gives "tomaram-n"), and
// the endings of the split future and conditional ("dar-te-hei", "far-se-ia").
const std::set<std::u32string>& JoinedPronouns() {
    static const std::set<std::u32string> words{
        U"o",   U"a",   U"os",  U"as",  U"lo",  U"la",  U"los", U"las", U"no",  U"na",  U"nos", U"nas", U"n",
        U"lhe", U"lhes", U"lh", U"me",  U"te",  U"se",  U"vos", U"mo",  U"ma",  U"to",  U"ta",  U"lho", U"lha",
        U"lhos", U"lhas"};
    return words;
}
const std::set<std::u32string>& SplitEndings() {
    static const std::set<std::u32string> words{U"hei",  U"ha",  U"has", U"hemos", U"heis", U"hão",
                                                U"ia",   U"ias", U"iamos", U"ieis", U"iam"};
    return words;
}

// Participles that no ending shows ("visto", "feito", "posto").
const std::set<std::u32string>& IrregularParticiples() {
    // Read by LooksLikeVerb alone; FormOf still gives "visto" the plain key "/o".
    static const std::set<std::u32string> words{
        U"visto", U"vista", U"vistos", U"vistas", U"feito", U"feita", U"feitos", U"feitas", U"dito", U"dita",
        U"ditos", U"ditas", U"posto", U"posta", U"postos", U"postas", U"escripto", U"escripta", U"escriptos",
        U"escriptas", U"aberto", U"aberta", U"abertos", U"abertas", U"coberto", U"coberta", U"cobertos",
        U"cobertas", U"morto", U"morta", U"mortos", U"mortas", U"preso", U"presa", U"presos", U"presas",
        U"vindo", U"vinda", U"vindos", U"vindas", U"desfeito", U"desfeita", U"satisfeito", U"acceito", U"acceita",
        U"eleito", U"eleitos", U"eleita", U"tinto", U"roto", U"rota", U"rotos", U"solto", U"solta", U"soltos",
        U"envolto", U"envolta", U"absorto", U"disposto", U"exposto", U"proposto", U"imposto", U"composto"};
    return words;
}

// Words whose ending looks like a verb's but is not one.
const std::set<std::u32string>& NotVerbs() {
    // Without this list "varão" would pass for a future in -arão, "miseria" for a conditional in
    // -eria and "judeu" for a preterite in -eu. "disse" is here because -isse would class it as
    // "subj-se".
    static const std::set<std::u32string> words{U"varão", U"varões", U"pae", U"sou", U"estou", U"vou", U"dou",
                                                U"meu", U"teu", U"seu", U"judeu", U"disse", U"miseria",
                                                U"este", U"estes", U"triste", U"tristes", U"oeste", U"peste", U"veste",
                                                U"vestes", U"celeste", U"celestes", U"agreste", U"hoste", U"hostes"};
    return words;
}

using Text::EndsWith;

struct Ending {
    std::u32string_view end;
    const char* kind;
    // Keeps short words out of a class: -mente asks for three letters before it, so "semente",
    // with seven letters in all, is no adverb.
    std::size_t stem;  // letters the word holds before the ending, at least
};

// The class an ending shows, longest endings first where two overlap.
const char* ClassOf(std::u32string_view w) {
    static constexpr Ending kEndings[] = {
        {U"osos", "adj", 2},      {U"osas", "adj", 2},      {U"oso", "adj", 2},       {U"osa", "adj", 2},
        {U"veis", "adj", 2},      {U"vel", "adj", 2},       {U"ções", "noun", 1},     {U"ção", "noun", 1},
        {U"sões", "noun", 2},     {U"são", "noun", 2},      {U"mentos", "noun", 2},   {U"mento", "noun", 2},
        {U"dades", "noun", 2},    {U"dade", "noun", 2},     {U"ezas", "noun", 2},     {U"eza", "noun", 2},
        {U"mente", "adv", 3},     {U"ando", "gerund", 2},   {U"endo", "gerund", 2},   {U"indo", "gerund", 2},
        {U"aremos", "future", 1}, {U"eremos", "future", 1}, {U"iremos", "future", 1}, {U"areis", "future", 1},
        {U"ereis", "future", 1},  {U"ireis", "future", 1},  {U"arão", "future", 1},   {U"erão", "future", 1},
        {U"irão", "future", 1},   {U"arás", "future", 1},   {U"erás", "future", 1},   {U"irás", "future", 1},
        {U"arei", "future", 1},   {U"erei", "future", 1},   {U"irei", "future", 1},   {U"ará", "future", 1},
        {U"erá", "future", 1},    {U"irá", "future", 1},    {U"ariam", "cond", 1},    {U"eriam", "cond", 1},
        {U"iriam", "cond", 1},    {U"aria", "cond", 1},     {U"eria", "cond", 1},     {U"iria", "cond", 1},
        {U"ávamos", "past", 1},   {U"avam", "past", 1},     {U"avas", "past", 1},     {U"ava", "past", 2},
        {U"aram", "past3", 1},    {U"eram", "past3", 1},    {U"iram", "past3", 1},    {U"assem", "subj-se", 1},
        {U"essem", "subj-se", 1}, {U"issem", "subj-se", 1}, {U"asse", "subj-se", 1},  {U"esse", "subj-se", 1},
        {U"isse", "subj-se", 1},  {U"astes", "pret2", 1}, {U"estes", "pret2", 1}, {U"istes", "pret2", 1},
        {U"aste", "pret2", 1},    {U"este", "pret2", 2},    {U"iste", "pret2", 1},    {U"ou", "pret", 2},       {U"eu", "pret", 2},       {U"iu", "pret", 2},
        {U"ae", "imper", 2}};
    // Must come before the table, whose endings several of these words carry.
    if (NotVerbs().count(std::u32string(w))) return "";
    // The first row that fits decides, so a new ending that contains a shorter one belongs above
    // it.
    for (const Ending& e : kEndings) {
        if (w.size() >= e.end.size() + e.stem && EndsWith(w, e.end)) return e.kind;
    }
    return "";
}

// The last letter, or the last two before a final s or m (number and gender).
std::string Inflection(std::u32string_view w) {
    // back() and size() - 1 below need at least one letter. An empty word therefore ends up with
    // the key "/".
    if (w.empty()) return "";
    const char32_t last = w.back();
    // "-des" is the second person plural ("comerdes", "fordes"), apart from "-res" ("entrares").
    if (w.size() >= 4 && EndsWith(w, U"des")) return "des";
    // "annos" gives "os" and "levaram" gives "am", while "fallou" gives only "u".
    if ((last == U's' || last == U'm') && w.size() >= 2) return Text::Encode(w.substr(w.size() - 2));
    return Text::Encode(w.substr(w.size() - 1));
}

std::string FormOfWord(std::u32string_view w) {
    // All numbers share one key, without gender, so "dois" and "duas" count as alike.
    if (Numbers().count(std::u32string(w))) return "/number";
    // Tested before the endings, since "oitava" would otherwise be classed as a past in -ava. The
    // last letter keeps the genders apart: "/ordinalo" and "/ordinala".
    if (Ordinals().count(std::u32string(w))) return "/ordinal" + Text::Encode(w.substr(w.size() - 1));
    return std::string(ClassOf(w)) + "/" + Inflection(w);
}

// The verb and its joined parts, where every part after the first is a pronoun or the ending
// of a split future or conditional.
bool SplitVerb(std::u32string_view w, std::u32string& verb, std::u32string& joined) {
    const auto hyphen = w.find(U'-');
    // The verb needs at least two letters before the first hyphen.
    if (hyphen == std::u32string_view::npos || hyphen < 2) return false;
    verb = std::u32string(w.substr(0, hyphen));
    joined.clear();
    std::size_t at = hyphen + 1;
    // The test is <= so that a hyphen at the very end still yields an empty part, which is in
    // neither list and rejects the word.
    while (at <= w.size()) {
        auto next = w.find(U'-', at);
        if (next == std::u32string_view::npos) next = w.size();
        const std::u32string part(w.substr(at, next - at));
        // Each part is looked up by itself; their order is not checked. On this return verb and
        // joined are already partly filled, so callers must use them only after true.
        if (!JoinedPronouns().count(part) && !SplitEndings().count(part)) return false;
        joined += U"+" + part;
        at = next + 1;
    }
    // "matal-o", "fazel-o": the infinitive drops its r before o and a.
    if (verb.size() > 2 && verb.back() == U'l' && (verb[verb.size() - 2] == U'a' || verb[verb.size() - 2] == U'e' ||
                                                   verb[verb.size() - 2] == U'i' || verb[verb.size() - 2] == U'ê')) {
        verb.back() = U'r';
    }
    return true;
}

}  // namespace

std::string FormOf(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    std::u32string verb, joined;
    // "levantou-se" becomes "pret/u+se" and "matal-o" becomes "/r+o", the latter from the restored
    // "matar".
    if (SplitVerb(w, verb, joined)) return FormOfWord(verb) + Text::Encode(joined);
    return FormOfWord(w);
}

std::string GenderPartner(std::string_view lower) {
    std::u32string w = Text::Decode(lower);
    // In a hyphenated word the last letter belongs to the joined part, not to the word whose
    // gender is asked.
    if (w.find(U'-') != std::u32string::npos) return "";
    // Finds the vowel before a plural s: in "sanctos" it is index 5, which gives "sanctas". For an
    // empty word the subtraction wraps round, so the length test below must stay ahead of w[at].
    std::size_t at = w.size() >= 2 && w.back() == U's' ? w.size() - 2 : w.size() - 1;
    if (w.size() < 3 || (w[at] != U'o' && w[at] != U'a')) return "";
    // The swap is by spelling alone, so "anno" gives "anna"; whether such a word exists is for the
    // caller to check.
    w[at] = w[at] == U'o' ? U'a' : U'o';
    return Text::Encode(w);
}

std::vector<std::string> WithoutJoinedPronoun(std::string_view lower) {
    std::u32string verb, joined;
    // The decoded temporary lives until this call ends, and SplitVerb copies what it keeps into
    // verb and joined.
    if (!SplitVerb(Text::Decode(lower), verb, joined)) return {};
    return {Text::Encode(verb)};
}

bool LooksLikeVerb(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    std::u32string verb, joined;
    if (SplitVerb(w, verb, joined)) return true;
    // Held as a std::string so that == compares the text and not the pointers. A new verb class in
    // the ending table must be added to the test below too, or its words are turned down as
    // non-verbs.
    const std::string kind = ClassOf(w);
    if (kind == "gerund" || kind == "future" || kind == "cond" || kind == "past" || kind == "past3" ||
        kind == "subj-se" || kind == "pret" || kind == "pret2" || kind == "imper")
        return true;
    // Comes before the length test.
    if (IrregularParticiples().count(w)) return true;
    // A noun, adjective or adverb class settles the matter. Words under four letters are not tried
    // against the endings below, so "mar" and "dar" both give false.
    if (!kind.empty() || w.size() < 4 || NotVerbs().count(w)) return false;
    // The infinitive, also with its person ("repararem", "sabermos"), and the participle.
    for (std::u32string_view end : {U"ar", U"er", U"ir", U"arem", U"erem", U"irem", U"armos", U"ermos", U"irmos",
                                    U"ado", U"ido", U"ada", U"ida", U"ados", U"idos", U"adas", U"idas"}) {
        if (EndsWith(w, end)) return true;
    }
    return false;
}

}  // namespace Orvane::Tools::WordForms::Portuguese
