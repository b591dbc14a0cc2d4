#pragma once

namespace Orvane::Strategy::Contrast {

// The contrast groups of this installation.
class ContrastManager {
public:
    // The contrast feature fills this: group analytics for a newly passed question.
    void LogLevelPassed(int levelIndex, int questionIndex) {}
};

}  // namespace Orvane::Strategy::Contrast
