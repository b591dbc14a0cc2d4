// The simulated weekly board: generation, level results, absence drift and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/localization/LocalizationSystem.h"
#include "strategy/leaderboard/fake-score/FakeIdCreator.h"
#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"
#include "strategy/leaderboard/fake-score/FakeScoreUpdater.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

namespace {
using GameFramework::Localization::Language;
using nlohmann::json;
using Orvane::Strategy::Leaderboard::ScoreInfo;
using Orvane::Strategy::Rating::RatingScore;
using namespace Orvane::Strategy::Leaderboard::FakeScore;

// The five parts add up to the total: Score(10, 5, 10, 5, 0) is worth 30 and Score(10, 5, 10, 10,
// 20) is worth 55. The tests choose the parts to reach a wanted total, and through it a grade.
RatingScore Score(int basic, int item, int oneTime, int time, int streak) {
    RatingScore score;
    score.SetBasicScore(basic);
    score.SetItemScore(item);
    score.SetOneTimeScore(oneTime);
    score.SetTimeScore(time);
    score.SetWinningStreakScore(streak);
    return score;
}

// Needs an entry that has a downloader. A cast to a reference throws std::bad_cast on a type
// mismatch, so an entry with another kind of downloader fails the test.
int IconType(const ScoreInfo& info) {
    return static_cast<int>(dynamic_cast<const FakeIconDownloader&>(*info.iconDownloader).IconType());
}

// English texts for the names; warnings captured.
class FakeScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace GameFramework::Localization;
        localization = std::make_unique<LocalizationSystem>(
            Language::English, std::vector<LanguageInfo>{LanguageInfo(Language::English, "English", "English", "en", false)});
        LocalizationData data;
        // The tests expect the names as YOU and PLAYER- plus the id, so the capitals must come
        // from the code under test and not from these texts.
        data.SetText("Player", "Player");
        data.SetText("You", "You");
        localization->UpdateLocalizationData(Language::English, std::move(data));
        // The lambda captures this fixture, so TearDown has to put the previous sink back before
        // the fixture is destroyed.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
    }
    void TearDown() override { Engine::Log::SetSink(previousSink); }

    // Ranks must run from 1 to 999 without gaps and values may not rise on the way down; equal
    // neighbours are allowed. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    static void ExpectRanked(const std::vector<ScoreInfo>& board) {
        ASSERT_EQ(board.size(), 999u);
        for (std::size_t i = 0; i < board.size(); ++i) {
            EXPECT_EQ(board[i].rank, static_cast<int>(i) + 1);
            if (i > 0) {
                EXPECT_GE(board[i - 1].value, board[i].value) << "rank " << i + 1;
            }
        }
    }

    std::unique_ptr<GameFramework::Localization::LocalizationSystem> localization;
    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
};

TEST_F(FakeScoreTest, FreshBoardPutsThePlayerAtZeroBelowCompetitorsHoldingTen) {
    std::set<int> playerPlaces;
    // The bounds below have to hold for each seed, while the check after the loop needs at least
    // two different places among the twelve boards.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        Engine::Random::Seed(seed);
        const auto board = FakeScoreGenerator::Generate({}, Language::English);
        ExpectRanked(board);
        const ScoreInfo* player = FakeScoreUtility::GetLocalUserScoreInfo(board);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->value, 0);
        EXPECT_EQ(player->userName, "YOU");
        // Ranks 995 to 998 out of 999 leave between one and four competitors below the player.
        EXPECT_GE(player->rank, 995);
        EXPECT_LE(player->rank, 998);
        playerPlaces.insert(player->rank);
        std::set<std::string> ids;
        for (const auto& info : board) {
            EXPECT_TRUE(ids.insert(info.id).second) << "id twice: " << info.id;
            if (&info == player) continue;
            // The competitors below hold 0 just as the player does. The player ranks first among
            // equal values, so a competitor with 0 can't stand above.
            EXPECT_EQ(info.value, info.rank < player->rank ? 10 : 0) << "rank " << info.rank;
            ASSERT_EQ(info.id.size(), 6u);
            EXPECT_EQ(info.id.find_first_not_of(FakeIdCreator::Characters), std::string::npos);
            EXPECT_EQ(info.userName, "PLAYER-" + info.id);
            EXPECT_GE(IconType(info), static_cast<int>(FakeIconType::Denmark));
            EXPECT_LE(IconType(info), static_cast<int>(FakeIconType::Spain));
        }
    }
    EXPECT_GT(playerPlaces.size(), 1u) << "the player's place should vary with the seed";
}

TEST_F(FakeScoreTest, FirstLevelWorthThirtyClimbsTwelveToFifteenPlaces) {
    const RatingScore gradeA = Score(10, 5, 10, 5, 0);
    ASSERT_EQ(gradeA.TotalScore(), 30);
    std::set<int> climbs;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        auto board = FakeScoreGenerator::Generate({}, Language::English);
        // Taken as a plain number before the update, because the update moves the player's entry
        // to another place.
        const int oldRank = FakeScoreUtility::GetLocalUserScoreInfo(board)->rank;
        FakeScoreUpdater::Update(board, gradeA);
        ExpectRanked(board);
        const ScoreInfo& player = *FakeScoreUtility::GetLocalUserScoreInfo(board);
        EXPECT_EQ(player.value, 30);
        // A smaller rank is a better place, so going from 996 to 983 counts as a climb of 13.
        const int climb = oldRank - player.rank;
        EXPECT_GE(climb, 12);
        EXPECT_LE(climb, 15);
        climbs.insert(climb);
        // Everyone above was lifted to 31 by the cap and then only drifted upward.
        for (int i = 0; i < player.rank - 1; ++i) EXPECT_GE(board[i].value, 31) << "rank " << i + 1;
    }
    // A constant climb of 13 would satisfy both bounds, so this checks that the climb really
    // varies.
    EXPECT_GT(climbs.size(), 1u);
}

// A default RatingScore stands for a lost level and totals 0. A winning level is applied first so
// that the comparison runs on a board that has already moved, and then the same id and value must
// be found at each index.
TEST_F(FakeScoreTest, LostLevelChangesOnlyTheRanking) {
    Engine::Random::Seed(3);
    auto board = FakeScoreGenerator::Generate({}, Language::English);
    FakeScoreUpdater::Update(board, Score(10, 5, 10, 5, 0));
    const auto before = board;
    FakeScoreUpdater::Update(board, RatingScore{});
    ASSERT_EQ(board.size(), before.size());
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].id, before[i].id);
        EXPECT_EQ(board[i].value, before[i].value);
    }
}

// A board of given values by rank, the player at `playerRank`.
std::vector<ScoreInfo> Board(int playerRank, int (*valueAt)(int rank)) {
    // The value function is a plain function pointer, so only lambdas without captures can be
    // passed. The values should fall with the rank, or the final ranking moves the player away
    // from playerRank.
    std::vector<ScoreInfo> board;
    FakeIdSet ids;
    for (int rank = 1; rank <= 999; ++rank) {
        // Used ids go into the set that is handed to Create, so that it can see which ones are
        // taken. The player's fixed id goes in as well.
        std::string id = rank == playerRank ? std::string(FakeScoreUtility::localUserId) : FakeIdCreator::Create(ids);
        ids.Add(id);
        // The icon number, 0 for the player and 2 for the competitors, comes back as the last
        // element of a stored entry.
        board.emplace_back(id, rank, valueAt(rank), FakeIconDownloaders().Get(rank == playerRank ? 0 : 2));
    }
    FakeScoreUtility::UpdateRank(board);
    return board;
}

TEST_F(FakeScoreTest, PlayerInTopTenHasNoClimbCap) {
    // Player at 5 with 1000; a level of 55 passes places 2 to 4 (1001 to 1050 points).
    auto board = Board(5, [](int rank) { return rank < 5 ? 1060 - rank * 10 : rank == 5 ? 1000 : 999 - rank; });
    Engine::Random::Seed(5);
    FakeScoreUpdater::Update(board, Score(10, 5, 10, 10, 20));
    EXPECT_EQ(FakeScoreUtility::GetLocalUserScoreInfo(board)->value, 1055);
    // The four competitors above start at 1050, 1040, 1030 and 1020, so 1055 beats them all.
    // Second place is accepted too, which leaves room for one of them to end above the player
    // after the update.
    EXPECT_LE(FakeScoreUtility::GetLocalUserScoreInfo(board)->rank, 2);
}

TEST_F(FakeScoreTest, LeaderFarAheadKeepsFirstPlaceWhileSecondCatchesUp) {
    // The division is on integers, so places 2 to 9 hold 200, places 10 to 19 hold 199 and place
    // 999 holds 101. The leader is 200 ahead of the second.
    auto board = Board(1, [](int rank) { return rank == 1 ? 400 : 200 - rank / 10; });
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Each seed starts from the same untouched board, otherwise the gains of earlier rounds
        // would add up.
        auto copy = board;
        Engine::Random::Seed(seed);
        FakeScoreUpdater::AutoUpdate(copy);
        EXPECT_EQ(FakeScoreUtility::GetLocalUserScoreInfo(copy)->rank, 1);
        // Compares the second place before and after, whoever holds it. Even the largest gain
        // allowed here, 150, brings it only to 350, below the leader's 400.
        const int gain = copy[1].value - board[1].value;
        EXPECT_GE(gain, 70);
        EXPECT_LE(gain, 150);
    }
}

TEST_F(FakeScoreTest, StoredFormKeepsTopThreeAndTenPlacesAroundThePlayer) {
    // The values are all different, so ranking leaves every entry at its rank and rank 500 holds
    // 1500 points.
    auto board = Board(500, [](int rank) { return 2000 - rank; });
    const auto kept = FakeScoreUtility::SimplifyScoreInfos(board);
    std::vector<int> ranks;
    for (const auto& info : kept) ranks.push_back(info.rank);
    std::vector<int> expected = {1, 2, 3};
    // Ten places on each side of 500 and the player's own make 21, and with the top three the
    // stored form has 24 entries.
    for (int rank = 490; rank <= 510; ++rank) expected.push_back(rank);
    EXPECT_EQ(ranks, expected);
    EXPECT_EQ(kept.size(), 24u);

    FakeScoreLanguageData fakeData;
    fakeData.scoreInfos = board;
    const auto stored = FakeScoreUtility::SetLanguageData(fakeData);
    // An absent previous entry is written as an empty array, not as null.
    EXPECT_EQ(stored.previousRefreshInfo, json::array());
    ASSERT_EQ(stored.scoreInfos.size(), 24u);
    // The top three and ranks 490 to 499 come first, which puts the player at index 13. An entry
    // is stored as id, rank, value and icon number.
    EXPECT_EQ(stored.scoreInfos[13], json::array({"_local_", 500, 1500, 0}));

    // Loading keeps the stored entries where they were and regenerates the rest.
    Engine::Random::Seed(9);
    const auto loaded = FakeScoreUtility::GetLanguageData(stored, Language::English);
    ExpectRanked(loaded.scoreInfos);
    for (const auto& info : kept) {
        const auto& same = loaded.scoreInfos[info.rank - 1];
        EXPECT_EQ(same.id, info.id);
        EXPECT_EQ(same.value, info.value);
        EXPECT_EQ(IconType(same), IconType(info));
    }
    EXPECT_TRUE(logged.empty());
}

struct DamagedCase {
    const char* name;
    json entries;
    bool keepsPlayer;
};

TEST_F(FakeScoreTest, DamagedStoredBoardIsRebuilt) {
    // The entries are well formed one by one but contradict each other as a board. The second case
    // shows that ids differing only in letter case count as the same id.
    const DamagedCase cases[] = {
        {"duplicate ranks", json::parse(R"([["AAAAAA",1,90,2],["BBBBBB",1,80,3],["_local_",20,50,0]])"), true},
        {"duplicate ids", json::parse(R"([["AAAAAA",1,90,2],["aaaaaa",2,80,3],["_local_",20,50,0]])"), true},
        {"no player", json::parse(R"([["AAAAAA",1,90,2],["BBBBBB",2,80,3]])"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that every kind of damage has to give its own warning.
        logged.clear();
        FakeScoreSaveData::LanguageData stored;
        stored.scoreInfos = c.entries;
        Engine::Random::Seed(4);
        const auto loaded = FakeScoreUtility::GetLanguageData(stored, Language::English);
        ExpectRanked(loaded.scoreInfos);
        const ScoreInfo& player = *FakeScoreUtility::GetLocalUserScoreInfo(loaded.scoreInfos);
        // The player's stored 50 points survive the rebuild when there is a player entry;
        // otherwise the player starts again at 0.
        EXPECT_EQ(player.value, c.keepsPlayer ? 50 : 0);
        for (const auto& info : loaded.scoreInfos) EXPECT_NE(info.id, "AAAAAA") << "a damaged board's competitors stay out";
        EXPECT_FALSE(logged.empty());
    }
}

TEST_F(FakeScoreTest, MalformedStoredEntriesAreLeftOut) {
    FakeScoreSaveData::LanguageData stored;
    // In order: a good entry, one that is no array, one that is too short, a rank given as text, a
    // rank beyond 999, a negative value, an unknown icon number and the player. Unlike duplicates,
    // these faults cost only the entry concerned, so AAAAAA stays.
    stored.scoreInfos = json::parse(R"([["AAAAAA",1,90,2],"x",["BBBBBB",2],["CCCCCC","3",70,2],
        ["DDDDDD",4000,60,2],["EEEEEE",5,-3,2],["FFFFFF",6,50,99],["_local_",10,40,0]])");
    // The previous entry has the same four elements as a board entry, and its rank 12 need not
    // agree with the player's rank 10 on the board.
    stored.previousRefreshInfo = json::parse(R"(["_local_",12,30,0])");
    Engine::Random::Seed(6);
    const auto loaded = FakeScoreUtility::GetLanguageData(stored, Language::English);
    ExpectRanked(loaded.scoreInfos);
    std::set<std::string> ids;
    for (const auto& info : loaded.scoreInfos) ids.insert(info.id);
    for (const char* gone : {"BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"}) EXPECT_FALSE(ids.contains(gone)) << gone;
    EXPECT_TRUE(ids.contains("AAAAAA"));
    EXPECT_TRUE(ids.contains("FFFFFF")) << "an unknown flag number keeps the entry, without a picture";
    ASSERT_TRUE(loaded.previousRefreshInfo.has_value());
    EXPECT_EQ(loaded.previousRefreshInfo->rank, 12);
}

TEST_F(FakeScoreTest, ClimbCapByRankAndGrade) {
    struct Case {
        int rank;
        RatingScore score;
        int low, high;
    };
    // The bounds are inclusive, and -1 means that there is no cap. Totals of 34 and 35 at rank 100
    // sit on the two sides of a grade border: one more point raises the range from 9 to 12 up to
    // 12 to 15.
    const Case cases[] = {
        {9, Score(10, 5, 10, 10, 20), -1, -1},  // top ten: no cap
        {500, RatingScore{}, -1, -1},           // grade F
        {10, Score(10, 0, 0, 1, 0), 0, 1},      // D
        {29, Score(10, 5, 0, 5, 0), 1, 3},      // B (20)
        {30, Score(10, 0, 0, 4, 0), 2, 4},      // D (14)
        {100, Score(10, 5, 10, 9, 0), 9, 12},   // A (34)
        {100, Score(10, 5, 10, 10, 0), 12, 15}, // S (35)
        {499, Score(10, 5, 0, 9, 0), 6, 9},     // B (24)
        {999, Score(10, 5, 10, 10, 20), 15, 20},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Engine::Random::Seed(seed);
            const int cap = FakeScoreUpdater::GetTargetRankUp(c.rank, c.score);
            EXPECT_GE(cap, c.low) << c.rank;
            EXPECT_LE(cap, c.high) << c.rank;
            seen.insert(cap);
        }
        // The cases without a cap give -1 for every seed, so only real ranges are asked to vary.
        if (c.low != c.high) {
            EXPECT_GT(seen.size(), 1u) << c.rank;
        }
    }
}

// When the first bound is above the second, Draw returns the second: Draw(10, 3) gives 3. No seed
// is set because these results don't depend on the random sequence.
TEST(FakeScoreRandomTest, InvertedBoundsGiveTheUpperBound) {
    EXPECT_EQ(FakeScoreRandom::Draw(10, 3), 3);
    EXPECT_EQ(FakeScoreRandom::Draw(7, 7), 7);
    EXPECT_EQ(FakeScoreRandom::Draw(10, 0), 0);
}

}  // namespace

namespace {

TEST(FakeScoreRankingTest, PlayerEntriesComeFirstAmongEqualValuesOthersKeepTheirOrder) {
    using Orvane::Strategy::Leaderboard::ScoreInfo;
    using Orvane::Strategy::Leaderboard::FakeScore::FakeScoreUtility;
    // Two groups of equal values, 7 for B and the player, 5 for the rest. The icons are null
    // because ranking has no need of them.
    std::vector<ScoreInfo> board = {{"A", 1, 5, nullptr}, {"B", 2, 7, nullptr}, {"C", 3, 5, nullptr},
                                    {"_local_previous_", 4, 5, nullptr}, {"_local_", 5, 7, nullptr}, {"D", 6, 5, nullptr}};
    // Reorders the entries and writes the new ranks into them: the player passes B at 7, and the
    // previous player entry passes A and C at 5.
    FakeScoreUtility::UpdateRank(board);
    std::vector<std::string> order;
    for (const auto& info : board) order.push_back(info.id + "@" + std::to_string(info.rank));
    EXPECT_EQ(order, (std::vector<std::string>{"_local_@1", "B@2", "_local_previous_@3", "A@4", "C@5", "D@6"}));

    // Values far apart take the comparison sort: the same rules.
    std::vector<ScoreInfo> wide = {{"A", 1, 100000, nullptr}, {"B", 2, 3, nullptr}, {"_local_", 3, 3, nullptr}, {"C", 4, 100000, nullptr}};
    FakeScoreUtility::UpdateRank(wide);
    order.clear();
    for (const auto& info : wide) order.push_back(info.id + "@" + std::to_string(info.rank));
    // A and C tie at 100000 and keep their order, while the player goes ahead of B at 3.
    EXPECT_EQ(order, (std::vector<std::string>{"A@1", "C@2", "_local_@3", "B@4"}));
}

}  // namespace

// A code written as an id reads back as the same code, whatever the letter case, at the ends
// of the range and where its two halves meet.
TEST(FakeIdTest, WrittenIdsReadBackAsTheirCodes) {
    // An id is a six-digit number in base 36 with 1 as the zero digit. 46655 is 36 cubed minus 1,
    // the last code that fits in the lower three characters; 46656 carries into the upper three.
    // 2176782335 is 36 to the sixth minus 1, the highest code.
    const std::uint32_t codes[] = {0u, 1u, 35u, 46655u, 46656u, 1234567u, 2176782335u};
    // The null entry has no expected text, so 1234567 is checked only by reading it back.
    const char* written[] = {"111111", "111112", "11111Z", "111ZZZ", "112111", nullptr, "ZZZZZZ"};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        std::string id;
        FakeIdCreator::WriteId(codes[i], id);
        ASSERT_EQ(id.size(), static_cast<std::size_t>(FakeIdCreator::IdLength));
        if (written[i]) EXPECT_EQ(id, written[i]) << codes[i];
        FakeIdSet ids;
        std::string lower = id;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // character values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ids.Add(lower);
        EXPECT_TRUE(ids.ContainsCode(codes[i])) << id;
        EXPECT_FALSE(ids.AddCode(codes[i])) << id;
        // Flipping the lowest bit gives a neighbouring code, 1 for 0 and 2176782334 for the
        // highest, so it stays in range and must count as new.
        EXPECT_TRUE(ids.AddCode(codes[i] ^ 1u)) << id;
    }
}
