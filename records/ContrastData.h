/*
 * Keeps the outcome of the experiment draw: one overall flag, then a participant flag and a
 * variant for each of twenty experiments. Every value appears in three places that have to stay in
 * step: its getter and setter, an entry in Visit with its stored key, and a private member with a
 * starting value. Setters change the record while the game runs, whereas a visitor works on the
 * members directly. The nested Container connects the record to its storage path and makes the
 * default one.
 */
#pragma once

#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "records/ContrastTypes.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The contrast groups drawn once per installation: a participant flag and a variant per experiment.
class ContrastData : public GameFramework::Storage::StorageData {
public:
    // Only declared here: its base is StorageDataContainer<ContrastData>, and it creates a
    // ContrastData, so the definition waits until this class is complete.
    class Container;

    // One flag for the whole record. Storing a group does not set it: the code that makes the draw
    // has to call the setter itself, or the record goes on saying that no draw took place.
    bool IsInitialize() const { return isInitialize; }
    void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
    // The flag and the variant are independent. Clearing the flag leaves the variant as it was,
    // and storing a variant does not make the player a participant, so recording a draw takes both
    // setters.
    bool IsMaxAdsContrastUser() const { return isMaxAdsContrastUser; }
    // Goes through SetProperty instead of assigning the member, so the base class takes part in
    // the change; a plain assignment would bypass it.
    void SetIsMaxAdsContrastUser(bool value) { SetProperty(isMaxAdsContrastUser, value); }
    // The enum is written with its namespace because the getter has the same name: inside the
    // class, the short name would mean this function.
    Orvane::Strategy::Contrast::MaxAds::MaxAdsType MaxAdsType() const { return maxAdsType; }
    // The setter passes on no limits; those stand only in Visit. Callers have to keep to the range
    // given there, since a value outside it is refused when the record is read back.
    void SetMaxAdsType(Orvane::Strategy::Contrast::MaxAds::MaxAdsType value) { SetProperty(maxAdsType, value); }
    bool IsSkipLevelContrastUser() const { return isSkipLevelContrastUser; }
    void SetIsSkipLevelContrastUser(bool value) { SetProperty(isSkipLevelContrastUser, value); }
    Orvane::Strategy::Contrast::SkipLevel::SkipLevelType SkipLevelType() const { return skipLevelType; }
    void SetSkipLevelType(Orvane::Strategy::Contrast::SkipLevel::SkipLevelType value) { SetProperty(skipLevelType, value); }
    bool IsLevelSourceContrastUser() const { return isLevelSourceContrastUser; }
    void SetIsLevelSourceContrastUser(bool value) { SetProperty(isLevelSourceContrastUser, value); }
    Orvane::Strategy::Contrast::LevelSource::LevelSourceType LevelSourceType() const { return levelSourceType; }
    void SetLevelSourceType(Orvane::Strategy::Contrast::LevelSource::LevelSourceType value) { SetProperty(levelSourceType, value); }
    bool IsVideoButtonContrastUser() const { return isVideoButtonContrastUser; }
    void SetIsVideoButtonContrastUser(bool value) { SetProperty(isVideoButtonContrastUser, value); }
    Orvane::Strategy::Contrast::VideoButton::VideoButtonType VideoButtonType() const { return videoButtonType; }
    void SetVideoButtonType(Orvane::Strategy::Contrast::VideoButton::VideoButtonType value) { SetProperty(videoButtonType, value); }
    // Separate from the WinLocateBible experiment further down: each has its own flag, enum and
    // keys, so taking part in one says nothing about the other.
    bool IsLocateBibleContrastUser() const { return isLocateBibleContrastUser; }
    void SetIsLocateBibleContrastUser(bool value) { SetProperty(isLocateBibleContrastUser, value); }
    Orvane::Strategy::Contrast::LocateBible::LocateBibleType LocateBibleType() const { return locateBibleType; }
    void SetLocateBibleType(Orvane::Strategy::Contrast::LocateBible::LocateBibleType value) { SetProperty(locateBibleType, value); }
    // Leaderboard25, LeaderboardFail and LeaderboardRefresh below are experiments of their own.
    // They share a word with this one but no state, so setting this flag leaves theirs unchanged.
    bool IsLeaderboardContrastUser() const { return isLeaderboardContrastUser; }
    void SetIsLeaderboardContrastUser(bool value) { SetProperty(isLeaderboardContrastUser, value); }
    Orvane::Strategy::Contrast::Leaderboard::LeaderboardType LeaderboardType() const { return leaderboardType; }
    void SetLeaderboardType(Orvane::Strategy::Contrast::Leaderboard::LeaderboardType value) { SetProperty(leaderboardType, value); }
    bool IsDailyChallengeContrastUser() const { return isDailyChallengeContrastUser; }
    void SetIsDailyChallengeContrastUser(bool value) { SetProperty(isDailyChallengeContrastUser, value); }
    Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType DailyChallengeType() const { return dailyChallengeType; }
    void SetDailyChallengeType(Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType value) { SetProperty(dailyChallengeType, value); }
    bool IsDailyTaskContrastUser() const { return isDailyTaskContrastUser; }
    void SetIsDailyTaskContrastUser(bool value) { SetProperty(isDailyTaskContrastUser, value); }
    Orvane::Strategy::Contrast::DailyTask::DailyTaskType DailyTaskType() const { return dailyTaskType; }
    void SetDailyTaskType(Orvane::Strategy::Contrast::DailyTask::DailyTaskType value) { SetProperty(dailyTaskType, value); }
    bool IsFullAdsContrastUser() const { return isFullAdsContrastUser; }
    void SetIsFullAdsContrastUser(bool value) { SetProperty(isFullAdsContrastUser, value); }
    Orvane::Strategy::Contrast::FullAds::FullAdsType FullAdsType() const { return fullAdsType; }
    void SetFullAdsType(Orvane::Strategy::Contrast::FullAds::FullAdsType value) { SetProperty(fullAdsType, value); }
    // The flag and the keys say PropsType, while the enum's namespace is just Props. Props26 below
    // is a different experiment with its own enum.
    bool IsPropsTypeContrastUser() const { return isPropsTypeContrastUser; }
    void SetIsPropsTypeContrastUser(bool value) { SetProperty(isPropsTypeContrastUser, value); }
    Orvane::Strategy::Contrast::Props::PropsType PropsType() const { return propsType; }
    void SetPropsType(Orvane::Strategy::Contrast::Props::PropsType value) { SetProperty(propsType, value); }
    bool IsHeadLevelContrastUser() const { return isHeadLevelContrastUser; }
    void SetIsHeadLevelContrastUser(bool value) { SetProperty(isHeadLevelContrastUser, value); }
    Orvane::Strategy::Contrast::HeadLevel::HeadLevelType HeadLevelType() const { return headLevelType; }
    void SetHeadLevelType(Orvane::Strategy::Contrast::HeadLevel::HeadLevelType value) { SetProperty(headLevelType, value); }
    bool IsLeaderboard25ContrastUser() const { return isLeaderboard25ContrastUser; }
    void SetIsLeaderboard25ContrastUser(bool value) { SetProperty(isLeaderboard25ContrastUser, value); }
    Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type Leaderboard25Type() const { return leaderboard25Type; }
    void SetLeaderboard25Type(Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type value) { SetProperty(leaderboard25Type, value); }
    bool IsThemeContrastUser() const { return isThemeContrastUser; }
    void SetIsThemeContrastUser(bool value) { SetProperty(isThemeContrastUser, value); }
    Orvane::Strategy::Contrast::Theme::ThemeType ThemeType() const { return themeType; }
    void SetThemeType(Orvane::Strategy::Contrast::Theme::ThemeType value) { SetProperty(themeType, value); }
    bool IsWinLocateBibleContrastUser() const { return isWinLocateBibleContrastUser; }
    void SetIsWinLocateBibleContrastUser(bool value) { SetProperty(isWinLocateBibleContrastUser, value); }
    Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType WinLocateBibleType() const { return winLocateBibleType; }
    void SetWinLocateBibleType(Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType value) { SetProperty(winLocateBibleType, value); }
    bool IsProps26ContrastUser() const { return isProps26ContrastUser; }
    void SetIsProps26ContrastUser(bool value) { SetProperty(isProps26ContrastUser, value); }
    Orvane::Strategy::Contrast::Props26::Props26Type Props26Type() const { return props26Type; }
    void SetProps26Type(Orvane::Strategy::Contrast::Props26::Props26Type value) { SetProperty(props26Type, value); }
    bool IsLeaderboardFailContrastUser() const { return isLeaderboardFailContrastUser; }
    void SetIsLeaderboardFailContrastUser(bool value) { SetProperty(isLeaderboardFailContrastUser, value); }
    Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType LeaderboardFailType() const { return leaderboardFailType; }
    void SetLeaderboardFailType(Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType value) { SetProperty(leaderboardFailType, value); }
    bool IsLeaderboardRefreshContrastUser() const { return isLeaderboardRefreshContrastUser; }
    void SetIsLeaderboardRefreshContrastUser(bool value) { SetProperty(isLeaderboardRefreshContrastUser, value); }
    Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType LeaderboardRefreshType() const { return leaderboardRefreshType; }
    void SetLeaderboardRefreshType(Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType value) { SetProperty(leaderboardRefreshType, value); }
    bool IsUIContrastUser() const { return isUIContrastUser; }
    void SetIsUIContrastUser(bool value) { SetProperty(isUIContrastUser, value); }
    // Here the getter and the enum differ in spelling, UiType against UIType, unlike in the other
    // experiments. The stored keys are isUIContrastUser and uiType.
    Orvane::Strategy::Contrast::UI::UIType UiType() const { return uiType; }
    void SetUiType(Orvane::Strategy::Contrast::UI::UIType value) { SetProperty(uiType, value); }
    bool IsBibleTipContrastUser() const { return isBibleTipContrastUser; }
    void SetIsBibleTipContrastUser(bool value) { SetProperty(isBibleTipContrastUser, value); }
    Orvane::Strategy::Contrast::BibleTip::BibleTipType BibleTipType() const { return bibleTipType; }
    void SetBibleTipType(Orvane::Strategy::Contrast::BibleTip::BibleTipType value) { SetProperty(bibleTipType, value); }
    // A further experiment would need the same set: four accessors, two entries in Visit and two
    // members. If it were left out of Visit, its values would live only in memory and be back at
    // their starting values after a restart.
    bool IsCollectContrastUser() const { return isCollectContrastUser; }
    void SetIsCollectContrastUser(bool value) { SetProperty(isCollectContrastUser, value); }
    Orvane::Strategy::Contrast::Collect::CollectType CollectType() const { return collectType; }
    void SetCollectType(Orvane::Strategy::Contrast::Collect::CollectType value) { SetProperty(collectType, value); }

    // Hands each field to a visitor as stored key, member and, for the variants, allowed range.
    // One list serves reading and writing, so the keys cannot drift apart between the two. The
    // members are passed directly, not through the setters, so a visitor that loads a record can
    // assign them.
    template <class V>
    void Visit(V& v) {
        // The keys are part of the saved format. If this one were renamed, a saved true would no
        // longer be found, the member would stay false and the installation would look as if it
        // had never been drawn.
        v("isInitialize", isInitialize);
        // Flags are passed without a limit, since both values of a bool are allowed; only the
        // variants need one.
        v("isMaxAdsContrastUser", isMaxAdsContrastUser);
        // The two arguments are the lowest and the highest variant allowed. This range has no
        // Normal at its low end, so the variant alone does not show whether the player takes part;
        // the flag does.
        v("maxAdsType", maxAdsType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::MaxAds::MaxAdsType::MaxAds, Orvane::Strategy::Contrast::MaxAds::MaxAdsType::NoMaxAds));
        v("isSkipLevelContrastUser", isSkipLevelContrastUser);
        // The bound is given by name, so it follows the enum if the values are renumbered. A
        // variant added after New would still be out of range until this entry names it.
        v("skipLevelType", skipLevelType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::SkipLevel::SkipLevelType::Normal, Orvane::Strategy::Contrast::SkipLevel::SkipLevelType::New));
        v("isLevelSourceContrastUser", isLevelSourceContrastUser);
        v("levelSourceType", levelSourceType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::LevelSource::LevelSourceType::Normal, Orvane::Strategy::Contrast::LevelSource::LevelSourceType::Source));
        v("isVideoButtonContrastUser", isVideoButtonContrastUser);
        // Only the ends are named: any variant whose value lies between Normal and NewBoth is
        // accepted without being listed.
        v("videoButtonType", videoButtonType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::VideoButton::VideoButtonType::Normal, Orvane::Strategy::Contrast::VideoButton::VideoButtonType::NewBoth));
        v("isLocateBibleContrastUser", isLocateBibleContrastUser);
        v("locateBibleType", locateBibleType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::LocateBible::LocateBibleType::Normal, Orvane::Strategy::Contrast::LocateBible::LocateBibleType::FullPopup));
        v("isLeaderboardContrastUser", isLeaderboardContrastUser);
        // The range looks at the variant alone. A record with isLeaderboardContrastUser false and
        // leaderboardType at Leaderboard is within limits, and nothing here brings the two into
        // line.
        v("leaderboardType", leaderboardType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Leaderboard::LeaderboardType::Normal, Orvane::Strategy::Contrast::Leaderboard::LeaderboardType::Leaderboard));
        v("isDailyChallengeContrastUser", isDailyChallengeContrastUser);
        v("dailyChallengeType", dailyChallengeType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType::Normal, Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType::Challenge2));
        v("isDailyTaskContrastUser", isDailyTaskContrastUser);
        v("dailyTaskType", dailyTaskType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::DailyTask::DailyTaskType::Normal, Orvane::Strategy::Contrast::DailyTask::DailyTaskType::BackHome));
        v("isFullAdsContrastUser", isFullAdsContrastUser);
        // The range rests on the numeric order of the enumerators, so the one named as the upper
        // end has to be the highest that may be stored.
        v("fullAdsType", fullAdsType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::FullAds::FullAdsType::Normal, Orvane::Strategy::Contrast::FullAds::FullAdsType::TotalTime30s_Interval1));
        v("isPropsTypeContrastUser", isPropsTypeContrastUser);
        v("propsType", propsType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Props::PropsType::Normal, Orvane::Strategy::Contrast::Props::PropsType::AddHintProps));
        v("isHeadLevelContrastUser", isHeadLevelContrastUser);
        v("headLevelType", headLevelType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::HeadLevel::HeadLevelType::Normal, Orvane::Strategy::Contrast::HeadLevel::HeadLevelType::New));
        v("isLeaderboard25ContrastUser", isLeaderboard25ContrastUser);
        // This range and the one for leaderboardType both end at an enumerator called Leaderboard;
        // the namespace in front tells the two enums apart, so take care when copying an entry.
        v("leaderboard25Type", leaderboard25Type,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type::Normal, Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type::Leaderboard));
        v("isThemeContrastUser", isThemeContrastUser);
        v("themeType", themeType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Theme::ThemeType::Normal, Orvane::Strategy::Contrast::Theme::ThemeType::NewJesus));
        v("isWinLocateBibleContrastUser", isWinLocateBibleContrastUser);
        v("winLocateBibleType", winLocateBibleType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType::Normal, Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType::WithFullPage));
        v("isProps26ContrastUser", isProps26ContrastUser);
        // As with maxAdsType, the low end is not a Normal variant, so the flag in the entry before
        // has to be read to know whether the player takes part.
        v("props26Type", props26Type,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Props26::Props26Type::ThreePropsErase, Orvane::Strategy::Contrast::Props26::Props26Type::ThreePropsNewErase));
        v("isLeaderboardFailContrastUser", isLeaderboardFailContrastUser);
        v("leaderboardFailType", leaderboardFailType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType::Normal, Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType::Both));
        v("isLeaderboardRefreshContrastUser", isLeaderboardRefreshContrastUser);
        v("leaderboardRefreshType", leaderboardRefreshType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType::Normal, Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType::Refresh));
        v("isUIContrastUser", isUIContrastUser);
        v("uiType", uiType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::UI::UIType::Normal, Orvane::Strategy::Contrast::UI::UIType::AddAnimation));
        v("isBibleTipContrastUser", isBibleTipContrastUser);
        v("bibleTipType", bibleTipType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::BibleTip::BibleTipType::Normal, Orvane::Strategy::Contrast::BibleTip::BibleTipType::PageFull));
        v("isCollectContrastUser", isCollectContrastUser);
        v("collectType", collectType,
          GameFramework::Storage::Within(Orvane::Strategy::Contrast::Collect::CollectType::Normal, Orvane::Strategy::Contrast::Collect::CollectType::Page));
    }

private:
    // False until a draw is recorded, so a fresh record reads as not yet drawn.
    bool isInitialize = false;
    // The participant flags all start false: a new record puts the player in no experiment until a
    // setter or a load changes that.
    bool isMaxAdsContrastUser = false;
    // Empty braces give the enum's zero value, whichever enumerator that is. A default record can
    // be written and read back without a refusal only if zero lies within the range given in
    // Visit; renumbering an enum to start at 1 would break that.
    Orvane::Strategy::Contrast::MaxAds::MaxAdsType maxAdsType = Orvane::Strategy::Contrast::MaxAds::MaxAdsType{};
    bool isSkipLevelContrastUser = false;
    Orvane::Strategy::Contrast::SkipLevel::SkipLevelType skipLevelType = Orvane::Strategy::Contrast::SkipLevel::SkipLevelType{};
    bool isLevelSourceContrastUser = false;
    Orvane::Strategy::Contrast::LevelSource::LevelSourceType levelSourceType = Orvane::Strategy::Contrast::LevelSource::LevelSourceType{};
    bool isVideoButtonContrastUser = false;
    Orvane::Strategy::Contrast::VideoButton::VideoButtonType videoButtonType = Orvane::Strategy::Contrast::VideoButton::VideoButtonType{};
    bool isLocateBibleContrastUser = false;
    Orvane::Strategy::Contrast::LocateBible::LocateBibleType locateBibleType = Orvane::Strategy::Contrast::LocateBible::LocateBibleType{};
    // If a saved record has no value for an experiment and the visitor leaves its members alone,
    // these starting values remain: not a participant, with the zero variant.
    bool isLeaderboardContrastUser = false;
    Orvane::Strategy::Contrast::Leaderboard::LeaderboardType leaderboardType = Orvane::Strategy::Contrast::Leaderboard::LeaderboardType{};
    bool isDailyChallengeContrastUser = false;
    Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType dailyChallengeType = Orvane::Strategy::Contrast::DailyChallenge::DailyChallengeType{};
    bool isDailyTaskContrastUser = false;
    Orvane::Strategy::Contrast::DailyTask::DailyTaskType dailyTaskType = Orvane::Strategy::Contrast::DailyTask::DailyTaskType{};
    bool isFullAdsContrastUser = false;
    Orvane::Strategy::Contrast::FullAds::FullAdsType fullAdsType = Orvane::Strategy::Contrast::FullAds::FullAdsType{};
    bool isPropsTypeContrastUser = false;
    Orvane::Strategy::Contrast::Props::PropsType propsType = Orvane::Strategy::Contrast::Props::PropsType{};
    bool isHeadLevelContrastUser = false;
    Orvane::Strategy::Contrast::HeadLevel::HeadLevelType headLevelType = Orvane::Strategy::Contrast::HeadLevel::HeadLevelType{};
    bool isLeaderboard25ContrastUser = false;
    Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type leaderboard25Type = Orvane::Strategy::Contrast::Leaderboard25::Leaderboard25Type{};
    bool isThemeContrastUser = false;
    Orvane::Strategy::Contrast::Theme::ThemeType themeType = Orvane::Strategy::Contrast::Theme::ThemeType{};
    bool isWinLocateBibleContrastUser = false;
    Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType winLocateBibleType = Orvane::Strategy::Contrast::WinLocateBible::WinLocateBibleType{};
    bool isProps26ContrastUser = false;
    Orvane::Strategy::Contrast::Props26::Props26Type props26Type = Orvane::Strategy::Contrast::Props26::Props26Type{};
    bool isLeaderboardFailContrastUser = false;
    Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType leaderboardFailType = Orvane::Strategy::Contrast::LeaderboardFail::LeaderboardFailType{};
    bool isLeaderboardRefreshContrastUser = false;
    Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType leaderboardRefreshType = Orvane::Strategy::Contrast::LeaderboardRefresh::LeaderboardRefreshType{};
    bool isUIContrastUser = false;
    Orvane::Strategy::Contrast::UI::UIType uiType = Orvane::Strategy::Contrast::UI::UIType{};
    bool isBibleTipContrastUser = false;
    Orvane::Strategy::Contrast::BibleTip::BibleTipType bibleTipType = Orvane::Strategy::Contrast::BibleTip::BibleTipType{};
    // The pairs stand in the same order here as among the accessors and in Visit, so a missing
    // entry shows up when the three lists are compared.
    bool isCollectContrastUser = false;
    Orvane::Strategy::Contrast::Collect::CollectType collectType = Orvane::Strategy::Contrast::Collect::CollectType{};
};

// Adds only what is special to this record, its place in storage and its starting state; the rest
// comes from the base container, whose constructors it inherits.
class ContrastData::Container final : public GameFramework::Storage::StorageDataContainer<ContrastData> {
public:
    using StorageDataContainer::StorageDataContainer;
    // The path decides which saved record is found. Changing it would leave groups already drawn
    // behind at the old place, and the game would begin from a default record.
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserContrastDataPath(); }

protected:
    // Hands the base a newly made record that it then owns. In it isInitialize is false and every
    // participant flag is off, so it cannot be taken for a finished draw.
    std::unique_ptr<ContrastData> GetDefaultData() override { return std::make_unique<ContrastData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
