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

    // UTF-8 text as UTF-16 little-endian bytes without a byte-order mark; empty on bad UTF-8.
    static std::optional<std::vector<unsigned char>> ToUtf16Le(std::string_view text);

    static std::string ToBase64(std::span<const unsigned char> bytes);
    // Ignores white space like the platform decoder; fails on any other stray character,
    // on a length that is not a multiple of four and on misplaced padding.
    static std::optional<std::vector<unsigned char>> FromBase64(std::string_view text);
};

}  // namespace Engine
