#include "framework/localization/Format.h"

namespace GameFramework::Localization {

std::string Format(std::string_view text, std::span<const std::string> values) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // {digits}
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool tooLarge = false;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<std::size_t>(text[j] - '0');
                if (index > values.size()) tooLarge = true;
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}' && !tooLarge && index < values.size()) {
                result += values[index];
                i = j + 1;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

}  // namespace GameFramework::Localization
