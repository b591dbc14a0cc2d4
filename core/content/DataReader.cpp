#include "core/content/DataReader.h"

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
    const auto rows = ParseCSV(text);
    auto collection = std::make_unique<Collection>();
    auto& chapters = collection->Chapters();
    int levelCounter = 0;
    // Row 0 is the header.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const std::string where = "row " + std::to_string(r) + ": ";
        int levelNumber = 0;
        if (!Utility::TryParseInt(row[0], levelNumber)) {
            const std::string shown = row[0].size() > 40 ? row[0].substr(0, 40) + "..." : row[0];
            error = where + "level number \"" + shown + "\" is not an integer.";
            return nullptr;
        }
        if (levelNumber != levelCounter) {
            if (chapters.empty() || static_cast<int>(chapters.back().Levels().size()) >= chapterLevelCount)
                chapters.emplace_back();
            chapters.back().Levels().emplace_back();
            ++levelCounter;
        } else if (chapters.empty()) {
            error = where + "level number 0 comes before any level.";
            return nullptr;
        }
        std::string reason;
        auto question = ParseQuestion(row, reason);
        if (!question) {
            error = where + reason;
            return nullptr;
        }
        chapters.back().Levels().back().Questions().push_back(std::move(question));
    }
    return collection;
}

// One pass with an in-quotes flag:
// - outside quotes a line break ends the row (a trailing empty field is dropped, blank lines
//   give no row), a comma ends a field, a double quote anywhere enters quotes;
// - inside quotes \" and "" give a double quote, \n gives a line feed, a lone double quote ends
//   the field and leaves quotes (swallowing a comma right after it), anything else is kept.
std::vector<DataReader::Row> DataReader::ParseCSV(std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool inQuotes = false;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (!inQuotes) {
            if (c == '\r' || c == '\n') {
                if (!field.empty()) {
                    row.push_back(std::move(field));
                    field.clear();
                }
                if (!row.empty()) {
                    rows.push_back(std::move(row));
                    row.clear();
                }
            } else if (c == ',') {
                row.push_back(std::move(field));
                field.clear();
            } else if (c == '"') {
                inQuotes = true;
            } else {
                field += c;
            }
            continue;
        }
        const char next = i + 1 < size ? text[i + 1] : '\0';
        const bool hasNext = i + 1 < size;
        if (hasNext && ((c == '\\' && next == '"') || (c == '"' && next == '"'))) {
            field += '"';
            ++i;
        } else if (hasNext && c == '\\' && next == 'n') {
            field += '\n';
            ++i;
        } else if (c == '"') {
            row.push_back(std::move(field));
            field.clear();
            inQuotes = false;
            if (hasNext && next == ',') ++i;
        } else {
            field += c;
        }
    }
    if (!field.empty()) row.push_back(std::move(field));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::shared_ptr<Question> BibleDataReader::ParseQuestion(const Row& line, std::string& error) const {
    if (line.size() < fieldCount) {
        error = std::to_string(line.size()) + " fields where a question needs " + std::to_string(fieldCount) +
                " (an empty last field must be written \"\").";
        return nullptr;
    }
    auto question = std::make_shared<BibleQuestion>();
    question->SetImage(line[1]);
    question->SetText(line[2]);
    std::vector<std::shared_ptr<Option>> options;
    options.reserve(4);
    for (std::size_t i = 3; i < fieldCount; ++i) options.push_back(std::make_shared<Option>(i == 3, Utility::Split(line[i])));
    question->SetOptions(std::move(options));
    return question;
}

}  // namespace Orvane::Game
