/*
 * Gives the variants of the experiments distinct scoped enum types, so that a value of one
 * experiment can't be passed where another's is expected. ContrastType and the BibleTip and
 * Collect variants also carry a table of names, which generic code reaches by calling EnumMembers
 * with a value of the enum. TypeName adds a folder name for those two variant enums. The remaining
 * experiments have numbers only, with no names to look up here.
 */
#pragma once

#include <span>
#include <string_view>

#include "framework/tools/EnumName.h"

// The variants of every contrast experiment, one namespace per experiment.
namespace Orvane::Strategy::Contrast {

// The experiment a player is drawn into (ContrastManager::ContrastType).
enum class ContrastType : int { None = 0, BibleTip = 1, Collect = 2 };
// The strings are written by hand, so an enumerator added above gets a name only when a row is
// added here too.
inline constexpr FrameworkTools::EnumMember<ContrastType> ContrastTypeMembers[] = {
    {ContrastType::None, "None"},
    {ContrastType::BibleTip, "BibleTip"},
    {ContrastType::Collect, "Collect"},
};
// The parameter is unnamed because its type alone picks the overload. The span stays valid for the
// whole run, as the table has static storage.
constexpr std::span<const FrameworkTools::EnumMember<ContrastType>> EnumMembers(ContrastType) { return ContrastTypeMembers; }

namespace BibleTip {
enum class BibleTipType : int { Normal = 0, PopupsVideo = 1, PageVideo = 2, PageFull = 3 };
// Member names are folder names and analytics values.
inline constexpr FrameworkTools::EnumMember<BibleTipType> BibleTipTypeMembers[] = {
    {BibleTipType::Normal, "Normal"},
    {BibleTipType::PopupsVideo, "PopupsVideo"},
    {BibleTipType::PageVideo, "PageVideo"},
    {BibleTipType::PageFull, "PageFull"},
};
// Stands in the enum's own namespace so that argument-dependent lookup finds it from generic code
// without a using directive.
constexpr std::span<const FrameworkTools::EnumMember<BibleTipType>> EnumMembers(BibleTipType) { return BibleTipTypeMembers; }
// The type name, the first folder of a variant's resources.
constexpr std::string_view TypeName(BibleTipType) { return "BibleTipType"; }
}  // namespace BibleTip

namespace Collect {
enum class CollectType : int { Normal = 0, Stretch = 1, Page = 2 };
inline constexpr FrameworkTools::EnumMember<CollectType> CollectTypeMembers[] = {
    {CollectType::Normal, "Normal"},
    {CollectType::Stretch, "Stretch"},
    {CollectType::Page, "Page"},
};
constexpr std::span<const FrameworkTools::EnumMember<CollectType>> EnumMembers(CollectType) { return CollectTypeMembers; }
constexpr std::string_view TypeName(CollectType) { return "CollectType"; }
}  // namespace Collect

namespace MaxAds {
// Zero means MaxAds here, so a value-initialised variable selects that variant rather than a
// Normal one.
enum class MaxAdsType : int { MaxAds = 0, NoMaxAds = 1 };
}
namespace SkipLevel {
enum class SkipLevelType : int { Normal = 0, New = 1 };
}
namespace LevelSource {
enum class LevelSourceType : int { Normal = 0, Source = 1 };
}
namespace VideoButton {
enum class VideoButtonType : int { Normal = 0, NewColor = 1, NewAd = 2, NewBoth = 3 };
}
namespace LocateBible {
enum class LocateBibleType : int { Normal = 0, VideoFull = 1, AllFull = 2, VideoPopup = 3, FullPopup = 4 };
}
namespace Leaderboard {
enum class LeaderboardType : int { Normal = 0, Leaderboard = 1 };
}
namespace DailyChallenge {
enum class DailyChallengeType : int { Normal = 0, Challenge1 = 1, Challenge2 = 2 };
}
namespace DailyTask {
enum class DailyTaskType : int { Normal = 0, DailyFirst = 1, EnterGame = 2, BackHome = 3 };
}
namespace FullAds {
// The figures in these names are labels only; no duration or interval can be read from the enum
// value. TotalTime_30s, for example, has the value 1.
enum class FullAdsType : int {
    Normal = 0,
    TotalTime_30s = 1,
    FailureTime_20s = 2,
    FailureInterval_1 = 3,
    TotalTime30s_Interval1 = 4,
};
}
namespace Props {
enum class PropsType : int { Normal = 0, NewEraseProps = 1, NewHintProps = 2, NewBothProps = 3, AddHintProps = 4 };
}
namespace HeadLevel {
enum class HeadLevelType : int { Normal = 0, New = 1 };
}
namespace Leaderboard25 {
// Has the same enumerators as LeaderboardType but is a separate type, and scoped enums don't
// convert into each other.
enum class Leaderboard25Type : int { Normal = 0, Leaderboard = 1 };
}
namespace Theme {
// Not the visual theme of Orvane::Strategy::Theme.
enum class ThemeType : int { Normal = 0, NewCross = 1, NewJesus = 2 };
}
namespace WinLocateBible {
enum class WinLocateBibleType : int { Normal = 0, Popups = 1, NoFullPage = 2, WithFullPage = 3 };
}
namespace Props26 {
enum class Props26Type : int { ThreePropsErase = 0, ThreePropsNewErase = 1 };
}
namespace LeaderboardFail {
enum class LeaderboardFailType : int { Normal = 0, RankBoost = 1, Failure = 2, Both = 3 };
}
namespace LeaderboardRefresh {
enum class LeaderboardRefreshType : int { Normal = 0, Refresh = 1 };
}
namespace UI {
enum class UIType : int { Normal = 0, New = 1, AddAnimation = 2 };
}

}  // namespace Orvane::Strategy::Contrast
