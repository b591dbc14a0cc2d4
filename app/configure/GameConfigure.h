#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/configure/DailyRewardInfo.h"
#include "framework/localization/Language.h"
#include "framework/localization/LanguageInfo.h"

// The packaged game configuration: a tree of read-only sections.
namespace Orvane::Configure {

using GameFramework::Localization::Language;
using GameFramework::Localization::LanguageInfo;
using Strategy::DailyReward::DailyRewardInfo;

// One entry of "language list".
class LanguageConfigure {
public:
    LanguageConfigure() = default;
    LanguageConfigure(GameFramework::Localization::LanguageInfo languageInfo, int levelCount)
        : languageInfo(std::move(languageInfo)), levelCount(levelCount) {}

    const GameFramework::Localization::LanguageInfo& LanguageInfo() const { return languageInfo; }
    // Declared only: the game counts levels from the level files.
    int LevelCount() const { return levelCount; }

    bool operator==(const LanguageConfigure&) const = default;

private:
    GameFramework::Localization::LanguageInfo languageInfo;
    int levelCount = 0;
};

// "localization": the default language and the configured languages in order.
class LocalizationConfigure {
public:
    LocalizationConfigure() = default;
    LocalizationConfigure(Language defaultLanguage, std::vector<LanguageConfigure> languageConfigures)
        : defaultLanguage(defaultLanguage), languageConfigures(std::move(languageConfigures)) {}

    Language DefaultLanguage() const { return defaultLanguage; }
    const std::vector<LanguageConfigure>& LanguageConfigures() const { return languageConfigures; }

    bool operator==(const LocalizationConfigure&) const = default;

private:
    Language defaultLanguage = Language::English;
    std::vector<LanguageConfigure> languageConfigures;
};

// "daily reward": the cycle length and the reward of each day.
class DailyRewardConfigure {
public:
    DailyRewardConfigure() = default;
    DailyRewardConfigure(int resetDay, std::vector<DailyRewardInfo> dailyRewardInfos)
        : resetDay(resetDay), dailyRewardInfos(std::move(dailyRewardInfos)) {}

    int ResetDay() const { return resetDay; }
    const std::vector<DailyRewardInfo>& DailyRewardInfos() const { return dailyRewardInfos; }

    bool operator==(const DailyRewardConfigure&) const = default;

private:
    int resetDay = 0;
    std::vector<DailyRewardInfo> dailyRewardInfos;
};

// The section stored under the empty member name.
class StrategyConfigure {
public:
    StrategyConfigure() = default;
    explicit StrategyConfigure(DailyRewardConfigure dailyReward) : dailyReward(std::move(dailyReward)) {}

    const DailyRewardConfigure& DailyReward() const { return dailyReward; }

    bool operator==(const StrategyConfigure&) const = default;

private:
    DailyRewardConfigure dailyReward;
};

class GameConfigure {
public:
    GameConfigure() = default;
    GameConfigure(LocalizationConfigure localization, std::optional<StrategyConfigure> strategy)
        : localization(std::move(localization)), strategy(std::move(strategy)) {}

    const LocalizationConfigure& Localization() const { return localization; }
    // Null when the file has no strategy section (then there is no daily reward table).
    const StrategyConfigure* Strategy() const { return strategy ? &*strategy : nullptr; }

    bool operator==(const GameConfigure&) const = default;

private:
    LocalizationConfigure localization;
    std::optional<StrategyConfigure> strategy;
};

}  // namespace Orvane::Configure
