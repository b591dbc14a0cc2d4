/*
 * Runs one play at a time, as a level, a daily challenge or a single favourite question. A start
 * method checks that there is a question to ask, takes a copy of the level with shuffled options,
 * sets the index and counts, and opens the game view. SelectOption and Timeout then move the play
 * on or end it, telling listeners through events. Initialize must come first, because it
 * subscribes the handler that scores and records a loss; a win is scored by SelectOption itself.
 * The daily challenge also writes its progress to the stored record as it goes.
 */
#include "core/game/GameManager.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/view/Screens.h"
#include "core/notification/NotificationController.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/content/Utility.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Game {
using GameFramework::Localization::Language;
using UI::View::ViewType;

using Localization::CurrentLanguage;

namespace {

int LevelCount() {
    auto* localization = SystemManager::Localization();
    return localization == nullptr ? 0 : localization->GetLevelCount();
}

// This accessor and the two after it dereference at once, so these systems must exist before a
// play starts.
LevelCollectionManager& Levels() { return SystemManager::GameSystem()->Level(); }

Player::PlayerManager& PlayerProgress() { return *SystemManager::Player(); }

Strategy::StrategyManager& Strategies() { return *SystemManager::Strategy(); }

void ChangeView(ViewType type) {
    if (auto* screens = SystemManager::Screens()) screens->ChangeView(type);
}

}  // namespace

void GameManager::Initialize() {
    // A second subscription would score and record every loss twice.
    if (isInitialize) return;
    bibleSourceFreeIndex = -1;
    onGameStop.Add([this](bool win) { GameStopHandler(win); });
    isInitialize = true;
}

// Null when the index is out of range or the question is not a CommonQuestion; callers test for
// it.
std::shared_ptr<CommonQuestion> GameManager::CurrentQuestion() const {
    const auto& questions = currentLevel.Questions();
    if (currentQuestionIndex < 0 || currentQuestionIndex >= static_cast<int>(questions.size())) return nullptr;
    return std::dynamic_pointer_cast<CommonQuestion>(questions[static_cast<std::size_t>(currentQuestionIndex)]);
}

// The list belongs to a question held by currentLevel, so the reference is good until the next
// start replaces that level. With no current question it refers to a static empty list.
const std::vector<std::shared_ptr<Option>>& GameManager::Options() const {
    static const std::vector<std::shared_ptr<Option>> none;
    auto question = CurrentQuestion();
    return question ? question->Options() : none;
}

bool GameManager::StartGame(GameMode mode, int levelIndex, int questionIndex, bool first) {
    // A play with no question to ask does not start: the last play's state stays.
    const Level* level = nullptr;
    if (!Levels().TryGetLevel(CurrentLanguage(), mode, levelIndex, level) || level == nullptr) {
        Engine::Log::Error("Level missing.");
        return false;
    }
    if (questionIndex < 0 || questionIndex >= static_cast<int>(level->Questions().size())) {
        Engine::Log::Error("Level " + std::to_string(levelIndex + 1) + " has no question " + std::to_string(questionIndex + 1) + ".");
        return false;
    }
    auto& player = PlayerProgress();
    currentGameMode = mode;
    currentLevelIndex = player.GetCurrentLevel(mode);
    // Passed on to the unlock calls, and decides whether ScoreLevel adds to the leaderboard.
    isNewLevel = currentLevelIndex == player.ViewLevelData(mode).unlockLevel;
    // Questions before the starting one count as right.
    correctCount = questionIndex;
    wrongCount = 0;
    if (first) {
        itemUsed = false;
        totalTime = 0;
        ontTimePass = true;
    } else {
        // On a retry or recovery itemUsed and totalTime carry over from the earlier try, so the
        // rating still counts them.
        ontTimePass = false;
    }
    currentQuestionIndex = questionIndex;
    currentLevel = RandomLevelOptions(*level);
    isPlaying = true;
    // Both updates read the current question, so the index and the level must be set before them.
    UpdateHintWord();
    UpdateBibleSource();
    EnterGameView();
    return true;
}

bool GameManager::StartDailyChallenge(bool recovery) {
    auto [info, level] = Strategies().DailyChallenge().GetTodayChallenge(recovery);
    // Checked before any member changes, so a failed start leaves the last play's state as it was.
    if (info.currentQuestion < 0 || info.currentQuestion >= static_cast<int>(level.Questions().size())) {
        Engine::Log::Error("No daily challenge to play.");
        return false;
    }
    isNewLevel = true;
    currentGameMode = GameMode::DailyChallenge;
    currentLevelIndex = 0;
    challengeInfo = info;
    currentLevel = RandomLevelOptions(level);
    isPlaying = true;
    currentQuestionIndex = challengeInfo.currentQuestion;
    correctCount = challengeInfo.correctCount;
    // Questions already passed less those answered right: at currentQuestion 3 with correctCount
    // 2, one was wrong.
    wrongCount = challengeInfo.currentQuestion - challengeInfo.correctCount;
    UpdateBibleSource();
    EnterGameView();
    return true;
}

bool GameManager::StartFavoriteChallenge(FavoriteType type) {
    auto& favorite = Strategies().Favorite();
    std::shared_ptr<CommonQuestion> question;
    if (auto data = favorite.GetChallengeQuestion(type)) {
        // Recorded even when its question is gone, so that the next draw moves past it.
        favorite.AddChallengeQuestion(type, *data);
        question = std::get<2>(favorite.GetQuestion(*data));
    }
    if (!question) {
        Engine::Log::Error("No favourite question to play.");
        return false;
    }
    isNewLevel = true;
    currentGameMode = GameMode::FavoriteChallenge;
    currentLevelIndex = 0;
    favoriteChallengeType = type;
    // A one-question play counts afresh.
    correctCount = 0;
    wrongCount = 0;
    // Wrapped in a level of one question, the favourite runs through the same code as the other
    // modes, and its first right answer ends the play as won.
    Level level;
    level.Questions().push_back(question);
    currentLevel = RandomLevelOptions(level);
    isPlaying = true;
    currentQuestionIndex = 0;
    UpdateBibleSource();
    EnterGameView();
    return true;
}

void GameManager::UseItem() {
    itemUsed = true;
    Strategies().DailyTask().AddProp();
}

void GameManager::SelectOption(bool isAnswer, int selectIndex) {
    // A stopped play takes no more answers (a late tap or timer must not unlock twice).
    if (!isPlaying) return;
    // Raised before the counts and index change, so listeners still see the question being
    // answered and the old totals.
    onQuestionStop.Raise(isAnswer);
    if (isAnswer) {
        correctCount++;
        if (currentGameMode == GameMode::DailyChallenge) {
            challengeInfo.correctCount = correctCount;
            StoreChallengeInfo();
        }
    } else {
        wrongCount++;
        if (currentGameMode == GameMode::DailyChallenge) {
            // A daily challenge always runs to its last question.
            challengeInfo.correctCount = correctCount;
            StoreChallengeInfo();
        } else {
            if (currentGameMode == GameMode::Normal) {
                if (auto question = CurrentQuestion())
                    Strategies().Favorite().AddWrongQuestion(currentLevelIndex, currentQuestionIndex, *question, selectIndex);
            }
            // Cleared before the event, so a listener that calls SelectOption or Timeout is turned
            // away. The index stays on the failed question, where Recovery picks up.
            isPlaying = false;
            onGameStop.Raise(false);
            return;
        }
    }

    auto& player = PlayerProgress();
    // With 3 questions, index 2 is the last, as 2 + 1 >= 3. A daily challenge gets here even after
    // a wrong last answer and so stops as won.
    if (currentQuestionIndex + 1 >= QuestionCount()) {
        bibleSourceFreeIndex = -1;
        player.UnlockNewLevel(currentGameMode, isNewLevel, false);
        isPlaying = false;
        onGameStop.Raise(true);
        // GameStopHandler ignores wins, so a won level is scored here, once the listeners have
        // run.
        if (currentGameMode == GameMode::Normal) ScoreLevel(true);
        return;
    }
    // Takes the index of the question just answered, so it must come before the increment.
    player.UnlockNewQuestion(currentGameMode, currentQuestionIndex, isNewLevel);
    currentQuestionIndex++;
    if (currentGameMode == GameMode::DailyChallenge) {
        challengeInfo.currentQuestion = currentQuestionIndex;
        StoreChallengeInfo();
    } else if (currentGameMode == GameMode::Normal) {
        UpdateHintWord();
    }
    // Done before the event, so listeners find the new question's source in place.
    UpdateBibleSource();
    onNextQuestion.Raise(isAnswer);
}

void GameManager::Timeout() {
    // Running out of time in a daily challenge is a wrong answer with no option chosen (-1), and
    // the challenge goes on. Other modes end as lost.
    if (currentGameMode == GameMode::DailyChallenge) {
        SelectOption(false, -1);
        return;
    }
    if (!isPlaying) return;
    isPlaying = false;
    onTimeout.Raise();
    onGameStop.Raise(false);
}

void GameManager::TimeChangedHandler(float time) {
    if (currentGameMode != GameMode::DailyChallenge) return;
    challengeInfo.time = time;
    StoreChallengeInfo();
}

// A normal level restarts at its first question but not as a first try. A favourite play draws
// again, so the question may differ.
bool GameManager::TryAgain() {
    switch (currentGameMode) {
        case GameMode::Normal: return StartGame(GameMode::Normal, currentLevelIndex, 0, false);
        case GameMode::DailyChallenge: return StartDailyChallenge(false);
        case GameMode::FavoriteChallenge: return StartFavoriteChallenge(favoriteChallengeType);
    }
    return false;
}

// Resumes at the question that was failed. In a normal level, failing at index 2 resumes with 2
// right and 0 wrong, since StartGame derives the counts from the index. A favourite play has
// nothing to resume.
bool GameManager::Recovery() {
    switch (currentGameMode) {
        case GameMode::Normal: return StartGame(GameMode::Normal, currentLevelIndex, currentQuestionIndex, false);
        case GameMode::DailyChallenge: return StartDailyChallenge(true);
        case GameMode::FavoriteChallenge: return false;
    }
    return false;
}

void GameManager::Skip() {
    if (isNewLevel) {
        SystemManager::Analytics().LogSkipLevel(currentLevelIndex, currentQuestionIndex);
    }
    auto& player = PlayerProgress();
    int count = QuestionCount();
    // From index 1 of 3 this unlocks past question 1, then unlocks the next level at index 2. No
    // stop event is raised, so a skipped level gets no score here.
    for (int index = currentQuestionIndex; index < count; ++index) {
        if (index == count - 1) {
            player.UnlockNewLevel(currentGameMode, isNewLevel, false);
        } else {
            player.UnlockNewQuestion(currentGameMode, index, isNewLevel);
        }
    }
    // With 10 levels, index 9 is the last and shows AllComplete; a level count of 0 leads there
    // too.
    ChangeView(currentLevelIndex < LevelCount() - 1 ? ViewType::Win : ViewType::AllComplete);
}

std::vector<std::shared_ptr<CommonQuestion>> GameManager::GetLevelQuestions() const {
    std::vector<std::shared_ptr<CommonQuestion>> questions;
    for (const auto& question : currentLevel.Questions()) {
        if (auto common = std::dynamic_pointer_cast<CommonQuestion>(question)) questions.push_back(std::move(common));
    }
    return questions;
}

// Losses come from both SelectOption and Timeout, so their scoring and recording sit in this one
// handler.
void GameManager::GameStopHandler(bool win) {
    if (win) return;
    if (currentGameMode == GameMode::Normal) ScoreLevel(false);
    PlayerProgress().LevelFailed(currentGameMode, currentQuestionIndex);
}

// Works on copies, so the loaded level keeps its file order. A question of another type is shared
// unchanged.
Level GameManager::RandomLevelOptions(const Level& level) {
    Level copy;
    for (const auto& question : level.Questions()) {
        auto common = std::dynamic_pointer_cast<CommonQuestion>(question);
        if (common) {
            copy.Questions().push_back(Utility::NewRandomOptionQuestion(*common));
        } else {
            copy.Questions().push_back(question);
        }
    }
    if (copy.Questions().empty()) return copy;
    if (Strategies().Guide().IsGuideComplete(Strategy::Guide::GuideType::QuestionAndOptions)) return copy;
    // The first guide step points at the answer: put it first, the others keep their order.
    if (auto first = std::dynamic_pointer_cast<CommonQuestion>(copy.Questions().front())) {
        // Options returns a const reference, so the list is copied, reordered and set back. An
        // order of B, answer, C becomes answer, B, C.
        auto options = first->Options();
        std::stable_partition(options.begin(), options.end(), [](const std::shared_ptr<Option>& option) { return option && option->IsAnswer(); });
        first->SetOptions(std::move(options));
    }
    return copy;
}

// Losses are rated too, and on a new level their score also goes to the leaderboard.
void GameManager::ScoreLevel(bool levelCompleted) {
    auto& strategy = Strategies();
    auto score = strategy.Rating().CalculateRatingScore(levelCompleted, itemUsed, ontTimePass, static_cast<float>(totalTime));
    strategy.Rating().SetRatingScore(CurrentLanguage(), currentLevelIndex, score);
    if (isNewLevel) strategy.Leaderboard().AddRating(score);
}

void GameManager::UpdateBibleSource() {
    // Cleared first, so a reference that does not parse leaves no source rather than the previous
    // question's.
    currentBibleSource.reset();
    auto question = CurrentQuestion();
    if (!question) return;
    Bible::BibleSource source;
    if (Levels().TryParseBibleSource(*question, source)) currentBibleSource = source;
}

void GameManager::UpdateHintWord() {
    auto question = CurrentQuestion();
    if (!question) return;
    auto answer = question->FindAnswer();
    // Calling front on an empty list is undefined, so an answer without parts keeps the earlier
    // hint word.
    if (!answer || answer->Items().empty()) return;
    if (auto* notification = SystemManager::Notification()) notification->SetHintWord(answer->Items().front(), currentGameMode);
}

void GameManager::StoreChallengeInfo() {
    auto& saved = SystemManager::Storage()->UserData().DailyChallenge().ChallengeInfo();
    // Replaces the whole record, so callers update challengeInfo first. Nothing is written when no
    // record exists.
    if (saved) *saved = challengeInfo;
}

void GameManager::EnterGameView() {
    if (auto* screens = SystemManager::Screens()) screens->ChangeRootView(ViewType::Game);
}

}  // namespace Orvane::Game
