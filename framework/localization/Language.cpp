#include "framework/localization/Language.h"

#include <charconv>

namespace GameFramework::Localization {

std::string_view ToString(Language language) {
    if (IsDefined(language)) return LanguageNames[static_cast<int>(language)];
    // Undefined values print as their number, like an enumeration without a member.
    thread_local char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(language));
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

}  // namespace GameFramework::Localization
