#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The platform's text codecs: UTF-8 checks, UTF-16LE and Base64.
class TextCodec {
public:
    // True when text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(std::string_view text);
    // Offset of the first byte that breaks UTF-8, or text.size() when there is none.
    static std::size_t FindInvalidUtf8(std::string_view text);
    // Length of the well-formed UTF-8 sequence at s (1 to 4), or 0 when it is malformed.
    static std::size_t Utf8SequenceLength(const char* s, const char* end);

    // UTF-8 text as UTF-16 little-endian bytes without a byte-order mark; empty on bad UTF-8.
    static std::optional<std::vector<unsigned char>> ToUtf16Le(std::string_view text);

    static std::string ToBase64(std::span<const unsigned char> bytes);
    // Ignores white space like the platform decoder; fails on any other stray character,
    // on a length that is not a multiple of four and on misplaced padding.
    static std::optional<std::vector<unsigned char>> FromBase64(std::string_view text);
};

inline std::size_t TextCodec::Utf8SequenceLength(const char* s, const char* end) {
    const auto byte = [s](int k) { return static_cast<unsigned char>(s[k]); };
    const auto continuation = [&](int k) { return (byte(k) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    const std::ptrdiff_t left = end - s;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(1) || !continuation(2)) return 0;
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F)) return 0;  // overlong, surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F)) return 0;  // overlong, past U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace Engine
