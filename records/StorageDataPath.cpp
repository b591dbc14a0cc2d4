/*
 * Builds the three-part path of each persisted record: base folder, group folder, record name. The
 * user records go through one helper that fixes the first two parts, and the version record is put
 * together separately because it belongs to the application group. Joined with "_", the parts give
 * keys such as Orvane_User_Player and Orvane_Application_Version.
 */
#include "records/StorageDataPath.h"

namespace Orvane::Storage {
using GameFramework::Storage::Path;
using GameFramework::Storage::PathArray;

// These strings are parts of the keys of existing saves, so changing one makes the records under
// it unreachable. A path function called from another source file's static initialiser may run
// before they are constructed.
const std::string StorageDataPath::baseDirectory = "Orvane";
const std::string StorageDataPath::applicationDirectory = "Application";
const std::string StorageDataPath::userDirectory = "User";
const std::string StorageDataPath::versionName = "Version";
const std::string StorageDataPath::settingsName = "Settings";
const std::string StorageDataPath::playerName = "Player";
const std::string StorageDataPath::strategyName = "Strategy";
const std::string StorageDataPath::dailyRewardName = "DailyReward";
const std::string StorageDataPath::rateName = "Rate";
const std::string StorageDataPath::guideName = "Guide";
const std::string StorageDataPath::winningStreakName = "WinningStreak";
const std::string StorageDataPath::contrastName = "Contrast";
const std::string StorageDataPath::otherName = "Other";
const std::string StorageDataPath::dailyChallengeName = "DailyChallenge";
// This and the names below lack the Name suffix of those above but are used in the same way, as
// the last part of a user path.
const std::string StorageDataPath::dailyTask = "DailyTask";
// Lower-case first letter, unlike the others: existing saves use this key.
const std::string StorageDataPath::leaderboard = "leaderboard";
const std::string StorageDataPath::adjust = "Adjust";
const std::string StorageDataPath::rating = "Rating";
const std::string StorageDataPath::theme = "Theme";
const std::string StorageDataPath::favorite = "Favorite";

// The name must differ from that of every other user record, since two records with the same name
// would share one key and overwrite each other.
PathArray StorageDataPath::UserPath(const std::string& name) {
    return Path::GetPathArray({baseDirectory, userDirectory, name});
}

// Does not use UserPath, whose middle part is fixed to the user folder.
PathArray StorageDataPath::ApplicationVersionDataPath() {
    return Path::GetPathArray({baseDirectory, applicationDirectory, versionName});
}
PathArray StorageDataPath::UserSettingsDataPath() { return UserPath(settingsName); }
PathArray StorageDataPath::UserPlayerDataPath() { return UserPath(playerName); }
PathArray StorageDataPath::UserStrategyDataPath() { return UserPath(strategyName); }
PathArray StorageDataPath::UserDailyRewardDataPath() { return UserPath(dailyRewardName); }
PathArray StorageDataPath::UserRateDataPath() { return UserPath(rateName); }
PathArray StorageDataPath::UserGuideDataPath() { return UserPath(guideName); }
PathArray StorageDataPath::UserWinningStreakDataPath() { return UserPath(winningStreakName); }
PathArray StorageDataPath::UserContrastDataPath() { return UserPath(contrastName); }
PathArray StorageDataPath::UserOtherDataPath() { return UserPath(otherName); }
PathArray StorageDataPath::DailyChallengePath() { return UserPath(dailyChallengeName); }
PathArray StorageDataPath::DailyTaskPath() { return UserPath(dailyTask); }
// Gives Orvane_User_leaderboard as the joined key, with the small l kept.
PathArray StorageDataPath::LeaderboardPath() { return UserPath(leaderboard); }
PathArray StorageDataPath::AdjustPath() { return UserPath(adjust); }
PathArray StorageDataPath::RatingPath() { return UserPath(rating); }
PathArray StorageDataPath::ThemePath() { return UserPath(theme); }
PathArray StorageDataPath::FavoritePath() { return UserPath(favorite); }

}  // namespace Orvane::Storage
