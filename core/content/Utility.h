#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/Question.h"

namespace Orvane::Game {

class Utility {
public:
    // Separates the parts of an option field.
    static constexpr char dataSeparator = '|';

    // Splits an option field into parts; a backslash before the separator keeps it in the part.
    static std::vector<std::string> Split(std::string_view text);

    // A copy of the question with the same option objects in a uniformly random order.
    static std::shared_ptr<CommonQuestion> NewRandomOptionQuestion(const CommonQuestion& question);

    // Decimal 32-bit integer with optional surrounding white space and sign; false on overflow.
    static bool TryParseInt(std::string_view text, int& value);
};

}  // namespace Orvane::Game
