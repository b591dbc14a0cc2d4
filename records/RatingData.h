/*
 * Persists scores in a map from language to a map from level to score. The record does not compare
 * scores: a caller must look up the old one and write only a higher one. Access is through a
 * reference that marks the record dirty, so a plain lookup marks it too.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// Best total rating score per language and level.
class RatingData : public GameFramework::Storage::StorageData {
public:
    class Container;

    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, std::map<int, int>>& RatingDatas() { return GetPropertyDirty(ratingDatas); }
    // Drops the scores of languages and levels that the new map lacks.
    void SetRatingDatas(std::map<GameFramework::Localization::Language, std::map<int, int>> value) { SetPropertyDirty(ratingDatas, std::move(value)); }

    template <class V>
    void Visit(V& v) {
        // The stored name is "ratings", not the member's name; renaming the member leaves saves
        // readable as long as this string stays.
        v("ratings", ratingDatas, GameFramework::Storage::AtLeast(0));
    }

private:
    std::map<GameFramework::Localization::Language, std::map<int, int>> ratingDatas;
};

class RatingData::Container final : public GameFramework::Storage::StorageDataContainer<RatingData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::RatingPath(); }

protected:
    std::unique_ptr<RatingData> GetDefaultData() override { return std::make_unique<RatingData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
