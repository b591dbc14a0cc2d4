#pragma once

namespace Orvane::Strategy::BibleQuotes {

// The Bible verse of the day on the home screen.
class BibleQuotesManager {
public:
    // The quotes feature fills this (it follows the strategy clock).
    void Initialize() {}
};

}  // namespace Orvane::Strategy::BibleQuotes
