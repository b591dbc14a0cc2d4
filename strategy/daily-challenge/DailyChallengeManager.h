#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/content/Collection.h"
#include "framework/localization/Language.h"
#include "framework/tools/DateTime.h"
#include "records/DailyChallengeData.h"
#include "strategy/GiftType.h"
#include "strategy/TimeChangedData.h"

namespace Orvane::Strategy::DailyChallenge {

// The monthly calendar, its three gift boxes and today's challenge of ten questions. Question
// indexes number every question of the current language's normal collection in order.
class DailyChallengeManager {
public:
    using Question = std::pair<int, std::shared_ptr<::Orvane::Game::Question>>;

    static constexpr int correctReward = 10;
    static constexpr int rewardMultiple = 3;
    static constexpr int unlockLevel = 11;
    static constexpr int challengeSize = 10;
    static constexpr int challengedQueueLimit = 200;
    static constexpr float questionTime = 25.0f;

    // Makes the first calendar and follows the strategy clock: a month change makes a new
    // calendar, a day change drops the unfinished challenge.
    void Initialize();

    bool NeedShowCalendar() const { return needShowCalendar; }
    void SetNeedShowCalendar(bool value) { needShowCalendar = value; }
    GiftType RewardType() const { return rewardType; }
    // The win screen's reward kind for a finished challenge (always gems).
    void RandomRewardType();

    // Ten levels passed in the current language.
    bool IsChallengeEnable() const;
    // The day of `time` is completed on the current calendar (or on `month`); false for a time
    // in another month.
    bool IsTodayComplete(const System::DateTime& time);
    static bool IsTodayComplete(const System::DateTime& time, const MonthInfo& month);
    // The current calendar; the caller may change it (the record is marked dirty).
    MonthInfo& GetMonthInfo();

    // Marks the day of `time` (the strategy clock) started; nothing for another month.
    void StartChallenge(const System::DateTime& time);
    // Marks the day of `time` completed; gift boxes within the count of completed days become
    // collectable. Nothing when `time` is in another month.
    void CompleteChallenge(const System::DateTime& time);

    // Today's challenge and its level: the stored challenge (the one kept at its loss when
    // `recovery`), or ten new questions when none is stored. Indexes with no question are
    // dropped and the position follows them. With no question to ask nothing is stored and
    // an empty level comes back.
    std::pair<ChallengeInfo, ::Orvane::Game::Level> GetTodayChallenge(bool recovery);
    // Keeps the stored challenge for a recovery and clears it.
    void ChallengeFail();
    // The recovery screen's give-up in a daily challenge; the challenge keeps its state.
    void Fail() {}
    // Clears NeedShowCalendar and opens the calendar.
    void ShowCalendar();
    // Opens a collectable gift box of the current calendar (the one with the same day): true
    // when it was collectable and is collected now.
    bool CollectReward(const MonthInfo::CollectInfo& info);

    // A new calendar for the month of `time`, with the boxes of 5, 15 and every day.
    void ResetMonthInfo(const System::DateTime& time);
    // Ten new questions for `language` (fewer when the collection runs out), the daily index
    // file's slice first, then the fallback rule; every kept index joins the used queue.
    std::vector<Question> GetNewChallengeLevel(GameFramework::Localization::Language language);
    // The daily index file of the levels `language` plays (the English one for a language
    // without levels), read on first use; empty when missing or damaged.
    const std::vector<int>& GetDailyChallengeLevelIndexs(GameFramework::Localization::Language language);
    // The indexes of a daily index file, a JSON array of whole numbers; anything else gives
    // none, with a log line.
    static std::vector<int> ParseLevelIndexs(std::string_view text);

    // The fallback pick among `candidates` (in shuffled order; the chosen one is removed),
    // given the last kept index (-1000 for none), the first index beyond the player's progress
    // and the used indexes. Nothing when no candidate is left.
    static std::optional<Question> AddQuestion(std::vector<Question>& candidates, int last, int current,
                                               const std::vector<int>& used);

private:
    void TimeChangedHandler(const TimeChangedData& data);
    static std::vector<Question> AllQuestions(GameFramework::Localization::Language language);

    bool needShowCalendar = false;
    GiftType rewardType = GiftType::Gem;
    std::map<GameFramework::Localization::Language, std::vector<int>> dailyChallengeLevelIndexs;
    std::optional<ChallengeInfo> challengeInfoCache;
    TimeChangedEvent::Subscription timeSubscription;
};

}  // namespace Orvane::Strategy::DailyChallenge
