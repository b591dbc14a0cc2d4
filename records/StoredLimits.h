#pragma once

namespace Orvane::Storage {

// Upper bounds of stored indices and counts that the game multiplies or steps on: far above
// any real value, low enough that a question address (level × 3 + question), a fail count
// times a step, or a level plus one stays well within int.
inline constexpr int MaxStoredLevel = 1'000'000;
inline constexpr int MaxStoredQuestion = MaxStoredLevel * 3;
inline constexpr int MaxStoredCount = 100'000'000;

}  // namespace Orvane::Storage
