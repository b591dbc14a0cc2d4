#include "tools/common/WordFormsFrench.h"

#include <initializer_list>
#include <utility>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms {

namespace {

using Text::EndsWith;

// Verb endings, longest first within a tense, each with its tense and person. The stem before
// an ending keeps at least two letters ("fait" is no imparfait), one before -oit, -aît, -ient,
// -inrent, -irent and -urent ("voit", "naît", "tient", "tinrent", "virent", "furent").
struct Ending {
    const char32_t* end;
    const char* form;
};
constexpr Ending kVerbEndings[] = {
    // conditionnel before imparfait and futur
    {U"raient", "cond-3p"}, {U"rait", "cond-3s"}, {U"rais", "cond-1s"},
    // subjonctif imparfait
    {U"assent", "subj-3p"}, {U"issent", "subj-3p"}, {U"ussent", "subj-3p"}, {U"inssent", "subj-3p"},
    {U"ât", "subj-3s"}, {U"ît", "subj-3s"}, {U"ût", "subj-3s"},
    // passé simple
    {U"èrent", "ps-3p"}, {U"irent", "ps-3p"}, {U"urent", "ps-3p"}, {U"inrent", "ps-3p"},
    {U"âmes", "ps-1p"}, {U"îmes", "ps-1p"}, {U"ûmes", "ps-1p"}, {U"âtes", "ps-2p"}, {U"îtes", "ps-2p"},
    // imparfait
    {U"aient", "impf-3p"}, {U"ait", "impf-3s"}, {U"ais", "impf-1s"}, {U"ions", "impf-1p"}, {U"iez", "impf-2p"},
    // futur ("livrez", "entrons" are présents: the futur has -er-, -ir-, -dr-, -ur- or -rr- before
    // the ending)
    {U"erez", "fut-2p"}, {U"irez", "fut-2p"}, {U"îtrez", "fut-2p"}, {U"ttrez", "fut-2p"}, {U"drez", "fut-2p"}, {U"urez", "fut-2p"}, {U"rrez", "fut-2p"},
    {U"erons", "fut-1p"}, {U"irons", "fut-1p"}, {U"îtrons", "fut-1p"}, {U"ttrons", "fut-1p"}, {U"drons", "fut-1p"}, {U"urons", "fut-1p"}, {U"rrons", "fut-1p"},
    {U"ront", "fut-3p"}, {U"rai", "fut-1s"}, {U"ras", "fut-2s"},
    // participe présent
    {U"ant", "ppr"},
    // présent of the plural persons ("tient", "vient" are singular)
    {U"ient", "ient-3s"}, {U"ent", "pres-3p"}, {U"ons", "pres-1p"}, {U"ez", "pres-2p"},
    // the third person singular: futur ("lavera", "prendra"; "retira" is a passé simple), passé
    // simple of -er verbs, and -it / -ut (passé simple or présent alike)
    {U"era", "fut-3s"}, {U"dra", "fut-3s"}, {U"rra", "fut-3s"}, {U"îtra", "fut-3s"}, {U"ttra", "fut-3s"},
    {U"a", "ps-3s"}, {U"oit", "pres-3s"}, {U"aît", "pres-3s"}, {U"it", "it-3s"},
    {U"ut", "ut-3s"},
};

// Pronouns joined to a verb by a hyphen ("dit-il", "lève-toi", "allez-vous-en").
constexpr std::u32string_view kJoined[] = {U"-il", U"-elle", U"-ils", U"-elles", U"-je", U"-tu", U"-nous",
                                           U"-vous", U"-on", U"-moi", U"-toi", U"-lui", U"-leur", U"-le",
                                           U"-la", U"-les", U"-en", U"-y"};

// Nouns and adverbs whose ending reads like a verb's: their class is told by their suffix.
constexpr std::pair<const char32_t*, const char*> kClasses[] = {
    {U"ment", "ment"}, {U"ments", "ment-s"}, {U"tion", "tion"}, {U"tions", "tion-s"}, {U"sion", "tion"},
    {U"sions", "tion-s"}, {U"ance", "ance"}, {U"ances", "ance-s"}, {U"ence", "ance"}, {U"ences", "ance-s"},
    {U"eur", "eur"}, {U"eurs", "eur-s"}, {U"euse", "euse"}, {U"euses", "euse-s"}, {U"eux", "eux"},
    {U"ité", "ité"}, {U"ités", "ité-s"},
};

}  // namespace

std::string FrenchFormOf(std::u32string_view w) {
    if (w.empty()) return "";
    for (std::u32string_view joined : kJoined) {
        if (w.size() > joined.size() + 1 && EndsWith(w, joined)) return "joined" + Text::Encode(joined);
    }
    // The suffixes of nouns, adjectives and adverbs first ("vêtement", "serpent" are no verbs;
    // "vêtements" no present of the third person).
    for (const auto& [end, kind] : kClasses) {
        std::u32string_view e(end);
        if (w.size() >= e.size() + 2 && EndsWith(w, e)) return std::string("n-") + kind;
    }
    for (const Ending& ending : kVerbEndings) {
        std::u32string_view e(ending.end);
        const std::size_t stem =
            e == U"oit" || e == U"aît" || e == U"ient" || e == U"inrent" || e == U"irent" || e == U"urent" ? 1 : 2;
        if (w.size() >= e.size() + stem && EndsWith(w, e)) return std::string("v-") + ending.form;
    }
    // Participles and words of other classes: number, and a written -e after it ("-ée", "-ie",
    // "-ue" and "-e" against "-é", "-i", "-u" and a consonant).
    std::u32string_view stem = w;
    std::string number = "s";
    if (stem.size() > 2 && (stem.back() == U's' || stem.back() == U'x')) {
        stem.remove_suffix(1);
        number = "p";
    }
    const char32_t last = stem.back();
    std::string end = last == U'e' ? "e" : last == U'é' ? "é" : last == U'r' ? "r" : "";
    return number + end;
}

bool FrenchLooksLikeVerb(std::string_view form) { return form.rfind("v-", 0) == 0 || form.rfind("joined", 0) == 0; }

}  // namespace Orvane::Tools::WordForms
