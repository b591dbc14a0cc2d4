#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/view/ViewType.h"
#include "core/bible/BibleSource.h"
#include "core/content/Question.h"

#include "engine/Event.h"
#include "services/ads/RequestSource.h"
#include "ui/ads/NativeAdArea.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIElementController.h"
#include "ui/leaderboard/LeaderboardPanel.h"
#include "ui/result/QuestionPages.h"
#include "ui/result/RatingWidget.h"
#include "ui/result/WinningStreakWidgets.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// What the win and failed screens share: the level and its result, the stars popping in one
// after another, the rating of a new level, the winning streak, and a guard against a second
// tap once a button has been used.
class ResultViewController : public ViewElementController {
public:
    ResultViewController() = default;
    ResultViewController(const ResultViewController& other) : ViewElementController(other) {}

    // Nodes "TextLevel"; optional "Title" (the ribbon), "TextResult", "TextResultLabel",
    // "StarsBack", "LeaderboardPanel" (the leaderboard layout has one), "NativeAdRect" (the
    // plain layout's place for a native advert), "Star0".."Star2",
    // "RatingWidget" with "RatingPopup" (the breakdown's parent), "WinningStreak" (the row of
    // "WinningStreakText" and "WinningStreakProgress"), "AnimationArea", "QuestionPages" (the
    // level's questions, one page each). Handlers "OnClickScore", "OnClickTip",
    // "OnClickPreviousPage", "OnClickNextPage".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    bool IsLeaderboardLayout() const { return static_cast<bool>(leaderboardPanel); }
    // The stars of `correct` right answers of `questions`: three for all of them, whatever the count.
    static int ResultStars(int correct, int questions);
    Result::RatingWidget* Rating() const { return ratingWidget.Get(); }
    Result::WinningStreakText* StreakText() const { return streakText.Get(); }
    Result::WinningStreakProgress* StreakProgress() const { return streakProgress.Get(); }
    Advert::NativeAdArea* NativeAd() const { return nativeAdArea.Get(); }
    Result::QuestionPages* Pages() const { return pages.Get(); }
    // Turn the question pages by one, sliding.
    void PreviousView();
    void NextView();
    // Opens the passage of question `index` of the level in the Bible reader over this screen
    // (back comes here as it was); nothing when its reference reads as no passage.
    void ShowBibleContentView(int index);

    // Buttons take no touches while a reward plays; 0.5 s after a video closes unpaid they do.
    void DisableClickButton();
    void EnableClickButton();
    void StartWaitEnableClickButton();
    void StopWaitEnableClickButton();
    // Runs `onFinish` once when the rewarded video of `source` was watched to the end; the
    // subscription dies with the screen, so a late answer never reaches a closed one.
    void ShowRewardVideo(Ads::RewardRequestSource source, std::function<void()> onFinish);

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // Leaving hands the native advert back and takes the cross-promotion strip away.
    void OnVisibleHiding() override;
    // A view over this one hides the native advert until this one is active again.
    void OnViewElementActive() override;
    void OnViewElementBackground() override;
    // The plain layout opens a native advert under "NativeAdRect" after `nativeWait` when one
    // is enabled; otherwise, when it is the strip's turn, the strip shows after `pushWait`.
    Engine::Routine ShowNativeOrPushAd(Ads::NativeRequestSource source, float nativeWait, float pushWait);
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
    // Whether the stars of `index` (0..2) are earned.
    virtual bool StarEarned(int index) const = 0;
    // The ribbon's key for this play ("Level Complete" or "Level Failed" in a level).
    virtual const char* LevelTitle() const = 0;
    // False once a button has closed the view.
    bool TryClose();
    // Tells the game screen below not to run its checks when it shows again.
    static void IgnoreGameShownCheck();
    Engine::Routine PopStars();
    // Shows the score of the level just played (a new level only) or hides the rating.
    void ShowRating();
    void SetActive(const Engine::WeakRef<Engine::GameObject>& node, bool active);
    static bool IsNewNormalLevel();
    // The board moves the player up after a new level: runs to its end.
    Engine::Routine PlayBoardUpdate();
    // The passage of question `index` of the level; none when its reference reads as none.
    std::optional<Bible::BibleSource> PassageOf(int index) const;
    // One page per question with its answer; a favourites set adds the Bible buttons and, where
    // the pages keep no row for them, makes the pages and their panel taller for it.
    void FillAnswerPages();
    // The reader's way back, and whether it shows the answer.
    virtual ViewType ViewTypeForBible() const = 0;
    virtual bool ShowAnswerInBible() const = 0;

    std::vector<std::shared_ptr<Orvane::Game::CommonQuestion>> questions;
    Engine::WeakRef<Result::QuestionPages> pages;

    Engine::WeakRef<Engine::UI::Text> textLevel, textResult, title;
    Engine::WeakRef<Engine::GameObject> leaderboardPanel, textResultLabel, starsBack, ratingRow, ratingPopup, streakRow, animationArea, nativeAdRect;
    Engine::WeakRef<Advert::NativeAdArea> nativeAdArea;
    Engine::WeakRef<Result::RatingWidget> ratingWidget;
    Engine::WeakRef<Leaderboard::LeaderboardPanel> board;
    Engine::WeakRef<Result::WinningStreakText> streakText;
    Engine::WeakRef<Result::WinningStreakProgress> streakProgress;
    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    std::vector<Engine::WeakRef<Engine::UI::RectTransform>> stars;
    std::vector<Engine::Tween::TweenHandle> starTweens;
    Engine::RoutineHandle enableWait;
    bool isClosed = false;
    bool isRewardVideoLoaded = false;
};

// The win screen, plain (challenges, skipped levels) or in the leaderboard layout: the level
// won, its result and rating, the streak and chapter progress with their gifts, and the
// button to the next level, the next favourites set or the all-complete screen; in a daily
// challenge the score, rank and reward, paid by the return button.
// Handlers "OnClickLevel", "OnClickHome", "OnClickLeaderboardButton", "OnClickNo",
// "OnClickVideo1", "OnClickVideo2", "OnClickDailyVideo"; nodes "TextLevelButton",
// "ButtonHome", "ButtonReward", "ButtonTriple", "ButtonNo", "ButtonDailyTriple",
// "ChapterProgress", "DailyChallengeArea", "AnimationArea/GiftBox" (the gift template),
// "WinParticle" (sparkles over the whole width).
class WinViewController : public ResultViewController {
public:
    static constexpr int LevelVideoReward = 60;
    static constexpr int ChapterGiftReward = 60;
    static constexpr int ChapterTripleReward = 120;
    static constexpr int ChapterLevels = 4;
    // The canvas's design width, for a screen not laid out yet.
    static constexpr float ReferenceWidth = 1080;

    WinViewController() = default;
    WinViewController(const WinViewController& other) : ResultViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickLevel();
    void OnClickHome();
    void OnClickLeaderboardButton() { IgnoreGameShownCheck(); }
    void OnClickDailyChallengeReturn();
    // The chapter gift's no-thanks: its 60 gems, then the streak.
    void OnClickNo();
    void OnVideoButton1CloseAndFinish();
    void OnVideoButton2CloseAndFinish();
    void OnDailyChallenge1VideoButtonCloseAndFinish();
    // Whether the sequences have run to the level button.
    bool IsSequenceDone() const { return sequenceDone; }
    Engine::UI::ParticleSystem* WinParticle() const { return winParticle.Get(); }
    // The daily challenge's reward for `correct` answers: gems when the reward is gems, else items.
    static int DailyRewardAmount(int correct, bool gem) { return gem ? correct * 10 : 1; }
    // The rank key of a daily challenge's score.
    static const char* DailyRankKey(int score) { return score < 59 ? "Beginner" : score < 79 ? "Amateur" : "Expert"; }

protected:
    void OnInitialize() override;
    void OnEscapeKeyDown() override;
    const char* MainButtonName() const override { return "ButtonLevel"; }
    bool StarEarned(int index) const override;
    const char* LevelTitle() const override { return "Level Complete"; }
    void OnVisibleHiding() override;
    ViewType ViewTypeForBible() const override { return ViewType::Win; }
    bool ShowAnswerInBible() const override { return true; }

private:
    // All levels of the language are unlocked and the one won was the last.
    static bool IsAllComplete();
    void FillDailyArea();
    void SetChapterProgress(float fill, int shown);
    Engine::Routine MainSequence();
    Engine::Routine StreakProgressSequence();
    Engine::Routine StreakGiftSequence();
    Engine::Routine ChapterGiftSequence();
    Engine::Routine AfterChapterGift();
    Engine::Routine GiftBoxCollect(Engine::UI::RectTransform* box, int count);
    Engine::Routine ShowLevelCompleteButtons();
    Engine::Routine DailyCollect(bool isTriple);
    // The dimmer behind a reward animation; the streak row rises above it while it shows and
    // returns to its place after.
    void ShowAnimationBackground(bool show);
    // Pays `count` gems (a multiple of 5) from `from` as five flying gems.
    static void PlayGemAnimation(Engine::UI::RectTransform* from, int count);
    Engine::UI::RectTransform* MakeGift(int count);
    void HideGem();
    void QuitDailyChallenge();

    Engine::WeakRef<Engine::UI::Text> textLevelButton;
    Engine::WeakRef<Engine::GameObject> buttonHome, buttonReward, buttonTriple, buttonNo, buttonDailyTriple, chapterProgress, dailyArea,
        giftTemplate, animationBackground;
    Engine::WeakRef<Engine::UI::RectTransform> giftGem;
    Engine::WeakRef<Engine::UI::ParticleSystem> winParticle;
    std::vector<Engine::Tween::TweenHandle> tweens;
    bool sequenceDone = false;
    bool dailyPaid = false;
    int streakRowIndex = -1;
};

// The failed screen, plain or in the leaderboard layout: the level lost, how far the player
// got, its rating, the streak going down, try again, skip (after the third loss, for a
// video) and home. Handlers "OnClickTryAgain", "OnClickNo", "OnClickTryAgainVideo",
// "OnClickSkip"; optional node "Paper" (a design whose pages show the answers on a sheet that
// shows after the panel; it takes no native advert).
class FailedViewController : public ResultViewController {
public:
    FailedViewController() = default;
    FailedViewController(const FailedViewController& other) : ResultViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickTryAgain();
    void OnClickNo();
    void OnVideoButtonTryAgainCloseAndFinish();
    void OnVideoButtonSkipCloseAndFinish() { Skip(); }
    // Marks the rest of the level passed and opens the win screen.
    void Skip();
    bool IsSkip() const { return isSkip; }

protected:
    void OnInitialize() override;
    void OnEscapeKeyDown() override { OnClickNo(); }
    const char* MainButtonName() const override { return "ButtonTryAgain"; }
    bool StarEarned(int index) const override;
    const char* LevelTitle() const override { return "Level Failed"; }
    ViewType ViewTypeForBible() const override { return ViewType::Failed; }
    bool ShowAnswerInBible() const override { return false; }

private:
    // On the sheet the questions with their answers; otherwise the questions reached, opened at
    // the one missed, each with its way to the passage.
    void FillPages();
    Engine::Routine ButtonSequence();
    Engine::Routine StreakSequence();

    Engine::WeakRef<Engine::GameObject> buttonTryAgainReward, buttonSkip, buttonHome;
    Engine::WeakRef<GameFramework::UI::UIElementController> paper;
    bool isSkip = false;
    bool updateWinningStreakText = false;
};

}  // namespace Orvane::UI::View
