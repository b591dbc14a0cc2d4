/*
 * Adds up list sizes afresh on each call, so the totals follow every change to the lists and an
 * empty collection gives 0.
 */
#include "core/content/Collection.h"

namespace Orvane::Game {

int Collection::LevelCount() const {
    int count = 0;
    for (const auto& chapter : chapters) count += static_cast<int>(chapter.Levels().size());
    return count;
}

int Collection::QuestionCount() const {
    int count = 0;
    for (const auto& chapter : chapters)
        for (const auto& level : chapter.Levels()) count += static_cast<int>(level.Questions().size());
    return count;
}

}  // namespace Orvane::Game
