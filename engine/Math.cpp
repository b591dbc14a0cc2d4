/*
 * Parses hexadecimal colour text, two digits per channel, with a digit helper that returns -1 for
 * other characters.
 */
#include "engine/Math.h"

namespace Engine {
namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // In "#FF8000", i = 2 reads '8' and '0': 8 * 16 + 0 = 128 in bytes[1].
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Engine
