/*
 * Writes strings and floating-point values as JSON text, reads floating-point values back and
 * limits how deeply a text may nest. The append functions add to the end of the string they are
 * given. JSON has no numbers for NaN and the infinities, so these are stored as three fixed
 * strings, which must be spelled alike in AppendNonFinite and ReadFloating.
 */
#include "framework/storage/JsonSerializer.h"

#include <cmath>

#include "engine/TextCodec.h"

namespace GameFramework::Storage::JsonDetail {
namespace {
constexpr char Hex[] = "0123456789abcdef";

// 5 becomes "5.0", while "0.5" and "1e+20" already show that they are floating point and stay as
// they are.
void AppendFloatingText(std::string& out, const char* begin, const char* end) {
    std::string_view text(begin, static_cast<std::size_t>(end - begin));
    out.append(text);
    // Whole numbers keep a fraction part so they read back as floating point.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// True means the value has been written and the caller must stop; to_chars would otherwise produce
// text such as "inf", which is not JSON.
bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        return false;
    }
    return true;
}
}  // namespace

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain printable ASCII goes over in one piece.
        std::size_t run = i;
        while (run < text.size()) {
            unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        // The text may end with a plain run, and reading text[i] would then go past its end.
        if (i == text.size()) break;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Bytes that are not UTF-8 become U+FFFD so the stored text stays readable JSON.
            std::size_t length = Engine::TextCodec::Utf8SequenceLength(text.data() + i, text.data() + text.size());
            // Only one byte is skipped, so valid characters right after a bad byte are kept.
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
        }
        ++i;
    }
    out += '"';
}

// Kept apart from the double version because to_chars writes the shortest text that restores its
// own type: 0.1f gives "0.1", but widened to double it would give "0.10000000149011612".
void AppendFloat(std::string& out, float value) {
    if (AppendNonFinite(out, value)) return;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendFloatingText(out, buffer, result.ptr);
}

void AppendDouble(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendFloatingText(out, buffer, result.ptr);
}

// Integers are accepted as well, so a stored 5 reads as 5.0. When the result is false, value is
// left unchanged.
bool ReadFloating(const nlohmann::json& json, double& value) {
    if (json.is_number()) {
        value = json.get<double>();
        return true;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            value = std::nan("");
        } else if (text == "Infinity") {
            value = INFINITY;
        } else if (text == "-Infinity") {
            value = -INFINITY;
        } else {
            return false;
        }
        return true;
    }
    return false;
}

// Counts open brackets in one pass without parsing. With a limit of 2, "[[1]]" passes and "[[["
// fails at its third bracket. Brackets are not matched by kind, so true does not mean the text is
// valid JSON.
bool IsNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and expose brackets
            // inside it to the count.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace GameFramework::Storage::JsonDetail
