#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/bible/BibleSource.h"
#include "core/content/Collection.h"
#include "records/GameMode.h"
#include "engine/Event.h"
#include "records/DailyChallengeData.h"
#include "records/FavoriteData.h"

namespace Orvane::Game {

// Plays a level: prepares shuffled copies of its questions, counts the answers, decides the
// end, moves the player's progress and tells the game screen through events. The last play's
// state stays readable after it stops; every start overwrites it.
class GameManager {
public:
    using BoolEvent = Engine::Event<bool>;
    using SignalEvent = Engine::Event<>;
    using ChallengeInfoType = Strategy::DailyChallenge::ChallengeInfo;
    using FavoriteType = Strategy::Favorite::FavoriteType;

    // Subscribes the end-of-play handler before any screen can.
    void Initialize();
    bool IsInitialize() const { return isInitialize; }

    GameMode CurrentGameMode() const { return currentGameMode; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    int CurrentQuestionIndex() const { return currentQuestionIndex; }
    int QuestionCount() const { return static_cast<int>(currentLevel.Questions().size()); }
    // Null while no play has a question at the current index.
    std::shared_ptr<CommonQuestion> CurrentQuestion() const;
    // The current question's options in their shuffled order.
    const std::vector<std::shared_ptr<Option>>& Options() const;
    bool IsNewLevel() const { return isNewLevel; }
    // A play has started and not yet stopped.
    bool IsPlaying() const { return isPlaying; }
    int CorrectCount() const { return correctCount; }
    int WrongCount() const { return wrongCount; }
    bool ItemUsed() const { return itemUsed; }
    bool OntTimePass() const { return ontTimePass; }
    int TotalTime() const { return totalTime; }
    const ChallengeInfoType& ChallengeInfo() const { return challengeInfo; }
    const std::optional<Bible::BibleSource>& CurrentBibleSource() const { return currentBibleSource; }
    FavoriteType FavoriteChallengeType() const { return favoriteChallengeType; }
    int BibleSourceFreeIndex() const { return bibleSourceFreeIndex; }
    void SetBibleSourceFreeIndex(int value) { bibleSourceFreeIndex = value; }

    // Begins a play and changes to the game view, in place of every view of the last route.
    // `first` is false for a retry or a resumption, which keep the item and time bookkeeping
    // of the fresh play. A play with no question to ask does not start: false, the reason
    // logged, the last play's state and the views left as they are (the caller tells the
    // player).
    bool StartGame(GameMode mode, int levelIndex, int currentQuestionIndex, bool first);
    bool StartDailyChallenge(bool recovery);
    bool StartFavoriteChallenge(FavoriteType type);

    // The player chose option `selectIndex` (its position in Options(); -1 for none).
    void SelectOption(bool isAnswer, int selectIndex);
    void Timeout();
    // The timer's remaining seconds; kept with a daily challenge so that it resumes with them.
    void TimeChangedHandler(float time);
    // The failed and recovery screens' restarts; false when the play could not start.
    bool TryAgain();
    bool Recovery();
    void Skip();
    // An item was used in this play; the daily item-use task counts it.
    void UseItem();
    void AddTotalTime() { totalTime++; }
    void AddTimeClick() { onClickAddTime.Raise(); }
    void HintClick() { onClickHint.Raise(); }
    void HintAnswerClick() { onClickHintAnswer.Raise(); }
    void BibleSourceClick() { onClickBibleSource.Raise(); }

    std::vector<std::shared_ptr<CommonQuestion>> GetLevelQuestions() const;

    BoolEvent& OnQuestionStop() { return onQuestionStop; }
    BoolEvent& OnNextQuestion() { return onNextQuestion; }
    BoolEvent& OnGameStop() { return onGameStop; }
    SignalEvent& OnTimeout() { return onTimeout; }
    SignalEvent& OnClickAddTime() { return onClickAddTime; }
    SignalEvent& OnClickHint() { return onClickHint; }
    SignalEvent& OnClickHintAnswer() { return onClickHintAnswer; }
    SignalEvent& OnClickBibleSource() { return onClickBibleSource; }

private:
    void GameStopHandler(bool win);
    // Shuffled copies of the questions; before the first guide step is done the first
    // question's answer comes first.
    static Level RandomLevelOptions(const Level& level);
    void ScoreLevel(bool levelCompleted);
    void UpdateBibleSource();
    void UpdateHintWord();
    // Writes the challenge state back into the daily challenge record.
    void StoreChallengeInfo();
    static void EnterGameView();

    bool isInitialize = false;
    GameMode currentGameMode = GameMode::Normal;
    int currentLevelIndex = 0;
    int currentQuestionIndex = 0;
    Level currentLevel;
    bool isNewLevel = false;
    bool isPlaying = false;
    int correctCount = 0;
    int wrongCount = 0;
    bool itemUsed = false;
    bool ontTimePass = false;
    int totalTime = 0;
    std::optional<Bible::BibleSource> currentBibleSource;
    FavoriteType favoriteChallengeType = FavoriteType::Favorite;
    ChallengeInfoType challengeInfo;
    int bibleSourceFreeIndex = -1;

    BoolEvent onQuestionStop;
    BoolEvent onNextQuestion;
    BoolEvent onGameStop;
    SignalEvent onTimeout;
    SignalEvent onClickAddTime;
    SignalEvent onClickHint;
    SignalEvent onClickHintAnswer;
    SignalEvent onClickBibleSource;
};

}  // namespace Orvane::Game
