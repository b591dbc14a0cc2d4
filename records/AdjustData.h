/*
 * Holds one overall level-pass count and a pair of activity counters for each language. Changes go
 * through the property helpers of StorageData, while Visit gives a reader or writer the stored
 * keys and limits. The nested Container ties the record to its storage path and makes the default
 * one.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Strategy::Adjust {

// Activity of one language since the last decided milestone.
struct LanguageProgress {
    int passedCount = 0;
    int adsCount = 0;

    template <class V>
    void Visit(V& v) {
        // Zero is the lowest count allowed in a stored record; a negative one is out of range.
        v("passedCount", passedCount, GameFramework::Storage::AtLeast(0));
        v("adsCount", adsCount, GameFramework::Storage::AtLeast(0));
    }
};

}  // namespace Orvane::Strategy::Adjust

namespace Orvane::Storage::StorageDatas::UserDatas {

// Progress towards the attribution milestones.
class AdjustData : public GameFramework::Storage::StorageData {
public:
    // Defined after the class, since its base is a template over the finished AdjustData.
    class Container;

    int LevelPassProgress() const { return levelPassProgress; }
    void SetLevelPassProgress(int value) { SetProperty(levelPassProgress, value); }
    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, Orvane::Strategy::Adjust::LanguageProgress>& LanguageProgress() { return GetPropertyDirty(languageProgress); }
    void SetLanguageProgress(std::map<GameFramework::Localization::Language, Orvane::Strategy::Adjust::LanguageProgress> value) { SetPropertyDirty(languageProgress, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        v("levelPassProgress", levelPassProgress, GameFramework::Storage::AtLeast(0));
        // The stored key differs from the member's name; changing it would leave saved progress
        // unread.
        v("languageInfos", languageProgress);
    }

private:
    int levelPassProgress = 0;
    std::map<GameFramework::Localization::Language, Orvane::Strategy::Adjust::LanguageProgress> languageProgress;
};

class AdjustData::Container final : public GameFramework::Storage::StorageDataContainer<AdjustData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::AdjustPath(); }

protected:
    // A new record starts with a zero count and no languages.
    std::unique_ptr<AdjustData> GetDefaultData() override { return std::make_unique<AdjustData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
