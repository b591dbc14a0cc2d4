#pragma once

#include "framework/localization/Language.h"

namespace GameFramework::Localization {

// The plural forms a language's texts give after a number, in order:
//   one form:  Hungarian (singular after a number), Korean, Vietnamese
//   one|other: English, Spanish, Portuguese, German, Italian, Dutch, Norwegian (one is 1),
//              French (one is 0 and 1)
//   one|few|many:  Russian (1, 21, 31, ... | 2-4, 22-24, ... | 0, 5-20, 25-30, 11-14, ...),
//                  Polish (1 | 2-4, 22-24, ... but not 12-14 | everything else)
//   one|few|other: Romanian (1 | 0, 2-19, 101-119, ... | 20-100, 120-200, ...: "20 de zile")
int PluralFormCount(Language language);

// The index of the form `count` takes in `language` (0 for the first form); negative counts
// take the form of their size.
int PluralForm(Language language, long long count);

}  // namespace GameFramework::Localization
