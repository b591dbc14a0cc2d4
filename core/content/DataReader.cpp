#include "core/content/DataReader.h"

#include <algorithm>
#include <bit>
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

// Reads the table row by row into one reused row, whose strings keep their buffers.
// onRow(row) returns false to stop. The dialect:
// - outside quotes a line break ends the row (a trailing empty field is dropped, blank lines
//   give no row), a comma ends a field, a double quote anywhere enters quotes;
// - inside quotes \" and "" give a double quote, \n gives a line feed, a lone double quote ends
//   the field and leaves quotes (swallowing a comma right after it), anything else is kept.
template <typename OnRow>
void ScanTable(std::string_view text, OnRow onRow) {
    DataReader::Row row;
    std::size_t used = 0;
    bool inQuotes = false;
    const char* s = text.data();
    const char* const end = s + text.size();
    // The field being read is row[used], filled in place.
    const auto field = [&]() -> std::string& {
        if (used == row.size()) row.emplace_back();
        return row[used];
    };
    const auto endField = [&] {
        ++used;
        if (used < row.size()) row[used].clear();
    };
    const auto endRow = [&] {
        if (used == 0) return true;
        row.resize(used);
        used = 0;
        const bool more = onRow(static_cast<const DataReader::Row&>(row));
        row.front().clear();
        return more;
    };
    while (s < end) {
        if (!inQuotes) {
            // A run of ordinary characters goes in at once.
            const char* run = s;
            s = FindAny<',', '"', '\r', '\n'>(s, end);
            std::string& current = field();
            current.append(run, s);
            if (s == end) break;
            const char c = *s++;
            if (c == '\r' || c == '\n') {
                if (!current.empty()) endField();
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
        std::string& current = field();
        current.append(run, s);
        if (s == end) break;
        const char c = *s;
        const bool hasNext = s + 1 < end;
        const char next = hasNext ? s[1] : '\0';
        if (hasNext && ((c == '\\' && next == '"') || (c == '"' && next == '"'))) {
            current += '"';
            s += 2;
        } else if (hasNext && c == '\\' && next == 'n') {
            current += '\n';
            s += 2;
        } else if (c == '"') {
            endField();
            inQuotes = false;
            s += hasNext && next == ',' ? 2 : 1;
        } else {
            current += c;  // a lone backslash
            ++s;
        }
    }
    if (used < row.size() && !row[used].empty()) endField();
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
    return Parse(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()), chapterLevelCount, error);
}

std::unique_ptr<Collection> DataReader::Parse(std::string_view text, int chapterLevelCount, std::string* error) const {
    std::string message;
    auto collection = Build(text, chapterLevelCount, message);
    if (!collection) return Failed(std::move(message), error);
    return collection;
}

std::unique_ptr<Collection> DataReader::Build(std::string_view text, int chapterLevelCount, std::string& error) const {
    if (chapterLevelCount < 1) {
        error = "a chapter must hold at least one level.";
        return nullptr;
    }
    const std::size_t badByte = Engine::TextCodec::FindInvalidUtf8(text);
    if (badByte != text.size()) {
        error = "text is not valid UTF-8 (byte " + std::to_string(badByte) + ").";
        return nullptr;
    }
    // Rows take at least one line each; a question, its four options and their shared counts
    // take about this much (the arena grows past it when a reader makes more).
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::size_t perRow = sizeof(BibleQuestion) + 4 * sizeof(Option) + 5 * 2 * sizeof(void*);
    const ContentAllocator<Question> allocator(std::make_shared<ContentArena>(lines * perRow));
    auto collection = std::make_unique<Collection>();
    auto& chapters = collection->Chapters();
    int levelCounter = 0;
    std::size_t r = 0;
    // Row 0 is the header.
    ScanTable(text, [&](const Row& row) {
        if (r++ == 0) return true;
        const auto where = [&] { return "row " + std::to_string(r - 1) + ": "; };
        int levelNumber = 0;
        if (!Utility::TryParseInt(row[0], levelNumber)) {
            const std::string shown = row[0].size() > 40 ? row[0].substr(0, 40) + "..." : row[0];
            error = where() + "level number \"" + shown + "\" is not an integer.";
            return false;
        }
        if (levelNumber != levelCounter) {
            if (chapters.empty() || static_cast<int>(chapters.back().Levels().size()) >= chapterLevelCount)
                chapters.emplace_back();
            chapters.back().Levels().emplace_back();
            ++levelCounter;
        } else if (chapters.empty()) {
            error = where() + "level number 0 comes before any level.";
            return false;
        }
        std::string reason;
        auto question = ParseQuestion(row, allocator, reason);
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
    std::vector<Row> rows;
    ScanTable(text, [&](const Row& row) {
        rows.push_back(row);
        return true;
    });
    return rows;
}

std::shared_ptr<Question> BibleDataReader::ParseQuestion(const Row& line, const ContentAllocator<Question>& allocator,
                                                         std::string& error) const {
    if (line.size() < fieldCount) {
        error = std::to_string(line.size()) + " fields where a question needs " + std::to_string(fieldCount) +
                " (an empty last field must be written \"\").";
        return nullptr;
    }
    auto question = std::allocate_shared<BibleQuestion>(allocator);
    question->SetImage(line[1]);
    question->SetText(line[2]);
    std::vector<std::shared_ptr<Option>> options;
    options.reserve(4);
    for (std::size_t i = 3; i < fieldCount; ++i) options.push_back(std::allocate_shared<Option>(allocator, i == 3, Utility::Split(line[i])));
    question->SetOptions(std::move(options));
    return question;
}

}  // namespace Orvane::Game
