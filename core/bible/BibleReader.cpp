#include "core/bible/BibleReader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/TextCodec.h"

namespace Orvane::Bible {
namespace {

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t highs = 0x8080808080808080ull;

// Flags the bytes of x that end a plain run inside a string: '"', '\\' and control characters.
// The lowest flag is exact, which is all the scan needs.
inline std::uint64_t SpecialBytes(std::uint64_t x) {
    const std::uint64_t quote = x ^ (ones * '"');
    const std::uint64_t backslash = x ^ (ones * '\\');
    return (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((x - ones * 0x20) & ~x)) & highs;
}

inline bool IsSpecial(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

inline bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

struct NullSink {
    void Append(const char*, const char*) {}
    void Push(char) {}
};

struct StringSink {
    std::string& text;
    void Append(const char* from, const char* to) { text.append(from, to); }
    void Push(char c) { text.push_back(c); }
};

struct BufferSink {
    std::vector<char>& text;
    void Append(const char* from, const char* to) { text.insert(text.end(), from, to); }
    void Push(char c) { text.push_back(c); }
};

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
    enum class Kind { Object, Array, String, Null, Other, End };

    bool Fail(const char* at, std::string message) {
        if (errorMessage.empty()) {
            errorMessage = std::move(message);
            errorAt = at;
        }
        return false;
    }
    void SkipSpace() {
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

    const char* begin;
    const char* p;
    const char* end;
    BibleCollection& bible;
    std::string key;
    std::string errorMessage;
    const char* errorAt = nullptr;
};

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
    const char* s = p + 1;
    const char* run = s;
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (end - s >= 8) {
                std::uint64_t block;
                std::memcpy(&block, s, 8);
                if (const std::uint64_t special = SpecialBytes(block)) {
                    s += std::countr_zero(special) / 8;
                    goto found;
                }
                s += 8;
            }
        }
        while (s < end && !IsSpecial(static_cast<unsigned char>(*s))) ++s;
    found:
        sink.Append(run, s);
        if (s == end) return Fail(p, "unterminated string");
        if (*s == '"') {
            p = s + 1;
            return true;
        }
        if (*s != '\\') return Fail(s, "control character in a string");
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
                s += 4;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    char32_t low;
                    if (end - s >= 8 && s[2] == '\\' && s[3] == 'u' && ReadHex4(s + 4, low) && low >= 0xDC00 &&
                        low <= 0xDFFF) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        s += 6;
                    } else {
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
    std::vector<char> open;
    NullSink ignore;
    for (;;) {
        // A value starts here.
        SkipSpace();
        if (p == end) return Fail(p, "unexpected end of data");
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
                ++p;
                SkipSpace();
            }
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
    if (kind == Kind::Null) return Literal("null");
    if (kind != Kind::Array) return Fail(p, std::string("expected an array of ") + what);
    ++p;
    SkipSpace();
    if (p < end && *p == ']') {
        ++p;
        return true;
    }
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
    unsigned mask = 0;
    bool First(unsigned bit) {
        const bool first = (mask & bit) == 0;
        mask |= bit;
        return first;
    }
};
}  // namespace

bool BibleReaderParser::ReadChapter() {
    auto& chapters = bible.testaments.back().books.back().chapters;
    chapters.emplace_back();
    chapters.back().firstVerse = static_cast<std::uint32_t>(bible.verseEnds.size());
    Seen seen;
    return ForEachMember("a chapter object", [&](std::string_view name) {
        if (name != "verses") return SkipValue();
        if (!seen.First(1)) return Fail(p, "duplicate member \"verses\"");
        BufferSink sink{bible.text};
        return ForEachElement("verse texts", [&] {
            const Kind kind = Peek();
            if (kind == Kind::Null) {
                if (!Literal("null")) return false;
            } else if (kind != Kind::String) {
                return Fail(p, "expected a verse text");
            } else if (!ReadString(sink)) {
                return false;
            }
            bible.EndVerse();
            ++bible.testaments.back().books.back().chapters.back().verseCount;
            return true;
        });
    });
}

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
    if (p != end) return Fail(p, "text after the end of the document");
    return true;
}

namespace {
std::unique_ptr<BibleCollection> Failed(std::string message, std::string* error) {
    message = "Bible unreadable: " + message + ".";
    Engine::Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

}  // namespace

std::unique_ptr<BibleCollection> BibleReader::Parse(std::string_view json, std::string* error) {
    if (json.empty()) {
        if (error) *error = "Bible file is empty.";
        Engine::Log::Warning("Bible file is empty.");
        return nullptr;
    }
    if (json.size() >= std::numeric_limits<std::uint32_t>::max()) return Failed("file too large", error);
    const std::size_t badByte = Engine::TextCodec::FindInvalidUtf8(json);
    if (badByte != json.size()) return Failed("not valid UTF-8 at byte " + std::to_string(badByte), error);

    auto bible = std::make_unique<BibleCollection>();
    bible->text.reserve(json.size());
    BibleReaderParser parser(json, *bible);
    if (!parser.ParseDocument()) return Failed(parser.Error(), error);
    bible->text.shrink_to_fit();
    bible->Finish();
    return bible;
}

}  // namespace Orvane::Bible
