/*
 * Hands out up to three daily tasks, tracks their progress and records which are claimed.
 * ResetTask makes a batch on first use and on each day change, RefreshTodayTasks replaces it on
 * request, and both end in SetTasks, which stores the batch and raises the change event. The Add
 * methods feed progress through Progress and TryGetTodayTask, which ignore it until ShowDailyTask
 * has enabled the day. CheckReward claims a single task; CheckDailyReward and GetDailyReward
 * handle the reward for the whole batch. Apart from the count of gems to ignore, the changing task
 * state lives in the saved record behind Data().
 */
#include "strategy/daily-task/DailyTaskManager.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "app/view/Screens.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/content/Collection.h"
#include "core/player/PlayerManager.h"
#include "engine/Random.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::DailyTask {
using System::DateTime;

namespace {

Storage::StorageDatas::UserDatas::DailyTaskData& Data() { return SystemManager::Storage()->UserData().DailyTask(); }

// The unlocked normal level index of `language`, read without making a progress record for a
// language never played.
int UnlockOf(GameFramework::Localization::Language language) {
    auto* player = SystemManager::Player();
    if (!player) return 0;
    // Looks up with find at both levels, so a language or mode without a record reads as level 0.
    const auto& datas = std::as_const(player->Data()).LevelDatasView();
    auto byLanguage = datas.find(language);
    if (byLanguage == datas.end()) return 0;
    auto normal = byLanguage->second.find(::Orvane::Game::GameMode::Normal);
    return normal == byLanguage->second.end() ? 0 : normal->second.unlockLevel;
}

// The highest unlocked normal level index over every language the game knows.
int MaxUnlockLevel() {
    // Starting from the current language gives a usable result even without a localization system.
    int best = UnlockOf(Localization::CurrentLanguage());
    if (auto* localization = SystemManager::Localization())
        for (const auto& info : localization->GetKnownLanguages()) best = std::max(best, UnlockOf(info.Language()));
    return best;
}

// Normal levels of the current language; none known before its collection has loaded.
std::optional<int> LevelCount() {
    auto* game = SystemManager::GameSystem();
    const ::Orvane::Game::Collection* collection = nullptr;
    if (!game || !game->Level().TryGetLevelCollection(Localization::CurrentLanguage(), collection) || !collection)
        return std::nullopt;
    return game->Level().GetLevelCount(Localization::CurrentLanguage());
}

// Whether `needed` more levels can still be passed in the current language (taken as yes while
// the collection is not loaded).
bool LevelsLeft(int needed) {
    const auto count = LevelCount();
    if (!count) return true;
    // With 100 levels and index 97 unlocked, 3 are left: enough for a task that needs 3, too few
    // for one that needs 5.
    return *count - UnlockOf(Localization::CurrentLanguage()) >= needed;
}

// Swaps each slot from the end with a random one at or before it; lists of zero or one element
// stay as they are.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<std::size_t>(Engine::Random::Next(static_cast<int>(i)))]);
}

// Counts matching pairs, which equals the number of common types as long as neither list repeats a
// type.
int Shared(const std::vector<TaskContent>& a, const std::vector<TaskContent>& b) {
    int shared = 0;
    for (const auto& x : a)
        shared += static_cast<int>(std::count_if(b.begin(), b.end(), [&](const TaskContent& y) { return y.type == x.type; }));
    return shared;
}

}  // namespace

void DailyTaskManager::Initialize() {
    ignoreGemCount = 0;
    // Later starts keep the stored batch and its progress; only a record not yet initialized gets
    // a new one here.
    if (!Data().IsInitialize()) {
        ResetTask();
        Data().SetIsInitialize(true);
    }
    if (auto* strategy = SystemManager::Strategy())
        timeSubscription = strategy->OnTimeChanged().Subscribe([this](const TimeChangedData& e) { TimeChangedHandler(e); });
}

void DailyTaskManager::TimeChangedHandler(const TimeChangedData& data) {
    if (data.isDayChanged) {
        ResetTask();
    } else if (data.isMinuteChanged) {
        Progress(TaskContentType::TotalOnline, [](TaskContent& task) { task.progress++; });
    }
}

const std::vector<TaskContent>& DailyTaskManager::GetTodayTasks() const { return std::as_const(Data()).TodayTasksView(); }

const DateTime& DailyTaskManager::GetRefreshTime() const { return Data().RefreshTime(); }

TaskContent DailyTaskManager::GetTaskContent(TaskContentType type) {
    switch (type) {
        case TaskContentType::CompleteLevel: return {type, 0, 3};
        case TaskContentType::ClearLevel: {
            // This task runs on absolute level indexes, unlike the others, which count from 0.
            // With a highest unlocked level of 12 it starts at 12 and ends at 17.
            const int start = MaxUnlockLevel();
            return {type, start, start + 5};
        }
        case TaskContentType::CompleteQuestion: return {type, 0, 15};
        case TaskContentType::TotalOnline: return {type, 0, 15};
        case TaskContentType::WinningStreak: return {type, 0, 10};
        case TaskContentType::TotalDiamonds: return {type, 0, 500};
        case TaskContentType::UseProps: return {type, 0, 10};
    }
    return {type, 0, 0};
}

bool DailyTaskManager::CanFinish(TaskContentType type) {
    // Tasks that count passed levels need that many levels left to pass.
    switch (type) {
        case TaskContentType::CompleteLevel: return LevelsLeft(3);
        // Fifteen questions at three per level make five levels.
        case TaskContentType::CompleteQuestion: return LevelsLeft(5);
        case TaskContentType::WinningStreak: return LevelsLeft(10);
        // The goal is five above the best language, but the levels must exist in the current one.
        // With a best of 20 and 12 unlocked here, 13 more levels are needed, so the collection
        // must hold at least 25.
        case TaskContentType::ClearLevel: return LevelsLeft(MaxUnlockLevel() + 5 - UnlockOf(Localization::CurrentLanguage()));
        default: return true;
    }
}

std::vector<TaskContent> DailyTaskManager::GenerateTodayTasks(bool refresh) const {
    std::vector<TaskEntry> list;
    for (const auto& entry : tasks)
        if (CanFinish(entry.second)) list.push_back(entry);
    Shuffle(list);
    if (!refresh) {
        const auto& queue = std::as_const(Data()).TaskContentQueueView();
        // Types handed out longest ago sort first: a queue of A, B, C ranks them 1, 2, 3. The
        // stable sort leaves equal ranks in shuffled order, and a refresh skips this step and
        // stays random.
        const auto rank = [&](TaskContentType type) {
            auto found = std::find(queue.begin(), queue.end(), type);
            return found == queue.end() ? static_cast<int>(queue.size()) : 1 + static_cast<int>(found - queue.begin());
        };
        std::stable_sort(list.begin(), list.end(), [&](const TaskEntry& a, const TaskEntry& b) { return rank(a.second) < rank(b.second); });
    }
    std::vector<TaskContent> batch;
    std::set<TaskType> groups;
    // One Type1 task is placed first, if any can be finished, so the limit of three cannot crowd
    // it out.
    auto firstOf = std::find_if(list.begin(), list.end(), [](const TaskEntry& e) { return e.first == TaskType::Type1; });
    if (firstOf != list.end()) {
        batch.push_back(GetTaskContent(firstOf->second));
        groups.insert(TaskType::Type1);
    }
    for (const auto& entry : list) {
        if (batch.size() >= 3) break;
        // Each remaining group gives at most one task, because insert fails for a group already
        // present. Fewer than three tasks may result.
        if (entry.first == TaskType::Type1 || !groups.insert(entry.first).second) continue;
        batch.push_back(GetTaskContent(entry.second));
    }
    // Mixes the slots, since the Type1 task would otherwise always come first.
    Shuffle(batch);
    return batch;
}

void DailyTaskManager::SetTasks(std::vector<TaskContent> batch) {
    // Erasing before appending keeps each type in the queue once, with the newest at the end;
    // GenerateTodayTasks reads this order as age.
    auto& queue = Data().TaskContentQueue();
    for (const auto& task : batch) {
        std::erase(queue, task.type);
        queue.push_back(task.type);
    }
    Data().SetTodayTasks(std::move(batch));
    // The reward for the whole batch becomes available again with every new batch, including a
    // refreshed one.
    Data().SetTodayRewarded(false);
    // Raised last, so listeners see the new tasks together with the cleared reward flag.
    onTaskChanged.Raise(GetTodayTasks());
}

void DailyTaskManager::ResetTask() {
    ResetWinningStreak();
    Data().SetRefreshTime(DateTime::MinValue);
    Data().SetTodayAutoShow(true);
    // Progress is not counted again until ShowDailyTask enables the new day.
    Data().SetTodayEnable(false);
    SetTasks(GenerateTodayTasks(false));
}

void DailyTaskManager::RefreshTodayTasks() {
    ResetWinningStreak();
    auto* strategy = SystemManager::Strategy();
    Data().SetRefreshTime((strategy ? strategy->StrategyTime() : DateTime::Now()).AddHours(refreshInterval));
    const std::vector<TaskContent> old = GetTodayTasks();
    // When too few tasks can be finished for a batch this different, the least alike of a
    // bounded number of draws is taken.
    std::vector<TaskContent> batch = GenerateTodayTasks(true);
    // Stops as soon as at most one type is shared with the old batch, or after 63 further draws. A
    // draw replaces the best so far only when it shares fewer types.
    for (int attempt = 1; attempt < 64 && Shared(batch, old) >= 2; ++attempt) {
        auto next = GenerateTodayTasks(true);
        if (Shared(next, old) < Shared(batch, old)) batch = std::move(next);
    }
    for (std::size_t at = 0; at < batch.size() && at < old.size(); ++at) {
        if (batch[at].type != old[at].type) continue;
        // Moves a repeated type out of its old slot: old A, B, C and new A, D, E become D, A, E. A
        // batch of one has no neighbour to swap with and stays.
        const std::size_t other = at == 0 ? 1 : at - 1;
        if (other < batch.size()) std::swap(batch[at], batch[other]);
    }
    SetTasks(std::move(batch));
}

void DailyTaskManager::ShowDailyTask() {
    Data().SetTodayEnable(true);
    if (auto* screens = SystemManager::Screens()) screens->EnterView(UI::View::ViewType::DailyTask);
}

void DailyTaskManager::CloseDailyTask() { Data().SetTodayAutoShow(false); }

bool DailyTaskManager::CheckReward(const TaskContent& content) {
    const auto& view = GetTodayTasks();
    auto found = std::find_if(view.begin(), view.end(), [&](const TaskContent& t) { return t.type == content.type; });
    // Reaching the target does not complete a task by itself; this claim does, and a second claim
    // finds isCompleted set and fails.
    if (found == view.end() || found->isCompleted || found->progress < found->target) return false;
    Data().TodayTasks()[static_cast<std::size_t>(found - view.begin())].isCompleted = true;
    onTaskChanged.Raise(GetTodayTasks());
    return true;
}

bool DailyTaskManager::IsTodayCompleted() const {
    const auto& view = GetTodayTasks();
    // The test for an empty batch is needed because all_of is true for an empty range.
    return !view.empty() && std::all_of(view.begin(), view.end(), [](const TaskContent& t) { return t.isCompleted; });
}

bool DailyTaskManager::IsDailyRewarded() const { return Data().TodayRewarded(); }

bool DailyTaskManager::CheckDailyReward() const { return !IsDailyRewarded() && IsTodayCompleted(); }

bool DailyTaskManager::GetDailyReward() {
    // Only guards against paying twice; whether all tasks are completed is checked by
    // CheckDailyReward, which callers should ask first.
    if (IsDailyRewarded()) return false;
    Data().SetTodayRewarded(true);
    return true;
}

bool DailyTaskManager::TryGetTodayTask(TaskContentType type, TaskContent*& task) {
    task = nullptr;
    if (!Data().TodayEnable()) return false;
    const auto& view = GetTodayTasks();
    auto found = std::find_if(view.begin(), view.end(), [&](const TaskContent& t) { return t.type == type; });
    if (found == view.end()) return false;
    // The pointer leads into the stored vector, so it must not be kept beyond a call that replaces
    // the batch, such as SetTasks.
    task = &Data().TodayTasks()[static_cast<std::size_t>(found - view.begin())];
    return true;
}

template <class Change>
void DailyTaskManager::Progress(TaskContentType type, Change change) {
    TaskContent* task = nullptr;
    if (TryGetTodayTask(type, task)) change(*task);
    // Raised even when no task matched, so listeners must tolerate an unchanged list.
    onTaskChanged.Raise(GetTodayTasks());
}

void DailyTaskManager::AddCompleteLevel() {
    Progress(TaskContentType::CompleteLevel, [](TaskContent& task) { task.progress++; });
    // Reads the player's progress as it is now, so the passed level has to be unlocked before this
    // call.
    Progress(TaskContentType::ClearLevel, [](TaskContent& task) { task.progress = MaxUnlockLevel(); });
}

void DailyTaskManager::AddCompleteQuestion() {
    Progress(TaskContentType::CompleteQuestion, [](TaskContent& task) { task.progress++; });
}

void DailyTaskManager::AddWinningStreak() {
    // The streak grows even while the day is not enabled, so the first counted win afterwards
    // brings the task up to the full streak.
    Data().SetTodayWinningStreak(Data().TodayWinningStreak() + 1);
    const int streak = Data().TodayWinningStreak();
    // Keeps the best streak: after 4 wins, a loss and 1 more win, the progress stays 4.
    Progress(TaskContentType::WinningStreak, [streak](TaskContent& task) { task.progress = std::max(task.progress, streak); });
}

void DailyTaskManager::ResetWinningStreak() { Data().SetTodayWinningStreak(0); }

void DailyTaskManager::AddDiamonds(int count) {
    // With 50 gems to ignore, adding 80 counts 30 and clears the rest; adding 20 instead counts
    // nothing and leaves 30 to ignore.
    const int counted = std::max(0, count - ignoreGemCount);
    ignoreGemCount = std::max(0, ignoreGemCount - count);
    Progress(TaskContentType::TotalDiamonds, [counted](TaskContent& task) { task.progress += counted; });
}

void DailyTaskManager::PreAddDiamonds(int count) {
    // Must run before the matching AddDiamonds. Gems collected before the day is enabled are then
    // left out, even if the tasks are enabled in between.
    if (!Data().TodayEnable()) ignoreGemCount += count;
}

void DailyTaskManager::AddProp() {
    Progress(TaskContentType::UseProps, [](TaskContent& task) { task.progress++; });
}

}  // namespace Orvane::Strategy::DailyTask
