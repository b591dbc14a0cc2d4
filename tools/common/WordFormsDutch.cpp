/*
 * Turns a lower-case Dutch word into a short label, with the class before the slash and the ending
 * after it, so that two words can be compared by label. FormOf asks the fixed word lists first and
 * then reads endings, and the first match decides. LooksLikeVerb reads only the class part of that
 * label, so a renamed class has to change in both.
 */
#include "tools/common/WordFormsDutch.h"

#include <set>

#include "tools/common/Text.h"

namespace Orvane::Tools::WordForms::Dutch {

namespace {

// All entries share one label, so "duizend" and "duizenden" show the same form in spite of the
// -en.
const std::set<std::u32string>& Numbers() {
    static const std::set<std::u32string> words{
        U"twee", U"drie", U"vier", U"vijf", U"zes", U"zeven", U"acht", U"negen", U"tien", U"elf", U"twaalf",
        U"dertien", U"veertien", U"vijftien", U"zestien", U"zeventien", U"achttien", U"negentien", U"twintig",
        U"dertig", U"veertig", U"vijftig", U"zestig", U"zeventig", U"tachtig", U"negentig", U"honderd",
        U"tweehonderd", U"driehonderd", U"vierhonderd", U"vijfhonderd", U"zeshonderd", U"zevenhonderd",
        U"duizend", U"duizenden", U"tienduizend", U"tienduizenden"};
    return words;
}

// Whole words are matched, so the forms in -n are listed too: "eerste" gives "ordinal/", "eersten"
// gives "ordinal/n".
const std::set<std::u32string>& Ordinals() {
    static const std::set<std::u32string> words{
        U"eerste", U"tweede", U"derde", U"vierde", U"vijfde", U"zesde", U"zevende", U"achtste", U"negende",
        U"tiende", U"elfde", U"twaalfde", U"laatste", U"eersten", U"tweeden", U"derden", U"vierden",
        U"vijfden", U"zesden", U"zevenden", U"achtsten", U"negenden", U"tienden", U"laatsten"};
    return words;
}

// Nouns that begin with ge- and end like a participle.
const std::set<std::u32string>& GeNouns() {
    // "gezicht" has seven letters and ends in t, so without its entry it would be "participle/t";
    // listed, it falls through to "/t".
    static const std::set<std::u32string> words{
        U"gebed", U"gebod", U"geest", U"geld", U"gerecht", U"geslacht", U"gezicht", U"gewicht", U"gelaat",
        U"gemoed", U"getal", U"gebied", U"gericht", U"gezag", U"gebit", U"gebergte", U"gewaad", U"gevogelte",
        U"gedacht", U"gedachten", U"geweld", U"gewelt", U"gebeente", U"gebeenten", U"genade", U"gemeente",
        U"geboden", U"gebeden", U"geesten", U"gerechten", U"geslachten", U"gezichten", U"getallen"};
    return words;
}

using Text::EndsWith;

}  // namespace

std::string FormOf(std::string_view lower) {
    const std::u32string w = Text::Decode(lower);
    if (Numbers().count(w)) return "number/";
    if (Ordinals().count(w)) return "ordinal/" + std::string(EndsWith(w, U"n") ? "n" : "");
    const bool ge = w.size() >= 6 && w.compare(0, 2, U"ge") == 0 && !GeNouns().count(w);
    if (ge && (EndsWith(w, U"d") || EndsWith(w, U"t"))) return "participle/t";
    if (ge && EndsWith(w, U"en")) return "participle/en";
    // The length keeps short words out: "bouwden" gives "past/en", while "den" falls through to
    // "/en".
    if (w.size() >= 6 && (EndsWith(w, U"den") || EndsWith(w, U"ten"))) return "past/en";
    if (w.size() >= 5 && (EndsWith(w, U"de") || EndsWith(w, U"te"))) return "past/e";
    for (std::u32string_view end : {U"en", U"e", U"s", U"t"}) {
        if (EndsWith(w, end)) return "/" + Text::Encode(end);
    }
    return "/";
}

bool LooksLikeVerb(std::string_view lower) {
    const std::string form = FormOf(lower);
    return form.rfind("participle/", 0) == 0 || form.rfind("past/", 0) == 0;
}

}  // namespace Orvane::Tools::WordForms::Dutch
