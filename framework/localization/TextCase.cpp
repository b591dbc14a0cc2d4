/*
 * Changes the case of UTF-8 text one code point at a time: Convert decodes the text, maps each
 * code point through Upper or Lower and encodes the result. Both mappings try the ranges with a
 * fixed offset first and then the table of alternating pairs. One code point always becomes one
 * code point, so the German sharp s stays as it is in upper case.
 */
#include "framework/localization/TextCase.h"

#include "engine/render/Utf8.h"

namespace GameFramework::Localization {
namespace {

// Blocks where upper and lower case alternate, upper first on `upperEven` code points.
struct AlternatingBlock {
    char32_t first;
    char32_t last;
    bool upperEven;
};

// Each block must start on an upper-case letter and end on a lower-case one, or the step of one
// would leave its pair. The gaps hold characters that do not pair with a neighbour, such as U+0130
// and U+0131.
constexpr AlternatingBlock alternating[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01A0, 0x01A5, true},  {0x01AF, 0x01B0, false}, {0x0218, 0x021F, true},
    {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // U+00F7 is the division sign, which sits among the letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    for (const auto& block : alternating) {
        if (c < block.first || c > block.last) continue;
        // U+013A is even in a block with odd capitals, so it counts as lower case and becomes
        // U+0139.
        const bool isUpper = ((c % 2 == 0) == block.upperEven);
        return isUpper ? c : c - 1;
    }
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    for (const auto& block : alternating) {
        if (c < block.first || c > block.last) continue;
        const bool isUpper = ((c % 2 == 0) == block.upperEven);
        return isUpper ? c + 1 : c;
    }
    return c;
}

template <typename Map>
std::string Convert(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : Engine::Render::Utf8::Decode(text)) Engine::Render::Utf8::Append(result, map(c));
    return result;
}

}  // namespace

std::string ToUpper(std::string_view text) { return Convert(text, Upper); }

std::string ToLower(std::string_view text) { return Convert(text, Lower); }

}  // namespace GameFramework::Localization
