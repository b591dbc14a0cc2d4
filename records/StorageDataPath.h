/*
 * Declares the names that make up storage paths and one function per record that combines them.
 * Each record's container returns the result of its function from StoragePaths, so the place of a
 * record is decided here and not in the record. A new user record needs a unique name, a function
 * here and a container that returns it.
 */
#pragma once

#include <string>

#include "framework/storage/Path.h"

namespace Orvane::Storage {

// Where every persisted record lives: base folder, group folder and record name, whose
// "_"-joined form is the record's preference key.
class StorageDataPath {
public:
    // The first part of all paths; the next two constants are the groups that follow it, and the
    // rest are record names.
    static const std::string baseDirectory;
    static const std::string applicationDirectory;
    static const std::string userDirectory;
    static const std::string versionName;
    static const std::string settingsName;
    static const std::string playerName;
    static const std::string strategyName;
    static const std::string dailyRewardName;
    static const std::string rateName;
    static const std::string guideName;
    static const std::string winningStreakName;
    static const std::string contrastName;
    static const std::string otherName;
    static const std::string dailyChallengeName;
    // The value, not the constant's name, goes into the path, so the constant can be renamed
    // freely while its string must stay.
    static const std::string dailyTask;
    static const std::string leaderboard;
    static const std::string adjust;
    static const std::string rating;
    static const std::string theme;
    static const std::string favorite;

    // Each builds a new array on every call.
    static GameFramework::Storage::PathArray ApplicationVersionDataPath();
    static GameFramework::Storage::PathArray UserSettingsDataPath();
    static GameFramework::Storage::PathArray UserPlayerDataPath();
    static GameFramework::Storage::PathArray UserStrategyDataPath();
    static GameFramework::Storage::PathArray UserDailyRewardDataPath();
    static GameFramework::Storage::PathArray UserRateDataPath();
    static GameFramework::Storage::PathArray UserGuideDataPath();
    static GameFramework::Storage::PathArray UserWinningStreakDataPath();
    static GameFramework::Storage::PathArray UserContrastDataPath();
    static GameFramework::Storage::PathArray UserOtherDataPath();
    static GameFramework::Storage::PathArray DailyChallengePath();
    static GameFramework::Storage::PathArray DailyTaskPath();
    static GameFramework::Storage::PathArray LeaderboardPath();
    static GameFramework::Storage::PathArray AdjustPath();
    static GameFramework::Storage::PathArray RatingPath();
    static GameFramework::Storage::PathArray ThemePath();
    static GameFramework::Storage::PathArray FavoritePath();

private:
    // Private, so outside code can ask only for the paths of known records and cannot make up a
    // name of its own.
    static GameFramework::Storage::PathArray UserPath(const std::string& name);
};

}  // namespace Orvane::Storage
