/*
 * Persists how far the player has come and what the player owns. Progress sits in a map of maps,
 * language first and game mode second, while gems and items are single numbers shared by all
 * languages and modes. The container makes the starting record, accessors change it, and Visit
 * passes each number on with the range that belongs to it. No accessor checks a range itself, so
 * callers must keep their values inside.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "records/StorageDataPath.h"
#include "records/StoredLimits.h"
#include "records/GameMode.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"

namespace Orvane::Storage::StorageDatas::UserDatas {

// The player's progress per language and mode, gems and items.
class PlayerData : public GameFramework::Storage::StorageData {
public:
    class Container;
    // Progress of one language in one mode.
    struct LevelData {
        int unlockLevel = 0;
        int unlockQuestion = 0;
        int unlockLevelFailCount = 0;
        // Fail counts by number, with entries only for keys that were written. Reading a missing
        // key with [] adds it with 0.
        std::map<int, int> unlockQuestionFailCount;
        int currentLevel = 0;
        std::string hintWord;

        template <class V>
        void Visit(V& v) {
            v("unlockLevel", unlockLevel, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredLevel));
            // With the highest level, 1,000,000, and question 3, the address level × 3 + question
            // is 3,000,003, far inside int.
            v("unlockQuestion", unlockQuestion, GameFramework::Storage::Within(0, 3));
            // The cap is 100,000,000, so a count may be multiplied by a step of up to 21
            // (2,100,000,000) before a 32-bit int overflows; a step of 22 would not fit.
            v("unlockLevelFailCount", unlockLevelFailCount, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
            v("unlockQuestionFailCount", unlockQuestionFailCount, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
            v("currentLevel", currentLevel, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredLevel));
            v("hintWord", hintWord);
        }
    };

    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, std::map<Orvane::Game::GameMode, LevelData>>& LevelDatas() { return GetPropertyDirty(levelDatas); }
    // For reading only: leaves the record clean.
    const std::map<GameFramework::Localization::Language, std::map<Orvane::Game::GameMode, LevelData>>& LevelDatasView() const { return levelDatas; }
    // Swaps in a complete set of progress: languages and modes absent from the given map are gone
    // afterwards.
    void SetLevelDatas(std::map<GameFramework::Localization::Language, std::map<Orvane::Game::GameMode, LevelData>> value) { SetPropertyDirty(levelDatas, std::move(value)); }
    int GemBalance() const { return gemBalance; }
    void SetGemBalance(int value) { SetProperty(gemBalance, value); }
    int GemCache() const { return gemCache; }
    void SetGemCache(int value) { SetProperty(gemCache, value); }
    int AddTimeItemCount() const { return addTimeItemCount; }
    void SetAddTimeItemCount(int value) { SetProperty(addTimeItemCount, value); }
    int HintItemCount() const { return hintItemCount; }
    void SetHintItemCount(int value) { SetProperty(hintItemCount, value); }
    int HintAnswerItemCount() const { return hintAnswerItemCount; }
    void SetHintAnswerItemCount(int value) { SetProperty(hintAnswerItemCount, value); }

    template <class V>
    void Visit(V& v) {
        v("levelDatas", levelDatas);
        // Only a lower bound here, unlike the level fields: the balance has no stored maximum, so
        // code that adds gems has to mind the int limit itself.
        v("gemBalance", gemBalance, GameFramework::Storage::AtLeast(0));
        v("gemCache", gemCache, GameFramework::Storage::AtLeast(0));
        v("addTimeItemCount", addTimeItemCount, GameFramework::Storage::AtLeast(0));
        v("hintItemCount", hintItemCount, GameFramework::Storage::AtLeast(0));
        v("hintAnswerItemCount", hintAnswerItemCount, GameFramework::Storage::AtLeast(0));
    }

private:
    std::map<GameFramework::Localization::Language, std::map<Orvane::Game::GameMode, LevelData>> levelDatas;
    // What a new player starts with: 300 gems and, below, two of each item. Changing these numbers
    // changes the record that GetDefaultData makes.
    int gemBalance = 300;
    int gemCache = 0;
    int addTimeItemCount = 2;
    int hintItemCount = 2;
    int hintAnswerItemCount = 2;
};

class PlayerData::Container final : public GameFramework::Storage::StorageDataContainer<PlayerData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::UserPlayerDataPath(); }

protected:
    std::unique_ptr<PlayerData> GetDefaultData() override { return std::make_unique<PlayerData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
