/*
 * Finds the first bad byte in UTF-8, turns UTF-8 into UTF-16LE bytes, and converts bytes to and
 * from Base64. The validity scan uses the header's inline length check, while the UTF-16
 * conversion uses a local reader that also yields the code point. Both accept the same sequences,
 * so a change to one must be matched in the other. Nothing is kept between calls, and bad input
 * shows in the return value, as an offset or an empty optional.
 */
#include "engine/TextCodec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef ORVANE_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace Engine {
namespace {

// Length of the UTF-8 sequence at text[i], or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t i, char32_t* value) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t code;
    if (lead < 0x80) {
        if (value) *value = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 are refused as leads because they could only start overlong forms, so a
        // two-byte result needs no range check.
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone lets some bad values through: E0 80 80 decodes to 0, which is overlong,
    // and F4 90 80 80 to 0x110000.
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    if (value) *value = code;
    return length;
}

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reverse lookup, with -1 for characters outside the alphabet, '=' included. The 256 entries let
// any unsigned char index it.
constexpr std::array<signed char, 256> Base64Table() {
    std::array<signed char, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(base64Alphabet[i])] = static_cast<signed char>(i);
    return table;
}

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::size_t TextCodec::FindInvalidUtf8(std::string_view text) {
#ifdef ORVANE_HAVE_SIMDJSON
    // The vector check runs at memory speed; the scalar walk below only places a fault.
    if (simdjson::validate_utf8(text.data(), text.size())) return text.size();
#endif
    const char* s = text.data();
    const char* end = s + text.size();
    while (s < end) {
        // ASCII eight bytes at a time, up to the first byte past ASCII.
        if (end - s >= 8) {
            std::uint64_t block;
            std::memcpy(&block, s, 8);
            if (const std::uint64_t high = block & 0x8080808080808080ull; high == 0) {
                s += 8;
                continue;
            } else if constexpr (std::endian::native == std::endian::little) {
                // The lowest set bit belongs to the first non-ASCII byte: for byte 3 it is bit 31,
                // and 31 / 8 skips 3. Big-endian machines skip nothing here and go on one sequence
                // at a time.
                s += std::countr_zero(high) / 8;
            }
        }
        const std::size_t length = Utf8SequenceLength(s, end);
        if (length == 0) return static_cast<std::size_t>(s - text.data());
        s += length;
    }
    return text.size();
}

bool TextCodec::IsValidUtf8(std::string_view text) { return FindInvalidUtf8(text) == text.size(); }

std::optional<std::vector<unsigned char>> TextCodec::ToUtf16Le(std::string_view text) {
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() * 2);
    const auto put = [&](char32_t unit) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(text, i, &code);
        if (length == 0) return std::nullopt;
        if (code >= 0x10000) {
            // Code points above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, giving D83D
            // and DE00, stored as 3D D8 00 DE.
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        } else {
            put(code);
        }
        i += length;
    }
    return bytes;
}

std::string TextCodec::ToBase64(std::span<const unsigned char> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += base64Alphabet[(group >> 18) & 63];
        text += base64Alphabet[(group >> 12) & 63];
        text += base64Alphabet[(group >> 6) & 63];
        text += base64Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero: a lone 0x4D becomes "TQ==", while 4D 61 becomes "TWE=".
        std::uint32_t group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        text += base64Alphabet[(group >> 18) & 63];
        text += base64Alphabet[(group >> 12) & 63];
        text += rest == 2 ? base64Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<unsigned char>> TextCodec::FromBase64(std::string_view text) {
    static constexpr auto table = Base64Table();
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(c)) compact += c;
    if (compact.size() % 4 != 0) return std::nullopt;

    std::size_t padding = 0;
    if (!compact.empty() && compact.back() == '=') ++padding;
    // Only the last two places can count as padding, so a third '=' stays in the data and fails
    // the table lookup.
    if (compact.size() >= 2 && compact[compact.size() - 2] == '=') ++padding;

    std::vector<unsigned char> bytes;
    bytes.reserve(compact.size() / 4 * 3);
    const std::size_t dataEnd = compact.size() - padding;
    std::uint32_t group = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataEnd; ++i) {
        const signed char value = table[static_cast<unsigned char>(compact[i])];
        if (value < 0) return std::nullopt;  // a stray character or '=' inside the data
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "TWE=", 19 and 22 make 1238 in 12 bits; 1238 >> 4 gives 0x4D and leaves 4 bits,
            // and the next value, 4, completes 0x61. Bits left over at the end are dropped.
            bytes.push_back(static_cast<unsigned char>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace Engine
