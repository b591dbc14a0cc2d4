#pragma once

#include <array>
#include <string_view>

namespace Orvane::Strategy::DailyReward {

// The seven days of the reward cycle.
enum class DailyRewardType : int { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4, Day6 = 5, Day7 = 6 };

inline constexpr std::array<std::string_view, 7> DailyRewardTypeNames = {
    "Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7",
};

constexpr bool IsDefined(DailyRewardType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(DailyRewardTypeNames.size());
}

// The member name, or empty for a value that names no member.
constexpr std::string_view ToString(DailyRewardType type) {
    return IsDefined(type) ? DailyRewardTypeNames[static_cast<int>(type)] : std::string_view{};
}

// Member name (exact, case-sensitive) -> type.
constexpr bool TryParseDailyRewardType(std::string_view name, DailyRewardType& type) {
    for (std::size_t i = 0; i < DailyRewardTypeNames.size(); ++i) {
        if (DailyRewardTypeNames[i] == name) {
            type = static_cast<DailyRewardType>(i);
            return true;
        }
    }
    type = DailyRewardType::Day1;
    return false;
}

// One configured day of the reward cycle; read-only once made.
class DailyRewardInfo {
public:
    DailyRewardInfo() = default;
    DailyRewardInfo(DailyRewardType type, int day, int gemCount) : type(type), day(day), gemCount(gemCount) {}

    DailyRewardType Type() const { return type; }
    // The cycle day it is paid on, from 1.
    int Day() const { return day; }
    int GemCount() const { return gemCount; }

    bool operator==(const DailyRewardInfo&) const = default;

private:
    DailyRewardType type = DailyRewardType::Day1;
    int day = 0;
    int gemCount = 0;
};

}  // namespace Orvane::Strategy::DailyReward
