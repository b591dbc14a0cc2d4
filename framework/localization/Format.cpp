/*
 * Expands placeholders in one left-to-right pass, copying whatever it does not recognise. A plain
 * placeholder appends its value; a plural one parses the value as a count, asks PluralForm for an
 * index and appends that form. Inserted values are not scanned again, so braces inside a value
 * come out as they are.
 */
#include "framework/localization/Format.h"

#include <optional>
#include <vector>

#include "framework/localization/PluralForms.h"

namespace GameFramework::Localization {
namespace {

constexpr std::string_view PluralTag = ":plural:";

// A whole number written in decimal, with an optional minus sign; very long numbers keep
// their last digits (all a plural rule looks at) and stay above 1.
std::optional<long long> ParseCount(std::string_view value) {
    bool negative = false;
    if (!value.empty() && value.front() == '-') {
        negative = true;
        value.remove_prefix(1);
    }
    if (value.empty()) return std::nullopt;
    long long n = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        // Keeps n far from overflow while preserving its last three digits: 1000000000005 becomes
        // 5 + 1000 = 1005, and further digits continue from there.
        if (n >= 1'000'000'000'000LL) n = n % 1000 + 1000;
    }
    return negative ? -n : n;
}

// The form of `forms` ("a|b|c") that `value` takes.
std::string_view PluralChoice(std::string_view forms, const std::string& value, Language language) {
    std::vector<std::string_view> list;
    for (std::size_t start = 0;;) {
        const std::size_t bar = forms.find('|', start);
        list.push_back(forms.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    const std::optional<long long> count = ParseCount(value);
    // The loop above pushes at least one form, even for empty text, so size() - 1 cannot wrap.
    // With "level|levels", a value of "abc" has no count and takes index 1, "levels".
    const std::size_t index = count ? static_cast<std::size_t>(PluralForm(language, *count)) : list.size() - 1;
    return list[index < list.size() ? index : list.size() - 1];
}

}  // namespace

std::string Format(std::string_view text, std::span<const std::string> values, Language language) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" and not a value.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // {digits} or {digits:plural:forms}
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool tooLarge = false;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<std::size_t>(text[j] - '0');
                // The flag stays set, because index could wrap back into range over a long run of
                // digits.
                if (index > values.size()) tooLarge = true;
                ++j;
            }
            const bool known = j > i + 1 && !tooLarge && index < values.size();
            if (known && j < text.size() && text[j] == '}') {
                result += values[index];
                i = j + 1;
                continue;
            }
            if (known && text.substr(j, PluralTag.size()) == PluralTag) {
                const std::size_t formsAt = j + PluralTag.size();
                const std::size_t end = text.find_first_of("{}", formsAt);
                // An opening brace inside the forms rejects the plural placeholder.
                if (end != std::string_view::npos && text[end] == '}') {
                    result += PluralChoice(text.substr(formsAt, end - formsAt), values[index], language);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so scanning resumes right behind it: "{x{0}" with the
        // value "7" gives "{x7".
        result += c;
        ++i;
    }
    return result;
}

}  // namespace GameFramework::Localization
