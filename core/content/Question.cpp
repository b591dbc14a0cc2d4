#include "core/content/Question.h"

namespace Orvane::Game {

std::string Option::Joined() const {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += ',';
        joined += items[i];
    }
    return joined;
}

std::shared_ptr<Option> CommonQuestion::FindAnswer() const {
    for (const auto& option : options)
        if (option && option->IsAnswer()) return option;
    return nullptr;
}

}  // namespace Orvane::Game
