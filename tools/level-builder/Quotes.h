#pragma once

#include <optional>
#include <string>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/Versification.h"

namespace Orvane::Tools {

// The home screen's quotes file for one edition: the list's references (one a line, in the
// English Bible's names and numbering) moved by the edition's versification table and written
// as places of that edition ({"testament", "book", "chapter", "verse"}, counted from 0).
// Empty, with a message naming the list line, the quote and the edition, when a quote lands on
// a missing or empty verse, or in a chapter the edition numbers otherwise than the English
// Bible while the table has no rule for it.
std::optional<std::string> QuotesFile(const std::string& list, const BibleText& english, const BibleText& edition,
                                      const Versification& table, const std::string& editionName, std::string& error);

}  // namespace Orvane::Tools
