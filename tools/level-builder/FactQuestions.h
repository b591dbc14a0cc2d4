#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/QuestionMaker.h"

namespace Orvane::Tools {

// Fact questions written by hand, one JSON array per file of objects
// {"id", "kind", "difficulty" 1..3, "source", "text", "options" (the answer first), and
// optionally "evidence" (words of the passage that state the answer) or "summary": true}.
// Each is checked against the Bible: its reference resolves, and its answer (or its evidence)
// is in the passage; a which-book question's answer is the reference's book.
struct FactQuestion {
    std::string id;
    std::string kind;
    int difficulty = 0;
    std::string source;
    std::string text;
    std::vector<std::string> options;
    std::string evidence;
    bool summary = false;
    int line = 0;  // position in its file, from 1

    static const std::vector<std::string>& Kinds();

    // Reads a fact file. Entries that are not well formed are left out with a message each
    // in `rejected`; nothing (and a message in error) when the text is not a JSON array.
    static std::optional<std::vector<FactQuestion>> Parse(const std::string& json, std::vector<std::string>& rejected,
                                                          std::string& error);

    // Problems of the question against the Bible; empty when it is sound.
    std::vector<std::string> Check(const BibleText& bible) const;

    // The level table's question (no blanks, one part per option).
    QuizQuestion ToQuiz() const;
};

// The verses of a reference "Book C:V" or "Book C:V-W" (within one chapter), joined with a
// space; nothing when it does not resolve or names an empty verse.
std::optional<std::string> PassageText(const BibleText& bible, const std::string& reference);

}  // namespace Orvane::Tools
