/*
 * Holds the persistent state of the daily challenge: a month calendar, the run in progress and the
 * queue of questions. Changes go through the record's accessors, which mark it dirty where a field
 * can be edited in place. Visit hands the fields with their keys and permitted ranges to a
 * visitor, and nested structs describe their own fields the same way. The Container ties the
 * record to its storage paths and builds the default one.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "records/StoredLimits.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Strategy::DailyChallenge {

// The calendar of one month.
struct MonthInfo {
    struct DayInfo {
        bool isStart = false;
        bool isCompleted = false;

        // Passes the fields as lvalues, so one description can serve a visitor that reads them as
        // well as one that fills them.
        template <class V>
        void Visit(V& v) {
            v("isStart", isStart);
            v("isCompleted", isCompleted);
        }
    };

    struct CollectInfo {
        // Visit uses the first and last enumerators as its range, so a state added after Collected
        // needs a new upper bound there. As it stands, 0 to 2 is accepted and 3 lies outside.
        enum class State : int { NeedCollect = 0, CanCollect = 1, Collected = 2 };

        int day = 0;
        int reward = 0;
        State state = State::NeedCollect;

        template <class V>
        void Visit(V& v) {
            v("day", day, GameFramework::Storage::AtLeast(0));
            v("reward", reward, GameFramework::Storage::AtLeast(0));
            v("state", state, GameFramework::Storage::Within(State::NeedCollect, State::Collected));
        }
    };

    System::DateTime time;
    // An entry holds two flags and no date, so which day it belongs to can only be told from its
    // position. Keep the order when changing the vector.
    std::vector<DayInfo> dayInfos;
    // Unlike dayInfos, these entries carry their own day number, so they needn't cover the whole
    // month.
    std::vector<CollectInfo> collectInfos;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("dayInfos", dayInfos);
        v("collectInfos", collectInfos);
    }
};

// The challenge in progress.
struct ChallengeInfo {
    std::vector<int> questions;
    // Its range in Visit is fixed and doesn't depend on how many entries questions holds.
    int currentQuestion = 0;
    int correctCount = 0;
    // A new challenge starts at 25, inside the 0 to 3600 range given in Visit.
    float time = 25.0f;

    template <class V>
    void Visit(V& v) {
        v("questions", questions, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredQuestion));
        v("currentQuestion", currentQuestion, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
        v("correctCount", correctCount, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
        v("time", time, GameFramework::Storage::Within(0.0f, 3600.0f));
    }
};

}  // namespace Orvane::Strategy::DailyChallenge

namespace Orvane::Storage::StorageDatas::UserDatas {

// The daily challenge calendar, the challenge in progress and the questions already used.
class DailyChallengeData : public GameFramework::Storage::StorageData {
public:
    // Only declared here and defined after the record, so that its base template is given a
    // complete DailyChallengeData.
    class Container;

    bool IsInitialize() const { return isInitialize; }
    void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
    int ChallengeCount() const { return challengeCount; }
    void SetChallengeCount(int value) { SetProperty(challengeCount, value); }
    // Marks the record dirty: the caller may change it in place.
    std::vector<int>& ChallengedQueue() { return GetPropertyDirty(challengedQueue); }
    // For reading: it bypasses GetPropertyDirty. The accessor above marks the record at the moment
    // of the call, so a later write through a kept reference marks nothing.
    const std::vector<int>& ChallengedQueueView() const { return challengedQueue; }
    void SetChallengedQueue(std::vector<int> value) { SetPropertyDirty(challengedQueue, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    Orvane::Strategy::DailyChallenge::MonthInfo& MonthInfo() { return GetPropertyDirty(monthInfo); }
    const Orvane::Strategy::DailyChallenge::MonthInfo& MonthInfoView() const { return monthInfo; }
    void SetMonthInfo(Orvane::Strategy::DailyChallenge::MonthInfo value) { SetPropertyDirty(monthInfo, std::move(value)); }
    // Marks the record dirty: the caller may change it in place.
    std::optional<Orvane::Strategy::DailyChallenge::ChallengeInfo>& ChallengeInfo() { return GetPropertyDirty(challengeInfo); }
    // Test the optional before reading through it; it is empty in a new record.
    const std::optional<Orvane::Strategy::DailyChallenge::ChallengeInfo>& ChallengeInfoView() const { return challengeInfo; }
    void SetChallengeInfo(std::optional<Orvane::Strategy::DailyChallenge::ChallengeInfo> value) { SetPropertyDirty(challengeInfo, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        v("isInitialize", isInitialize);
        // The stored key is challengeDay although the field is challengeCount. Changing the string
        // would change the key under which the count is kept.
        v("challengeDay", challengeCount, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
        v("challengedQueue", challengedQueue, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredQuestion));
        v("monthInfo", monthInfo);
        v("challengeInfo", challengeInfo);
    }

private:
    bool isInitialize = false;
    int challengeCount = 0;
    std::vector<int> challengedQueue;
    Orvane::Strategy::DailyChallenge::MonthInfo monthInfo;
    // Empty means that no challenge is in progress, which is different from a ChallengeInfo whose
    // questions are empty.
    std::optional<Orvane::Strategy::DailyChallenge::ChallengeInfo> challengeInfo;
};

class DailyChallengeData::Container final : public GameFramework::Storage::StorageDataContainer<DailyChallengeData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::DailyChallengePath(); }

protected:
    std::unique_ptr<DailyChallengeData> GetDefaultData() override { return std::make_unique<DailyChallengeData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
