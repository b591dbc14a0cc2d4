/*
 * Runs two kinds of leaderboard side by side: boards held by an online service, and simulated
 * boards kept per language in user data. Initialize hooks both to the strategy clock, whose events
 * clear the daily counts, close the week and record the leave time. Daily counts go to user data
 * first and are sent only once signed in, so sign-in itself sends whatever is already stored.
 * Answers that need the manager hop to the main thread and check the alive token before touching
 * it. A simulated board is changed on a copy and handed back through SetLanguageDatas, which
 * rewrites the stored boards from memory.
 */
#include "strategy/leaderboard/LeaderboardManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/SystemManager.h"
#include "app/view/Screens.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "framework/storage/Resources.h"
#include "services/leaderboard/LocalBoardService.h"
#include "strategy/StrategyManager.h"
#include "records/LeaderboardData.h"
#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"
#include "strategy/leaderboard/fake-score/FakeScoreUpdater.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::Strategy::Leaderboard {
namespace {

using FakeScore::FakeScoreUtility;
using GameFramework::Localization::Language;
using Localization::CurrentLanguage;
using LeaderboardData = Storage::StorageDatas::UserDatas::LeaderboardData;

constexpr int BoardLanguageCount = 9;  // English to Romanian
using BoardIds = std::array<std::string, BoardLanguageCount>;

// The service's board identifiers: a setting of nine comma-separated identifiers in language
// order, or the local service's own.
BoardIds ReadBoardIds(const char* setting, const char* prefix) {
    // The prefix is padded with zeros to 16 characters and followed by 10 plus the language index,
    // so "OBQLEVELPASSED" gives "OBQLEVELPASSED0010" for index 0 and "OBQLEVELPASSED0018" for
    // index 8. A prefix must not be longer than 16 characters, because the unsigned subtraction
    // would wrap around.
    BoardIds ids;
    for (int i = 0; i < BoardLanguageCount; ++i) {
        std::string id = prefix;
        id += std::string(16 - id.size(), '0');
        id += std::to_string(10 + i);
        ids[i] = id;
    }
    const char* value = std::getenv(setting);
    if (value == nullptr || *value == '\0') return ids;
    std::vector<std::string> parts;
    std::stringstream text(value);
    for (std::string part; std::getline(text, part, ',');) parts.push_back(part);
    // The setting is taken whole or not at all, so a board list never mixes configured and default
    // identifiers. An empty part in the middle rejects it, while a single comma after the ninth
    // identifier passes, since getline yields no part for it. Spaces around an identifier are
    // kept.
    if (parts.size() != BoardLanguageCount || std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) {
        Engine::Log::Warning(std::string(setting) + " must hold nine comma-separated board identifiers; using the defaults");
        return ids;
    }
    std::copy(parts.begin(), parts.end(), ids.begin());
    return ids;
}

const BoardIds& LevelPassedBoardIds() {
    // Read once, on the first call; a change of the environment variable after that has no effect
    // in this run.
    static const BoardIds ids = ReadBoardIds("ORVANE_BOARD_LEVEL_PASSED_IDS", "OBQLEVELPASSED");
    return ids;
}

const BoardIds& WinningStreakBoardIds() {
    static const BoardIds ids = ReadBoardIds("ORVANE_BOARD_WINNING_STREAK_IDS", "OBQWINSTREAK");
    return ids;
}

std::string BoardId(const BoardIds& ids, Language language) {
    const int index = static_cast<int>(language);
    // The enum value is the array index, so the order of the languages and of the identifiers must
    // stay the same. An index outside 0 to 8 gives an empty identifier instead of reading past the
    // array.
    return index >= 0 && index < BoardLanguageCount ? ids[index] : std::string();
}

// Messages to the player go through the toast (logged as well, for runs without screens).
void ShowToast(const std::string& key) {
    Engine::Log::Info("Toast: " + key);
    if (auto* screens = SystemManager::Screens()) screens->ShowToast(key);
}

// Gives nothing when the key has no text, so a caller can leave the message out instead of showing
// the raw key.
std::optional<std::string> CurrentText(const std::string& key) {
    const auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    std::string text;
    if (localization == nullptr || !localization->TryGetText(key, text)) return std::nullopt;
    return text;
}

}  // namespace

// Defined here so that the header needs only a forward declaration and not StrategyManager.h.
struct LeaderboardManager::ClockSubscriptions {
    StrategyManager::TimeChangedEvent::Subscription leaderboardTime;
    StrategyManager::TimeChangedEvent::Subscription time;
    StrategyManager::TimeChangedEvent::Subscription leaveTime;
};

LeaderboardManager::LeaderboardManager() : LeaderboardManager(nullptr) {}

LeaderboardManager::LeaderboardManager(std::unique_ptr<OnlineBoard::BoardService> service)
    : boardService(std::move(service)), alive(std::make_shared<bool>(true)) {}

// Must stay in this file: the unique_ptr to ClockSubscriptions can be destroyed only where that
// type is complete.
LeaderboardManager::~LeaderboardManager() = default;

LeaderboardData& LeaderboardManager::Data() { return SystemManager::Storage()->UserData().Leaderboard(); }

// The one way to reach the service. A service passed to the constructor is used as it is;
// otherwise the local one is made here and kept.
OnlineBoard::BoardService& LeaderboardManager::Service() {
    // Made on first use, when the data directory is known.
    if (!boardService) boardService = std::make_unique<OnlineBoard::LocalBoardService>();
    return *boardService;
}

// Needs the strategy manager to exist already: without it no clock event is hooked up, so daily
// counts, weekly reset and leave time would not follow the clock.
void LeaderboardManager::Initialize() {
    Service().Activate(true);
    LoadFlagSprites();
    if (auto* strategy = SystemManager::Strategy()) {
        using TimeChangedData = StrategyManager::TimeChangedData;
        clockSubscriptions = std::make_unique<ClockSubscriptions>();
        clockSubscriptions->leaderboardTime = strategy->OnLeaderboardTimeChanged().Subscribe([this](const TimeChangedData& data) {
            if (data.isDayChanged) LeaderboardDayChanged();
        });
        clockSubscriptions->time = strategy->OnTimeChanged().Subscribe([this](const TimeChangedData& data) {
            // The week's end reads the ranks, then throws the boards away, so it must run on the
            // week change alone and not on each time event.
            if (data.isWeekChanged) ResetScoreInfos(data.time);
        });
        clockSubscriptions->leaveTime =
            strategy->OnLeaveTimeChanged().Subscribe([this](const TimeChangedData& data) { UpdateLeaveTime(data.time); });
    }
    // The flag is set by a successful sign-in in Authenticate, so a player who has signed in
    // before is signed in again at start without asking.
    if (Data().AutoAuthenticate()) Authenticate();
}

void LeaderboardManager::LoadFlagSprites() {
    // {"sprites": [picture path by flag number, ...]}
    flagSprites.clear();
    GameFramework::Storage::TextAsset asset;
    if (!GameFramework::Storage::Resources::TryLoadResource(asset, {"Orvane", "ScriptableObjects", "FlagSprites"})) {
        Engine::Log::Info("Flag sprites missing; leaderboard entries have no flag");
        return;
    }
    const auto json = nlohmann::json::parse(asset.text, nullptr, false);
    // The parse call reports bad text as a discarded value instead of throwing. That value is not
    // an object, so it falls into the same warning as a wrong layout.
    const auto sprites = json.is_object() ? json.find("sprites") : json.end();
    if (!json.is_object() || sprites == json.end() || !sprites->is_array()) {
        Engine::Log::Warning("Flag sprites are not {\"sprites\": [...]}; leaderboard entries have no flag");
        return;
    }
    // An entry that is not a string is kept as an empty path. Skipping it would shift the entries
    // behind it and give them the wrong flag numbers; GetFakeIcon treats the empty path as no
    // flag.
    for (const auto& sprite : *sprites) flagSprites.push_back(sprite.is_string() ? sprite.get<std::string>() : std::string());
}

std::optional<Icon> LeaderboardManager::GetFakeIcon(FakeScore::FakeIconType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(flagSprites.size()) || flagSprites[index].empty()) return std::nullopt;
    return flagSprites[index];
}

// ---- Online service ----

void LeaderboardManager::Authenticate(std::function<void()> onSuccess) {
    // A weak pointer to the alive flag expires with the manager. The lambdas capture a bare this,
    // so they must test the token before using any member.
    std::weak_ptr<bool> token = alive;
    Service().Authenticate(true, [this, token, onSuccess = std::move(onSuccess)](OnlineBoard::SignInStatus status) {
        // The answer comes on the service's thread; the game takes it on the main thread.
        Engine::MainThread::Post([this, token, status, onSuccess] {
            if (token.expired()) return;
            // When already signed in, the status of this answer is ignored and the flow goes
            // straight on to the reports and onSuccess. Otherwise a failure shows a toast and ends
            // here, without calling onSuccess.
            if (!isAuthenticated) {
                if (status != OnlineBoard::SignInStatus::Success) {
                    Engine::Log::Error("GooglePlayGames: " + std::string(OnlineBoard::ToString(status)));
                    ShowToast(status == OnlineBoard::SignInStatus::NetworkError ? "Network Error" : "Login exception");
                    return;
                }
                isAuthenticated = true;
                // Remembered only after a success, so a failed sign-in does not switch on the
                // automatic one at the next start.
                Data().SetAutoAuthenticate(true);
            }
            // Posted as a separate main-thread task, so the token has to be checked again: the
            // manager may have gone in between. The two reports send counts collected before
            // sign-in, and onSuccess comes after them.
            Engine::MainThread::Post([this, token, onSuccess] {
                if (token.expired()) return;
                ReportWinningStreak();
                ReportLevelPassed();
                if (onSuccess) onSuccess();
            });
        });
    });
}

void LeaderboardManager::AddWinningStreak() {
    // The count belongs to the language in use now, and a language without an entry, as after a
    // day change, starts from 0. It is stored before reporting, so nothing is lost while signed
    // out.
    auto& count = Data().TodayWinningStreakCount()[CurrentLanguage()];
    count = GameFramework::MathUtility::SaturatingAdd(count, 1);
    ReportWinningStreak();
}

void LeaderboardManager::ResetWinningStreak() {
    // Stores an explicit 0 instead of erasing the entry, because Report skips a language without
    // an entry and the service would not hear of the reset.
    Data().TodayWinningStreakCount()[CurrentLanguage()] = 0;
    ReportWinningStreak();
}

void LeaderboardManager::AddLevelPassed() {
    auto& count = Data().TodayLevelPassedCount()[CurrentLanguage()];
    count = GameFramework::MathUtility::SaturatingAdd(count, 1);
    ReportLevelPassed();
}

void LeaderboardManager::ReportWinningStreak() { Report(true); }

void LeaderboardManager::ReportLevelPassed() { Report(false); }

void LeaderboardManager::Report(bool winningStreak) {
    if (!isAuthenticated) return;
    const Language language = CurrentLanguage();
    const auto& counts = winningStreak ? Data().TodayWinningStreakCountView() : Data().TodayLevelPassedCountView();
    const auto it = counts.find(language);
    // No entry means nothing was counted today for this language, so no score is sent. A stored 0
    // is different and does go out.
    if (it == counts.end()) return;
    const int count = it->second;
    const std::string id = winningStreak ? GetWinningStreakBoardId() : GetLevelPassedBoardId();
    // The callback captures the values and not this, so it needs no alive token even if the answer
    // comes late.
    Service().ReportScore(count, id, [count, winningStreak](bool success) {
        const std::string what = winningStreak ? "winning streak" : "level passed";
        if (success) Engine::Log::Info("Report " + what + " succeeded, score: " + std::to_string(count));
        else Engine::Log::Warning("Report " + what + " failed, score: " + std::to_string(count));
    });
}

// Clears the counts of every language at once and reports nothing; the next report of a language
// waits until it has an entry again.
void LeaderboardManager::LeaderboardDayChanged() {
    Data().SetTodayWinningStreakCount({});
    Data().SetTodayLevelPassedCount({});
}

std::shared_ptr<ScoreList> LeaderboardManager::GetScoreList() {
    return std::make_shared<ScoreList>(GetLevelPassedBoardId(), ScoreList::TimeScope::AllTime);
}

// Asks twice, one after the other: first for the top rows, then for the rows around the player, up
// to 25 each. The callback runs once both answers are valid; if either is invalid, onFailed runs
// instead. If the manager is gone by then, neither is called.
void LeaderboardManager::LoadScores(const std::string& leaderboardId, ScoreList::TimeScope scope, LoadScoresCallback callback,
                                    std::function<void()> onFailed) {
    using namespace OnlineBoard;
    const ScoreTimeSpan span = scope == ScoreList::TimeScope::Today  ? ScoreTimeSpan::Daily
                               : scope == ScoreList::TimeScope::Week ? ScoreTimeSpan::Weekly
                                                                     : ScoreTimeSpan::AllTime;
    std::weak_ptr<bool> token = alive;
    auto fail = [onFailed](const std::string& status) {
        Engine::Log::Error("GooglePlayGames: " + status + ".");
        if (onFailed) onFailed();
    };
    Service().LoadScores(leaderboardId, ScoreStart::TopScores, scoreRowCount, ScoreCollection::Public, span,
                         [this, token, leaderboardId, span, callback, fail](ScoreData top) {
        Engine::MainThread::Post([this, token, leaderboardId, span, callback, fail, top = std::move(top)] {
            if (token.expired()) return;
            if (!top.valid) return fail(top.status);
            // Sent from the main thread after the token check, because Service() uses the manager.
            Service().LoadScores(leaderboardId, ScoreStart::PlayerCentered, scoreRowCount, ScoreCollection::Public, span,
                                 [token, callback, fail, top](ScoreData centred) {
                Engine::MainThread::Post([token, callback, fail, top, centred = std::move(centred)] {
                    if (token.expired()) return;
                    if (!centred.valid) return fail(top.status);
                    // The rows around the player go first, so they win where both answers hold the
                    // same rank. The merged list is therefore not in rank order, and a caller that
                    // shows it must sort it.
                    std::vector<Score> merged = MergeScores({centred.scores, top.scores});
                    std::optional<Score> player;
                    // The player's entry comes from the first answer, but a merged row with the
                    // same user replaces it, so the player shown apart agrees with the row in the
                    // list.
                    if (top.playerScore) {
                        player = top.playerScore;
                        for (const auto& row : merged)
                            if (row.userId == top.playerScore->userId) player = row;
                    }
                    if (callback) callback(player, merged);
                });
            });
        });
    });
}

void LeaderboardManager::LoadUsers(std::vector<std::string> userIds, LoadUsersCallback callback) {
    std::weak_ptr<bool> token = alive;
    Service().LoadUsers(std::move(userIds), [token, callback](std::vector<OnlineBoard::UserProfile> profiles) {
        Engine::MainThread::Post([token, callback, profiles = std::move(profiles)] {
            if (!token.expired() && callback) callback(profiles);
        });
    });
}

std::vector<OnlineBoard::Score> LeaderboardManager::MergeScores(const std::vector<std::vector<OnlineBoard::Score>>& scoresArray) {
    std::vector<OnlineBoard::Score> merged;
    std::set<int> ranks;
    // Centred rows of ranks 24 to 48 followed by top rows of ranks 1 to 25 give 48 rows: 24 and 25
    // are already in the set when the top rows come. Two users sharing a rank also count as
    // duplicates, and only the first stays.
    for (const auto& scores : scoresArray)
        for (const auto& score : scores)
            if (ranks.insert(score.rank).second) merged.push_back(score);
    return merged;
}

std::string LeaderboardManager::GetLevelPassedBoardId() const { return GetLevelPassedBoardId(CurrentLanguage()); }
std::string LeaderboardManager::GetWinningStreakBoardId() const { return GetWinningStreakBoardId(CurrentLanguage()); }
std::string LeaderboardManager::GetLevelPassedBoardId(Language language) { return BoardId(LevelPassedBoardIds(), language); }
std::string LeaderboardManager::GetWinningStreakBoardId(Language language) { return BoardId(WinningStreakBoardIds(), language); }

// ---- Rank reward ----

bool LeaderboardManager::CheckReward() {
    // Rank 0 stands for no reward, either because no board held the player or because the reward
    // was taken.
    const int rank = Data().PreviousWeekRank();
    return rank >= 1 && rank <= 3;
}

std::map<GiftType, int> LeaderboardManager::GetRewardCount(int rank) {
    switch (rank) {
        case 1: return {{GiftType::Gem, 1500}, {GiftType::Item1, 5}, {GiftType::Item2, 5}};
        case 2: return {{GiftType::Gem, 800}, {GiftType::Item1, 3}, {GiftType::Item2, 3}};
        case 3: return {{GiftType::Gem, 500}, {GiftType::Item1, 2}, {GiftType::Item2, 2}};
        default: return {};
    }
}

void LeaderboardManager::Reward() {
    if (!CheckReward()) return;
    auto* player = SystemManager::Player();
    // Leaves the stored rank alone, so the reward can still be taken once there is a player.
    if (player == nullptr) return;
    for (const auto& [type, count] : GetRewardCount(Data().PreviousWeekRank())) {
        switch (type) {
            case GiftType::Gem: player->SetGemBalance(GameFramework::MathUtility::SaturatingAdd(player->GemBalance(), count)); break;
            case GiftType::Item1: player->SetAddTimeItemCount(GameFramework::MathUtility::SaturatingAdd(player->AddTimeItemCount(), count)); break;
            // One gift type fills two balances: rank 1 gives 5 hint items and 5 hint answer items,
            // not 5 in total.
            case GiftType::Item2:
                player->SetHintItemCount(GameFramework::MathUtility::SaturatingAdd(player->HintItemCount(), count));
                player->SetHintAnswerItemCount(GameFramework::MathUtility::SaturatingAdd(player->HintAnswerItemCount(), count));
                break;
        }
    }
    // Clearing the rank after paying makes a second call fail CheckReward, so a week's reward is
    // paid once.
    Data().SetPreviousWeekRank(0);
}

// ---- Simulated boards ----

void LeaderboardManager::LoadFakeScoreLanguageDatas() {
    if (isFakeScoreLoaded) return;
    // Set even when nothing is stored. After the weekly reset empties the map, the flag also keeps
    // the boards from being read again.
    isFakeScoreLoaded = true;
    for (const auto& [language, data] : Data().FakeScoreSaveDataView().languageDatas)
        fakeScoreLanguageDatas[language] = FakeScoreUtility::GetLanguageData(data, language);
}

// Catches the current language's board up with the time away, one drift step for each full 12
// hours. An absence of 30 hours gives 2 steps; 100 hours would give 8 and is cut to 6.
void LeaderboardManager::RefreshFakeScore() {
    LoadFakeScoreLanguageDatas();
    const System::DateTime leaveTime = Data().FakeScoreSaveDataView().leaveTime;
    // MinValue marks that no leave time has been recorded since the weekly reset, so there is no
    // absence to catch up.
    if (leaveTime == System::DateTime::MinValue) return;
    const float hours = static_cast<float>((System::DateTime::Now() - leaveTime).TotalHours());
    const int n = static_cast<int>(std::floor(hours / static_cast<float>(refreshFakeScoreInterval)));
    if (n <= 0) return;
    const Language language = CurrentLanguage();
    FakeScoreLanguageData board = LoadFakeLanguageDatas(language);
    // The player's entry is copied before the drift, since the pointer leads into the list that
    // AutoUpdate changes. One copy stays in memory, the other is saved with the board until the
    // next AddRating.
    if (const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(board.scoreInfos)) {
        previousLocalUserScoreInfo[language] = *local;
        board.previousRefreshInfo = *local;
    }
    for (int i = 0; i < std::min(n, maxRefreshCount); ++i) FakeScore::FakeScoreUpdater::AutoUpdate(board.scoreInfos);
    SetLanguageDatas(language, std::move(board));
}

LeaderboardManager::FakeScoreLanguageData LeaderboardManager::LoadFakeLanguageDatas(Language language) {
    LoadFakeScoreLanguageDatas();
    // A fresh board goes through SetLanguageDatas and so is stored at once; later calls find the
    // same board instead of generating another.
    if (!fakeScoreLanguageDatas.contains(language)) {
        FakeScoreLanguageData fresh;
        fresh.scoreInfos = FakeScore::FakeScoreGenerator::Generate({}, language);
        SetLanguageDatas(language, std::move(fresh));
    }
    // Changes to the copy do not count until it is given back to SetLanguageDatas. GetNotification
    // relies on this to try out future steps.
    return fakeScoreLanguageDatas[language].Clone();
}

void LeaderboardManager::SetLanguageDatas(Language language, FakeScoreLanguageData infos) {
    LoadFakeScoreLanguageDatas();
    fakeScoreLanguageDatas[language] = std::move(infos);
    UpdateScoreInfos();
}

void LeaderboardManager::UpdateScoreInfos() {
    auto& saveData = Data().FakeScoreSaveData();
    // The stored form is rebuilt from the map, so a board missing from memory would be lost. That
    // is why callers load the stored boards first.
    saveData.languageDatas.clear();
    for (const auto& [language, board] : fakeScoreLanguageDatas)
        saveData.languageDatas[language] = FakeScoreUtility::SetLanguageData(board);
}

// Applies a rating to the current language's board and keeps the player's entry from before it, so
// a screen can compare the old and new rank.
void LeaderboardManager::AddRating(const Rating::RatingScore& score) {
    const Language language = CurrentLanguage();
    FakeScoreLanguageData board = LoadFakeLanguageDatas(language);
    if (const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(board.scoreInfos))
        previousLocalUserScoreInfo[language] = *local;
    // The entry saved by RefreshFakeScore is handed over here and leaves the board. The reset is
    // needed because a moved-from optional still holds a value. A rating with no refresh before it
    // stores an empty optional, which the getter reports as not found.
    previousRefreshLocalUserScoreInfo[language] = std::move(board.previousRefreshInfo);
    board.previousRefreshInfo.reset();
    FakeScore::FakeScoreUpdater::Update(board.scoreInfos, score);
    SetLanguageDatas(language, std::move(board));
}

void LeaderboardManager::ResetScoreInfos(const System::DateTime& strategyTime) {
    LoadFakeScoreLanguageDatas();
    // The best rank over all languages counts: ranks 5 and 2 give 2. It stays 0 when no board
    // holds the player, and then there is no reward.
    int best = 0;
    for (const auto& [language, board] : fakeScoreLanguageDatas)
        if (const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(board.scoreInfos))
            best = best == 0 ? local->rank : std::min(best, local->rank);
    Data().SetPreviousWeekRank(best);
    fakeScoreLanguageDatas.clear();
    FakeScore::FakeScoreSaveData fresh;
    // Counts forward to the end of the week: a day number of 3 gives a date four days ahead, and 0
    // gives a full seven days, never the same day.
    fresh.resetTime = strategyTime.Date().AddDays(7 - static_cast<int>(strategyTime.DayOfWeek()));
    fresh.leaveTime = System::DateTime::MinValue;
    Data().SetFakeScoreSaveData(std::move(fresh));
}

void LeaderboardManager::UpdateLeaveTime(const System::DateTime& time) { Data().FakeScoreSaveData().leaveTime = time; }

std::shared_ptr<FakeScore::FakeScoreList> LeaderboardManager::GetFakeScoreList(Language language) {
    return std::make_shared<FakeScore::FakeScoreList>(language);
}

bool LeaderboardManager::TryGetCurrentLocalUserInfo(ScoreInfo& info) {
    const Language language = CurrentLanguage();
    LoadFakeScoreLanguageDatas();
    // Called only to create and store a missing board; the returned copy is dropped and the entry
    // is read from the map itself.
    if (!fakeScoreLanguageDatas.contains(language)) LoadFakeLanguageDatas(language);
    const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(fakeScoreLanguageDatas[language].scoreInfos);
    info = local ? local->Clone() : ScoreInfo{};
    return local != nullptr;
}

bool LeaderboardManager::TryGetPreviousLocalUserInfo(ScoreInfo& info) const {
    const auto it = previousLocalUserScoreInfo.find(CurrentLanguage());
    info = it != previousLocalUserScoreInfo.end() ? it->second.Clone() : ScoreInfo{};
    return it != previousLocalUserScoreInfo.end();
}

bool LeaderboardManager::TryGetPreviousRefreshLocalUserInfo(ScoreInfo& info) const {
    // Two things can be missing: the language, when no rating was added in this run, or the entry,
    // when no refresh came before the last rating.
    const auto it = previousRefreshLocalUserScoreInfo.find(CurrentLanguage());
    const bool found = it != previousRefreshLocalUserScoreInfo.end() && it->second.has_value();
    info = found ? it->second->Clone() : ScoreInfo{};
    return found;
}

bool LeaderboardManager::TryGetLanguageDataPreviousRefreshInfo(ScoreInfo& info) const {
    // Being const, this does not load the stored boards, so it finds nothing until another
    // operation has taken them into memory.
    const auto it = fakeScoreLanguageDatas.find(CurrentLanguage());
    const bool found = it != fakeScoreLanguageDatas.end() && it->second.previousRefreshInfo.has_value();
    info = found ? it->second.previousRefreshInfo->Clone() : ScoreInfo{};
    return found;
}

// Plays the drift forward on a copy and uses it to choose the text of six reminders, at 8 and 18
// o'clock on the next three days.
std::vector<std::pair<System::TimeSpan, std::string>> LeaderboardManager::GetNotification() {
    const System::DateTime now = System::DateTime::Now();
    FakeScoreLanguageData board = LoadFakeLanguageDatas(CurrentLanguage());
    const ScoreInfo* local = FakeScoreUtility::GetLocalUserScoreInfo(board.scoreInfos);
    if (local == nullptr) return {};
    const int currentRank = local->rank;
    // Indexed by step count, so ranks[k] is the player's rank after k steps; index 0 is unused.
    std::array<int, maxRefreshCount + 1> ranks{};
    for (int step = 1; step <= maxRefreshCount; ++step) {
        FakeScore::FakeScoreUpdater::AutoUpdate(board.scoreInfos);
        ranks[step] = FakeScoreUtility::GetLocalUserScoreInfo(board.scoreInfos)->rank;
    }
    std::vector<std::pair<System::TimeSpan, std::string>> notifications;
    for (int day = 1; day <= 3; ++day) {
        for (int hour : {8, 18}) {
            const System::TimeSpan delay = now.Date().AddDays(day).AddHours(hour) - now;
            // Uses the same 12-hour steps as RefreshFakeScore. At noon, tomorrow at 8 is 20 hours
            // away, so k is 1, and tomorrow at 18 is 30 hours away, so k is 2. At 23 o'clock,
            // tomorrow at 8 is only 9 hours away and k is 0, before any drift.
            const int k = static_cast<int>(std::floor(static_cast<float>(delay.TotalHours()) / static_cast<float>(refreshFakeScoreInterval)));
            // A larger rank number is a worse place, so the player falls when the later rank is
            // greater than the current one.
            const bool falls = k >= 1 && k <= maxRefreshCount && currentRank < ranks[k];
            if (auto text = CurrentText(falls ? "Message Leaderboard_1" : "Message Leaderboard_2"))
                notifications.emplace_back(delay, *text);
        }
    }
    return notifications;
}

}  // namespace Orvane::Strategy::Leaderboard
