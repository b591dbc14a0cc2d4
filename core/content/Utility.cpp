/*
 * Stateless helpers for the content: cutting an option field into parts, copying a question with
 * its options reordered, and parsing a whole number strictly. The copy shares its option objects
 * with the source, so a change to an option shows in both. The parser reports failure through its
 * result and the splitter accepts every input.
 */
#include "core/content/Utility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Random.h"

namespace Orvane::Game {

std::vector<std::string> Utility::Split(std::string_view text) {
    std::vector<std::string> parts;
    // An empty field has no parts, yet empty parts between separators are kept: "a||b" gives "a",
    // "" and "b".
    if (text.empty()) return parts;
    if (text.find(dataSeparator) == std::string_view::npos) {
        parts.emplace_back(text);
        return parts;
    }
    parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), dataSeparator)) + 1);
    std::string part;
    for (;;) {
        const std::size_t at = text.find(dataSeparator);
        part.append(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
        if (!part.empty() && part.back() == '\\') {
            part.back() = dataSeparator;  // an escaped separator stays in the part
        } else {
            parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is emptied before the next piece
            // is appended.
            part.clear();
        }
    }
    parts.push_back(std::move(part));
    return parts;
}

std::shared_ptr<CommonQuestion> Utility::NewRandomOptionQuestion(const CommonQuestion& question) {
    auto copy = std::make_shared<CommonQuestion>();
    copy->SetFixed(question.Fixed());
    copy->SetTip(question.Tip());
    // The source may only view its arena's text, so the copy takes strings of its own.
    copy->SetImage(std::string(question.Image()));
    copy->SetDifficulty(question.Difficulty());
    copy->SetText(std::string(question.Text()));
    copy->SetTags(question.Tags());
    copy->SetMessage(question.Message());

    // Each option gets a fresh 128-bit key; sorting by key gives a uniform order.
    struct Keyed {
        std::uint64_t high, low;
        std::shared_ptr<Option> option;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(question.Options().size());
    for (const auto& option : question.Options()) {
        const std::uint64_t high = Engine::Random::NextU64();
        keyed.push_back({high, Engine::Random::NextU64(), option});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
    std::vector<std::shared_ptr<Option>> options;
    options.reserve(keyed.size());
    for (auto& entry : keyed) options.push_back(std::move(entry.option));
    copy->SetOptions(std::move(options));
    return copy;
}

bool Utility::TryParseInt(std::string_view text, int& value) {
    // Set before any check, so a failed parse leaves 0 and not the caller's old value.
    value = 0;
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return false;
    std::int64_t number = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
        // One past the largest int is let through so that -2147483648 can still be negated below.
        // Testing at each digit keeps the 64-bit number from overflowing however long the text is.
        if (number > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) number = -number;
    // Turns away 2147483648 without a minus sign, which the loop let pass.
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min()) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace Orvane::Game
