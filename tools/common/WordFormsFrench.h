#pragma once

#include <string>
#include <string_view>

// French word forms, told by their endings: the tense and person of a verb (passé simple,
// imparfait, futur, conditionnel, subjonctif imparfait, participle), a verb joined to its
// pronoun ("dit-il"), and for other words number (-s, -x) and a written -e, which sets
// feminine participles and adjectives ("remplie", "bâtie") apart from masculine ones.
namespace Orvane::Tools::WordForms {

std::string FrenchFormOf(std::u32string_view lower);
bool FrenchLooksLikeVerb(std::string_view form);

}  // namespace Orvane::Tools::WordForms
