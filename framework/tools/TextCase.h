#pragma once

#include <string>
#include <string_view>

namespace FrameworkTools {

// Upper-casing of UTF-8 text for the scripts of the interface languages: Latin (with the
// Latin-1, Extended-A and Vietnamese letters) and Cyrillic. Other characters stay as they are.
std::string ToUpperInvariant(std::string_view text);

}  // namespace FrameworkTools
