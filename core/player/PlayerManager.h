#pragma once

#include <string>

#include "records/GameMode.h"
#include "records/PlayerData.h"
#include "engine/Event.h"
#include "framework/localization/Language.h"

namespace Orvane::Player {

// The player's progress per language, the gem balance and the item counts. Everything lives
// in the PlayerData record; only the Normal progress is real and moves forward.
class PlayerManager {
public:
    using PlayerData = Storage::StorageDatas::UserDatas::PlayerData;
    using LevelData = PlayerData::LevelData;
    using ModeEvent = Engine::Event<Game::GameMode>;
    using CountEvent = Engine::Event<int>;

    static constexpr int bibleTipNumberInit = 10;
    static constexpr int bibleTipNumberIncrement = 5;
    static constexpr int bibleTipNumberLimit = 20;

    // Takes the balance and counts from the record and credits gems still in flight at the
    // last stop.
    void Initialize();
    bool IsInitialize() const { return isInitialize; }

    PlayerData& Data();

    // The progress of the current language (or of `language`), made on first use. Special
    // modes log "Can not get special mode data." and still answer.
    LevelData& GetLevelData(Game::GameMode mode);
    LevelData& GetLevelData(GameFramework::Localization::Language language, Game::GameMode mode);
    // The same for reading only: leaves the record clean; progress not made yet reads as new.
    const LevelData& ViewLevelData(Game::GameMode mode);
    const LevelData& ViewLevelData(GameFramework::Localization::Language language, Game::GameMode mode);

    int GemBalance() const { return gemBalance; }
    // A rise is also counted for the daily tasks once the strategy manager is initialised.
    void SetGemBalance(int value);
    int AddTimeItemCount() const { return addTimeItemCount; }
    void SetAddTimeItemCount(int value);
    int HintItemCount() const { return hintItemCount; }
    void SetHintItemCount(int value);
    int HintAnswerItemCount() const { return hintAnswerItemCount; }
    void SetHintAnswerItemCount(int value);
    // Gems earned but still flying to the counter.
    int GemCache();
    void SetGemCache(int value);

    // Whether the source button may show with `number` whole seconds left on the timer.
    bool IsShowBibleSource(Game::GameMode mode, int questionIndex, int number);
    bool IsShowSkip(Game::GameMode mode);
    void LevelFailed(Game::GameMode mode, int questionIndex);
    void UnlockNewQuestion(Game::GameMode mode, int questionIndex, bool isNewLevel);
    void UnlockNewLevel(Game::GameMode mode, bool isNewLevel, bool ignoreAdjust);
    void SetCurrentLevel(Game::GameMode mode, int level);
    // Back to the frontier level unless every level is passed.
    void UpdateCurrentLevel(Game::GameMode mode);
    bool IsAllLevelComplete(Game::GameMode mode);
    // The level the home screen offers; a stored level outside the collection is brought to
    // the nearest one (the last for one at or beyond the level count).
    int GetCurrentLevel(Game::GameMode mode);
    // The current level counted from 1.
    std::string GetCurrentLevelName(Game::GameMode mode);

    ModeEvent& OnLevelUnlock() { return onLevelUnlock; }
    ModeEvent& OnCurrentLevelChanged() { return onCurrentLevelChanged; }
    CountEvent& OnGemBalanceChanged() { return onGemBalanceChanged; }
    CountEvent& OnAddTimeItemCountChanged() { return onAddTimeItemCountChanged; }
    CountEvent& OnHintItemCountChanged() { return onHintItemCountChanged; }
    CountEvent& OnHintAnswerItemCountChanged() { return onHintAnswerItemCountChanged; }

private:
    static int LevelCount();

    bool isInitialize = false;
    int gemBalance = 0;
    int addTimeItemCount = 0;
    int hintItemCount = 0;
    int hintAnswerItemCount = 0;

    ModeEvent onLevelUnlock;
    ModeEvent onCurrentLevelChanged;
    CountEvent onGemBalanceChanged;
    CountEvent onAddTimeItemCountChanged;
    CountEvent onHintItemCountChanged;
    CountEvent onHintAnswerItemCountChanged;
};

}  // namespace Orvane::Player
