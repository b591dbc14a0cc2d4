/*
 * Checks the three daily tasks: how a batch is drawn, how play adds progress, and how the rewards
 * and the gift box are paid. A batch takes its tasks from three different groups, prefers types
 * not used lately and leaves out tasks that the remaining levels cannot finish. Progress starts to
 * count when the task screen is opened, so tests either open it or switch counting on in the
 * stored record. Midnight discards the batch with its progress and its gift box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"

namespace {
using Orvane::Strategy::DailyTask::DailyTaskManager;
using Orvane::Strategy::DailyTask::TaskContent;
using Orvane::Strategy::DailyTask::TaskContentType;
using Orvane::Strategy::DailyTask::TaskType;

class DailyTaskManagerTest : public OrvaneTest::MetaGameFixture {
protected:
    static DailyTaskManager& Tasks() { return Strategy().DailyTask(); }
    static auto& Data() { return Orvane::SystemManager::Storage()->UserData().DailyTask(); }
    // A copy in display order, so a batch can be compared place by place with the one that
    // replaces it.
    static std::vector<TaskContentType> Types() {
        std::vector<TaskContentType> types;
        for (const auto& task : Tasks().GetTodayTasks()) types.push_back(task.type);
        return types;
    }
    static TaskType GroupOf(TaskContentType type) {
        for (const auto& [group, content] : DailyTaskManager::tasks)
            if (content == type) return group;
        // A type missing from the table ends up here and counts as Type1.
        return TaskType::Type1;
    }
    // Three tasks of three groups, one of them from Type1 when `withType1`.
    static void ExpectSoundBatch(bool withType1) {
        const auto types = Types();
        // A failed ASSERT leaves this helper but not the test that called it. It keeps the group
        // checks from running on a batch of the wrong size.
        ASSERT_EQ(types.size(), 3u);
        std::set<TaskType> groups;
        for (auto type : types) groups.insert(GroupOf(type));
        EXPECT_EQ(groups.size(), 3u);
        EXPECT_EQ(groups.count(TaskType::Type1), withType1 ? 1u : 0u);
    }
    // The pointer leads into the current task list and is null when the type is not in today's
    // batch. Tests look it up anew after each step, because a new batch replaces the list.
    static const TaskContent* Find(TaskContentType type) {
        for (const auto& task : Tasks().GetTodayTasks())
            if (task.type == type) return &task;
        return nullptr;
    }
    // Today's tasks are exactly these, counting on.
    static void SetTasks(std::vector<TaskContent> tasks) {
        // Counting is switched on by hand, since entry points add nothing until the screen has
        // been opened.
        Data().SetTodayTasks(std::move(tasks));
        Data().SetTodayEnable(true);
    }
};

TEST_F(DailyTaskManagerTest, TasksAreMadeChangedAfterFiveHoursAndResetAtMidnightWithTheGiftBoxAtTheEnd) {
    MoveTo(Local(2026, 6, 10, 10));
    ExpectSoundBatch(true);
    EXPECT_FALSE(Data().TodayEnable());
    EXPECT_TRUE(Data().TodayAutoShow());
    EXPECT_EQ(Tasks().GetRefreshTime(), System::DateTime::MinValue) << "a change is allowed at once";

    // Nothing counts before the task screen is opened.
    Tasks().AddCompleteLevel();
    Tasks().AddCompleteQuestion();
    Tasks().AddProp();
    // ClearLevel is left out because its progress is the highest unlocked level and so does not
    // start from 0.
    for (const auto& task : Tasks().GetTodayTasks())
        if (task.type != TaskContentType::ClearLevel) EXPECT_EQ(task.progress, 0);
    Tasks().ShowDailyTask();
    EXPECT_TRUE(Data().TodayEnable());

    // Each change shares at most one type with the batch before and keeps none in its place.
    for (int change = 0; change < 12; ++change) {
        SCOPED_TRACE(change);
        const auto before = Types();
        // Twelve changes run at the same moment although the next one is due five hours on, so
        // this call does not enforce the wait; its caller has to compare the refresh time.
        Tasks().RefreshTodayTasks();
        const auto after = Types();
        ExpectSoundBatch(true);
        int shared = 0;
        for (auto type : after) shared += static_cast<int>(std::count(before.begin(), before.end(), type));
        EXPECT_LE(shared, 1);
        for (std::size_t at = 0; at < 3; ++at) EXPECT_NE(after[at], before[at]) << at;
        EXPECT_EQ(Tasks().GetRefreshTime(), Local(2026, 6, 10, 15)) << "five hours on";
        EXPECT_TRUE(Data().TodayEnable()) << "a change keeps counting on";
    }

    // Every task reaches its target and is paid once; then the gift box opens once.
    for (auto& task : Data().TodayTasks()) task.progress = task.target;
    // Reaching the targets is not enough: the gift box waits until each task's reward has been
    // taken.
    EXPECT_FALSE(Tasks().CheckDailyReward());
    // Loops over a copy, because CheckReward changes the stored list. The copied task still looks
    // unpaid at the second call, so the refusal comes from the stored state.
    for (const auto& task : std::vector<TaskContent>(Tasks().GetTodayTasks())) {
        EXPECT_TRUE(Tasks().CheckReward(task));
        EXPECT_FALSE(Tasks().CheckReward(task)) << "paid once";
    }
    EXPECT_TRUE(Tasks().IsTodayCompleted());
    EXPECT_TRUE(Tasks().CheckDailyReward());
    EXPECT_TRUE(Tasks().GetDailyReward());
    EXPECT_FALSE(Tasks().GetDailyReward());
    EXPECT_TRUE(Tasks().IsDailyRewarded());

    // One second past midnight is enough for a new batch, with counting off, the gift box closed
    // and a change allowed at once.
    MoveTo(Local(2026, 6, 11, 0, 0, 1));
    ExpectSoundBatch(true);
    EXPECT_FALSE(Data().TodayEnable());
    EXPECT_FALSE(Tasks().IsDailyRewarded());
    EXPECT_FALSE(Tasks().IsTodayCompleted());
    EXPECT_EQ(Tasks().GetRefreshTime(), System::DateTime::MinValue);
    for (const auto& task : Tasks().GetTodayTasks()) EXPECT_FALSE(task.isCompleted);
}

TEST_F(DailyTaskManagerTest, TheEntryPointsCountTheirTasks) {
    PassLevels(12);
    // Each entry is the type, the progress so far and the target.
    SetTasks({{TaskContentType::CompleteLevel, 0, 3}, {TaskContentType::TotalOnline, 0, 15}, {TaskContentType::UseProps, 0, 10}});
    int announced = 0;
    auto subscription = Tasks().OnTaskChanged().Subscribe([&](const std::vector<TaskContent>&) { ++announced; });
    Tasks().AddCompleteLevel();
    Tasks().AddCompleteQuestion();  // no such task today
    // The first new minute counts 1, the second move stays in that minute and adds 0, and the jump
    // to 11:30 adds 1, which makes the 2 expected below.
    MoveTo(Local(2026, 6, 10, 10, 1));
    MoveTo(Local(2026, 6, 10, 10, 1, 30));  // the same minute
    MoveTo(Local(2026, 6, 10, 11, 30));     // an hour away counts once
    // An item used in play counts through the game.
    Game().StartGame(GameMode::Normal, 0, 0, false);
    Game().UseItem();
    EXPECT_EQ(Find(TaskContentType::CompleteLevel)->progress, 1);
    EXPECT_EQ(Find(TaskContentType::TotalOnline)->progress, 2);
    EXPECT_EQ(Find(TaskContentType::UseProps)->progress, 1);
    // One level, two minutes and one item make four changes. Further announcements are allowed, so
    // this is a lower bound.
    EXPECT_GE(announced, 4);

    SetTasks({{TaskContentType::ClearLevel, 12, 17}, {TaskContentType::WinningStreak, 0, 10}, {TaskContentType::TotalDiamonds, 0, 500}});
    // The task started at 12, and one call takes it to 15: the progress is set to the unlocked
    // level and not raised by one.
    PassLevels(15);
    Tasks().AddCompleteLevel();
    EXPECT_EQ(Find(TaskContentType::ClearLevel)->progress, 15) << "the highest unlocked level";
    // A run of 3, a reset and a run of 2: the second run is shorter, so the progress stays at 3.
    for (int i = 0; i < 3; ++i) Tasks().AddWinningStreak();
    Tasks().ResetWinningStreak();
    for (int i = 0; i < 2; ++i) Tasks().AddWinningStreak();
    EXPECT_EQ(Find(TaskContentType::WinningStreak)->progress, 3) << "the best run of the day";
    Tasks().AddDiamonds(40);
    EXPECT_EQ(Find(TaskContentType::TotalDiamonds)->progress, 40);
}

TEST_F(DailyTaskManagerTest, RewardGemsAnnouncedBeforeTheScreenOpensNeverCount) {
    SetTasks({{TaskContentType::TotalDiamonds, 0, 500}, {TaskContentType::TotalOnline, 0, 15}, {TaskContentType::UseProps, 0, 10}});
    // Counting goes off again, because SetTasks switched it on and the first announcement has to
    // come before the screen opens.
    Data().SetTodayEnable(false);
    Tasks().PreAddDiamonds(50);
    Tasks().ShowDailyTask();
    Tasks().PreAddDiamonds(30);  // counting is on: these count when they land
    // These 50 gems were announced while counting was off, so they are held out although counting
    // is on when they land. The 30 announced afterwards are not held out, which gives 30 and not
    // 80.
    Tasks().AddDiamonds(50);
    EXPECT_EQ(Find(TaskContentType::TotalDiamonds)->progress, 0) << "the announced gems landed after the screen opened";
    Tasks().AddDiamonds(30);
    EXPECT_EQ(Find(TaskContentType::TotalDiamonds)->progress, 30);
}

TEST_F(DailyTaskManagerTest, TheLeastRecentlyUsedTypesComeFirst) {
    // Every type but these three was used after them.
    Data().SetTaskContentQueue({TaskContentType::ClearLevel, TaskContentType::TotalOnline, TaskContentType::TotalDiamonds,
                                TaskContentType::CompleteLevel, TaskContentType::CompleteQuestion, TaskContentType::WinningStreak,
                                TaskContentType::UseProps});
    // The front of the queue is the least recently used end, so its first three types are expected
    // each time. Ten equal results also show that generating a batch does not itself move types to
    // the back of the queue.
    for (int draw = 0; draw < 10; ++draw) {
        const auto batch = Tasks().GenerateTodayTasks(false);
        std::set<TaskContentType> types;
        for (const auto& task : batch) types.insert(task.type);
        EXPECT_EQ(types, (std::set<TaskContentType>{TaskContentType::ClearLevel, TaskContentType::TotalOnline,
                                                    TaskContentType::TotalDiamonds}));
    }
    const auto clear = DailyTaskManager::GetTaskContent(TaskContentType::ClearLevel);
    // The target lies five levels past the unlocked one, for example 12 and 17.
    EXPECT_EQ(clear.target, clear.progress + 5);
}

TEST_F(DailyTaskManagerTest, NoTaskIsDrawnThatTheLevelsLeftCannotFinish) {
    // Two levels are left, too few for ClearLevel, which needs five more, or for a streak of ten.
    PassLevels(levelCount - 2);
    for (int draw = 0; draw < 20; ++draw) {
        // Draws are random, so the batch is made anew 20 times to give an unfinishable task the
        // chance to appear.
        Tasks().ResetTask();
        ExpectSoundBatch(false);
        for (auto type : Types()) EXPECT_NE(GroupOf(type), TaskType::Type1);
        EXPECT_EQ(Find(TaskContentType::WinningStreak), nullptr) << "ten wins need ten levels";
    }
    // Three groups are all that is left: a change still ends, with the least alike batch.
    Tasks().ShowDailyTask();
    // With three groups for three places, the limit of one shared type may be out of reach, so
    // this test checks just that the call returns a sound batch.
    Tasks().RefreshTodayTasks();
    ExpectSoundBatch(false);
}

}  // namespace
