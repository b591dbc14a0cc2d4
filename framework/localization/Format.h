#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/localization/Language.h"

namespace GameFramework::Localization {

// Fills the placeholders {0}, {1}, ... of a text from data with the given values.
// {N:plural:form|form|...} stands for the plural form the number in value N takes in
// `language` (see PluralForms.h for the forms each language lists), so that a text reads
// "{0} {0:plural:level|levels}". A value that is not a whole number takes the last form; a
// text listing fewer forms than its language has gives its last form to the rest.
// "{{" and "}}" stand for single braces. A placeholder without a value, a stray brace or
// anything else that is not a placeholder stays as written. Never throws.
std::string Format(std::string_view text, std::span<const std::string> values, Language language);

}  // namespace GameFramework::Localization
