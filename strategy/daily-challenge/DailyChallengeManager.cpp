/*
 * Keeps a monthly calendar of completed days with gift boxes and builds the day's quiz of up to
 * ten questions. The lasting state sits in the saved record returned by Data(); the manager adds
 * index lists read so far, the challenge lost last and the clock subscription. Initialize comes
 * first, because it makes the first calendar and hooks up the clock events that renew it.
 * GetTodayChallenge resumes the stored challenge or lets GetNewChallengeLevel pick one, from the
 * index file first and then through AddQuestion. ChallengeFail moves the stored challenge into a
 * cache, from which a recovery brings it back.
 */
#include "strategy/daily-challenge/DailyChallengeManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "app/view/Screens.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/utility/MathUtility.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::DailyChallenge {
using GameFramework::Localization::Language;
using System::DateTime;

namespace {

Storage::StorageDatas::UserDatas::DailyChallengeData& Data() { return SystemManager::Storage()->UserData().DailyChallenge(); }

bool SameMonth(const DateTime& a, const DateTime& b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

// The day of `time` on `month`, or null for another month or a day the calendar lacks.
template <class Month>
auto* DayOf(Month& month, const DateTime& time) {
    // The pointer type follows the constness of `month`, so one template serves both the read-only
    // view and the mutable calendar. Both returns need this same type for the return type to be
    // deduced.
    decltype(&month.dayInfos[0]) none = nullptr;
    if (!SameMonth(month.time, time)) return none;
    // Days count from 1 and slots from 0, so the 31st looks for slot 30, which a 30-day calendar
    // lacks.
    const auto day = static_cast<std::size_t>(time.Day() - 1);
    return day < month.dayInfos.size() ? &month.dayInfos[day] : none;
}

// Integer division toward zero, as the level of a question index.
int LevelOf(int index) { return index / 3; }

// The highest unlocked normal level index of the current language.
int UnlockLevel() {
    // Without a player the progress counts as level 0, which keeps the challenge disabled.
    auto* player = SystemManager::Player();
    return player ? player->ViewLevelData(::Orvane::Game::GameMode::Normal).unlockLevel : 0;
}

}  // namespace

void DailyChallengeManager::Initialize() {
    dailyChallengeLevelIndexs.clear();
    auto* strategy = SystemManager::Strategy();
    auto& data = Data();
    // A calendar saved by an earlier run is kept; the flag is set only after the first calendar
    // exists.
    if (!data.IsInitialize()) {
        ResetMonthInfo(strategy ? strategy->StrategyTime() : DateTime::Now());
        data.SetIsInitialize(true);
    }
    if (strategy)
        timeSubscription = strategy->OnTimeChanged().Subscribe([this](const TimeChangedData& e) { TimeChangedHandler(e); });
}

// The two flags are handled independently, so an event that carries both renews the calendar and
// also drops the challenge.
void DailyChallengeManager::TimeChangedHandler(const TimeChangedData& data) {
    if (data.isMonthChanged) ResetMonthInfo(data.time);
    if (data.isDayChanged) {
        // Yesterday's challenge is neither continued nor recovered.
        if (std::as_const(Data()).ChallengeInfoView()) Data().SetChallengeInfo(std::nullopt);
        // The lost challenge goes too, otherwise a recovery after midnight would bring back
        // yesterday's questions.
        challengeInfoCache.reset();
    }
}

void DailyChallengeManager::ResetMonthInfo(const DateTime& time) {
    MonthInfo month;
    // Only year and month matter to SameMonth; the day is pinned to 1 and the kind of the given
    // time is kept.
    month.time = DateTime(time.Year(), time.Month(), 1, time.Kind());
    const int days = DateTime::DaysInMonth(time.Year(), time.Month());
    month.dayInfos.resize(static_cast<std::size_t>(days));
    using State = MonthInfo::CollectInfo::State;
    // The last box asks for every day of the month, for example 30 in April. Even February gives
    // 28, so the three day values stay distinct and CollectReward can use them as keys.
    month.collectInfos = {{5, 200, State::NeedCollect}, {15, 500, State::NeedCollect}, {days, 800, State::NeedCollect}};
    Data().SetMonthInfo(std::move(month));
}

void DailyChallengeManager::RandomRewardType() {
    // With a single entry the draw can only give Gem; the weights start to matter once a second
    // entry is added.
    const std::pair<GiftType, int> weights[] = {{GiftType::Gem, 1}};
    rewardType = GameFramework::MathUtility::GetRandomValueWithWeight(weights);
}

// An unlocked index of 10 is the first to pass, with the ten levels 0 to 9 below it.
bool DailyChallengeManager::IsChallengeEnable() const { return UnlockLevel() > 9; }

bool DailyChallengeManager::IsTodayComplete(const DateTime& time) {
    return IsTodayComplete(time, std::as_const(Data()).MonthInfoView());
}

bool DailyChallengeManager::IsTodayComplete(const DateTime& time, const MonthInfo& month) {
    const auto* day = DayOf(month, time);
    return day && day->isCompleted;
}

MonthInfo& DailyChallengeManager::GetMonthInfo() { return Data().MonthInfo(); }

void DailyChallengeManager::StartChallenge(const DateTime& time) {
    // Looks through the read-only view first, so a time outside the calendar does not reach the
    // mutable accessor, which marks the record dirty.
    if (DayOf(std::as_const(Data()).MonthInfoView(), time)) DayOf(Data().MonthInfo(), time)->isStart = true;
}

void DailyChallengeManager::CompleteChallenge(const DateTime& time) {
    if (!DayOf(std::as_const(Data()).MonthInfoView(), time)) return;
    auto& month = Data().MonthInfo();
    // Setting a flag makes a repeated call for the same day harmless to the count below.
    DayOf(month, time)->isCompleted = true;
    // Completed days are counted wherever they lie in the month; they need not be consecutive.
    const int completed =
        static_cast<int>(std::count_if(month.dayInfos.begin(), month.dayInfos.end(), [](const auto& d) { return d.isCompleted; }));
    // With 15 completed days the boxes for 5 and 15 qualify. Checking for NeedCollect keeps a box
    // that was already collected from becoming collectable again.
    for (auto& box : month.collectInfos)
        if (box.day <= completed && box.state == MonthInfo::CollectInfo::State::NeedCollect)
            box.state = MonthInfo::CollectInfo::State::CanCollect;
}

bool DailyChallengeManager::CollectReward(const MonthInfo::CollectInfo& info) {
    using State = MonthInfo::CollectInfo::State;
    // Only the day of `info` is used. The state comes from the stored box, so an outdated copy
    // held by the caller cannot collect twice.
    const auto& view = std::as_const(Data()).MonthInfoView().collectInfos;
    auto found = std::find_if(view.begin(), view.end(), [&](const auto& box) { return box.day == info.day; });
    if (found == view.end() || found->state != State::CanCollect) return false;
    Data().MonthInfo().collectInfos[static_cast<std::size_t>(found - view.begin())].state = State::Collected;
    return true;
}

void DailyChallengeManager::ShowCalendar() {
    needShowCalendar = false;
    if (auto* screens = SystemManager::Screens()) screens->EnterView(UI::View::ViewType::Calendar);
}

std::vector<int> DailyChallengeManager::ParseLevelIndexs(std::string_view text) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an empty list.
    auto json = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> indexs;
    if (json.is_discarded() || !json.is_array()) {
        Engine::Log::Error("Daily challenge: the index file is not a JSON array; challenges come from the fallback rule.");
        return indexs;
    }
    for (const auto& item : json) {
        // The type test must come first, since get<long long>() throws on a string or another
        // non-number. One bad entry rejects the whole list: leaving it out alone would shift the
        // ten-entry slices of all later challenges.
        if (!item.is_number_integer() || item.get<long long>() < 0 || item.get<long long>() > INT32_MAX) {
            Engine::Log::Error("Daily challenge: the index file holds an entry that is no question index; challenges come from the fallback rule.");
            return {};
        }
        indexs.push_back(item.get<int>());
    }
    return indexs;
}

const std::vector<int>& DailyChallengeManager::GetDailyChallengeLevelIndexs(Language played) {
    // Lists are cached under the content language, so languages that share levels also share one
    // list.
    const Language language = ::Orvane::Game::LevelCollectionManager::ContentLanguageOf(played);
    auto found = dailyChallengeLevelIndexs.find(language);
    if (found != dailyChallengeLevelIndexs.end()) return found->second;
    Storage::StorageSystem::TextAsset asset;
    std::vector<int> indexs;
    if (Storage::StorageSystem::TryLoadDailyChallengeLevel(language, asset)) indexs = ParseLevelIndexs(asset.text);
    // An empty result is cached as well, so a missing or damaged file is not read again until
    // Initialize clears the map. References into a std::map survive later insertions, so returning
    // one is fine.
    return dailyChallengeLevelIndexs.emplace(language, std::move(indexs)).first->second;
}

std::vector<DailyChallengeManager::Question> DailyChallengeManager::AllQuestions(Language language) {
    std::vector<Question> all;
    auto* game = SystemManager::GameSystem();
    const ::Orvane::Game::Collection* collection = nullptr;
    // An unavailable collection gives an empty list, which callers have to handle.
    if (!game || !game->Level().TryGetLevelCollection(language, collection) || !collection) return all;
    int index = 0;
    // The index advances for null questions too, so it equals the position in the list;
    // GetTodayChallenge relies on that when it looks up stored indexes.
    for (const auto& chapter : collection->Chapters())
        for (const auto& level : chapter.Levels())
            for (const auto& question : level.Questions()) all.emplace_back(index++, question);
    return all;
}

std::optional<DailyChallengeManager::Question> DailyChallengeManager::AddQuestion(std::vector<Question>& candidates, int last,
                                                                                 int current, const std::vector<int>& used) {
    if (candidates.empty()) return std::nullopt;
    const std::set<int> usedSet(used.begin(), used.end());
    const auto ahead = [&](int i) { return i > current + 60; };
    const auto far = [&](int i) { return std::abs(LevelOf(i) - LevelOf(last)) > 10; };
    const auto beyond = [&](int i) { return i > current; };
    const auto fresh = [&](int i) { return !usedSet.count(i); };
    // The first candidate of the order by the four keys (true first, the shuffled order breaking
    // ties): the first one with the smallest rank.
    const auto rank = [&](int i) { return (ahead(i) ? 0 : 8) + (far(i) ? 0 : 4) + (beyond(i) ? 0 : 2) + (fresh(i) ? 0 : 1); };
    // Each weight exceeds the sum of the smaller ones (8 > 4 + 2 + 1), so an earlier key outweighs
    // all later ones together. The strict comparison below keeps the first of equal ranks, and
    // rank 0 ends the search.
    std::size_t chosen = 0;
    int best = rank(candidates[0].first);
    for (std::size_t at = 1; at < candidates.size() && best > 0; ++at) {
        const int r = rank(candidates[at].first);
        if (r < best) {
            best = r;
            chosen = at;
        }
    }
    // Ranks 0 and 1 pass this test, so an already used question is accepted when no fresh one is
    // as good. With current 33, `ahead` starts at index 94.
    const int first = candidates[chosen].first;
    if (!(ahead(first) && far(first) && beyond(first))) {
        // A recently passed question from the 49 levels before the player's progress.
        const auto recent = [&](int i) { return std::abs(LevelOf(i) - LevelOf(current)) < 50 && i < current; };
        auto found = std::find_if(candidates.begin(), candidates.end(), [&](const Question& q) { return recent(q.first); });
        chosen = found != candidates.end() ? static_cast<std::size_t>(found - candidates.begin()) : 0;
    }
    // Copied out before the erase, which shifts later elements into this slot. The rest keep their
    // shuffled order.
    Question result = candidates[chosen];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    return result;
}

std::vector<DailyChallengeManager::Question> DailyChallengeManager::GetNewChallengeLevel(Language language) {
    std::vector<Question> shuffled = AllQuestions(language);
    // Walks down from the end and swaps each slot with a random one at or before it; Next(i) has
    // to stay below i.
    for (std::size_t i = shuffled.size(); i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[static_cast<std::size_t>(Engine::Random::Next(static_cast<int>(i)))]);

    auto& data = Data();
    std::vector<Question> kept;
    // Taking a question erases it from the pool, so an index listed twice in the file is used once
    // and the fallback cannot repeat it.
    const auto take = [&](int index) {
        auto found = std::find_if(shuffled.begin(), shuffled.end(), [&](const Question& q) { return q.first == index; });
        if (found == shuffled.end() || !found->second) return;  // no such question, or taken already
        kept.push_back(*found);
        shuffled.erase(found);
    };
    const auto& file = GetDailyChallengeLevelIndexs(language);
    // Each stored challenge moves the slice on by ten: a count of 3 reads entries 30 to 39. Past
    // the end of the file nothing is taken and the fallback fills the batch.
    const auto begin = static_cast<std::size_t>(std::max(0, data.ChallengeCount())) * challengeSize;
    for (std::size_t at = begin; at < file.size() && at < begin + challengeSize; ++at) take(file[at]);

    // Null questions leave the pool here, so AddQuestion cannot return one.
    std::erase_if(shuffled, [](const Question& q) { return !q.second; });
    // Three questions per level, as in LevelOf: unlocked level 10 gives 33, the first question of
    // level 11.
    const int current = UnlockLevel() * 3 + 3;
    while (static_cast<int>(kept.size()) < challengeSize) {
        // -1000 lies at level -333, more than ten levels from any real index, so the distance key
        // holds for every candidate on the first pick.
        const int last = kept.empty() ? -1000 : kept.back().first;
        auto next = AddQuestion(shuffled, last, current, std::as_const(data).ChallengedQueueView());
        if (!next) break;
        kept.push_back(std::move(*next));
    }

    // Appended after picking, so the used list seen by AddQuestion holds earlier challenges only.
    // Beyond 200 entries the oldest drops out.
    auto& queue = data.ChallengedQueue();
    for (const auto& each : kept) {
        queue.push_back(each.first);
        if (queue.size() > static_cast<std::size_t>(challengedQueueLimit)) queue.erase(queue.begin());
    }
    return kept;
}

std::pair<ChallengeInfo, ::Orvane::Game::Level> DailyChallengeManager::GetTodayChallenge(bool recovery) {
    auto& data = Data();
    // A recovery puts back the lost challenge with its position and correct count but a full
    // question time. Without a cached one, the stored or a new challenge is used.
    if (recovery && challengeInfoCache) {
        data.SetChallengeInfo(challengeInfoCache);
        data.ChallengeInfo()->time = questionTime;
    }
    const Language language = Localization::CurrentLanguage();
    if (!std::as_const(data).ChallengeInfoView()) {
        auto picked = GetNewChallengeLevel(language);
        if (picked.empty()) {
            Engine::Log::Warning("Daily challenge: the level collection has no question for a challenge.");
            return {ChallengeInfo{}, ::Orvane::Game::Level{}};
        }
        ChallengeInfo info;
        for (const auto& each : picked) info.questions.push_back(each.first);
        info.time = questionTime;
        data.SetChallengeInfo(std::move(info));
        // The count moves only when a challenge was stored, so a failed pick does not skip a slice
        // of the index file.
        data.SetChallengeCount(data.ChallengeCount() + 1);
    }

    ::Orvane::Game::Level level;
    auto& stored = data.ChallengeInfo();
    const auto all = AllQuestions(language);
    // Indexes with no question are left out; the position moves over the kept ones to the
    // question it pointed at (the next kept one when that is gone) and stays on the level.
    ChallengeInfo kept = *stored;
    kept.questions.clear();
    int position = 0;
    for (std::size_t at = 0; at < stored->questions.size(); ++at) {
        const int index = stored->questions[at];
        if (index < 0 || index >= static_cast<int>(all.size()) || !all[static_cast<std::size_t>(index)].second) continue;
        // Counts the kept questions before the old position. With four stored and position 2,
        // losing the second question gives position 1, still the same question.
        if (static_cast<int>(at) < stored->currentQuestion) ++position;
        kept.questions.push_back(index);
        level.Questions().push_back(all[static_cast<std::size_t>(index)].second);
    }
    if (kept.questions.empty()) {
        Engine::Log::Warning("The stored daily challenge has no question left; it is discarded.");
        data.SetChallengeInfo(std::nullopt);
        return {ChallengeInfo{}, ::Orvane::Game::Level{}};
    }
    // If the question pointed at and all after it are gone, the position falls back to the last
    // kept one. The early return above guarantees an upper bound of at least 0.
    kept.currentQuestion = std::clamp(position, 0, static_cast<int>(kept.questions.size()) - 1);
    // There cannot be more correct answers than questions before the current one.
    kept.correctCount = std::clamp(kept.correctCount, 0, kept.currentQuestion);
    if (kept.questions != stored->questions || kept.currentQuestion != stored->currentQuestion ||
        kept.correctCount != stored->correctCount) {
        Engine::Log::Warning("The stored daily challenge pointed past its questions; it goes on at question " +
                             std::to_string(kept.currentQuestion + 1) + " of " + std::to_string(kept.questions.size()) + ".");
        *stored = kept;
    }
    return {kept, level};
}

void DailyChallengeManager::ChallengeFail() {
    auto& data = Data();
    // The copy must precede the clearing. It lives in this object and not in the saved record, and
    // a call with no stored challenge empties it.
    challengeInfoCache = std::as_const(data).ChallengeInfoView();
    data.SetChallengeInfo(std::nullopt);
}

}  // namespace Orvane::Strategy::DailyChallenge
