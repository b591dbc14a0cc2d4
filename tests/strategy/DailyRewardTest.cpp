/*
 * Checks the cycle of daily gem rewards: when a day is offered, which day of the cycle it is, and
 * that it is paid once. Offering a day puts its gems into a cache; collecting empties the cache,
 * and a restart pays an uncollected offer into the balance. The manager must be enabled before it
 * offers anything, and a test moves the clock to get the next offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"

namespace {
using Orvane::Strategy::DailyReward::DailyRewardInfo;
using Orvane::Strategy::DailyReward::DailyRewardManager;
using Orvane::Strategy::DailyReward::DailyRewardType;
using CollectState = DailyRewardManager::CollectState;

class DailyRewardManagerTest : public OrvaneTest::MetaGameFixture {
protected:
    static DailyRewardManager& Reward() { return Strategy().DailyReward(); }
    static auto& Data() { return Orvane::SystemManager::Storage()->UserData().DailyReward(); }
    // Days count from 1 and the enum from 0, hence the subtraction. A day missing from the table
    // fails the test.
    static DailyRewardInfo InfoOf(int day) {
        DailyRewardInfo info;
        EXPECT_TRUE(Reward().TryGetDailyReawrdInfo(static_cast<DailyRewardType>(day - 1), info)) << day;
        return info;
    }
    // The home screen of a new day: the offer, when there is one.
    static bool Offer() {
        // The check comes first because the update is what uses up the day's offer and moves the
        // cycle on.
        if (!Reward().CheckDailyReward()) return false;
        Reward().UpdateRewardData();
        return true;
    }
};

TEST_F(DailyRewardManagerTest, ASevenDayCycleRestartsAndEachDayIsCollectedOnce) {
    EXPECT_FALSE(Reward().CheckDailyReward()) << "not before the game screen has been shown";
    Reward().Enable();
    const int gems[] = {20, 30, 40, 50, 60, 80, 100};
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        // Day 1 is the fixture's starting date; day 2 is June 11, day 3 June 12 and so on.
        if (day > 1) MoveTo(Local(2026, 6, 9 + day));
        // Day 7 gives 6 % 7 + 1 = 7, and day 8 gives 7 % 7 + 1 = 1, the start of a new cycle.
        const int cycleDay = (day - 1) % 7 + 1;
        ASSERT_TRUE(Offer());
        EXPECT_FALSE(Reward().CheckDailyReward()) << "one offer a day";
        EXPECT_EQ(Data().RewardDay(), cycleDay);
        EXPECT_EQ(Reward().GetCollectState(cycleDay), CollectState::CanCollect);
        // Day 2 was collected in the first cycle, so this shows that the restart clears the old
        // marks.
        if (day == 8) EXPECT_EQ(Reward().GetCollectState(2), CollectState::CanNotCollect) << "a new cycle";
        EXPECT_EQ(Player().GemCache(), gems[cycleDay - 1]) << "parked in the gem cache";

        const auto info = InfoOf(cycleDay);
        EXPECT_EQ(info.GemCount(), gems[cycleDay - 1]);
        EXPECT_TRUE(Reward().CollectReward(info));
        EXPECT_FALSE(Reward().CollectReward(info)) << "collected once";
        EXPECT_EQ(Reward().GetCollectState(cycleDay), CollectState::Collected);
        EXPECT_EQ(Player().GemCache(), 0);
    }
}

TEST_F(DailyRewardManagerTest, AnOfferLeftOpenIsCreditedFromTheCacheAtTheNextStartAndNotAgain) {
    Reward().Enable();
    ASSERT_TRUE(Offer());
    const int balance = Player().GemBalance();
    ASSERT_EQ(Player().GemCache(), 20);

    Relaunch();
    // The restart moves the 20 cached gems to the balance and marks the day as collected; without
    // the mark the player could be paid twice.
    EXPECT_EQ(Player().GemBalance(), balance + 20);
    EXPECT_EQ(Player().GemCache(), 0);
    EXPECT_EQ(Reward().GetCollectState(1), CollectState::Collected) << "the cache paid it";
    EXPECT_FALSE(Reward().CollectReward(InfoOf(1)));
    EXPECT_EQ(Player().GemCache(), 0) << "the cache never goes below 0";

    // Two days away, then one launch: one more day of the cycle.
    MoveTo(Local(2026, 6, 13));
    ASSERT_TRUE(Offer());
    // The cycle moves by offers and not by dates, so days away do not cost the player a reward.
    EXPECT_EQ(Data().RewardDay(), 2);
    Player().SetGemCache(5);  // spent elsewhere meanwhile
    EXPECT_TRUE(Reward().CollectReward(InfoOf(2)));
    // Day 2 is worth 30 gems but the cache held 5: collecting stops at 0 instead of going to -25.
    EXPECT_EQ(Player().GemCache(), 0);
}

// A table without day 2.
class GapDailyRewardTest : public DailyRewardManagerTest {
protected:
    // The cycle still has three days, so it has to pass through day 2 although the table has no
    // entry for it.
    std::string StrategyConfigJson() const override {
        return R"({"daily reward":{"reset day":3,"daily reward list":[{"type":"Day1","day":1,"gem count":20},
            {"type":"Day3","day":3,"gem count":40}]}})";
    }
};

TEST_F(GapDailyRewardTest, ADayWithNoRewardIsStillOfferedOnce) {
    Reward().Enable();
    ASSERT_TRUE(Offer());
    MoveTo(Local(2026, 6, 11));
    ASSERT_TRUE(Offer());
    EXPECT_EQ(Data().RewardDay(), 2);
    // The day counts as offered, but with no entry there is nothing to collect.
    EXPECT_EQ(Reward().GetCollectState(2), CollectState::CanNotCollect);
    EXPECT_FALSE(Reward().CheckDailyReward()) << "the home screen does not offer day 3 the same day";
    MoveTo(Local(2026, 6, 12));
    ASSERT_TRUE(Offer());
    // The gap does not stall the cycle: the next date moves on to day 3, which can be collected.
    EXPECT_EQ(Data().RewardDay(), 3);
    EXPECT_EQ(Reward().GetCollectState(3), CollectState::CanCollect);
}

}  // namespace
