#pragma once

#include <string>
#include <string_view>

namespace GameFramework::Localization {

// Upper- and lower-casing of UTF-8 text for the scripts of the game's languages: Latin with
// its accented letters (including Vietnamese) and Cyrillic. Letters without a case
// (Hangul) and other characters stay as they are; malformed bytes become U+FFFD.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace GameFramework::Localization
