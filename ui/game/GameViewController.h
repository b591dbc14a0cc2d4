#pragma once

#include <array>
#include <set>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "records/GuideData.h"
#include "services/ads/RequestSource.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/CorrectCountArea.h"
#include "ui/game/FavoriteButton.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/Timer.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementController.h"
#include "app/view/ViewType.h"

namespace Orvane::Game {
class GameManager;
}  // namespace Orvane::Game

namespace Orvane::UI::View {

// The game screen: a level, a daily challenge or a favourites question. Wires the timer to
// the game manager, shows each question and its options, sells and uses the three items,
// shows the Bible source button when its time has come, and after the last answer opens the
// win, recovery or failed view. Keys 1 to 4 pick the options.
class GameViewController : public ViewElementController {
public:
    static constexpr float QuestionTime = 25;
    static constexpr int OptionCount = 4;
    static constexpr int AddTimePrice = 100;
    static constexpr int HintPrice = 120;
    static constexpr int HintAnswerPrice = 200;
    static constexpr int VideoReward = 50;
    static constexpr float AddTimeSeconds = 20;

    enum class DisableInteractableSource : int { Init = 0, Guide = 1, NextQuestion = 2, Video = 3 };
    // `Application`: the app is in the background or has lost focus.
    enum class PauseSource : int { Background = 0, Other = 1, BibleSourceButton = 2, Application = 3 };

    GameViewController() = default;
    GameViewController(const GameViewController& other) : ViewElementController(other) {}

    // Nodes: "TextLevel", "Timer", "QuestionArea", "Option0".."Option3", "AddTime", "Hint",
    // "HintAnswer" (item buttons); optional "ImageTitle", "ButtonVideo", "Particles", "SourceButton",
    // "InteractableArea" (a canvas group; the root's otherwise), "CorrectCountArea",
    // "FavoriteButton", "BookImage". Handlers "OnClickPause",
    // "OnClickAddTime", "OnClickHint", "OnClickHintAnswer", "OnClickVideo", "OnClickBibleSource".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    void PauseTimer(PauseSource source);
    void ResumeTimer(PauseSource source);
    void DisableInteractable(DisableInteractableSource source);
    void EnableInteractable(DisableInteractableSource source);
    bool IsInteractable() const { return disableInteractableFlag.empty(); }
    // The current view, fully shown, with no source holding its touches.
    bool IsCurrentAndInteractable() const { return IsInteractable() && ViewElementController::IsCurrentAndInteractable(); }

    void OnClickPause();
    void OnClickAddTime();
    void OnClickHint();
    void OnClickHintAnswer();
    // The rewarded-video item: after the video, 50 gems fly to the counter.
    void OnClickVideo();
    void OnVideoFinish();
    void DisableClickButton();
    void StartWaitEnableClickButton();
    void BibleSourcePause() { PauseTimer(PauseSource::BibleSourceButton); }
    void BibleSourceResume() { ResumeTimer(PauseSource::BibleSourceButton); }
    // Taps the option that holds the answer.
    void HintOptionClick();
    // The book-opening animation of the Bible pages.
    void PlayBookImageAnimation();
    void HideBookImage();

    // Hides the countdown and the answer's badge while a card over the screen (the recovery
    // screen) has its own countdown there; shows them again.
    void ShowPlayMarks(bool show);

    bool IgnoreShownCheck() const { return ignoreShownCheck; }
    void SetIgnoreShownCheck(bool value) { ignoreShownCheck = value; }

    UI::Game::Timer* GetTimer() const { return timer.Get(); }
    UI::Game::OptionButton* GetOptionButton(int index) const;
    UI::Game::BibleSourceButtonBase* SourceButton() const { return sourceButton.Get(); }
    UI::Game::ItemButton* AddTimeButton() const { return addTime.Get(); }
    UI::Game::ItemButton* HintButton() const { return hint.Get(); }
    UI::Game::ItemButton* HintAnswerButton() const { return hintAnswer.Get(); }
    UI::Game::CorrectCountArea* GetCorrectCountArea() const { return correctCountArea.Get(); }
    UI::Game::FavoriteButton* GetFavoriteButton() const { return favoriteButton.Get(); }

protected:
    void OnInitialize() override;
    void OnVisibleShown() override;
    void OnVisibleHiding() override;
    void OnViewElementActive() override;
    void OnViewElementBackground() override;
    void OnEscapeKeyDown() override { OnClickPause(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Item { AddTime, Hint, HintAnswer };

    static Orvane::Game::GameManager* Manager();
    static bool IsCurrentView(ViewType type);

    // Holds the countdown while the app is away, lets it go on when it is back.
    void FollowApplication();
    void UpdateTitleAndButtons();
    void SetOptions();
    void UpdateItemCounts();
    void TimeNumberChangedHandler(int number);
    void QuestionStopHandler(bool isAnswer);
    void TimeoutHandler();
    void NextQuestionHandler(bool isAnswer);
    void ShowGuide(Strategy::Guide::GuideType type);
    // The due guide step after its delay, or the countdown when none is due.
    void ShowDueGuideOrResume();
    std::vector<Engine::WeakRef<Engine::GameObject>> GuideTransforms(Strategy::Guide::GuideType type) const;
    void PlayParticles();
    Engine::Routine ShowGuideAfter(Strategy::Guide::GuideType type, float delay);
    Engine::Routine NextQuestion();

    // Item use (GameViewItems.cpp).
    void UseItemClick(Item item);
    void UseAddTime();
    void UseHint();
    Engine::Routine WaitEnableClickButton();

    // The source button's rules (GameViewSourceButton.cpp): whether it may show at all, and
    // whether the countdown's number `number` brings it up.
    void UpdateSourceButton(bool canShow);
    void ShowSourceButtonWhenDue(int number);

    // The end of a play (GameViewResultRoutines.cpp).
    void GameStopHandler(bool isWin);
    Engine::Routine WinRoutine();
    Engine::Routine FailedRoutine();

    Engine::WeakRef<Engine::UI::Text> textLevel;
    Engine::WeakRef<UI::Game::Timer> timer;
    Engine::WeakRef<Engine::GameObject> imageTitle;
    Engine::WeakRef<UI::Game::QuestionAreaBase> questionArea;
    Engine::WeakRef<UI::Game::BibleSourceButtonBase> sourceButton;
    std::array<Engine::WeakRef<UI::Game::OptionButton>, OptionCount> optionButtons;
    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    Engine::WeakRef<UI::Game::ItemButton> addTime, hint, hintAnswer, video;
    Engine::WeakRef<Engine::UI::ParticleSystem> particles;
    Engine::WeakRef<UI::Game::CorrectCountArea> correctCountArea;
    Engine::WeakRef<UI::Game::FavoriteButton> favoriteButton;
    Engine::WeakRef<Engine::GameObject> bookImage;
    Engine::Vector2 bookImageSize;

    std::set<DisableInteractableSource> disableInteractableFlag;
    std::set<PauseSource> pauseFlag;
    bool ignoreShownCheck = false;
    // A view entered by the shown-checks holds the countdown until the screen is active again.
    bool heldByShownView = false;
    Engine::RoutineHandle guideWait;
    Engine::Tween::TweenHandle bookSize, bookPosition;
    Engine::Color questionColor = Engine::Color::Black();
    Engine::RoutineHandle enableWait;
    Engine::Tween::TweenHandle timerScale;
    std::vector<Engine::Event<>::Subscription> signalSubscriptions;
    std::vector<Engine::Event<bool>::Subscription> boolSubscriptions;
    std::vector<Engine::Event<int>::Subscription> countSubscriptions;
    Engine::Event<float>::Subscription timeSubscription;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
};

// The pause popup: resume (close), go home ("OnClickQuit"), the level list ("OnClickLevel") or
// the Bible ("OnClickBible").
class PauseViewController : public PopupViewController {
public:
    PauseViewController() = default;
    PauseViewController(const PauseViewController& other) : PopupViewController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    // Leaving a daily challenge shows the calendar on the next home screen.
    void OnClickQuit();
    void OnClickLevel();
    void OnClickBible();

protected:
    const char* MainButtonName() const override { return "ButtonClose"; }
};

}  // namespace Orvane::UI::View
