/*
 * Upper-cases UTF-8 text along one of two paths. Pure ASCII is mapped byte by byte; other text is
 * decoded, mapped by ToUpper and encoded again. Each code point maps to exactly one, whatever the
 * locale.
 */
#include "framework/tools/TextCase.h"

#include "engine/render/Utf8.h"

namespace FrameworkTools {
namespace {

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters and has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: upper and lower case alternate, in two runs.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // Capitals are odd in these runs: 0x17A becomes 0x179.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;  // o and u with horn
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // 0x1E96 to 0x1E9F break the even-odd pairing, so they stay unchanged.
    if (c >= 0x1E00 && c <= 0x1EFF && c != 0x1E9E && (c < 0x1E96 || c > 0x1E9F)) return (c & 1) ? c - 1 : c;
    return c;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    bool ascii = true;
    for (unsigned char c : text) ascii = ascii && c < 0x80;
    std::string out;
    out.reserve(text.size());
    if (ascii) {
        for (char c : text) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
        return out;
    }
    for (char32_t c : Engine::Render::Utf8::Decode(text)) Engine::Render::Utf8::Append(out, ToUpper(c));
    return out;
}

}  // namespace FrameworkTools
