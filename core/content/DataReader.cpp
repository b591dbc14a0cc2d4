#include "core/content/DataReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/storage/SafetyUtils.h"
#include "core/content/Utility.h"
#include "engine/Log.h"
#include "engine/TextCodec.h"

namespace Orvane::Game {
namespace {

std::unique_ptr<Collection> Failed(std::string message, std::string* error) {
    message = "Level file unreadable: " + message;
    Engine::Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

// First byte in [s, end) equal to one of the given bytes, or end; sixteen bytes a step.
template <char... Stops>
const char* FindAny(const char* s, const char* end) {
#if defined(__SSE2__)
    while (end - s >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i hit = (_mm_cmpeq_epi8(v, _mm_set1_epi8(Stops)) | ...);
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit))) return s + std::countr_zero(mask);
        s += 16;
    }
#endif
    while (s < end && ((*s != Stops) && ...)) ++s;
    return s;
}

// Reads the table row by row, unescaping each field in place in [begin, end): a field's text
// never grows, so the write point never passes the read point, and every field becomes a view
// into the buffer. onRow(fields) returns false to stop. The dialect:
// - outside quotes a line break ends the row (a trailing empty field is dropped, blank lines
//   give no row), a comma ends a field, a double quote anywhere enters quotes;
// - inside quotes \" and "" give a double quote, \n gives a line feed, a lone double quote ends
//   the field and leaves quotes (swallowing a comma right after it), anything else is kept.
template <typename OnRow>
void ScanTable(char* begin, char* end, OnRow onRow) {
    std::vector<std::string_view> row;
    bool inQuotes = false;
    const char* s = begin;
    char* w = begin;           // where the next unescaped byte goes
    char* fieldStart = begin;  // the field being read is [fieldStart, w)
    const auto put = [&](const char* from, const char* to) {
        if (w != from) std::memmove(w, from, static_cast<std::size_t>(to - from));
        w += to - from;
    };
    const auto endField = [&] {
        row.emplace_back(fieldStart, static_cast<std::size_t>(w - fieldStart));
        fieldStart = w;
    };
    const auto endRow = [&] {
        if (row.empty()) return true;
        const bool more = onRow(std::span<const std::string_view>(row));
        row.clear();
        return more;
    };
    while (s < end) {
        if (!inQuotes) {
            // A run of ordinary characters goes in at once.
            const char* run = s;
            s = FindAny<',', '"', '\r', '\n'>(s, end);
            put(run, s);
            if (s == end) break;
            const char c = *s++;
            if (c == '\r' || c == '\n') {
                if (w != fieldStart) endField();
                if (!endRow()) return;
            } else if (c == ',') {
                endField();
            } else {
                inQuotes = true;
            }
            continue;
        }
        const char* run = s;
        s = FindAny<'"', '\\'>(s, end);
        put(run, s);
        if (s == end) break;
        const char c = *s;
        const bool hasNext = s + 1 < end;
        const char next = hasNext ? s[1] : '\0';
        if (hasNext && ((c == '\\' && next == '"') || (c == '"' && next == '"'))) {
            *w++ = '"';
            s += 2;
        } else if (hasNext && c == '\\' && next == 'n') {
            *w++ = '\n';
            s += 2;
        } else if (c == '"') {
            endField();
            inQuotes = false;
            s += hasNext && next == ',' ? 2 : 1;
        } else {
            *w++ = c;  // a lone backslash
            ++s;
        }
    }
    if (w != fieldStart) endField();
    endRow();
}

}  // namespace

std::unique_ptr<Collection> DataReader::Parse(std::vector<unsigned char> bytes, int chapterLevelCount,
                                              std::string* error) const {
    return Parse(std::move(bytes), chapterLevelCount, Storage::SafetyUtils::SecretKey(), error);
}

std::unique_ptr<Collection> DataReader::Parse(std::vector<unsigned char> bytes, int chapterLevelCount,
                                              std::string_view password, std::string* error) const {
    std::vector<unsigned char> plain;
    if (!Storage::SafetyUtils::TryDecrypt(bytes, password, plain))
        return Failed("it could not be deciphered.", error);
    std::vector<unsigned char>().swap(bytes);
    return Parse(std::string(plain.begin(), plain.end()), chapterLevelCount, error);
}

std::unique_ptr<Collection> DataReader::Parse(std::string_view text, int chapterLevelCount, std::string* error) const {
    return Parse(std::string(text), chapterLevelCount, error);
}

std::unique_ptr<Collection> DataReader::Parse(std::string text, int chapterLevelCount, std::string* error) const {
    std::string message;
    auto collection = Build(std::move(text), chapterLevelCount, message);
    if (!collection) return Failed(std::move(message), error);
    return collection;
}

std::unique_ptr<Collection> DataReader::Build(std::string text, int chapterLevelCount, std::string& error) const {
    if (chapterLevelCount < 1) {
        error = "a chapter must hold at least one level.";
        return nullptr;
    }
    const std::size_t badByte = Engine::TextCodec::FindInvalidUtf8(text);
    if (badByte != text.size()) {
        error = "text is not valid UTF-8 (byte " + std::to_string(badByte) + ").";
        return nullptr;
    }
    // Rows take at least one line each; a question and its four options take about this much (the arena grows past it when a reader makes more).
    std::size_t lines = 1;
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\n', text.data() + text.size() - at))); ++at)
        ++lines;
    const std::size_t perRow = sizeof(BibleQuestion) + optionCount * sizeof(Option);
    const auto arena = std::make_shared<ContentArena>(lines * perRow, lines * (1 + optionCount), std::move(text));
    std::string& buffer = arena->Text();
    auto collection = std::make_unique<Collection>();
    auto& chapters = collection->Chapters();
    int levelCounter = 0;
    std::size_t r = 0;
    // Row 0 is the header.
    ScanTable(buffer.data(), buffer.data() + buffer.size(), [&](std::span<const std::string_view> row) {
        if (r++ == 0) return true;
        const auto where = [&] { return "row " + std::to_string(r - 1) + ": "; };
        int levelNumber = 0;
        if (!Utility::TryParseInt(row[0], levelNumber)) {
            const std::string shown = row[0].size() > 40 ? std::string(row[0].substr(0, 40)) + "..." : std::string(row[0]);
            error = where() + "level number \"" + shown + "\" is not an integer.";
            return false;
        }
        if (levelNumber != levelCounter) {
            if (chapters.empty() || static_cast<int>(chapters.back().Levels().size()) >= chapterLevelCount)
                chapters.emplace_back().Levels().reserve(static_cast<std::size_t>(chapterLevelCount));
            chapters.back().Levels().emplace_back().Questions().reserve(questionsPerLevel);
            ++levelCounter;
        } else if (chapters.empty()) {
            error = where() + "level number 0 comes before any level.";
            return false;
        }
        std::string reason;
        auto question = ParseQuestion(row, arena, reason);
        if (!question) {
            error = where() + reason;
            return false;
        }
        chapters.back().Levels().back().Questions().push_back(std::move(question));
        return true;
    });
    if (!error.empty()) return nullptr;
    return collection;
}

std::vector<DataReader::Row> DataReader::ParseCSV(std::string_view text) {
    std::string buffer(text);
    std::vector<Row> rows;
    ScanTable(buffer.data(), buffer.data() + buffer.size(), [&](std::span<const std::string_view> row) {
        rows.emplace_back(row.begin(), row.end());
        return true;
    });
    return rows;
}

std::shared_ptr<Question> BibleDataReader::ParseQuestion(std::span<const std::string_view> line,
                                                         const std::shared_ptr<ContentArena>& arena,
                                                         std::string& error) const {
    if (line.size() < fieldCount) {
        error = std::to_string(line.size()) + " fields where a question needs " + std::to_string(fieldCount) +
                " (an empty last field must be written \"\").";
        return nullptr;
    }
    auto question = ContentArena::Make<BibleQuestion>(arena);
    question->SetImage(ContentText::Viewing(line[1]));
    question->SetText(ContentText::Viewing(line[2]));
    std::vector<std::shared_ptr<Option>> options;
    options.reserve(optionCount);
    for (std::size_t i = 3; i < fieldCount; ++i)
        options.push_back(ContentArena::Make<Option>(arena, i == 3, ContentText::Viewing(line[i])));
    question->SetOptions(std::move(options));
    return question;
}

}  // namespace Orvane::Game
