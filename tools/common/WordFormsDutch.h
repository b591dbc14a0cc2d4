#pragma once

#include <string>
#include <string_view>

namespace Orvane::Tools::WordForms::Dutch {

// Dutch word forms, written for the old spelling the Bible uses ("zeide", "den", "Heere"):
// numbers and ordinals, participles ("gedaan", "gezalfd"), weak past tenses ("maakte",
// "bouwden"), then the ending that carries number, tense and inflection (-en, -e, -s, -t),
// so an option has the same form as the word it stands for.
std::string FormOf(std::string_view lower);

// True when the form shows a participle or a past tense.
bool LooksLikeVerb(std::string_view lower);

}  // namespace Orvane::Tools::WordForms::Dutch
