#pragma once

namespace Orvane::Strategy {

// What a reward gives: Item1 one add-time item, Item2 one eraser and one reveal-answer item.
enum class GiftType : int { Item1 = 0, Item2 = 1, Gem = 2 };

}  // namespace Orvane::Strategy
