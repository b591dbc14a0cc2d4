/*
 * Persists the chosen theme together with a flag that says whether it was set up. The two are
 * independent: setting the theme does not raise the flag, so the caller has to do both.
 */
#pragma once

#include <memory>
#include <utility>

#include "records/StorageDataPath.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "records/ThemeType.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The visual theme in use.
class ThemeData : public GameFramework::Storage::StorageData {
public:
    class Container;

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { SetProperty(isInitialized, value); }
    Orvane::Strategy::Theme::ThemeType CurrentTheme() const { return currentTheme; }
    void SetCurrentTheme(Orvane::Strategy::Theme::ThemeType value) { SetProperty(currentTheme, value); }

    template <class V>
    void Visit(V& v) {
        v("isInitialized", isInitialized);
        // The bounds are the first and last members of the enum; a theme added after New falls
        // outside until the upper bound names it.
        v("currentTheme", currentTheme, GameFramework::Storage::Within(Orvane::Strategy::Theme::ThemeType::Normal, Orvane::Strategy::Theme::ThemeType::New));
    }

private:
    // A fresh record already says Normal, so only this flag can tell an untouched record from one
    // where Normal was set.
    bool isInitialized = false;
    Orvane::Strategy::Theme::ThemeType currentTheme = Orvane::Strategy::Theme::ThemeType::Normal;
};

class ThemeData::Container final : public GameFramework::Storage::StorageDataContainer<ThemeData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::ThemePath(); }

protected:
    std::unique_ptr<ThemeData> GetDefaultData() override { return std::make_unique<ThemeData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
