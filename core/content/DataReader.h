#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/Collection.h"
#include "core/content/ContentArena.h"

namespace Orvane::Game {

// Reads a level file: an enciphered comma-separated table, one question per row after a header.
// Safe to run on a worker thread. Failures log one line, fill error when given and return null;
// no partial collection is ever returned.
class DataReader {
public:
    using Row = std::vector<std::string>;

    virtual ~DataReader() = default;

    // Deciphers the packaged bytes with the packaged-file password, then reads the text.
    std::unique_ptr<Collection> Parse(std::vector<unsigned char> bytes, int chapterLevelCount,
                                      std::string* error = nullptr) const;
    std::unique_ptr<Collection> Parse(std::vector<unsigned char> bytes, int chapterLevelCount,
                                      std::string_view password, std::string* error) const;
    // Reads the plain table text; chapters hold chapterLevelCount levels. The collection's
    // texts view the one copy of the text its arena keeps (the string overload adopts it).
    std::unique_ptr<Collection> Parse(std::string text, int chapterLevelCount, std::string* error = nullptr) const;
    std::unique_ptr<Collection> Parse(std::string_view text, int chapterLevelCount,
                                      std::string* error = nullptr) const;
    std::unique_ptr<Collection> Parse(const char* text, int chapterLevelCount, std::string* error = nullptr) const {
        return Parse(std::string_view(text), chapterLevelCount, error);
    }

    // One table row (its fields view the file's text in the arena) -> a question made in the
    // arena, or null with the reason in error.
    virtual std::shared_ptr<Question> ParseQuestion(std::span<const std::string_view> line,
                                                    const std::shared_ptr<ContentArena>& arena,
                                                    std::string& error) const = 0;

    // Levels hold this many questions and questions this many options; lists are sized for it.
    static constexpr std::size_t optionCount = 4;

    // The table's rows, each a list of fields (see the file format notes in DataReader.cpp).
    static std::vector<Row> ParseCSV(std::string_view text);

private:
    static constexpr std::size_t questionsPerLevel = 3;

    std::unique_ptr<Collection> Build(std::string text, int chapterLevelCount, std::string& error) const;
};

// Rows of level number, Bible reference, question, answer and three wrong options.
class BibleDataReader : public DataReader {
public:
    static constexpr std::size_t fieldCount = 7;

    std::shared_ptr<Question> ParseQuestion(std::span<const std::string_view> line,
                                            const std::shared_ptr<ContentArena>& arena,
                                            std::string& error) const override;
};

}  // namespace Orvane::Game
