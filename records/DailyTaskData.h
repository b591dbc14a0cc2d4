/*
 * Stores the tasks of the day together with the queue of task types and the flags for showing and
 * rewarding them. TaskContent pairs a counted type with its progress and target; the record holds
 * a vector of them and a refresh time. Visit passes the record's fields to a visitor, which
 * reaches the fields of a task through the task's own Visit. The Container provides the storage
 * paths and an empty default record.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Strategy::DailyTask {

// What a task counts.
enum class TaskContentType : int {
    // CompleteLevel and UseProps are the ends of the range used in both Visit methods below. A
    // type added after UseProps falls outside it until those bounds are changed.
    CompleteLevel = 0,
    ClearLevel = 1,
    CompleteQuestion = 2,
    TotalOnline = 3,
    WinningStreak = 4,
    TotalDiamonds = 5,
    UseProps = 6,
};

// The group of a content type; a batch holds tasks of three different groups.
enum class TaskType : int { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4 };

// One task of the day.
struct TaskContent {
    TaskContentType type = TaskContentType::CompleteLevel;
    int progress = 0;
    int target = 0;
    // Stored separately rather than computed from progress and target, so code that advances
    // progress has to set it as well.
    bool isCompleted = false;

    // Declaring the other constructor suppresses the implicit default one. This line restores it,
    // which is needed to create an empty element, for example in a vector resize.
    TaskContent() = default;
    // Leaves isCompleted false whatever the numbers are: a task built with progress 5 and target 5
    // still starts as not completed.
    TaskContent(TaskContentType type, int progress, int target) : type(type), progress(progress), target(target) {}

    template <class V>
    void Visit(V& v) {
        v("type", type, GameFramework::Storage::Within(TaskContentType::CompleteLevel, TaskContentType::UseProps));
        v("progress", progress, GameFramework::Storage::AtLeast(0));
        v("target", target, GameFramework::Storage::AtLeast(0));
        v("isCompleted", isCompleted);
    }
};

}  // namespace Orvane::Strategy::DailyTask

namespace Orvane::Storage::StorageDatas::UserDatas {

// The day's tasks and their state.
class DailyTaskData : public GameFramework::Storage::StorageData {
public:
    // Defined below the record, because its base template takes the finished DailyTaskData type.
    class Container;

    bool IsInitialize() const { return isInitialize; }
    void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
    // Marks the record dirty: the caller may change it in place.
    std::vector<Orvane::Strategy::DailyTask::TaskContentType>& TaskContentQueue() { return GetPropertyDirty(taskContentQueue); }
    const std::vector<Orvane::Strategy::DailyTask::TaskContentType>& TaskContentQueueView() const { return taskContentQueue; }
    // Takes the vector by value and moves it in, so a caller that passes a temporary or uses
    // std::move avoids copying the elements.
    void SetTaskContentQueue(std::vector<Orvane::Strategy::DailyTask::TaskContentType> value) { SetPropertyDirty(taskContentQueue, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    std::vector<Orvane::Strategy::DailyTask::TaskContent>& TodayTasks() { return GetPropertyDirty(todayTasks); }
    const std::vector<Orvane::Strategy::DailyTask::TaskContent>& TodayTasksView() const { return todayTasks; }
    void SetTodayTasks(std::vector<Orvane::Strategy::DailyTask::TaskContent> value) { SetPropertyDirty(todayTasks, std::move(value)); }
    bool TodayAutoShow() const { return todayAutoShow; }
    void SetTodayAutoShow(bool value) { SetProperty(todayAutoShow, value); }
    bool TodayEnable() const { return todayEnable; }
    void SetTodayEnable(bool value) { SetProperty(todayEnable, value); }
    bool TodayRewarded() const { return todayRewarded; }
    void SetTodayRewarded(bool value) { SetProperty(todayRewarded, value); }
    int TodayWinningStreak() const { return todayWinningStreak; }
    void SetTodayWinningStreak(int value) { SetProperty(todayWinningStreak, value); }
    // Returns a reference into the record. Copy the value if it must outlive the record or survive
    // a later SetRefreshTime.
    const System::DateTime& RefreshTime() const { return refreshTime; }
    void SetRefreshTime(const System::DateTime& value) { SetProperty(refreshTime, value); }

    template <class V>
    void Visit(V& v) {
        v("isInitialize", isInitialize);
        v("taskContentQueue", taskContentQueue,
          GameFramework::Storage::Within(Orvane::Strategy::DailyTask::TaskContentType::CompleteLevel, Orvane::Strategy::DailyTask::TaskContentType::UseProps));
        // No range is given here, since the limits for progress, target and type are set in
        // TaskContent's Visit.
        v("todayTasks", todayTasks);
        v("todayAutoShow", todayAutoShow);
        v("todayEnable", todayEnable);
        // The todayRewarded flag is stored under the key todayComplete; the two names refer to the
        // same value.
        v("todayComplete", todayRewarded);
        v("todayWinningStreak", todayWinningStreak, GameFramework::Storage::AtLeast(0));
        v("refreshTime", refreshTime);
    }

private:
    bool isInitialize = false;
    std::vector<Orvane::Strategy::DailyTask::TaskContentType> taskContentQueue;
    std::vector<Orvane::Strategy::DailyTask::TaskContent> todayTasks;
    bool todayAutoShow = false;
    bool todayEnable = false;
    bool todayRewarded = false;
    // A counter of its own, separate from the progress of a WinningStreak task in todayTasks.
    int todayWinningStreak = 0;
    System::DateTime refreshTime;
};

class DailyTaskData::Container final : public GameFramework::Storage::StorageDataContainer<DailyTaskData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::DailyTaskPath(); }

protected:
    // In the default record isInitialize is false and both vectors are empty, so the tasks have to
    // be filled in afterwards.
    std::unique_ptr<DailyTaskData> GetDefaultData() override { return std::make_unique<DailyTaskData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
