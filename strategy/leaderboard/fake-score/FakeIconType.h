#pragma once

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The flag of a simulated board entry; the number indexes the flag-sprite set.
enum class FakeIconType : int {
    Local = 0,
    China = 1,
    Denmark = 2,
    Russia = 3,
    Iceland = 4,
    Canada = 5,
    Hungary = 6,
    India = 7,
    Nigeria = 8,
    Brazil = 9,
    Germany = 10,
    Italy = 11,
    Norway = 12,
    Singapore = 13,
    France = 14,
    Poland = 15,
    Australia = 16,
    Sweden = 17,
    Switzerland = 18,
    America = 19,
    Finland = 20,
    England = 21,
    Netherlands = 22,
    Philippines = 23,
    Portugal = 24,
    Spain = 25,
};

inline constexpr int FakeIconTypeCount = 26;

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
