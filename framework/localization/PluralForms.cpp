/*
 * Picks the plural form that goes with a number from the language and the size of the number. The
 * two switches must agree: an index from PluralForm has to stay below PluralFormCount for the same
 * language, so a language with its own rule needs matching cases in both.
 */
#include "framework/localization/PluralForms.h"

namespace GameFramework::Localization {

int PluralFormCount(Language language) {
    switch (language) {
        case Language::Hungarian:
        case Language::Korean:
        case Language::Vietnamese: return 1;
        case Language::Russian:
        case Language::Polish:
        case Language::Romanian: return 3;
        default: return 2;
    }
}

int PluralForm(Language language, long long count) {
    // Only the size, the last two digits and whether it is 0 or 1 decide.
    const unsigned long long n = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    const unsigned long long last = n % 10, lastTwo = n % 100;
    // Overrides the last-digit rules: in Russian 21 takes form 0, but 11 and 111 take form 2.
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    switch (language) {
        case Language::Hungarian:
        case Language::Korean:
        case Language::Vietnamese: return 0;
        case Language::French: return n <= 1 ? 0 : 1;
        case Language::Russian:
            if (last == 1 && !teen) return 0;
            if (last >= 2 && last <= 4 && !teen) return 1;
            return 2;
        case Language::Polish:
            if (n == 1) return 0;
            if (last >= 2 && last <= 4 && !teen) return 1;
            return 2;
        case Language::Romanian:
            if (n == 1) return 0;
            // 119 ends in 19 and takes form 1, while 100 and 120 take form 2.
            if (n == 0 || (lastTwo >= 1 && lastTwo <= 19)) return 1;
            return 2;
        default: return n == 1 ? 0 : 1;
    }
}

}  // namespace GameFramework::Localization
