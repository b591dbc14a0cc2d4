/*
 * Reads an option's parts, as a list or joined, and finds a question's answer by its mark, not its
 * place, so shuffled copies work too.
 */
#include "core/content/Question.h"

#include "core/content/Utility.h"

namespace Orvane::Game {

// Parts that were set win over the field, even an empty list; a field is split anew on each call.
std::vector<std::string> Option::Items() const { return items ? *items : Utility::Split(field.View()); }

std::string Option::Joined() const {
    const std::vector<std::string> parts = Items();
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += ',';
        joined += parts[i];
    }
    return joined;
}

std::shared_ptr<Option> CommonQuestion::FindAnswer() const {
    for (const auto& option : options)
        if (option && option->IsAnswer()) return option;
    return nullptr;
}

}  // namespace Orvane::Game
