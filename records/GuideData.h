/*
 * Remembers which guide steps a player has been shown, as a list of GuideType values in one stored
 * record. Code checks the list through the const view and adds to it through the mutable accessor,
 * which marks the record dirty. The Container gives the paths and an empty default.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Strategy::Guide {

enum class GuideType : int {
    AddTimeItem = 0,
    HintItem = 1,
    Time = 2,
    Question = 3,
    QuestionAndOptions = 4,
    DailyChallenge = 5,
    HintAnswerItem = 6,
    // Serves as the upper bound in GuideData's Visit. A type appended after it needs that bound
    // moved, or its value 8 would be out of range.
    BibleTip = 7,
};

}  // namespace Orvane::Strategy::Guide

namespace Orvane::Storage::StorageDatas::UserDatas {

// The guide steps already shown.
class GuideData : public GameFramework::Storage::StorageData {
public:
    class Container;

    // Marks the record dirty: the caller may change it in place.
    std::vector<Orvane::Strategy::Guide::GuideType>& GuideComplted() { return GetPropertyDirty(guideCompleted); }
    // For reading only: leaves the record clean.
    const std::vector<Orvane::Strategy::Guide::GuideType>& GuideCompltedView() const { return guideCompleted; }
    // Replaces the whole list; to add a single step, push to the mutable accessor instead.
    void SetGuideComplted(std::vector<Orvane::Strategy::Guide::GuideType> value) { SetPropertyDirty(guideCompleted, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        v("guideCompleted", guideCompleted,
          GameFramework::Storage::Within(Orvane::Strategy::Guide::GuideType::AddTimeItem, Orvane::Strategy::Guide::GuideType::BibleTip));
    }

private:
    // A vector keeps insertion order and repeats, so search it before adding a step if one entry
    // per step is wanted.
    std::vector<Orvane::Strategy::Guide::GuideType> guideCompleted;
};

class GuideData::Container final : public GameFramework::Storage::StorageDataContainer<GuideData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserGuideDataPath(); }

protected:
    std::unique_ptr<GuideData> GetDefaultData() override { return std::make_unique<GuideData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
