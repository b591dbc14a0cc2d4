/*
 * Reads a Bible's JSON into a BibleCollection in one forward pass, without building a JSON tree.
 * Parse moves the text into the collection, and BibleReaderParser then walks it with the cursor p,
 * appending testaments, books, chapters and verse spans as it meets them. Each reading step leaves
 * p just after what it consumed, or records an error and returns false, which the callers pass
 * straight up. Finish runs only once the whole document has been accepted; after a failure the
 * half-built collection is dropped and the result is null.
 */
#include "core/bible/BibleReader.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/TextCodec.h"

namespace Orvane::Bible {
namespace {

// Plain string bytes are all but controls, '"' and '\\' (UTF-8 is checked on the whole document first).
inline bool IsPlain(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

inline bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Bit i set when byte i of the 16 at s is not plain / not white space.
#if defined(__SSE2__)
inline unsigned NotPlainMask16(const char* s) {
    // The load needs no alignment but reads all 16 bytes, so callers check first that as many
    // remain.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
    // Control bytes are those with the top three bits clear: 0x1F & 0xE0 is 0, while 0x20 & 0xE0
    // is 0x20. Bytes from 0x80 up keep their high bit and so count as plain.
    const __m128i control = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xE0))), _mm_setzero_si128());
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), control)));
}
inline unsigned NotSpaceMask16(const char* s) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i space = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
    // The complement also sets the upper 16 bits; masking them off lets a block of pure white
    // space give 0, which the caller takes as "keep going".
    return ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFu;
}
#else
// Produces the same bits as the SSE2 version, so the scanning loops need not know which one they
// use.
inline unsigned NotPlainMask16(const char* s) {
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i) mask |= static_cast<unsigned>(!IsPlain(static_cast<unsigned char>(s[i]))) << i;
    return mask;
}
inline unsigned NotSpaceMask16(const char* s) {
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i) mask |= static_cast<unsigned>(!IsSpace(s[i])) << i;
    return mask;
}
#endif


// Lets SkipValue run strings through ReadString, with all its checks, while storing nothing.
struct NullSink {
    void Append(const char*, const char*) {}
    void Push(char) {}
};

struct StringSink {
    std::string& text;
    void Append(const char* from, const char* to) { text.append(from, to); }
    void Push(char c) { text.push_back(c); }
};

// Keeps a verse as a view into the source while it has no escape; from its first escape on,
// the verse is copied, unescaped, to the end of text.
struct VerseSink {
    // Shared by the verses of the whole collection, so a verse may only add at the end.
    std::string& text;
    const char* firstRun = nullptr;
    std::size_t firstLength = 0;
    bool started = false;
    bool copied = false;
    std::size_t textStart = 0;

    // ReadString calls this before any Push, even with an empty run, so firstRun is set by the
    // time Push needs it. A second call can only follow an escape, when the verse is already being
    // copied. For ab\ncd the calls are Append(ab), Push(newline), which first copies ab, and
    // Append(cd), which goes to text.
    void Append(const char* from, const char* to) {
        if (!started) {
            started = true;
            firstRun = from;
            firstLength = static_cast<std::size_t>(to - from);
        } else {
            text.append(from, to);
        }
    }
    void Push(char c) {
        if (!copied) {
            copied = true;
            // Taken before the first run is copied, so that the span includes it.
            textStart = text.size();
            text.append(firstRun, firstLength);
        }
        text.push_back(c);
    }
};

// Encodes one code point in one to four bytes, six bits to each continuation byte. 0xE9 takes the
// second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
template <typename Sink>
void PushUtf8(Sink& sink, char32_t code) {
    if (code < 0x80) {
        sink.Push(static_cast<char>(code));
    } else if (code < 0x800) {
        sink.Push(static_cast<char>(0xC0 | (code >> 6)));
        sink.Push(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        sink.Push(static_cast<char>(0xE0 | (code >> 12)));
        sink.Push(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        sink.Push(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        sink.Push(static_cast<char>(0xF0 | (code >> 18)));
        sink.Push(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        sink.Push(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        sink.Push(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

// The streaming reader behind BibleReader::Parse.
class BibleReaderParser {
public:
    BibleReaderParser(std::string_view json, BibleCollection& bible)
        : begin(json.data()), p(json.data()), end(json.data() + json.size()), bible(bible) {}

    bool ParseDocument();
    std::string Error() const;

private:
    // Judged from the first byte alone. Null therefore means only that an 'n' was seen, and
    // Literal still has to check the word; Other takes in numbers, true, false and stray
    // characters.
    enum class Kind { Object, Array, String, Null, Other, End };

    // Only the first error is kept, as it lies nearest the cause. The constant false lets callers
    // write return Fail(...).
    bool Fail(const char* at, std::string message) {
        if (errorMessage.empty()) {
            errorMessage = std::move(message);
            errorAt = at;
        }
        return false;
    }
    void SkipSpace() {
        // Compact JSON often has no space here, so the common case leaves before any block is
        // loaded.
        if (p == end || !IsSpace(*p)) return;
        while (end - p >= 16) {
            if (const unsigned mask = NotSpaceMask16(p)) {
                // The lowest set bit is the first byte that is not white space: three leading
                // spaces give a mask ending in 1000, and p moves by 3.
                p += std::countr_zero(mask);
                return;
            }
            p += 16;
        }
        while (p < end && IsSpace(*p)) ++p;
    }
    Kind Peek() {
        SkipSpace();
        if (p == end) return Kind::End;
        switch (*p) {
            case '{': return Kind::Object;
            case '[': return Kind::Array;
            case '"': return Kind::String;
            case 'n': return Kind::Null;
            default: return Kind::Other;
        }
    }
    // Does not look at what follows the word. In nullx the x is rejected by the caller, which
    // expects a comma, a closing bracket or the end.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0)
            return Fail(p, "unexpected character");
        p += word.size();
        return true;
    }

    template <typename Sink>
    bool ReadString(Sink& sink);
    bool ReadHex4(const char* at, char32_t& value);
    bool SkipNumber();
    bool SkipValue();

    // Walks an object's members, calling member(key) with p at the value.
    template <typename Member>
    bool ForEachMember(const char* what, Member member);
    // Walks an array's elements, calling element() with p at the element.
    template <typename Element>
    bool ForEachElement(const char* what, Element element);

    bool ReadName(std::string& name, const char* what);
    bool ReadTestament();
    bool ReadBook();
    bool ReadChapter();

    // These point into the collection's source string, which must not change while the parser
    // lives. Verse offsets are measured from begin.
    const char* begin;
    const char* p;
    const char* end;
    BibleCollection& bible;
    // One buffer serves the members at all depths, so reading a nested object overwrites it. A
    // member callback must finish comparing its name before it reads the value.
    std::string key;
    std::string errorMessage;
    const char* errorAt = nullptr;
};

// Counts lines by rescanning from the start, a cost paid only after a failure. The column counts
// bytes, so a two-byte character advances it by 2.
std::string BibleReaderParser::Error() const {
    std::size_t line = 1, column = 1;
    for (const char* c = begin; c < errorAt && c < end; ++c) {
        if (*c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return errorMessage + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Reads four hex digits from at without moving the cursor: 00e9 builds up 0, 0, 0xE, 0xE9. Both
// letter cases are accepted.
bool BibleReaderParser::ReadHex4(const char* at, char32_t& value) {
    if (end - at < 4) return Fail(at, "bad \\u escape");
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return Fail(at, "bad \\u escape");
        value = (value << 4) | static_cast<char32_t>(digit);
    }
    return true;
}

// p at the opening quote; leaves p after the closing one.
template <typename Sink>
bool BibleReaderParser::ReadString(Sink& sink) {
    // p stays on the opening quote until the string has been read, so an unterminated string is
    // reported where it began.
    const char* s = p + 1;
    const char* run = s;
    for (;;) {
        // Plain bytes, sixty-four or sixteen at a time.
        for (;;) {
            // Advancing before the mask is known keeps the loads independent.
            if (end - s >= 64) {
                // Joins four masks so that bit n stands for byte n of the 64. Each is widened to
                // 64 bits before its shift, since shifting a 32-bit value by 32 or more is
                // undefined.
                const std::uint64_t mask = NotPlainMask16(s) | (std::uint64_t{NotPlainMask16(s + 16)} << 16) |
                                           (std::uint64_t{NotPlainMask16(s + 32)} << 32) |
                                           (std::uint64_t{NotPlainMask16(s + 48)} << 48);
                if (mask) {
                    s += std::countr_zero(mask);
                    break;
                }
                s += 64;
            } else if (end - s >= 16) {
                if (const unsigned mask = NotPlainMask16(s)) {
                    s += std::countr_zero(mask);
                    break;
                }
                s += 16;
            } else {
                while (s < end && IsPlain(static_cast<unsigned char>(*s))) ++s;
                break;
            }
        }
        // Appended even when the run is empty, because VerseSink relies on having seen a first run
        // before any escape.
        sink.Append(run, s);
        if (s == end) return Fail(p, "unterminated string");
        if (*s == '"') {
            p = s + 1;
            return true;
        }
        if (*s != '\\') return Fail(s, "control character in a string");
        // Makes sure that the byte after the backslash exists before the switch reads it.
        if (end - s < 2) return Fail(s, "unterminated string");
        switch (s[1]) {
            case '"': sink.Push('"'); break;
            case '\\': sink.Push('\\'); break;
            case '/': sink.Push('/'); break;
            case 'b': sink.Push('\b'); break;
            case 'f': sink.Push('\f'); break;
            case 'n': sink.Push('\n'); break;
            case 'r': sink.Push('\r'); break;
            case 't': sink.Push('\t'); break;
            case 'u': {
                char32_t code;
                if (!ReadHex4(s + 2, code)) return false;
                // Moves only 4 of the escape's 6 bytes; the shared step of 2 below covers the
                // rest. Until then s is on the last two digits, so a following escape starts at
                // s[2], and 8 bytes must remain for it to be complete.
                s += 4;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    char32_t low;
                    if (end - s >= 8 && s[2] == '\\' && s[3] == 'u' && ReadHex4(s + 4, low) && low >= 0xDC00 &&
                        low <= 0xDFFF) {
                        // Joins the ten low bits of each half: D83D and DE00 give 0x10000 + 0xF400
                        // + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        s += 6;
                    } else {
                        // The test above fails both for bad hex digits and for a missing low half.
                        // A recorded error tells them apart; otherwise only the first escape is
                        // replaced, and whatever follows is read on the next round.
                        if (!errorMessage.empty()) return false;
                        code = 0xFFFD;  // a lone surrogate has no UTF-8 form
                    }
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    code = 0xFFFD;
                }
                PushUtf8(sink, code);
                break;
            }
            default: return Fail(s, "bad escape in a string");
        }
        s += 2;
        run = s;
    }
}

// Checks the number's form without computing a value. A leading 0 ends the integer part, so 012
// stops after the 0 and the caller rejects the 1. SkipValue sends any unrecognised character here,
// which is why finding no digit at all is reported as an unexpected character.
bool BibleReaderParser::SkipNumber() {
    const char* start = p;
    if (p < end && *p == '-') ++p;
    const auto digits = [&] {
        const char* from = p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        return p - from;
    };
    if (p < end && *p == '0') {
        ++p;
    } else if (digits() == 0) {
        return Fail(start, "unexpected character");
    }
    if (p < end && *p == '.') {
        ++p;
        if (digits() == 0) return Fail(start, "bad number");
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (digits() == 0) return Fail(start, "bad number");
    }
    return true;
}

// Skips any JSON value without recursion, so deep nesting cannot exhaust the stack.
bool BibleReaderParser::SkipValue() {
    // Holds the opening bracket of each container not yet closed, innermost last; it takes the
    // place of the call stack.
    std::vector<char> open;
    NullSink ignore;
    for (;;) {
        // A value starts here.
        SkipSpace();
        if (p == end) return Fail(p, "unexpected end of data");
        // True only straight after an opening bracket, where a close is allowed and no comma is
        // due.
        bool opened = false;
        switch (*p) {
            case '"':
                if (!ReadString(ignore)) return false;
                break;
            case '{':
            case '[':
                open.push_back(*p);
                ++p;
                opened = true;
                break;
            case 't':
                if (!Literal("true")) return false;
                break;
            case 'f':
                if (!Literal("false")) return false;
                break;
            case 'n':
                if (!Literal("null")) return false;
                break;
            default:
                if (!SkipNumber()) return false;
        }
        // After a value (or just inside a new container): find where the next value starts.
        for (;;) {
            if (open.empty()) return true;
            SkipSpace();
            if (p == end) return Fail(p, "unexpected end of data");
            const char close = open.back() == '{' ? '}' : ']';
            // An empty container is itself a finished value, so the loop goes round again to see
            // what follows it. In [{}] the inner } pops one level with opened cleared, and the ]
            // is then taken as an ordinary close.
            if (*p == close && opened) {
                ++p;
                open.pop_back();
                opened = false;
                continue;
            }
            if (!opened) {
                if (*p == close) {
                    ++p;
                    open.pop_back();
                    continue;
                }
                if (*p != ',') return Fail(p, "expected ',' or a closing bracket");
                // After a comma a close is no longer accepted: [1,] goes back to the outer loop,
                // where ] is not a value, and an object must show another member name.
                ++p;
                SkipSpace();
            }
            // The name and colon are consumed here, so the outer loop always starts at a value.
            if (open.back() == '{') {
                if (p == end || *p != '"') return Fail(p, "expected a member name");
                if (!ReadString(ignore)) return false;
                SkipSpace();
                if (p == end || *p != ':') return Fail(p, "expected ':'");
                ++p;
            }
            break;
        }
    }
}

template <typename Member>
bool BibleReaderParser::ForEachMember(const char* what, Member member) {
    // The callback has to consume exactly one value and leave p after it. An empty object succeeds
    // without calling it, so callers cannot count on any member being present.
    if (Peek() != Kind::Object) return Fail(p, std::string("expected ") + what);
    ++p;
    SkipSpace();
    if (p < end && *p == '}') {
        ++p;
        return true;
    }
    for (;;) {
        SkipSpace();
        if (p == end || *p != '"') return Fail(p, "expected a member name");
        key.clear();
        StringSink keySink{key};
        if (!ReadString(keySink)) return false;
        SkipSpace();
        if (p == end || *p != ':') return Fail(p, "expected ':'");
        ++p;
        SkipSpace();
        if (!member(std::string_view(key))) return false;
        SkipSpace();
        if (p == end) return Fail(p, "unexpected end of data");
        if (*p == '}') {
            ++p;
            return true;
        }
        if (*p != ',') return Fail(p, "expected ',' or '}'");
        ++p;
    }
}

template <typename Element>
bool BibleReaderParser::ForEachElement(const char* what, Element element) {
    const Kind kind = Peek();
    // A null array is read as an empty one, with no call to element.
    if (kind == Kind::Null) return Literal("null");
    if (kind != Kind::Array) return Fail(p, std::string("expected an array of ") + what);
    ++p;
    SkipSpace();
    if (p < end && *p == ']') {
        ++p;
        return true;
    }
    // The closing bracket is tested only after an element, so a trailing comma makes the element
    // reader fail on it.
    for (;;) {
        SkipSpace();
        if (!element()) return false;
        SkipSpace();
        if (p == end) return Fail(p, "unexpected end of data");
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p != ',') return Fail(p, "expected ',' or ']'");
        ++p;
    }
}

// Null is accepted and leaves the name unchanged, which is empty for a freshly added book or
// testament.
bool BibleReaderParser::ReadName(std::string& name, const char* what) {
    const Kind kind = Peek();
    if (kind == Kind::Null) return Literal("null");
    if (kind != Kind::String) return Fail(p, std::string("expected a string for the ") + what + " name");
    name.clear();
    StringSink sink{name};
    return ReadString(sink);
}

namespace {
// Tracks which known members an object has had.
struct Seen {
    // One bit per known member, numbered by each reader for itself. With mask 1, First(2) returns
    // true and leaves 3; a second First(2) returns false.
    unsigned mask = 0;
    bool First(unsigned bit) {
        const bool first = (mask & bit) == 0;
        mask |= bit;
        return first;
    }
};
}  // namespace

// The chapter is added before its members are read, so an object without verses still becomes an
// empty chapter and the numbering of later ones holds.
bool BibleReaderParser::ReadChapter() {
    auto& chapters = bible.testaments.back().books.back().chapters;
    chapters.emplace_back();
    chapters.back().firstVerse = static_cast<std::uint32_t>(bible.verseSpans.size());
    Seen seen;
    return ForEachMember("a chapter object", [&](std::string_view name) {
        if (name != "verses") return SkipValue();
        if (!seen.First(1)) return Fail(p, "duplicate member \"verses\"");
        return ForEachElement("verse texts", [&] {
            const Kind kind = Peek();
            if (kind == Kind::Null) {
                if (!Literal("null")) return false;
                // A null verse takes an empty slot, so that the verses after it keep their
                // numbers.
                bible.verseSpans.push_back({0, 0, 0});
            } else if (kind != Kind::String) {
                return Fail(p, "expected a verse text");
            } else {
                VerseSink sink{*bible.text};
                if (!ReadString(sink)) return false;
                // Any escape puts the whole verse in text; otherwise the span is the single run in
                // the source. Offsets are stored because text can still move as later verses are
                // added.
                if (sink.copied)
                    bible.verseSpans.push_back({static_cast<std::uint32_t>(sink.textStart),
                                                static_cast<std::uint32_t>(bible.text->size() - sink.textStart), 1});
                else
                    bible.verseSpans.push_back({static_cast<std::uint32_t>(sink.firstRun - begin),
                                                static_cast<std::uint32_t>(sink.firstLength), 0});
            }
            ++bible.testaments.back().books.back().chapters.back().verseCount;
            return true;
        });
    });
}

// Members may come in any order, and unknown ones are skipped but still checked as JSON. The
// callbacks reach the book through back(), which holds because nested reads add only below it.
bool BibleReaderParser::ReadBook() {
    auto& books = bible.testaments.back().books;
    books.emplace_back();
    Seen seen;
    return ForEachMember("a book object", [&](std::string_view name) {
        if (name == "name") {
            if (!seen.First(1)) return Fail(p, "duplicate member \"name\"");
            return ReadName(bible.testaments.back().books.back().name, "book");
        }
        if (name == "chapters") {
            if (!seen.First(2)) return Fail(p, "duplicate member \"chapters\"");
            return ForEachElement("chapter objects", [&] { return ReadChapter(); });
        }
        return SkipValue();
    });
}

bool BibleReaderParser::ReadTestament() {
    bible.testaments.emplace_back();
    Seen seen;
    return ForEachMember("a testament object", [&](std::string_view name) {
        if (name == "name") {
            if (!seen.First(1)) return Fail(p, "duplicate member \"name\"");
            return ReadName(bible.testaments.back().name, "testament");
        }
        if (name == "books") {
            if (!seen.First(2)) return Fail(p, "duplicate member \"books\"");
            return ForEachElement("book objects", [&] { return ReadBook(); });
        }
        return SkipValue();
    });
}

bool BibleReaderParser::ParseDocument() {
    // One bulk check up front lets the string scan treat every byte past ASCII as plain.
    const std::size_t badByte = Engine::TextCodec::FindInvalidUtf8({begin, static_cast<std::size_t>(end - begin)});
    // A result equal to the length means no bad byte was found; anything smaller is the offset to
    // report.
    if (badByte != static_cast<std::size_t>(end - begin)) return Fail(begin + badByte, "invalid UTF-8");
    // Skips a leading UTF-8 byte order mark, which would otherwise be rejected as not being an
    // object.
    if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
    if (Peek() == Kind::End) return Fail(p, "no JSON value");
    Seen seen;
    const bool ok = ForEachMember("an object", [&](std::string_view name) {
        if (name != "testaments") return SkipValue();
        if (!seen.First(1)) return Fail(p, "duplicate member \"testaments\"");
        return ForEachElement("testament objects", [&] { return ReadTestament(); });
    });
    if (!ok) return false;
    SkipSpace();
    // Only white space may follow the root object, so a second value or stray text fails the whole
    // document.
    if (p != end) return Fail(p, "text after the end of the document");
    return true;
}

namespace {
std::unique_ptr<BibleCollection> Failed(std::string message, std::string* error) {
    message = "Bible unreadable: " + message + ".";
    // Logged before the move below, which leaves message without dependable contents.
    Engine::Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

}  // namespace

std::unique_ptr<BibleCollection> BibleReader::Parse(std::string json, std::string* error) {
    if (json.empty()) {
        if (error) *error = "Bible file is empty.";
        Engine::Log::Warning("Bible file is empty.");
        return nullptr;
    }
    if (json.size() > std::numeric_limits<std::int32_t>::max()) return Failed("file too large", error);

    auto bible = std::make_unique<BibleCollection>();
    *bible->source = std::move(json);
    // Created only after the text has reached its final place in the collection, as the parser
    // keeps pointers into it.
    BibleReaderParser parser(*bible->source, *bible);
    if (!parser.ParseDocument()) return Failed(parser.Error(), error);
    // Has to come before Finish: shrinking may reallocate the buffer, and views made earlier would
    // dangle.
    bible->text->shrink_to_fit();
    bible->Finish();
    return bible;
}

}  // namespace Orvane::Bible
