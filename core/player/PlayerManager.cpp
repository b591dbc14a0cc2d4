/*
 * Keeps the player's progress, gems and items in step with the stored record and tells listeners
 * of changes. Balance and item counts are mirrored in fields, which Initialize must load before
 * use, while progress and the gem cache are read from the record each time. Progress has a
 * frontier (unlockLevel and unlockQuestion), which passing new questions and levels advances, and
 * a separate currentLevel, which may point at an earlier level. The setters skip unchanged values
 * and raise their event after storing, so a listener reads the new state.
 */
#include "core/player/PlayerManager.h"

#include <algorithm>
#include <string>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::Player {
using Game::GameMode;
using GameFramework::Localization::Language;
using Localization::CurrentLanguage;

void PlayerManager::Initialize() {
    auto& data = Data();
    // The balance must be loaded before the cached gems are added, since SetGemBalance compares
    // with this field and stores the sum.
    gemBalance = data.GemBalance();
    addTimeItemCount = data.AddTimeItemCount();
    hintItemCount = data.HintItemCount();
    hintAnswerItemCount = data.HintAnswerItemCount();
    // Gems that were still flying when the app stopped.
    SetGemBalance(GameFramework::MathUtility::SaturatingAdd(gemBalance, GemCache()));
    // Emptied only after the credit, so the gems are not counted again at the next start.
    SetGemCache(0);
    isInitialize = true;
}

PlayerManager::PlayerData& PlayerManager::Data() { return SystemManager::Storage()->UserData().Player(); }

PlayerManager::LevelData& PlayerManager::GetLevelData(GameMode mode) { return GetLevelData(CurrentLanguage(), mode); }

PlayerManager::LevelData& PlayerManager::GetLevelData(Language language, GameMode mode) {
    if (mode != GameMode::Normal) Engine::Log::Error("Can not get special mode data.");
    // The indexing creates missing entries for the language and the mode, which is why plain reads
    // go through ViewLevelData.
    return Data().LevelDatas()[language][mode];
}

const PlayerManager::LevelData& PlayerManager::ViewLevelData(GameMode mode) { return ViewLevelData(CurrentLanguage(), mode); }

const PlayerManager::LevelData& PlayerManager::ViewLevelData(Language language, GameMode mode) {
    // One shared default object, static so that the returned reference stays valid after the call.
    static const LevelData fresh;
    if (mode != GameMode::Normal) Engine::Log::Error("Can not get special mode data.");
    const auto& languages = std::as_const(Data()).LevelDatasView();
    auto byLanguage = languages.find(language);
    if (byLanguage == languages.end()) return fresh;
    auto found = byLanguage->second.find(mode);
    return found == byLanguage->second.end() ? fresh : found->second;
}

void PlayerManager::SetGemBalance(int value) {
    if (value == gemBalance) return;
    int previous = gemBalance;
    gemBalance = value;
    Data().SetGemBalance(value);
    auto* strategy = SystemManager::Strategy();
    // Only the rise is counted: going from 30 to 45 adds 15, and spending adds nothing.
    if (value > previous && strategy != nullptr && strategy->Initialized()) strategy->DailyTask().AddDiamonds(value - previous);
    onGemBalanceChanged.Raise(value);
}

void PlayerManager::SetAddTimeItemCount(int value) {
    if (value == addTimeItemCount) return;
    addTimeItemCount = value;
    Data().SetAddTimeItemCount(value);
    onAddTimeItemCountChanged.Raise(value);
}

void PlayerManager::SetHintItemCount(int value) {
    if (value == hintItemCount) return;
    hintItemCount = value;
    Data().SetHintItemCount(value);
    onHintItemCountChanged.Raise(value);
}

void PlayerManager::SetHintAnswerItemCount(int value) {
    if (value == hintAnswerItemCount) return;
    hintAnswerItemCount = value;
    Data().SetHintAnswerItemCount(value);
    onHintAnswerItemCountChanged.Raise(value);
}

int PlayerManager::GemCache() { return Data().GemCache(); }

void PlayerManager::SetGemCache(int value) { Data().SetGemCache(value); }

// The time limit grows with the failures at this question: none gives 10 seconds, one gives 15,
// two or more give the limit of 20. The button may show once `number` is at or below it, so after
// one failure it shows at 15 but not at 16. The saturating steps and the clamp keep damaged or
// huge counts within 10 to 20.
bool PlayerManager::IsShowBibleSource(GameMode mode, int questionIndex, int number) {
    if (mode != GameMode::Normal) return false;
    const auto& failCounts = ViewLevelData(mode).unlockQuestionFailCount;
    auto found = failCounts.find(questionIndex);
    int failCount = found == failCounts.end() ? 0 : found->second;
    int step = GameFramework::MathUtility::SaturatingMultiply(bibleTipNumberIncrement, failCount);
    int threshold = std::min(std::max(GameFramework::MathUtility::SaturatingAdd(bibleTipNumberInit, step), bibleTipNumberInit), bibleTipNumberLimit);
    return threshold >= number;
}

bool PlayerManager::IsShowSkip(GameMode mode) {
    if (mode != GameMode::Normal) return false;
    // True from the third failure on; passing a new level sets the count back to 0.
    return ViewLevelData(mode).unlockLevelFailCount > 2;
}

void PlayerManager::LevelFailed(GameMode mode, int questionIndex) {
    if (mode != GameMode::Normal) return;
    auto& levelData = GetLevelData(mode);
    levelData.unlockLevelFailCount = GameFramework::MathUtility::SaturatingAdd(levelData.unlockLevelFailCount, 1);
    // A question without an entry starts from 0 here.
    auto& questionFails = levelData.unlockQuestionFailCount[questionIndex];
    questionFails = GameFramework::MathUtility::SaturatingAdd(questionFails, 1);
}

void PlayerManager::UnlockNewQuestion(GameMode mode, int questionIndex, bool isNewLevel) {
    if (mode != GameMode::Normal || !isNewLevel) return;
    auto& levelData = GetLevelData(mode);
    // Only the frontier question counts. A second call for the same question changes nothing, as
    // unlockQuestion has already moved past it.
    if (levelData.unlockLevel >= LevelCount() || questionIndex != levelData.unlockQuestion) return;
    // Logged before the increment below, so the entries name the question just passed.
    SystemManager::Analytics().LogLevelPass(levelData.unlockLevel, levelData.unlockQuestion);
    if (auto* strategy = SystemManager::Strategy()) {
        strategy->Contrast().LogLevelPassed(levelData.unlockLevel, levelData.unlockQuestion);
        strategy->DailyTask().AddCompleteQuestion();
    }
    levelData.unlockQuestionFailCount[questionIndex] = 0;
    levelData.unlockQuestion++;
}

// Advances the frontier when a new level is passed, then moves the current level on in either
// case. `ignoreAdjust` leaves out only AddPassed; the level-complete log is still written.
void PlayerManager::UnlockNewLevel(GameMode mode, bool isNewLevel, bool ignoreAdjust) {
    if (mode != GameMode::Normal) return;
    int levelCount = LevelCount();
    auto& levelData = GetLevelData(mode);
    if (levelData.unlockLevel < levelCount && isNewLevel) {
        auto* strategy = SystemManager::Strategy();
        auto& analytics = SystemManager::Analytics();
        if (!ignoreAdjust && strategy != nullptr) strategy->Adjust().AddPassed(CurrentLanguage(), levelData.unlockLevel);
        analytics.LogLevelPass(levelData.unlockLevel, levelData.unlockQuestion);
        analytics.LogChapterPassed(levelData.unlockLevel);
        if (strategy != nullptr) strategy->Adjust().LogAdjustLevelComplete(CurrentLanguage(), levelData.unlockLevel);
        if (strategy != nullptr) strategy->Contrast().LogLevelPassed(levelData.unlockLevel, levelData.unlockQuestion);

        // The failure counts belong to the frontier level, so they start over with the next one.
        // The logs above need the old level and question and must stay ahead of this.
        levelData.unlockLevelFailCount = 0;
        levelData.unlockLevel++;
        levelData.unlockQuestion = 0;
        levelData.unlockQuestionFailCount.clear();

        if (strategy != nullptr) {
            strategy->DailyTask().AddCompleteLevel();
            // This path does not call UnlockNewQuestion, so it adds the completed question itself.
            strategy->DailyTask().AddCompleteQuestion();
            strategy->Leaderboard().AddLevelPassed();
        }
        // Listeners see the new unlockLevel but still the old currentLevel, which moves below.
        onLevelUnlock.Raise(GameMode::Normal);
    }
    // Replays move on too; the last level stays current.
    int next = std::min(std::max(GameFramework::MathUtility::SaturatingAdd(GetLevelData(mode).currentLevel, 1), 0), levelCount - 1);
    // With 50 levels, index 49 stays 49 and no event follows. With no levels, `next` is -1, which
    // SetCurrentLevel refuses.
    SetCurrentLevel(GameMode::Normal, next);
}

void PlayerManager::SetCurrentLevel(GameMode mode, int level) {
    if (mode != GameMode::Normal) return;
    // Compares through the view, so a refused or unchanged level leaves the record untouched.
    if (level == ViewLevelData(mode).currentLevel || level < 0 || level >= LevelCount()) return;
    GetLevelData(mode).currentLevel = level;
    onCurrentLevelChanged.Raise(GameMode::Normal);
}

void PlayerManager::UpdateCurrentLevel(GameMode mode) {
    // Once all levels are passed, unlockLevel is no longer a valid index, so the current level is
    // left alone.
    if (mode != GameMode::Normal || IsAllLevelComplete(mode)) return;
    SetCurrentLevel(GameMode::Normal, ViewLevelData(mode).unlockLevel);
}

bool PlayerManager::IsAllLevelComplete(GameMode mode) {
    if (mode != GameMode::Normal) return false;
    return ViewLevelData(mode).unlockLevel >= LevelCount();
}

int PlayerManager::GetCurrentLevel(GameMode mode) {
    const int current = ViewLevelData(mode).currentLevel;
    // A stored level outside the collection (a damaged record, a shorter collection) would
    // start a play with no question: the nearest level is current instead.
    const int count = LevelCount();
    if (mode != GameMode::Normal || count <= 0 || (current >= 0 && current < count)) return current;
    Engine::Log::Warning("Stored current level " + std::to_string(current) + " is outside the " + std::to_string(count) +
                         " levels; level " + std::to_string(current < 0 ? 1 : count) + " is current.");
    auto& levelData = GetLevelData(mode);
    // With 50 levels, a stored 60 becomes 49 and a stored -3 becomes 0; the warning names them 50
    // and 1, counting from 1. The repair is stored before the event, so a listener that calls back
    // here gets a valid level and does not trigger another repair.
    levelData.currentLevel = std::clamp(current, 0, count - 1);
    onCurrentLevelChanged.Raise(GameMode::Normal);
    return levelData.currentLevel;
}

std::string PlayerManager::GetCurrentLevelName(GameMode mode) { return std::to_string(GetCurrentLevel(mode) + 1); }

int PlayerManager::LevelCount() {
    auto* localization = SystemManager::Localization();
    // Without localization there are 0 levels: unlocking and level changes do nothing, and
    // GetCurrentLevel returns the stored index as it is.
    return localization == nullptr ? 0 : localization->GetLevelCount();
}

}  // namespace Orvane::Player
