#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/tools/DateTime.h"
#include "records/DailyTaskData.h"
#include "strategy/TimeChangedData.h"

namespace Orvane::Strategy::DailyTask {

// The day's three tasks, their progress and the gift box of a finished batch. Progress counts
// only once the task screen has been opened that day.
class DailyTaskManager {
public:
    using TaskChangedEvent = Engine::Event<const std::vector<TaskContent>&>;
    // One row of the task table: its group and what it counts.
    using TaskEntry = std::pair<TaskType, TaskContentType>;

    static constexpr int refreshInterval = 5;
    static constexpr int dailyRewardCount = 100;
    static constexpr int rewardMultiple = 3;
    static constexpr int taskReward = 20;

    static constexpr std::array<TaskEntry, 7> tasks = {{
        {TaskType::Type1, TaskContentType::CompleteLevel},
        {TaskType::Type1, TaskContentType::ClearLevel},
        {TaskType::Type1, TaskContentType::CompleteQuestion},
        {TaskType::Type2, TaskContentType::TotalOnline},
        {TaskType::Type3, TaskContentType::WinningStreak},
        {TaskType::Type4, TaskContentType::TotalDiamonds},
        {TaskType::Type5, TaskContentType::UseProps},
    }};

    // Makes the first batch and follows the strategy clock: a day change resets the tasks,
    // a minute change counts online time.
    void Initialize();

    const std::vector<TaskContent>& GetTodayTasks() const;
    const System::DateTime& GetRefreshTime() const;
    TaskChangedEvent& OnTaskChanged() { return onTaskChanged; }

    // Turns counting on for today and opens the task screen.
    void ShowDailyTask();
    // The home screen never opens the task screen by itself.
    bool CheckDailyTask() const { return false; }
    void CloseDailyTask();
    // Exchanges the batch for one sharing at most one content type, none at its old place;
    // no further change for five hours.
    void RefreshTodayTasks();

    // Marks today's task of the same type paid when its target is reached: true once.
    bool CheckReward(const TaskContent& content);
    bool IsTodayCompleted() const;
    bool IsDailyRewarded() const;
    bool CheckDailyReward() const;
    // Opens the batch's gift box: true once per batch.
    bool GetDailyReward();

    void AddCompleteLevel();
    void AddCompleteQuestion();
    void AddWinningStreak();
    void ResetWinningStreak();
    void AddDiamonds(int count);
    // Gems about to land that must not count while the task screen has not been opened today.
    void PreAddDiamonds(int count);
    // An item was used in play.
    void AddProp();

    // The task as made for today: its start progress and target.
    static TaskContent GetTaskContent(TaskContentType type);
    // Three tasks of different groups (one of Type1 when one can be finished), least recently
    // used types first unless `refresh`, in random order.
    std::vector<TaskContent> GenerateTodayTasks(bool refresh) const;
    // The daily reset: a new batch, counting off until the screen is opened.
    void ResetTask();

private:
    bool TryGetTodayTask(TaskContentType type, TaskContent*& task);
    // Runs `change` on today's task of `type` when counting is on, then announces the tasks.
    template <class Change>
    void Progress(TaskContentType type, Change change);
    void SetTasks(std::vector<TaskContent> batch);
    void TimeChangedHandler(const TimeChangedData& data);
    static bool CanFinish(TaskContentType type);

    int ignoreGemCount = 0;
    TaskChangedEvent onTaskChanged;
    TimeChangedEvent::Subscription timeSubscription;
};

}  // namespace Orvane::Strategy::DailyTask
