#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bible/BibleCollection.h"

namespace Orvane::Bible {

// Reads a Bible JSON document in one streaming pass:
// {"testaments": [{"name": ..., "books": [{"name": ..., "chapters": [{"verses": [...]}]}]}]}.
// Members it does not know are skipped; a known member given twice is an error; null stands
// for an empty name or list. Safe to run on a worker thread.
class BibleReader {
public:
    // The collection keeps json as the home of its verses. Zero bytes give no collection.
    // Malformed JSON, invalid UTF-8 or a member of the wrong type logs one line with the
    // position, fills error when given, and gives no collection.
    static std::unique_ptr<BibleCollection> Parse(std::string json, std::string* error = nullptr);
};

}  // namespace Orvane::Bible
