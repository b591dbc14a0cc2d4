/*
 * Runs the screens that follow a finished play, won or lost. The shared base fills the level,
 * score, stars, rating, board and answer pages, shows adverts and guards the buttons; the win and
 * failed screens call it first and then add their own content. What follows is timed by coroutines
 * that start one another, so rewards, progress bars and buttons appear in turn. Two things are
 * shared by these paths: isClosed, which lets only one exit take effect, and the WinRewards
 * claims, which keep a reward from being paid twice. Exits either quit the view or let a newly
 * started play replace it.
 */
#include "ui/result/ResultViewControllers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "app/localization/LocalizationSystem.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "core/player/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"
#include "app/storage/StorageSystem.h"
#include "ui/UISystemManager.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/game/GameViewController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/result/FailedBiblePanel.h"
#include "ui/result/WinRewards.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
using Orvane::Game::GameMode;
using Result::WinRewards;

Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}

// Falls back to Normal without a game manager, so the callers need no null test of their own.
GameMode Mode() {
    Orvane::Game::GameManager* game = Manager();
    return game ? game->CurrentGameMode() : GameMode::Normal;
}

Engine::WeakRef<Engine::GameObject> NodeOf(Engine::UI::TemplateBinding& binding, const std::string& name) {
    return Engine::WeakRef<Engine::GameObject>(binding.Find(name));
}

template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

Engine::UI::Text* TextOf(Engine::GameObject* node, std::string_view path) {
    Engine::GameObject* child = node ? node->FindChild(path) : nullptr;
    return child ? child->GetComponent<Engine::UI::Text>() : nullptr;
}

// Plays a rewarded video for `source`; `onFinish` runs on the screen when it was watched.
template <typename T, typename F>
void PlayRewardVideo(T* screen, Ads::RewardRequestSource source, F onFinish) {
    // Hands the callback the screen in its own type, so the win and failed screens can call their
    // own methods from the shared ShowRewardVideo.
    screen->ShowRewardVideo(source, [screen, onFinish] { onFinish(*screen); });
}
}  // namespace

// Blocks the buttons while the video is requested and shown. An aborted or unavailable video gives
// them back after a short wait; a watched one leaves them blocked, and onFinish decides what
// happens next.
void ResultViewController::ShowRewardVideo(Ads::RewardRequestSource source, std::function<void()> onFinish) {
    auto* ads = SystemManager::Ads();
    if (!ads) return;
    DisableClickButton();
    rewardSubscription = ads->OnRewardComplete().Subscribe([this, source, onFinish](Ads::RewardRequestSource shown, bool finished) {
        // The event is shared by all rewarded videos, so only the result for this request's source
        // counts.
        if (shown != source) return;
        rewardSubscription.Unsubscribe();
        if (finished) onFinish();
        else StartWaitEnableClickButton();
    });
    // No result will come for a video that did not start, so the subscription and the block on the
    // buttons are undone here.
    if (!ads->ShowRewardVideo(source)) {
        rewardSubscription.Unsubscribe();
        StartWaitEnableClickButton();
    }
}

void ResultViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    textResult = Optional<Engine::UI::Text>(binding, "TextResult");
    title = Optional<Engine::UI::Text>(binding, "Title");
    textResultLabel = NodeOf(binding, "TextResultLabel");
    starsBack = NodeOf(binding, "StarsBack");
    leaderboardPanel = NodeOf(binding, "LeaderboardPanel");
    board = Optional<Leaderboard::LeaderboardPanel>(binding, "LeaderboardPanel");
    ratingRow = NodeOf(binding, "RatingWidget");
    ratingWidget = Optional<Result::RatingWidget>(binding, "RatingWidget");
    ratingPopup = NodeOf(binding, "RatingPopup");
    streakRow = NodeOf(binding, "WinningStreak");
    streakText = Optional<Result::WinningStreakText>(binding, "WinningStreakText");
    streakProgress = Optional<Result::WinningStreakProgress>(binding, "WinningStreakProgress");
    animationArea = NodeOf(binding, "AnimationArea");
    nativeAdRect = NodeOf(binding, "NativeAdRect");
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Root().GetComponent<Engine::UI::CanvasGroup>());
    // Stars missing from the template are skipped, so the vector's index matches the star's number
    // only while the nodes run from "Star0" without a gap.
    for (int i = 0; i < 3; ++i)
        if (auto* star = Engine::UI::RectTransform::Of(binding.Find("Star" + std::to_string(i)))) stars.emplace_back(star);
    binding.Handler("OnClickScore", [this] {
        if (auto* widget = ratingWidget.Get()) widget->OnClickScore();
    });
    binding.Handler("OnClickTip", [this] {
        if (auto* widget = ratingWidget.Get()) widget->OnClickTip();
    });
    pages = Optional<Result::QuestionPages>(binding, "QuestionPages");
    // The paging handlers exist only with a page list, since templates without one have no buttons
    // for them.
    if (pages) {
        binding.Handler("OnClickPreviousPage", [this] { PreviousView(); });
        binding.Handler("OnClickNextPage", [this] { NextView(); });
    }
}

void ResultViewController::PreviousView() {
    if (auto* list = pages.Get()) list->Previous();
}

void ResultViewController::NextView() {
    if (auto* list = pages.Get()) list->Next();
}

// Empty for an index outside the questions, a null question, or a question whose source cannot be
// parsed. FillAnswerPages and the failed panel also use it to decide whether a passage can be
// offered.
std::optional<Bible::BibleSource> ResultViewController::PassageOf(int index) const {
    auto* game = SystemManager::GameSystem();
    if (!game || index < 0 || index >= static_cast<int>(questions.size()) || !questions[static_cast<std::size_t>(index)]) return std::nullopt;
    Bible::BibleSource source;
    if (!game->Level().TryParseBibleSource(*questions[static_cast<std::size_t>(index)], source)) return std::nullopt;
    return source;
}

void ResultViewController::ShowBibleContentView(int index) {
    // A closing screen is treated like a question with no passage, so a late press opens nothing.
    const std::optional<Bible::BibleSource> source = isClosed ? std::nullopt : PassageOf(index);
    if (!source) return;
    IgnoreGameShownCheck();
    BibleContentViewController::OpenPassage(ViewTypeForBible(), questions[static_cast<std::size_t>(index)], *source, ShowAnswerInBible(), true);
}

void ResultViewController::OnInitialize() {
    IgnoreGameShownCheck();
    ViewElementController::OnInitialize();
    // The top bar takes touches again (the recovery screen held them).
    if (auto* floatUI = FloatUILayerController::Instance()) floatUI->EnableInteractable();
    auto* ads = SystemManager::Ads();
    // Whether this screen takes a native advert or the cross-promotion strip.
    if (ads) ads->CheckNativeAndPushAd();
    // A snapshot taken as the screen opens. The win screen bases its video buttons on it and
    // clears it once a video has been watched, while the failed screen asks the ads again later.
    isRewardVideoLoaded = ads && ads->IsRewardVideoLoaded();
    const GameMode mode = Mode();
    // The number shown is one more than the index: level index 0 reads as level 1. The challenges
    // show a name instead.
    if (auto* game = Manager(); game && textLevel) {
        switch (mode) {
            case GameMode::Normal: ShowLevel(textLevel.Get(), game->CurrentLevelIndex() + 1); break;
            case GameMode::DailyChallenge: ShowLocalized(textLevel.Get(), "Challenge"); break;
            case GameMode::FavoriteChallenge: ShowLocalized(textLevel.Get(), "Random Challenge2"); break;
        }
    }
    if (auto* text = title.Get()) {
        switch (mode) {
            case GameMode::Normal: ShowLocalized(text, LevelTitle()); break;
            case GameMode::DailyChallenge: ShowLocalized(text, "Daily Challenge"); break;
            // The panel names the favourites challenge.
            case GameMode::FavoriteChallenge: ShowLocalized(text, LevelTitle()); break;
        }
    }
    if (auto* text = textResult.Get())
        if (Orvane::Game::GameManager* game = Manager())
            text->SetText(std::to_string(game->CorrectCount()) + "/" + std::to_string(game->QuestionCount()));
    if (Orvane::Game::GameManager* game = Manager()) questions = game->GetLevelQuestions();
    // The streak widgets start from what the player saw last; their screen moves them on.
    InitializeObject(streakText);
    InitializeObject(streakProgress);
    InitializeObject(ratingWidget);
    // The weekly board in the current language; after a new level it starts at the old place.
    if (auto* panel = InitializeObject(board).Get())
        if (auto* strategy = SystemManager::Strategy())
            panel->SetScoreList(strategy->Leaderboard().GetFakeScoreList(Localization::CurrentLanguage()), IsNewNormalLevel());
    // The streak belongs to new normal levels, so a replay or a challenge hides its row.
    SetActive(streakRow, mode == GameMode::Normal && IsNewNormalLevel());
    ShowRating();
    for (auto& star : stars)
        if (star) star->SetLocalScale(0);
    // Set going before the derived screen has finished its own set-up; the wait at the start of
    // PopStars gives it time to switch stars off.
    StartCoroutine(PopStars());
}

void ResultViewController::OnDestroy() {
    for (auto& tween : starTweens) KillTween(tween);
    ViewElementController::OnDestroy();
}

void ResultViewController::OnVisibleHiding() {
    ViewElementController::OnVisibleHiding();
    // The advert area was created at run time by this screen, so it is reset and destroyed here
    // rather than left for the template's nodes.
    if (Advert::NativeAdArea* area = nativeAdArea.Get()) {
        area->ResetNativeAd();
        Engine::Destroy(area->Owner());
    }
    // Cleared so that the active and background callbacks no longer reach the old area and a later
    // request may create a new one.
    nativeAdArea = {};
    if (auto* ads = SystemManager::Ads()) ads->SetPushAd(false);
}

void ResultViewController::OnViewElementActive() {
    ViewElementController::OnViewElementActive();
    if (Advert::NativeAdArea* area = nativeAdArea.Get()) area->Show();
}

void ResultViewController::OnViewElementBackground() {
    ViewElementController::OnViewElementBackground();
    if (Advert::NativeAdArea* area = nativeAdArea.Get()) area->Hide();
}

// Shows at most one kind of advert, chosen before the wait: native when it is enabled and the
// layout is not the leaderboard one, else the cross-promotion strip when that is enabled. The
// caller gives a separate delay for each, and zero means no wait.
Engine::Routine ResultViewController::ShowNativeOrPushAd(Ads::NativeRequestSource source, float nativeWait, float pushWait) {
    auto* ads = SystemManager::Ads();
    if (!ads) co_return;
    const bool native = ads->IsNativeEnable() && !IsLeaderboardLayout();
    if (!native && !ads->IsPushAdEnable()) co_return;
    // One wait for both: clang 14 fails on a routine with the same wait in both arms.
    const float wait = native ? nativeWait : pushWait;
    if (wait > 0) co_await Engine::WaitSeconds(wait);
    // Asked again because the ads and the screen may have changed during the wait; a closed screen
    // must not bring up an advert over the next view.
    ads = SystemManager::Ads();
    if (!ads || isClosed) co_return;
    if (!native) {
        ads->SetPushAd(true);
        co_return;
    }
    // A template with no place for the advert shows none, and an area that already exists is not
    // created twice.
    if (!nativeAdRect || nativeAdArea) co_return;
    ads->SetNativeRequestSource(source);
    if (Advert::NativeAdArea* area = Advert::NativeAdArea::Create(nativeAdRect.Get())) {
        nativeAdArea = Engine::WeakRef<Advert::NativeAdArea>(area);
        area->Show();
    }
}

void ResultViewController::FillAnswerPages() {
    Result::QuestionPages* list = pages.Get();
    if (!list) return;
    // Only a favourites set shows the way to each page's passage.
    const bool sources = Mode() == GameMode::FavoriteChallenge;
    // The walk climbs from the page list until it reaches the direct child of this screen, which
    // is the box that has to grow with the extra row.
    if (sources && list->FavoriteRow() > 0) {
        // The pages grow with the box of this screen that holds them.
        Engine::GameObject* outer = list->Owner();
        while (outer->Parent() && outer->Parent() != Owner()) outer = outer->Parent();
        list->AddBottomRow(list->FavoriteRow(), outer);
    }
    // The pages exist only from here on, so the row for the passage button is reserved above,
    // before they are made.
    const std::vector<Engine::GameObject*> made = list->Build(static_cast<int>(questions.size()));
    // Stops at the shorter of the two lists, so neither a missing page nor a missing question is
    // read.
    for (int i = 0; i < static_cast<int>(made.size()) && i < static_cast<int>(questions.size()); ++i) {
        Engine::GameObject* page = made[static_cast<std::size_t>(i)];
        if (auto* panel = page->GetComponent<Result::QuestionPanel>(); panel && questions[static_cast<std::size_t>(i)])
            panel->SetQuestion(*questions[static_cast<std::size_t>(i)]);
        Engine::GameObject* button = page->FindChild("ButtonBibleSource");
        // The button gets true only in a favourites challenge and only when the question's passage
        // can be parsed; otherwise it is told there is none.
        if (auto* source = button ? button->GetComponent<Result::WinBibleSourceButton>() : nullptr) source->SetQuestion(sources && PassageOf(i));
        // The index is captured by value, so each page's button keeps its own question after the
        // loop has moved on.
        if (auto* press = button ? button->GetComponent<Engine::UI::Button>() : nullptr) press->OnClick().Add([this, i] { ShowBibleContentView(i); });
    }
}

// Three stars in proportion to the correct answers, rounded to the nearest. Adding half the
// question count before the integer division does the rounding. With 10 questions, 1 correct gives
// 8 / 10 = 0, 2 give 11 / 10 = 1, 5 give 20 / 10 = 2, 8 give 29 / 10 = 2 and 9 give 32 / 10 = 3.
int ResultViewController::ResultStars(int correct, int questions) {
    // Guards the division below against a play without questions.
    if (questions <= 0) return 0;
    return std::clamp((correct * 3 + questions / 2) / questions, 0, 3);
}

void ResultViewController::SetActive(const Engine::WeakRef<Engine::GameObject>& node, bool active) {
    if (Engine::GameObject* object = node.Get()) object->SetActive(active);
}

// True only for a normal level played for the first time. The streak, rating, chapter bar and
// board animation all depend on it, so replays and challenges skip them.
bool ResultViewController::IsNewNormalLevel() {
    Orvane::Game::GameManager* game = Manager();
    return game && game->CurrentGameMode() == GameMode::Normal && game->IsNewLevel();
}

void ResultViewController::ShowRating() {
    auto* strategy = SystemManager::Strategy();
    // The last rating is used only after a new normal level; on any other play it would belong to
    // an earlier one, so the row is hidden instead.
    const auto* score = strategy && IsNewNormalLevel() && strategy->Rating().LastRatingScore() ? &*strategy->Rating().LastRatingScore() : nullptr;
    SetActive(ratingRow, score != nullptr);
    if (!score) return;
    if (auto* widget = ratingWidget.Get()) {
        widget->SetScore(*score);
        // Moved after the scores are filled in, though the order is free: the widget keeps
        // references to its lines wherever the pop-up hangs.
        widget->SetPopupParent(ratingPopup.Get());
    }
}

Engine::Routine ResultViewController::PlayBoardUpdate() {
    if (auto* panel = board.Get(); panel && IsNewNormalLevel()) co_await panel->PlayUpdateAnimation();
}

Engine::Routine ResultViewController::PopStars() {
    // Times the stars one after another: with three active stars they start at 0.35, 0.55 and 0.75
    // seconds. Each takes 0.35 seconds, so neighbours overlap and the last settles at about 1.1.
    co_await Engine::WaitSeconds(0.35f);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::UI::RectTransform* star = stars[i].Get();
        // A star that was switched off is passed over without its 0.2 second wait, so it leaves no
        // gap in the rhythm.
        if (!star || !star->Owner()->ActiveSelf()) continue;
        // Earned stars pop in with an overshoot; the others settle smaller and empty.
        const bool earned = StarEarned(static_cast<int>(i));
        if (auto* image = star->GetComponent<Engine::UI::Image>(); image && !earned) {
            std::string name = image->SpriteName();
            // Swaps only the "StarFull" part of the sprite name, which keeps the folder and ending
            // of the current theme. A name without that part stays as it is.
            if (const auto at = name.find("StarFull"); at != std::string::npos) name.replace(at, 8, "StarEmpty");
            image->SetSpriteName(name);
        }
        starTweens.push_back(Engine::UI::TweenScale(star, earned ? 1.0f : 0.8f, 0.35f).SetEase(Ease::OutBack));
        co_await Engine::WaitSeconds(0.2f);
    }
}

bool ResultViewController::TryClose() {
    // Returns true for the first caller only, so callers change the view after a true result and a
    // double press navigates once.
    if (isClosed) return false;
    isClosed = true;
    DisableClickButton();
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
    return true;
}

void ResultViewController::IgnoreGameShownCheck() {
    auto* system = SystemManager::UI() ? SystemManager::UI()->View() : nullptr;
    // The cast gives null when no game view is open, and then nothing has to be told.
    auto* game = system ? dynamic_cast<GameViewController*>(system->TopmostViewElementController(ViewType::Game)) : nullptr;
    if (game) game->SetIgnoreShownCheck(true);
}

void ResultViewController::DisableClickButton() {
    // A delayed enable left over from an earlier video would otherwise switch the buttons back on
    // in the middle of this block.
    StopWaitEnableClickButton();
    if (auto* area = interactableArea.Get()) area->SetInteractable(false);
}

void ResultViewController::EnableClickButton() {
    StopWaitEnableClickButton();
    // A closed screen stays blocked, even when a delayed enable or a reward callback arrives after
    // the exit.
    if (auto* area = interactableArea.Get(); area && !isClosed) area->SetInteractable(true);
}

void ResultViewController::StartWaitEnableClickButton() {
    StopWaitEnableClickButton();
    // The screen is passed as a parameter, not captured: a coroutine's parameters are kept in its
    // frame, while the captures would die with this temporary lambda before the wait ends.
    enableWait = StartCoroutine([](ResultViewController* self) -> Engine::Routine {
        co_await Engine::WaitSeconds(0.5f);
        self->EnableClickButton();
    }(this));
}

void ResultViewController::StopWaitEnableClickButton() {
    if (enableWait) StopCoroutine(enableWait);
    // The handle is emptied so a later stop does not act on a finished or stopped wait.
    enableWait = {};
}

// ---- Win ----

void WinViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ResultViewController::BindTemplate(binding);
    textLevelButton = Optional<Engine::UI::Text>(binding, "TextLevelButton");
    buttonHome = NodeOf(binding, "ButtonHome");
    buttonReward = NodeOf(binding, "ButtonReward");
    buttonTriple = NodeOf(binding, "ButtonTriple");
    buttonNo = NodeOf(binding, "ButtonNo");
    buttonDailyTriple = NodeOf(binding, "ButtonDailyTriple");
    chapterProgress = NodeOf(binding, "ChapterProgress");
    dailyArea = NodeOf(binding, "DailyChallengeArea");
    giftTemplate = NodeOf(binding, "GiftBox");
    animationBackground = NodeOf(binding, "AnimationAreaBackground");
    winParticle = Optional<Engine::UI::ParticleSystem>(binding, "WinParticle");
    binding.Handler("OnClickLevel", [this] { OnClickLevel(); });
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
    binding.Handler("OnClickLeaderboardButton", [this] { OnClickLeaderboardButton(); });
    binding.Handler("OnClickNo", [this] { OnClickNo(); });
    // The source is worked out at the press, not when the handler is bound, so it follows the mode
    // of the play being shown.
    binding.Handler("OnClickVideo1", [this] {
        PlayRewardVideo(this, Mode() == GameMode::FavoriteChallenge ? Ads::RewardRequestSource::FavoriteLevelComplete : Ads::RewardRequestSource::LevelComplete,
                        [](WinViewController& self) { self.OnVideoButton1CloseAndFinish(); });
    });
    binding.Handler("OnClickVideo2", [this] {
        PlayRewardVideo(this, Ads::RewardRequestSource::ChapterComplete, [](WinViewController& self) { self.OnVideoButton2CloseAndFinish(); });
    });
    binding.Handler("OnClickDailyVideo", [this] {
        PlayRewardVideo(this, Ads::RewardRequestSource::DailyChallenge1,
                        [](WinViewController& self) { self.OnDailyChallenge1VideoButtonCloseAndFinish(); });
    });
}

void WinViewController::OnInitialize() {
    // The base goes first: it reads the questions, prepares the streak widgets and records whether
    // a video is ready, and the code below builds on all three.
    ResultViewController::OnInitialize();
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    auto* player = SystemManager::Player();
    const GameMode mode = Mode();
    const bool daily = mode == GameMode::DailyChallenge;
    // The main button names what OnClickLevel will do: go on or return in a favourites challenge,
    // return after a daily challenge, finish after the last level, or start the level whose number
    // it shows.
    if (auto* label = textLevelButton.Get()) {
        if (mode == GameMode::FavoriteChallenge) {
            const bool completed = strategy && game && strategy->Favorite().IsChallengeCompleted(game->FavoriteChallengeType());
            ShowLocalized(label, completed ? "Return" : "Next");
        } else if (daily) {
            ShowLocalized(label, "Return");
        } else if (IsAllComplete()) {
            ShowLocalized(label, "Complete");
        } else if (player) {
            // After the win the player's current level is the next one.
            ShowLevel(label, player->GetCurrentLevel(GameMode::Normal) + 1);
        }
    }
    // A daily challenge ends with its reward: home goes through the return button.
    SetActive(buttonHome, !daily);
    // The daily area stands in for the level text, the stars and the result, which are all
    // switched off below for this mode.
    SetActive(dailyArea, daily);
    // The ribbon names the daily challenge; its score takes the level's place.
    if (daily && textLevel) textLevel->Owner()->SetActive(false);
    for (auto& star : stars)
        if (star) star->Owner()->SetActive(!daily);
    SetActive(starsBack, !daily);
    if (textResult) textResult->Owner()->SetActive(!daily);
    SetActive(textResultLabel, !daily);
    if (daily) {
        // The reward type is drawn before FillDailyArea, which reads it for the count and the
        // icon; DailyCollect later reads the same type to pay it.
        if (strategy) strategy->DailyChallenge().RandomRewardType();
        FillDailyArea();
    }
    if (mode == GameMode::Normal && strategy) {
        auto& streak = strategy->WinningStreak();
        // The text takes the count the player last saw, so it has to be set before the two calls
        // below bring the stored values up to date. The change is then played later by the streak
        // sequences.
        if (auto* text = streakText.Get()) text->SetIsWin(streak.UIWinningStreakCount() != 0, "Winning streak_Victory_2");
        streak.UpdateUIGroup();
        streak.UpdateUIWinningStreakCount();
    }
    const bool chapter = chapterProgress && !IsLeaderboardLayout() && IsNewNormalLevel();
    SetActive(chapterProgress, chapter);
    if (chapter && game) {
        // The bar opens at the progress before this win: the third level of a chapter has
        // remainder 2 and shows 2. MainSequence then moves it on to 3.
        const int p = game->CurrentLevelIndex() % ChapterLevels;
        SetChapterProgress(static_cast<float>(p) / ChapterLevels, p);
    }
    // Pages are filled before the sequences start, so the answers can be read while rewards are
    // still being shown.
    FillAnswerPages();
    StartCoroutine(MainSequence());
    if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::LevelComplete);
    // The sparkles start across the whole width of the screen, which spans the canvas.
    if (Engine::UI::ParticleSystem* particles = winParticle.Get()) {
        const Engine::UI::RectTransform* area = Engine::UI::RectTransform::Of(Owner());
        // The radius is half the width, so an area 1000 wide gives 500. ReferenceWidth stands in
        // while the area has no size.
        particles->SetRadius((area && area->Size().x > 0 ? area->Size().x : ReferenceWidth) * 0.5f);
        particles->Play();
    }
}

void WinViewController::OnVisibleHiding() {
    ResultViewController::OnVisibleHiding();
    for (auto& tween : tweens) KillTween(tween);
}

// Sets the bar and the text together without animation. The fill is a fraction of the chapter, the
// shown number a count of levels.
void WinViewController::SetChapterProgress(float fill, int shown) {
    Engine::GameObject* node = chapterProgress.Get();
    if (!node) return;
    if (Engine::GameObject* mask = node->FindChild("Bar/ImageMask"))
        if (auto* image = mask->GetComponent<Engine::UI::Image>()) image->SetFillAmount(fill);
    if (auto* text = TextOf(node, "Bar/TextProgress")) text->SetText(std::to_string(shown) + "/" + std::to_string(ChapterLevels));
}

void WinViewController::FillDailyArea() {
    Engine::GameObject* area = dailyArea.Get();
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    if (!area || !game) return;
    const int correct = game->CorrectCount();
    // Ten points for each correct answer: 7 correct give a score of 70, 3 wrong, and 70 gems when
    // the reward is gems.
    const int score = correct * 10;
    // Without a strategy the reward counts as gems. This is also why the icon code below may use
    // the strategy without a test: it runs only when the reward is not gems.
    const bool gem = !strategy || strategy->DailyChallenge().RewardType() == Strategy::GiftType::Gem;
    auto label = [&](const char* name, const char* key) {
        if (auto* text = TextOf(area, name)) text->SetText(Localized(key) + ":");
    };
    label("TextScore", "Score");
    label("TextCorrect", "Correct");
    label("TextWrong", "Wrong");
    if (auto* text = TextOf(area, "TextScoreValue")) text->SetText(std::to_string(score));
    if (auto* text = TextOf(area, "TextCorrectValue")) text->SetText(std::to_string(correct));
    // A daily challenge has ten questions.
    if (auto* text = TextOf(area, "TextWrongValue")) text->SetText(std::to_string(std::max(0, 10 - correct)));
    if (auto* text = TextOf(area, "ImageRank/TextRank")) ShowLocalized(text, DailyRankKey(score));
    // Gems are shown as the score, an item reward as one piece.
    if (auto* text = TextOf(area, "Reward/TextRewardCount")) text->SetText("\u00d7" + std::to_string(gem ? score : 1));
    // The icon is changed only for items: everything after the last slash of the sprite name is
    // replaced, so the folder stays and only the file differs.
    if (Engine::GameObject* icon = area->FindChild("Reward/ImageGem"))
        if (auto* image = icon->GetComponent<Engine::UI::Image>(); image && !gem)
            image->SetSpriteName(image->SpriteName().substr(0, image->SpriteName().rfind('/') + 1) +
                                 (strategy->DailyChallenge().RewardType() == Strategy::GiftType::Item1 ? "IconAddTime.svg" : "IconEraser.svg"));
}

// Star i is earned when more than i stars were reached: with two stars, indexes 0 and 1 are earned
// and 2 is not.
bool WinViewController::StarEarned(int index) const {
    Orvane::Game::GameManager* game = Manager();
    return game && ResultStars(game->CorrectCount(), game->QuestionCount()) > index;
}

// True when every normal level is done and the one just played is the level the player stands on.
// Replaying an earlier level after finishing everything is therefore not the end, and the button
// still offers a level.
bool WinViewController::IsAllComplete() {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    // With every level unlocked the current level stays on the last one.
    return game && player && game->CurrentGameMode() == GameMode::Normal && player->IsAllLevelComplete(GameMode::Normal) &&
           player->GetCurrentLevel(GameMode::Normal) == game->CurrentLevelIndex();
}

// Leads through everything that follows a win, in order: the board, then the chapter bar, then a
// chapter gift or the streak, and last the buttons. Each part starts the next one, so a branch
// that returns without doing so must itself be the end of the chain.
Engine::Routine WinViewController::MainSequence() {
    co_await Engine::WaitSeconds(0.5f);
    // With the half second above, the start is delayed by 0.75 seconds in the leaderboard layout
    // and by 1 second in the others.
    co_await Engine::WaitSeconds(IsLeaderboardLayout() ? 0.25f : 0.5f);
    co_await PlayBoardUpdate();
    const GameMode mode = Mode();
    // A replay or a challenge has no chapter or streak to show. It may get its video button and
    // the sequence ends here; a ready video takes the place of home in a favourites challenge.
    if (!IsNewNormalLevel()) {
        if (mode == GameMode::DailyChallenge && isRewardVideoLoaded) {
            co_await Engine::WaitSeconds(0.1f);
            SetActive(buttonDailyTriple, true);
        } else if (mode == GameMode::FavoriteChallenge && isRewardVideoLoaded) {
            co_await Engine::WaitSeconds(0.1f);
            SetActive(buttonReward, true);
            SetActive(buttonHome, false);
        }
        sequenceDone = true;
        co_return;
    }
    Orvane::Game::GameManager* game = Manager();
    // One more than the remainder used at the opening, so it runs from 1 to ChapterLevels and
    // reaches the full value on the chapter's last level, where a plain remainder would fall back
    // to 0.
    const int p = (game ? game->CurrentLevelIndex() % ChapterLevels : 0) + 1;
    if (chapterProgress && chapterProgress->ActiveSelf()) {
        if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::LevelProgress);
        if (Engine::GameObject* mask = chapterProgress->FindChild("Bar/ImageMask"))
            if (auto* image = mask->GetComponent<Engine::UI::Image>())
                tweens.push_back(Engine::UI::TweenFillAmount(image, static_cast<float>(p) / ChapterLevels, 0.4f).SetEase(Ease::InOutSine));
        co_await Engine::WaitSeconds(0.9f);
        // The tween moved only the fill; this also changes the number beside it once the bar has
        // arrived.
        SetChapterProgress(static_cast<float>(p) / ChapterLevels, p);
        // A full chapter opens its gift first. The streak is not lost: AfterChapterGift makes the
        // same choice as the end of this routine.
        if (p == ChapterLevels) {
            StartCoroutine(ChapterGiftSequence());
            co_return;
        }
    } else {
        co_await Engine::WaitSeconds(0.25f);
    }
    auto* strategy = SystemManager::Strategy();
    // A streak reward that is due and not yet claimed for this win is opened as a gift; otherwise
    // only the progress is shown.
    if (strategy && strategy->WinningStreak().IsCanCollect() && !WinRewards::IsClaimed(WinRewards::Reward::StreakGift))
        StartCoroutine(StreakGiftSequence());
    else
        StartCoroutine(StreakProgressSequence());
}

Engine::Routine WinViewController::StreakProgressSequence() {
    if (auto* text = streakText.Get()) text->UpdateUI();
    float wait = 0;
    // The widget returns how long its animation takes, and the buttons wait for that; without the
    // widget they follow with no delay.
    if (auto* progress = streakProgress.Get()) wait = progress->UpdateUI(true, true);
    co_await Engine::WaitSeconds(wait);
    StartCoroutine(ShowLevelCompleteButtons());
}

Engine::Routine WinViewController::StreakGiftSequence() {
    // Buttons stay blocked until the gift is paid, so the player cannot leave halfway through;
    // EnableClickButton near the end undoes this.
    DisableClickButton();
    ShowAnimationBackground(true);
    if (auto* text = streakText.Get()) text->UpdateUI();
    auto* progress = streakProgress.Get();
    float wait = progress ? progress->UpdateUI(true, true) : 0;
    // At least a quarter of a second, so the gift does not start at once when there is no progress
    // widget or nothing to animate.
    co_await Engine::WaitSeconds(std::max(wait, 0.25f));
    auto* strategy = SystemManager::Strategy();
    const int reward = strategy ? strategy->WinningStreak().UIReward() : 0;
    // Looked up after the progress animation has been given time to run, as the place where the
    // gift will rise from.
    const int index = progress ? progress->FindCanCollect() : -1;
    // The gift opens and pays once for this win, whatever happens to the screen.
    if (reward > 0 && WinRewards::Claim(WinRewards::Reward::StreakGift)) {
        Engine::UI::RectTransform* box = MakeGift(reward);
        if (box && progress && index >= 0)
            if (auto* from = progress->Box(index)) {
                // The gift starts on top of the small box in the streak row, at a matching small
                // size, and GiftBoxCollect grows it from there.
                box->SetPosition(from->Position());
                box->SetLocalScale(0.29f);
            }
        co_await GiftBoxCollect(box, reward);
        co_await Engine::WaitSeconds(1.0f);
        if (progress) progress->UpdateStates();
        // Taken first because HideGem clears giftGem. The node itself is destroyed only when its
        // shrinking ends, so the gems can still start from its position.
        Engine::UI::RectTransform* at = giftGem.Get();
        HideGem();
        PlayGemAnimation(at, reward);
    }
    if (progress) {
        // The collected group is replaced by the current one only after the payout, so the row
        // keeps showing the opened box while the gems fly.
        progress->UpdateGroupCache();
        progress->UpdateStates();
        progress->UpdateUI(true, false);
    }
    ShowAnimationBackground(false);
    EnableClickButton();
    StartCoroutine(ShowLevelCompleteButtons());
}

Engine::Routine WinViewController::ChapterGiftSequence() {
    DisableClickButton();
    // A chapter gift already claimed for this win is not opened again; the chain carries on with
    // the streak, so the buttons still appear.
    if (!WinRewards::Claim(WinRewards::Reward::ChapterGift)) {
        EnableClickButton();
        StartCoroutine(AfterChapterGift());
        co_return;
    }
    Engine::UI::RectTransform* box = MakeGift(ChapterGiftReward);
    if (Engine::GameObject* source = chapterProgress ? chapterProgress->FindChild("BackgroundBox") : nullptr) {
        if (auto* from = Engine::UI::RectTransform::Of(source); from && box) {
            box->SetPosition(from->Position());
            // Shrinks the gift to the width of the box in the bar: a 60 wide source and a 240 wide
            // gift give 0.25. The lower bound of 1 avoids a division by zero for a gift without a
            // size.
            box->SetLocalScale(from->Size().x / std::max(1.0f, box->Size().x));
        }
        // The box in the bar disappears as the gift takes its place, so it looks like the same box
        // moving.
        source->SetActive(false);
    }
    if (auto* group = chapterProgress ? chapterProgress->GetComponent<Engine::UI::CanvasGroup>() : nullptr)
        tweens.push_back(Engine::UI::TweenAlpha(group, 0, 0.25f));
    co_await GiftBoxCollect(box, ChapterGiftReward);
    // The gift is open but not yet paid; OnClickNo pays it, after a press, after the video, or by
    // itself below.
    EnableClickButton();
    // Kept in a local because a watched video clears the member during the waits. Reading the
    // member again could then take the branch without a video and call OnClickNo a second time.
    const bool video = isRewardVideoLoaded;
    if (video) {
        co_await Engine::WaitSeconds(0.1f);
        SetActive(buttonTriple, true);
    }
    // The shared wait stays out of the branches: clang 14 fails on a routine with it in both.
    co_await Engine::WaitSeconds(1.0f);
    // With a video on offer the refusal appears a second after it; without one nothing is left to
    // choose, so the gift is paid and the chain goes on.
    if (video) SetActive(buttonNo, true);
    else OnClickNo();
}

void WinViewController::OnClickNo() {
    if (isClosed) return;
    SetActive(buttonTriple, false);
    SetActive(buttonNo, false);
    // Pays with the gift that is open, once.
    if (WinRewards::IsClaimed(WinRewards::Reward::ChapterGift) && giftGem) {
        Engine::UI::RectTransform* at = giftGem.Get();
        // Pays before HideGem, whose clearing of giftGem makes the condition above fail on a
        // second call, so the gift is not paid again.
        PlayGemAnimation(at, ChapterGiftReward);
        HideGem();
    }
    StartCoroutine(AfterChapterGift());
}

// The waits leave time for the gems to fly and the background to go before the streak part starts.
// The choice at the end is the one MainSequence makes for a level that does not end a chapter.
Engine::Routine WinViewController::AfterChapterGift() {
    co_await Engine::WaitSeconds(1.0f);
    ShowAnimationBackground(false);
    co_await Engine::WaitSeconds(0.5f);
    auto* strategy = SystemManager::Strategy();
    if (strategy && strategy->WinningStreak().IsCanCollect() && !WinRewards::IsClaimed(WinRewards::Reward::StreakGift))
        StartCoroutine(StreakGiftSequence());
    else
        StartCoroutine(StreakProgressSequence());
}

// Copies the template's gift into the animation area and remembers it in giftGem, where the payout
// and HideGem find it. Returns null when a node is missing, and the callers pass that on.
Engine::UI::RectTransform* WinViewController::MakeGift(int count) {
    Engine::GameObject* original = giftTemplate.Get();
    if (!original || !animationArea) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*original, animationArea.Get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* text = TextOf(copy, "TextCount")) text->SetText("\u00d7" + std::to_string(count));
    giftGem = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(copy));
    return giftGem.Get();
}

// Brings the gift to the middle, shakes it open and lifts its count. The steps take 1.75 seconds
// in all, and callers await them before paying.
Engine::Routine WinViewController::GiftBoxCollect(Engine::UI::RectTransform* box, int) {
    ShowAnimationBackground(true);
    co_await Engine::WaitSeconds(0.25f);
    if (!box) co_return;
    // The screen may destroy the gift during a wait, so the raw pointer is used only after this
    // weak reference has been tested again.
    Engine::WeakRef<Engine::UI::RectTransform> weak(box);
    tweens.push_back(Engine::UI::TweenAnchoredPosition(box, {0, 160}, 0.5f).SetEase(Ease::InOutSine));
    tweens.push_back(Engine::UI::TweenScale(box, 1.0f, 0.5f).SetEase(Ease::InOutSine));
    co_await Engine::WaitSeconds(0.5f);
    if (!weak) co_return;
    // The box opens: it shakes and swells while the count rises out of it.
    if (auto* lid = Engine::UI::RectTransform::Of(box->Owner()->FindChild("Box"))) {
        auto open = Engine::Tween::Sequence();
        // The three turns last 0.1, 0.2 and 0.1 seconds, which fits in the half second waited
        // before the count rises.
        open.Append(Engine::UI::TweenRotation(lid, -12, 0.1f).SetEase(Ease::InOutSine))
            .Append(Engine::UI::TweenRotation(lid, 12, 0.2f).SetEase(Ease::InOutSine))
            .Append(Engine::UI::TweenRotation(lid, 0, 0.1f).SetEase(Ease::InOutSine))
            .Join(Engine::UI::TweenScale(lid, 1.15f, 0.2f).SetEase(Ease::OutBack));
        tweens.push_back(open);
    }
    co_await Engine::WaitSeconds(0.5f);
    if (!weak) co_return;
    if (Engine::GameObject* count = box->Owner()->FindChild("TextCount")) {
        if (auto* rect = Engine::UI::RectTransform::Of(count)) tweens.push_back(Engine::UI::TweenAnchoredPosition(rect, {0, 340}, 0.5f).SetEase(Ease::OutCubic));
        if (auto* group = count->GetComponent<Engine::UI::CanvasGroup>()) tweens.push_back(Engine::UI::TweenAlpha(group, 1, 0.25f).SetEase(Ease::InOutSine));
    }
    co_await Engine::WaitSeconds(0.5f);
}

// Shrinks the gift away and destroys it when the tween completes. The callback holds the node
// weakly, because it may already be gone by then.
void WinViewController::HideGem() {
    if (auto* gem = giftGem.Get()) {
        tweens.push_back(Engine::UI::TweenScale(gem, 0.0f, 0.25f).SetEase(Ease::InOutSine).OnComplete([owner = Engine::WeakRef<Engine::GameObject>(gem->Owner())] {
            if (owner) Engine::Destroy(owner.Get());
        }));
    }
    // Forgotten at once, not when the tween ends, so the gift counts as settled for everyone who
    // tests giftGem.
    giftGem = {};
}

// Darkens the screen behind a gift and lifts the streak row above the dark layer so it stays
// visible. The row's current parent tells whether it is lifted, so repeated calls with the same
// value do not move it again.
void WinViewController::ShowAnimationBackground(bool show) {
    SetActive(animationBackground, show);
    Engine::UI::RectTransform* row = Engine::UI::RectTransform::Of(streakRow.Get());
    Engine::UI::RectTransform* area = Engine::UI::RectTransform::Of(animationArea.Get());
    if (!row || !area) return;
    const bool lifted = row->Owner()->Parent() == area->Owner();
    if (show && !lifted) {
        // Remembered before the move, so the row can later return to the same place among its
        // siblings and the layout order is kept.
        streakRowIndex = row->Owner()->SiblingIndex();
        // One above the background's index, so it is drawn over the dark layer; index 0 when there
        // is no background.
        row->SetParent(area, true, animationBackground ? animationBackground->SiblingIndex() + 1 : 0);
    } else if (!show && lifted) {
        row->SetParent(Engine::UI::RectTransform::Of(Owner()), true, streakRowIndex);
    }
}

void WinViewController::PlayGemAnimation(Engine::UI::RectTransform* from, int count) {
    auto* spawner = Orvane::Player::GemSpawner::Instance();
    if (!spawner || count <= 0) return;
    // Without a starting node the gems come from the zero position, and the payout still happens.
    const Engine::Vector2 at = from ? from->Position() : Engine::Vector2{};
    // Splits the sum into pieces of five: 50 gives 10 and 5. The integer division drops a
    // remainder, so rewards passed here should be multiples of five.
    spawner->Spawn(at, count / 5, 5);
}

Engine::Routine WinViewController::ShowLevelCompleteButtons() {
    // The advert runs as its own routine, so its delay does not hold back the buttons.
    StartCoroutine(ShowNativeOrPushAd(Ads::NativeRequestSource::Win, 0.25f, 0.25f));
    // One wait before the branch: clang 14 fails on a routine with the same wait in both arms.
    co_await Engine::WaitSeconds(0.1f);
    // A ready video puts the reward button where home was; the button returns home to its place
    // after the video. The back key leads home meanwhile.
    if (isRewardVideoLoaded) {
        SetActive(buttonReward, true);
        SetActive(buttonHome, false);
        co_await Engine::WaitSeconds(0.75f);
    }
    sequenceDone = true;
    if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::LevelUp);
}

void WinViewController::OnVideoButton1CloseAndFinish() {
    // The loaded video has been used up, so later steps must not offer another one.
    isRewardVideoLoaded = false;
    // The button and home are restored below whether or not the claim succeeds; only the payment
    // depends on it.
    if (WinRewards::Claim(WinRewards::Reward::LevelVideo))
        PlayGemAnimation(buttonReward ? Engine::UI::RectTransform::Of(buttonReward.Get()) : nullptr, LevelVideoReward);
    SetActive(buttonReward, false);
    SetActive(buttonHome, Mode() != GameMode::DailyChallenge);
    EnableClickButton();
}

void WinViewController::OnVideoButton2CloseAndFinish() {
    isRewardVideoLoaded = false;
    // Paid on top of the plain chapter gift, which OnClickNo pays next from the same open box.
    // This call therefore must not hide the gift.
    if (WinRewards::Claim(WinRewards::Reward::ChapterTriple)) PlayGemAnimation(giftGem.Get(), ChapterTripleReward);
    EnableClickButton();
    OnClickNo();
}

void WinViewController::OnDailyChallenge1VideoButtonCloseAndFinish() {
    isRewardVideoLoaded = false;
    StartCoroutine(DailyCollect(true));
}

void WinViewController::OnClickDailyChallengeReturn() {
    // Stops a second press during the payout, which waits for the gems before it leaves the
    // screen.
    if (isClosed || dailyPaid) return;
    StartCoroutine(DailyCollect(false));
}

Engine::Routine WinViewController::DailyCollect(bool isTriple) {
    if (dailyPaid) co_return;
    // Set before the first wait, so the return button and the video cannot both get through while
    // a payout is running.
    dailyPaid = true;
    DisableClickButton();
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    auto* player = SystemManager::Player();
    const int correct = game ? game->CorrectCount() : 0;
    const auto type = strategy ? strategy->DailyChallenge().RewardType() : Strategy::GiftType::Gem;
    // A challenge pays once, by the return button or by the video.
    if (WinRewards::Claim(WinRewards::Reward::DailyChallenge)) {
        // Only the amount differs between the button and the video. With 7 correct answers, gems
        // are spawned as 14 times 5, which is the 70 shown in the daily area; the video makes it
        // 42 times 5, or 210.
        const int times = isTriple ? 3 : 1;
        if (type == Strategy::GiftType::Gem) {
            Engine::GameObject* gem = dailyArea ? dailyArea->FindChild("Reward/ImageGem") : nullptr;
            if (auto* spawner = Orvane::Player::GemSpawner::Instance(); spawner && correct > 0)
                spawner->Spawn(gem ? Engine::UI::RectTransform::Of(gem)->Position() : Engine::Vector2{}, correct * 2 * times, 5);
            // Gives the gems a second to fly before the screen changes; items are added at once
            // and need no wait.
            co_await Engine::WaitSeconds(1.0f);
        } else if (player && type == Strategy::GiftType::Item2) {
            // This type raises two counters together, the hints and the answer hints, each by the
            // same number.
            player->SetHintItemCount(player->HintItemCount() + times);
            player->SetHintAnswerItemCount(player->HintAnswerItemCount() + times);
        } else if (player) {
            player->SetAddTimeItemCount(player->AddTimeItemCount() + times);
        }
    }
    // Leaves even when the reward had been claimed before, so the button always leads home.
    QuitDailyChallenge();
}

void WinViewController::QuitDailyChallenge() {
    if (isClosed) return;
    isClosed = true;
    // Asks home to open the calendar, where the finished challenge is shown.
    if (auto* strategy = SystemManager::Strategy(); strategy && Mode() == GameMode::DailyChallenge) strategy->DailyChallenge().SetNeedShowCalendar(true);
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

// The main button, whose meaning depends on the mode. A new play is started first and the screen
// marked closed only when that worked, so a failed start leaves the screen usable with a message.
void WinViewController::OnClickLevel() {
    Orvane::Game::GameManager* game = Manager();
    auto* player = SystemManager::Player();
    if (!game || isClosed) return;
    switch (game->CurrentGameMode()) {
        case GameMode::DailyChallenge: return OnClickDailyChallengeReturn();
        case GameMode::FavoriteChallenge: {
            auto* strategy = SystemManager::Strategy();
            const auto type = game->FavoriteChallengeType();
            if (strategy && !strategy->Favorite().IsChallengeCompleted(type)) {
                // The next set replaces this view and the game screen below.
                if (!game->StartFavoriteChallenge(type)) return UI::Toast::ShowNothingToPlay();
                isClosed = true;
                return;
            }
            // The challenge is complete: this exit quits the view itself, as no new play replaces
            // it.
            if (!TryClose()) return;
            if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
            return;
        }
        case GameMode::Normal: break;
    }
    if (!player) return;
    // Tested before starting a level, because after the last one there is no next level to play.
    if (IsAllComplete()) {
        isClosed = true;
        if (auto* system = ViewElementSystem()) system->ChangeView(ViewType::AllComplete, false, "");
        return;
    }
    // The next play replaces this view and the game screen below; without one the player stays here.
    if (!game->StartGame(GameMode::Normal, player->GetCurrentLevel(GameMode::Normal), 0, true)) return UI::Toast::ShowNothingToPlay();
    isClosed = true;
}

void WinViewController::OnEscapeKeyDown() {
    if (Mode() == GameMode::DailyChallenge) return OnClickDailyChallengeReturn();
    OnClickHome();
}

void WinViewController::OnClickHome() {
    // A daily challenge cannot be left without its reward, so home and the back key both go
    // through the payout.
    if (Mode() == GameMode::DailyChallenge) return OnClickDailyChallengeReturn();
    if (!TryClose()) return;
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

// ---- Failed ----

void FailedViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ResultViewController::BindTemplate(binding);
    buttonTryAgainReward = NodeOf(binding, "ButtonTryAgainReward");
    buttonHome = NodeOf(binding, "ButtonHome");
    buttonSkip = NodeOf(binding, "ButtonSkip");
    paper = Optional<GameFramework::UI::UIElementController>(binding, "Paper");
    // The sheet's design has no room for a native advert.
    if (paper) nativeAdRect = {};
    binding.Handler("OnClickTryAgain", [this] { OnClickTryAgain(); });
    binding.Handler("OnClickNo", [this] { OnClickNo(); });
    binding.Handler("OnClickTryAgainVideo", [this] {
        PlayRewardVideo(this, Mode() == GameMode::FavoriteChallenge ? Ads::RewardRequestSource::FavoriteFailedTryAgain : Ads::RewardRequestSource::FailedTryAgain,
                        [](FailedViewController& self) { self.OnVideoButtonTryAgainCloseAndFinish(); });
    });
    binding.Handler("OnClickSkip", [this] {
        PlayRewardVideo(this, Ads::RewardRequestSource::SkipLevel, [](FailedViewController& self) { self.OnVideoButtonSkipCloseAndFinish(); });
    });
}

void FailedViewController::OnInitialize() {
    ResultViewController::OnInitialize();
    auto* strategy = SystemManager::Strategy();
    auto* player = SystemManager::Player();
    const GameMode mode = Mode();
    // Decides which video button ButtonSequence offers: skipping the level, or trying again for a
    // reward.
    isSkip = player && player->IsShowSkip(mode);
    if (mode == GameMode::Normal && strategy) {
        auto& streak = strategy->WinningStreak();
        // Taken before the updates below overwrite the count the player last saw. StreakSequence
        // uses it later to play the loss only when there was a streak to lose.
        updateWinningStreakText = IsNewNormalLevel() && streak.UIWinningStreakCount() != 0;
        if (auto* text = streakText.Get()) text->SetIsWin(updateWinningStreakText, "Winning streak_Failure");
        streak.UpdateUIGroup();
        streak.UpdateUIWinningStreakCount();
    }
    InitializeObject(paper);
    FillPages();
    StartCoroutine(ButtonSequence());
}

void FailedViewController::FillPages() {
    // The paper design shows the same answer pages as the win screen; the other design fills the
    // panel with passages below.
    if (paper) return FillAnswerPages();
    Result::QuestionPages* list = pages.Get();
    auto* panel = list ? list->GetComponent<Result::FailedBiblePanel>() : nullptr;
    Orvane::Game::GameManager* game = Manager();
    if (!panel || !game) return;
    auto* player = SystemManager::Player();
    int count = static_cast<int>(questions.size());
    // On the level the player is opening up, only the questions reached.
    if (player && game->CurrentGameMode() == GameMode::Normal && game->IsNewLevel())
        count = player->GetLevelData(GameMode::Normal).unlockQuestion + 1;
    auto* storage = SystemManager::Storage();
    const auto type = storage ? storage->UserData().Contrast().LocateBibleType() : Strategy::Contrast::LocateBible::LocateBibleType::Normal;
    Result::FailedBiblePanel::Hooks hooks;
    // The panel gets its abilities as callbacks, so it needs no knowledge of this screen. They
    // capture the screen, so they may only be called while it lives.
    hooks.hasPassage = [this](int index) { return PassageOf(index).has_value(); };
    hooks.showPassage = [this](int index) { ShowBibleContentView(index); };
    hooks.playVideo = [this](std::function<void()> onFinish) {
        auto* ads = SystemManager::Ads();
        // Tested ahead of the request so the player gets a message instead of a press that does
        // nothing.
        if (!ads || !ads->IsRewardVideoLoaded()) {
            if (auto* toast = UI::Toast::Instance()) toast->Show("The video is loading, Please try again later.", {});
            return;
        }
        ShowRewardVideo(Ads::RewardRequestSource::FailedBibleSource, [this, onFinish] {
            // ShowRewardVideo leaves the buttons blocked after a watched video; this screen stays
            // open, so they are given back before the panel carries on.
            EnableClickButton();
            onFinish();
            // A watched video is not followed by an interstitial when the reader closes.
            BibleContentViewController::IsShowInterAds = false;
        });
    };
    panel->SetQuestions(questions, count, game->CurrentQuestionIndex(), type, std::move(hooks));
}

// Brings in the paper sheet, the advert, the board, the lost streak and finally the video button,
// each waiting for the one before. A daily challenge stops after the advert and offers no video
// here.
Engine::Routine FailedViewController::ButtonSequence() {
    co_await Engine::WaitSeconds(0.5f);
    if (auto* sheet = paper.Get(); sheet && sheet->VisibleElement()) sheet->VisibleElement()->Show(false);
    if (IsLeaderboardLayout()) co_await Engine::WaitSeconds(0.25f);
    co_await ShowNativeOrPushAd(Ads::NativeRequestSource::Failed, 0.2f, 0);
    const GameMode mode = Mode();
    if (mode == GameMode::DailyChallenge) co_return;
    co_await PlayBoardUpdate();
    if (mode == GameMode::Normal && IsNewNormalLevel()) co_await StreakSequence();
    auto* ads = SystemManager::Ads();
    // Asked now and not taken from the start of the screen, so a video that finished loading
    // during the animations can still be offered.
    if (ads && ads->IsRewardVideoLoaded()) {
        co_await Engine::WaitSeconds(0.2f);
        // The video takes home's place; the back key still goes home.
        if (isSkip) SetActive(buttonSkip, true);
        else if (mode == GameMode::Normal) SetActive(buttonTryAgainReward, true);
        // Home is hidden only when one of the two video buttons above has replaced it; in a
        // challenge without a skip it stays.
        if (isSkip || mode == GameMode::Normal) SetActive(buttonHome, false);
    }
}

Engine::Routine FailedViewController::StreakSequence() {
    co_await Engine::WaitSeconds(0.2f);
    // Without a lost streak only the short wait has passed and nothing is animated.
    if (!updateWinningStreakText) co_return;
    co_await Engine::WaitSeconds(0.5f);
    if (auto* text = streakText.Get()) text->UpdateUI();
    co_await Engine::WaitSeconds(0.5f);
    if (auto* progress = streakProgress.Get()) {
        // The cached group and states are renewed before the animation, so it ends on the values
        // after the loss.
        progress->UpdateGroupCache();
        progress->UpdateStates();
        progress->UpdateUI(true, true);
    }
    co_await Engine::WaitSeconds(0.5f);
}

bool FailedViewController::StarEarned(int index) const {
    Orvane::Game::GameManager* game = Manager();
    return game && ResultStars(game->CorrectCount(), game->QuestionCount()) > index;
}

void FailedViewController::OnClickTryAgain() {
    // The new play replaces this view and the game screen below; without one the player stays here.
    Orvane::Game::GameManager* game = Manager();
    if (isClosed || !game) return;
    if (!game->TryAgain()) return UI::Toast::ShowNothingToPlay();
    isClosed = true;
}

void FailedViewController::OnVideoButtonTryAgainCloseAndFinish() {
    if (isClosed) return;
    if (auto* spawner = Orvane::Player::GemSpawner::Instance())
        spawner->Spawn(buttonTryAgainReward ? Engine::UI::RectTransform::Of(buttonTryAgainReward.Get())->Position() : Engine::Vector2{}, 12, 5);
    OnClickTryAgain();
}

void FailedViewController::Skip() {
    Orvane::Game::GameManager* game = Manager();
    if (isClosed || !game) return;
    // No quit of the view here: the game manager takes over with Skip, and the flag stops further
    // presses meanwhile.
    isClosed = true;
    IgnoreGameShownCheck();
    WinRewards::NewWin();
    game->Skip();
}

void FailedViewController::OnClickNo() {
    // Read before closing, so the calendar is asked for according to the play that was lost.
    const GameMode mode = Mode();
    if (!TryClose()) return;
    // A lost daily challenge shows the calendar at home.
    if (auto* strategy = SystemManager::Strategy(); strategy && mode == GameMode::DailyChallenge) strategy->DailyChallenge().SetNeedShowCalendar(true);
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

}  // namespace Orvane::UI::View
