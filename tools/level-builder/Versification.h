#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/level-builder/BibleText.h"

namespace Orvane::Tools {

// How one edition numbers the places the English Bible numbers otherwise (psalm titles counted
// as verse 1, the Psalms in the Greek count, Malachi in three chapters). One rule a line, book
// names as the English Bible writes them:
//   Psalms 46 = 46:2        the whole English chapter starts at 46:2 in this edition
//   Joel 2:28-32 = 3:1      English verses 2:28 to 2:32 start at 3:1
//   Romans 8:39 = 8:38      one verse
// A place no rule names keeps its numbers. "#" starts a comment.
class Versification {
public:
    struct Rule {
        std::string book;
        int chapter = 0;
        int firstVerse = 1;
        int lastVerse = 0;  // 0: to the end of the chapter
        int toChapter = 0;
        int toVerse = 0;
        int line = 0;
    };

    // Empty with "line N: ..." in error on a malformed or overlapping rule.
    static std::optional<Versification> Parse(const std::string& text, std::string& error);

    // The edition's place of an English place (chapter and verse from 1).
    struct Place {
        int chapter = 0;
        int verse = 0;
        bool operator==(const Place&) const = default;
    };
    Place Map(const std::string& book, Place english) const;
    // True when some rule starts from this English chapter: its numbering has been looked at.
    bool Covers(const std::string& book, int chapter) const;

    // The rules' own faults against the two Bibles: a book the English Bible does not name, an
    // English run past its chapter's end, a run that does not fit where it lands.
    std::vector<std::string> Check(const BibleText& english, const BibleText& edition) const;

private:
    const Rule* Find(const std::string& book, Place english) const;

    std::vector<Rule> rules;
};

}  // namespace Orvane::Tools
