#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/localization/Language.h"
#include "strategy/leaderboard/LeaderboardData.h"
#include "strategy/leaderboard/ScoreInfo.h"
#include "strategy/leaderboard/fake-score/FakeIconDownloader.h"
#include "strategy/leaderboard/fake-score/FakeScoreLanguageData.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The display names of one language's board, looked up once.
class FakeUserNames {
public:
    explicit FakeUserNames(GameFramework::Localization::Language language);
    std::string Get(std::string_view id) const;

private:
    std::optional<std::string> you;
    std::optional<std::string> player;
};

// One shared flag downloader per icon type.
class FakeIconDownloaders {
public:
    FakeIconDownloaders();
    // A type outside the flag set gets a downloader without a picture.
    std::shared_ptr<FakeIconDownloader> Get(int iconType) const;

private:
    std::array<std::shared_ptr<FakeIconDownloader>, FakeIconTypeCount> downloaders;
};

// Names, ranking and the stored form of the simulated boards.
class FakeScoreUtility {
public:
    using Language = GameFramework::Localization::Language;
    using LanguageData = FakeScoreSaveData::LanguageData;

    static constexpr int scoreListHeadCount = 3;
    static constexpr int scoreListUserCount = 999;
    static constexpr int minLevelScore = 10;
    static constexpr int maxLevelScore = 35;
    // Stored values beyond this are damage, not scores.
    static constexpr int maxStoredValue = 100000000;

    static constexpr std::string_view localUserId = "_local_";
    static constexpr std::string_view localUserPreviousId = "_local_previous_";

    static std::string GetUserName(Language language, std::string_view id);
    // The first entry of the player ("_local_"), or null.
    static ScoreInfo* GetLocalUserScoreInfo(std::vector<ScoreInfo>& scoreInfos);
    static const ScoreInfo* GetLocalUserScoreInfo(const std::vector<ScoreInfo>& scoreInfos);
    static bool IsLocalUserScoreInfo(const ScoreInfo& info) { return IsLocalUserId(info.id); }
    static bool IsLocalUserId(std::string_view id) { return id == localUserId || id == localUserPreviousId; }
    // Highest value first; on equal values the player first, otherwise the given order; rank = place.
    static void UpdateRank(std::vector<ScoreInfo>& scoreInfos);
    // Completes a board by generation.
    static std::vector<ScoreInfo> FillScoreInfos(std::vector<ScoreInfo> infos, Language language);

    // Stored form to board (completed by generation) and back.
    static FakeScoreLanguageData GetLanguageData(const LanguageData& data, Language language);
    static LanguageData SetLanguageData(const FakeScoreLanguageData& fakeData);
    // One stored entry [id, rank, value, icon type]; none for an element that is not such an array.
    static std::optional<ScoreInfo> GetScoreInfo(Language language, const nlohmann::json& array);
    static std::optional<ScoreInfo> GetScoreInfo(const FakeUserNames& names, const FakeIconDownloaders& icons,
                                                 const nlohmann::json& array);
    static nlohmann::json SetScoreInfo(const ScoreInfo& info);
    // The entries that are stored: the top places and those within ten places of the player.
    static std::vector<ScoreInfo> SimplifyScoreInfos(const std::vector<ScoreInfo>& infos);
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
