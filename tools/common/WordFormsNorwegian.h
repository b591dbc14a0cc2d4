#pragma once

#include <string>
#include <string_view>

namespace Orvane::Tools::WordForms::Norwegian {

// Norwegian word forms, written for the older Bokmål spelling the Bible uses ("blev", "mig",
// "efter"): the class that a derivational ending shows (-het, -else, -skap, -dom, -ing: nouns;
// -lig, -ig, -isk, -som: adjectives), then the inflection the last letters show: the
// suffixed article (-en, -et, -a; plural -ene), the plural or present -er, the past -te/-de,
// the adjective or infinitive -e. A word with none of them is a bare stem ("hast", "stod"),
// which is only offered for another bare stem.
std::string FormOf(std::string_view lower);

}  // namespace Orvane::Tools::WordForms::Norwegian
