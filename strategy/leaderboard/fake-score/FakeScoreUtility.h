#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/localization/Language.h"
#include "records/LeaderboardData.h"
#include "strategy/leaderboard/ScoreInfo.h"
#include "strategy/leaderboard/fake-score/FakeIconDownloader.h"
#include "strategy/leaderboard/fake-score/FakeScoreLanguageData.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The display names of one language's board, looked up once.
class FakeUserNames {
public:
    explicit FakeUserNames(GameFramework::Localization::Language language);
    std::string Get(std::string_view id) const;
    void Write(std::string_view id, std::string& name) const;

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

// A board ranked by values alone: light slots are sorted while values change, and the
// entries themselves move once, in Apply.
class FakeScoreRanking {
public:
    struct Slot {
        int value;
        bool local;   // the player or the player's previous entry: first among equal values
        bool player;  // "_local_"
        std::uint32_t index;  // into the entries
    };

    explicit FakeScoreRanking(std::vector<ScoreInfo>& scoreInfos);
    // Highest value first; equal values: the player's entries first, otherwise as they stand.
    void Rank();
    // The same for any slots; `buffer` is scratch space.
    static void Sort(std::vector<Slot>& slots, std::vector<Slot>& buffer);
    // Slots by place (rank - 1).
    std::vector<Slot>& Slots() { return slots; }
    // Place of "_local_", or -1.
    int PlayerPlace() const;
    // Writes the values back, puts the entries in slot order and numbers the ranks.
    void Apply();

private:
    std::vector<ScoreInfo>& scoreInfos;
    std::vector<Slot> slots;
    std::vector<Slot> buffer;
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
