/*
 * Converts between UTF-8 and code points, and builds case mapping, word splitting and trimming for
 * the content tools, along with a seeded random source. Most text functions decode the whole
 * string, work on code points so that an accented letter counts as one, and encode the result
 * again. Tokenize also keeps byte offsets, so that its words can be located in the original text.
 * The random source is separate from the text helpers and shares no state with them.
 */
#include "tools/common/Text.h"

namespace Orvane::Tools {
namespace Text {

// Input that is not well formed never stops the decoding. A stray byte, a sequence cut off by the
// end of the text or one with a bad continuation byte gives U+FFFD and moves on by a single byte,
// so the result never has more units than the input has bytes.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            n = 2;
        } else if ((c >> 4) == 0xE) {
            n = 3;
        } else if ((c >> 3) == 0x1E) {
            n = 4;
        }
        if (n > 1) {
            if (i + n > s.size()) {
                n = 1;
            } else {
                // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four. "é" is C3 A9, so cp starts as 3 and becomes (3 << 6) |
                // 0x29 = 0xE9.
                cp = c & (0x7F >> n);
                bool ok = true;
                for (std::size_t k = 1; k < n; ++k) {
                    unsigned char d = static_cast<unsigned char>(s[i + k]);
                    ok = ok && (d >> 6) == 0x2;
                    cp = (cp << 6) | (d & 0x3F);
                }
                if (!ok) {
                    cp = 0xFFFD;
                    // Stepping back to one byte lets the bytes after a bad lead byte be read
                    // afresh, so a plain letter there is kept.
                    n = 1;
                }
            }
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Maps one code point to one code point, so the length in code points never changes. In the Latin
// blocks the cases alternate, but which parity is the capital differs by range: 0x100 (Ā) is even,
// while 0x141 (Ł) is odd. 0xD7 is the multiplication sign and has no lower case.
char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;
    if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
    if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E && c % 2 == 1) return c + 1;
    if (c >= 0x218 && c <= 0x21B && c % 2 == 0) return c + 1;  // Romanian comma letters
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c == 0x1A0 || c == 0x1AF) return c + 1;                  // Vietnamese Ơ, Ư
    if (c >= 0x1EA0 && c <= 0x1EF9 && c % 2 == 0) return c + 1;  // Vietnamese
    return c;
}

// Keep these ranges in step with ToLower, since CaseOf tells capitals from small letters by
// whether each mapping changes them. ß, the division sign 0xF7 and the final sigma 0x3C2 have no
// single capital here and stay as they are.
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x101 && c <= 0x138 && c % 2 == 1 && c != 0x131) return c - 1;
    if (c >= 0x13A && c <= 0x149 && c % 2 == 0) return c - 1;
    if (c >= 0x14B && c <= 0x178 && c % 2 == 1) return c - 1;
    if (c >= 0x17A && c <= 0x17F && c % 2 == 0) return c - 1;
    if (c >= 0x219 && c <= 0x21C && c % 2 == 1) return c - 1;
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;
    if (c >= 0x1EA1 && c <= 0x1EF9 && c % 2 == 1) return c - 1;
    return c;
}

// From 0xC0 upwards a character counts as a letter unless a range below excludes it, which lets in
// scripts such as Hangul without listing them. Digits and apostrophes are not letters. U+FFFD
// falls in the last excluded range, so an undecodable byte separates words.
bool IsLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c < 0xC0) return false;
    if (c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols
    if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
    if (c >= 0xFE00 && c <= 0xFFFF) return false;
    return true;
}

std::string Lower(std::string_view utf8) {
    std::u32string t = Decode(utf8);
    for (auto& c : t) c = ToLower(c);
    return Encode(t);
}

std::string Upper(std::string_view utf8) {
    std::u32string t = Decode(utf8);
    for (auto& c : t) c = ToUpper(c);
    return Encode(t);
}

std::string Capitalize(std::string_view utf8) {
    std::u32string t = Decode(utf8);
    if (!t.empty()) t[0] = ToUpper(t[0]);
    return Encode(t);
}

// A character that neither mapping changes has no case, so an empty text or a Hangul word comes
// out as Lower. "BETH" is Upper, "Beth" is Capitalized and "BeTh" is Mixed.
Case CaseOf(std::string_view utf8) {
    std::u32string t = Decode(utf8);
    bool anyUpper = false, anyLower = false, restLower = true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        bool up = ToLower(t[i]) != t[i];
        bool low = ToUpper(t[i]) != t[i];
        anyUpper = anyUpper || up;
        anyLower = anyLower || low;
        if (i > 0 && up) restLower = false;
    }
    if (!anyUpper) return Case::Lower;
    // A lone capital such as "I" could be read either way; it counts as Capitalized, so a longer
    // word written in its form does not become all capitals.
    if (!anyLower) return t.size() > 1 ? Case::Upper : Case::Capitalized;
    if (ToLower(t[0]) != t[0] && restLower) return Case::Capitalized;
    return Case::Mixed;
}

std::string ApplyCase(std::string_view utf8, Case form) {
    switch (form) {
        case Case::Lower: return Lower(utf8);
        case Case::Upper: return Upper(utf8);
        // Capitalize leaves the later letters alone, so the word is lowered first: "LORD" becomes
        // "Lord".
        case Case::Capitalized: return Capitalize(Lower(utf8));
        case Case::Mixed: break;
    }
    return std::string(utf8);
}

std::size_t Length(std::string_view utf8) { return Decode(utf8).size(); }

std::string Suffix(std::string_view utf8, std::size_t n) {
    std::u32string t = Decode(utf8);
    // A short text is returned byte for byte, without passing through Decode and Encode, which
    // would replace malformed bytes.
    if (t.size() <= n) return std::string(utf8);
    return Encode(std::u32string_view(t).substr(t.size() - n));
}

std::string Prefix(std::string_view utf8, std::size_t n) {
    std::u32string t = Decode(utf8);
    if (t.size() <= n) return std::string(utf8);
    return Encode(std::u32string_view(t).substr(0, n));
}

// Offsets count bytes of the given text, so it can be sliced with begin and end directly.
// Characters that are not letters only separate tokens and are not returned.
std::vector<Token> Tokenize(std::string_view s) {
    // Decode keeping byte offsets.
    struct Unit {
        char32_t c;
        std::size_t at;
        std::size_t len;
    };
    std::vector<Unit> units;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c >> 5) == 0x6) n = 2;
        else if ((c >> 4) == 0xE) n = 3;
        else if ((c >> 3) == 0x1E) n = 4;
        if (i + n > s.size()) n = 1;
        std::u32string cp = Decode(s.substr(i, n));
        units.push_back({cp.empty() ? U'\uFFFD' : cp[0], i, n});
        i += n;
    }
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < units.size()) {
        if (!IsLetter(units[i].c)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < units.size()) {
            if (IsLetter(units[j].c)) {
                // A hyphen is taken only when a letter follows it, so "Beth-lehem" is one token,
                // "Beth--lehem" is two, and a trailing hyphen is left out.
                ++j;
            } else if (units[j].c == '-' && j + 1 < units.size() && IsLetter(units[j + 1].c)) {
                ++j;
            } else {
                break;
            }
        }
        Token t;
        t.begin = units[i].at;
        t.end = units[j - 1].at + units[j - 1].len;
        t.word = std::string(s.substr(t.begin, t.end - t.begin));
        t.lower = Lower(t.word);
        tokens.push_back(std::move(t));
        i = j;
    }
    return tokens;
}

// Strips only space, tab, carriage return and line feed. A text made up of these alone gives an
// empty string, since the second loop stops at b.
std::string Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    return std::string(text.substr(b, e - b));
}

}  // namespace Text

std::uint64_t Rng::Next() {
    // The state is just a counter that wraps at 64 bits; the mixing works on a copy, so the
    // sequence depends only on the seed and the number of draws so far.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rng::Below(std::uint64_t n) {
    // Returns without drawing, which avoids a remainder by zero and leaves the sequence where it
    // was.
    if (n == 0) return 0;
    // Rejection keeps the draw uniform.
    std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
    std::uint64_t v;
    do {
        v = Next();
    } while (v >= limit);
    return v % n;
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd. The
// largest result is just under 1.
double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace Orvane::Tools
