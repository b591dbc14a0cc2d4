#pragma once

#include <span>
#include <string>
#include <string_view>

namespace GameFramework::Localization {

// Fills the placeholders {0}, {1}, ... of a text from data with the given values.
// "{{" and "}}" stand for single braces. A placeholder without a value, a stray brace or
// anything else that is not a placeholder stays as written. Never throws.
std::string Format(std::string_view text, std::span<const std::string> values);

}  // namespace GameFramework::Localization
