/*
 * Runs the question screen: it binds the template's nodes, subscribes to the timer, the game
 * manager and the player, and turns their events into changes on screen. The countdown and the
 * input are each held by a set of sources and go on when the last source lets go.
 * QuestionStopHandler and TimeoutHandler stop the timer and lock the input; NextQuestionHandler
 * starts the NextQuestion coroutine, which swaps the content and lifts that lock. Due guide steps
 * are put in before the countdown starts. The pause popup's buttons close it and then move to
 * another view.
 */
#include "ui/game/GameViewController.h"

#include <string>
#include <vector>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "ui/bible/BibleListViewController.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
using Orvane::Game::GameMode;
using Strategy::Guide::GuideType;
using OptionState = UI::Game::OptionButton::State;
using AreaState = UI::Game::QuestionAreaBase::State;

// Gives an empty reference when the node is missing and also when it lacks the component, so users
// of an optional part test the reference first.
template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

// Text colours for the verdict in QuestionStopHandler; NextQuestion puts questionColor back.
const Engine::Color RightColor(0.18f, 0.55f, 0.24f, 1);
const Engine::Color WrongColor(0.75f, 0.22f, 0.17f, 1);

// Each option answers to its number and to the letter it shows.
constexpr Engine::Key OptionKeys[][2] = {{Engine::Key::Digit1, Engine::Key::A},
                                         {Engine::Key::Digit2, Engine::Key::B},
                                         {Engine::Key::Digit3, Engine::Key::C},
                                         {Engine::Key::Digit4, Engine::Key::D}};

}  // namespace

Orvane::Game::GameManager* GameViewController::Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}

// False while there is no view system or no current view. OnVisibleShown calls it right after
// trying to open a view, to learn whether that view really came up.
bool GameViewController::IsCurrentView(ViewType type) {
    auto* ui = SystemManager::UI();
    auto* system = ui ? ui->View() : nullptr;
    return system && system->HasCurrentView() && system->CurrentViewType() == type;
}

void GameViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    timer = binding.Require<UI::Game::Timer>("Timer");
    questionArea = binding.Require<UI::Game::QuestionAreaBase>("QuestionArea");
    sourceButton = Optional<UI::Game::BibleSourceButtonBase>(binding, "SourceButton");
    for (int i = 0; i < OptionCount; ++i)
        optionButtons[i] = binding.Require<UI::Game::OptionButton>("Option" + std::to_string(i));
    addTime = binding.Require<UI::Game::ItemButton>("AddTime");
    hint = binding.Require<UI::Game::ItemButton>("Hint");
    hintAnswer = binding.Require<UI::Game::ItemButton>("HintAnswer");
    video = Optional<UI::Game::ItemButton>(binding, "ButtonVideo");
    particles = Optional<Engine::UI::ParticleSystem>(binding, "Particles");
    imageTitle = Engine::WeakRef<Engine::GameObject>(binding.Find("ImageTitle"));
    correctCountArea = Optional<UI::Game::CorrectCountArea>(binding, "CorrectCountArea");
    favoriteButton = Optional<UI::Game::FavoriteButton>(binding, "FavoriteButton");
    bookImage = Engine::WeakRef<Engine::GameObject>(binding.Find("BookImage"));
    // The size laid out in the template is kept here, before PlayBookImageAnimation changes it,
    // because that animation ends at this size.
    if (auto* rect = bookImage ? Engine::UI::RectTransform::Of(bookImage.Get()) : nullptr) bookImageSize = rect->SizeDelta();
    interactableArea = Optional<Engine::UI::CanvasGroup>(binding, "InteractableArea");
    // A template without its own "InteractableArea" falls back to the root's canvas group, so the
    // input lock then covers the whole screen. If the root has none either, the reference stays
    // empty and the lock acts on the floating UI and the flag set.
    if (!interactableArea) interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Root().GetComponent<Engine::UI::CanvasGroup>());
    binding.Handler("OnClickPause", [this] { OnClickPause(); });
    binding.Handler("OnClickAddTime", [this] { OnClickAddTime(); });
    binding.Handler("OnClickHint", [this] { OnClickHint(); });
    binding.Handler("OnClickHintAnswer", [this] { OnClickHintAnswer(); });
    binding.Handler("OnClickVideo", [this] { OnClickVideo(); });
    binding.Handler("OnClickBibleSource", [this] {
        if (auto* source = sourceButton.Get()) source->Click();
    });
}

// An index outside 0 to 3 gives null, as does an option whose button is gone.
UI::Game::OptionButton* GameViewController::GetOptionButton(int index) const {
    return index >= 0 && index < OptionCount ? optionButtons[index].Get() : nullptr;
}

void GameViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    for (auto& option : optionButtons) InitializeObject(option);
    for (auto* item : {&addTime, &hint, &hintAnswer, &video}) InitializeObject(*item);
    InitializeObject(questionArea);
    InitializeObject(sourceButton);
    if (auto* text = questionArea ? questionArea->textContent.Get() : nullptr) {
        // The text's colour as laid out, read before a verdict can recolour it.
        questionColor = text->GetColor();
    }
    Orvane::Game::GameManager* game = Manager();

    if (auto* t = timer.Get()) {
        t->SetTotalTime(QuestionTime);
        if (game) timeSubscription = t->OnTimeChanged().Subscribe([game](float time) { game->TimeChangedHandler(time); });
        // The timer's handlers are attached before Initialize, Restart and SetTime run, so they
        // also hear the events those calls raise.
        countSubscriptions.push_back(t->OnTimeNumberChanged().Subscribe([this](int n) { TimeNumberChangedHandler(n); }));
        signalSubscriptions.push_back(t->OnComplete().Subscribe([] {
            if (auto* g = Manager()) g->Timeout();
        }));
        t->Initialize();
        t->Restart();
        // A daily challenge goes on from the time kept in its challenge info instead of the full
        // QuestionTime of 25 seconds.
        if (game && game->CurrentGameMode() == GameMode::DailyChallenge) {
            t->SetTime(game->ChallengeInfo().time);
            t->ForceUpdate();
        }
    }
    InitializeObject(correctCountArea);
    InitializeObject(favoriteButton);
    if (auto* counter = correctCountArea.Get())
        counter->Owner()->SetActive(game && game->CurrentGameMode() == GameMode::DailyChallenge);
    // Holds the countdown until the screen is shown. The hold is lifted through
    // ShowDueGuideOrResume, at once or after a guide step's delay.
    PauseTimer(PauseSource::Other);

    if (game) {
        signalSubscriptions.push_back(game->OnTimeout().Subscribe([this] { TimeoutHandler(); }));
        boolSubscriptions.push_back(game->OnQuestionStop().Subscribe([this](bool isAnswer) { QuestionStopHandler(isAnswer); }));
        boolSubscriptions.push_back(game->OnNextQuestion().Subscribe([this](bool isAnswer) { NextQuestionHandler(isAnswer); }));
        boolSubscriptions.push_back(game->OnGameStop().Subscribe([this](bool isWin) { GameStopHandler(isWin); }));
    }
    if (auto* player = SystemManager::Player()) {
        countSubscriptions.push_back(player->OnAddTimeItemCountChanged().Subscribe([this](int count) {
            if (addTime) addTime->SetCount(count);
        }));
        countSubscriptions.push_back(player->OnHintItemCountChanged().Subscribe([this](int count) {
            if (hint) hint->SetCount(count);
        }));
        countSubscriptions.push_back(player->OnHintAnswerItemCountChanged().Subscribe([this](int count) {
            if (hintAnswer) hintAnswer->SetCount(count);
        }));
    }
    if (UI::Game::BibleSourceButtonBase* source = sourceButton.Get(); source && game) {
        // The question and its source are handed over before UpdateUI, which draws from them. The
        // button starts disabled; ShowSourceButtonWhenDue is called with each new countdown
        // number.
        source->SetQuestion(game->CurrentQuestion());
        source->SetBibleSource(game->CurrentBibleSource());
        source->UpdateUI(true);
        source->SetIsEnable(false);
        source->UpdateState(true);
    }
    UpdateTitleAndButtons();
    SetOptions();
    if (auto* area = questionArea.Get()) area->UpdateUI(true);
    UpdateSourceButton(true);
    UpdateItemCounts();
    if (auto* rect = timer ? Engine::UI::RectTransform::Of(timer->Owner()) : nullptr) {
        // The timer starts at scale 0 and grows to full size in a quarter of a second;
        // NextQuestion uses the same tween handle for its shrink and grow.
        rect->SetLocalScale(0);
        timerScale = Engine::UI::TweenScale(rect, 1.0f, 0.25f).SetEase(Ease::InOutSine);
    }
    // Input stays locked until OnVisibleShown lifts the Init source, so a tap during the entrance
    // does not reach the options.
    DisableInteractable(DisableInteractableSource::Init);
}

// The handlers capture this object, so the subscriptions must go before it does, and the tweens
// are stopped for the same reason: they act on nodes of this screen. The floating UI lives outside
// the screen, so it is enabled here without looking at the flag set; otherwise a lock held at this
// moment would outlast the view.
void GameViewController::OnDestroy() {
    signalSubscriptions.clear();
    boolSubscriptions.clear();
    countSubscriptions.clear();
    timeSubscription = {};
    KillTween(timerScale);
    KillTween(bookSize);
    KillTween(bookPosition);
    if (auto* floatUI = UISystemManager::FloatUI()) floatUI->EnableInteractable();
    ViewElementController::OnDestroy();
}

void GameViewController::UpdateTitleAndButtons() {
    Orvane::Game::GameManager* game = Manager();
    if (auto* text = textLevel.Get(); text && game) {
        switch (game->CurrentGameMode()) {
            case GameMode::FavoriteChallenge: ShowLocalized(text, "Random Challenge2"); break;
            case GameMode::DailyChallenge: ShowLocalized(text, "Challenge"); break;
            // The level index counts from zero: index 0 is shown as level 1.
            case GameMode::Normal: ShowLevel(text, game->CurrentLevelIndex() + 1); break;
        }
    }
    if (addTime) addTime->SetPrice(AddTimePrice);
    if (hint) hint->SetPrice(HintPrice);
    if (hintAnswer) hintAnswer->SetPrice(HintAnswerPrice);
    if (video) video->SetReward(VideoReward);
    if (auto* favorite = favoriteButton.Get()) {
        // Favourites can be changed in normal play; in the two challenge modes the star button is
        // hidden.
        if (game && game->CurrentGameMode() == GameMode::Normal) {
            favorite->Show();
            favorite->UpdateState();
        } else {
            favorite->Hide();
        }
    }
}

void GameViewController::SetOptions() {
    Orvane::Game::GameManager* game = Manager();
    if (!game) return;
    const auto& options = game->Options();
    for (int i = 0; i < OptionCount; ++i) {
        UI::Game::OptionButton* button = optionButtons[i].Get();
        if (!button) continue;
        // A question with fewer than four options passes null to the buttons left over: with two
        // options, buttons 2 and 3 get null. Those buttons are still updated, so no text of the
        // previous question is left to them.
        button->SetOption(i, i < static_cast<int>(options.size()) ? options[i] : nullptr);
        button->UpdateContent();
    }
}

void GameViewController::UpdateItemCounts() {
    auto* player = SystemManager::Player();
    if (!player) return;
    if (addTime) addTime->SetCount(player->AddTimeItemCount());
    if (hint) hint->SetCount(player->HintItemCount());
    if (hintAnswer) hintAnswer->SetCount(player->HintAnswerItemCount());
}

// Adds the source to the set and pauses the timer. A source counts once however often it pauses,
// so one ResumeTimer call with the same source undoes several PauseTimer calls.
void GameViewController::PauseTimer(PauseSource source) {
    pauseFlag.insert(source);
    if (auto* t = timer.Get()) t->Pause(false);
}

// Restarts the timer when no source is left. With Other and Background both held, coming back to
// the screen removes Background and the timer stays paused; removing Other then empties the set
// and starts it. Erasing a source that was not held is allowed, but with an empty set it still
// calls Restart.
void GameViewController::ResumeTimer(PauseSource source) {
    pauseFlag.erase(source);
    if (pauseFlag.empty())
        if (auto* t = timer.Get()) t->Restart();
}

// Works like PauseTimer, with its own set: the first source locks the screen's area and the
// floating UI, and further ones just add themselves.
void GameViewController::DisableInteractable(DisableInteractableSource source) {
    disableInteractableFlag.insert(source);
    if (auto* area = interactableArea.Get()) area->SetBlocksRaycasts(false);
    if (auto* floatUI = UISystemManager::FloatUI()) floatUI->DisableInteractable();
}

// The touches come back when the last source is gone. While Guide and NextQuestion are both held,
// lifting Guide leaves the screen locked.
void GameViewController::EnableInteractable(DisableInteractableSource source) {
    disableInteractableFlag.erase(source);
    if (!disableInteractableFlag.empty()) return;
    if (auto* area = interactableArea.Get()) area->SetBlocksRaycasts(true);
    if (auto* floatUI = UISystemManager::FloatUI()) floatUI->EnableInteractable();
}

// Lifts the entrance lock, then picks what happens before the countdown: a leaderboard prize, the
// rating prompt, a guide step, or nothing. The first two leave the Other hold in place and set
// heldByShownView, so that OnViewElementActive can carry on once they close.
void GameViewController::OnVisibleShown() {
    ViewElementController::OnVisibleShown();
    EnableInteractable(DisableInteractableSource::Init);
    auto* strategy = SystemManager::Strategy();
    if (strategy) strategy->DailyReward().Enable();
    heldByShownView = false;
    // With the check ignored, the method leaves before ShowDueGuideOrResume, so the Other hold
    // stays until something else resumes it.
    if (ignoreShownCheck) return;
    Orvane::Game::GameManager* game = Manager();
    if (strategy && game) {
        // The prize comes first; a prize view that cannot open leaves the turn to the rating.
        if (strategy->Leaderboard().CheckReward()) {
            if (auto* system = ViewElementSystem()) system->EnterView(ViewType::LeaderboardReward, false, "");
            if (IsCurrentView(ViewType::LeaderboardReward)) {
                heldByShownView = true;
                return;
            }
        }
        if (strategy->Rate().CheckRate(game->CurrentGameMode())) {
            strategy->Rate().ShowRate();
            // ShowRate may not open a view. In that case the method falls through to the guide
            // step, and the countdown is not left waiting for a view to close.
            if (IsCurrentView(ViewType::Rate)) {
                heldByShownView = true;
                return;
            }
        }
    }
    ShowDueGuideOrResume();
}

// Either starts the wait for a due guide step or lifts the Other hold. While the step waits, the
// hold stays, and ShowGuideAfter lifts it.
void GameViewController::ShowDueGuideOrResume() {
    Orvane::Game::GameManager* game = Manager();
    auto* strategy = SystemManager::Strategy();
    GuideType type{};
    if (game && strategy && !guideWait && strategy->Guide().CheckGuide(game->CurrentGameMode(), game->CurrentQuestionIndex(), type)) {
        // The wait before the step depends on its type: 0.1 seconds for Time and Question, 0.45
        // for QuestionAndOptions and 0.25 for the others.
        const float delay = type == GuideType::Time || type == GuideType::Question ? 0.1f
                            : type == GuideType::QuestionAndOptions             ? 0.45f
                                                                                : 0.25f;
        guideWait = StartCoroutine(ShowGuideAfter(type, delay));
        return;
    }
    ResumeTimer(PauseSource::Other);
}

void GameViewController::OnVisibleHiding() {
    ViewElementController::OnVisibleHiding();
    PauseTimer(PauseSource::Other);
}

// Background is a source apart from Other, so another view closing over this screen cannot lift a
// hold set for a guide step or for the change of question.
void GameViewController::OnViewElementBackground() { PauseTimer(PauseSource::Background); }

void GameViewController::OnViewElementActive() {
    ResumeTimer(PauseSource::Background);
    // The leaderboard reward or the rating prompt has closed: the question goes on.
    if (heldByShownView) {
        // Cleared first, so that a later return to the screen, from the pause popup for example,
        // does not run the guide check again.
        heldByShownView = false;
        ShowDueGuideOrResume();
    }
}

void GameViewController::OnApplicationPause(bool) { FollowApplication(); }
void GameViewController::OnApplicationFocus(bool) { FollowApplication(); }

// Both application callbacks come here and the state is read afresh, so their order does not
// matter: the app must be both unpaused and focused to go on. ResumeTimer restarts the timer on an
// empty set even if the source was not in it, hence the test that Application is held.
void GameViewController::FollowApplication() {
    if (Engine::Application::IsPaused() || !Engine::Application::IsFocused()) PauseTimer(PauseSource::Application);
    else if (pauseFlag.count(PauseSource::Application)) ResumeTimer(PauseSource::Application);
}

void GameViewController::Update() {
    ViewElementController::Update();
    // Keys 1 to 4 (and A to D) tap the options while the screen takes input.
    if (!IsCurrentAndInteractable()) return;
    // At most one option is tapped per frame: the lowest one whose key went down and which is
    // enabled. A key for a disabled option is passed over and the loop looks at the next.
    for (int i = 0; i < OptionCount; ++i)
        if (Engine::Input::GetKeyDown(OptionKeys[i][0]) || Engine::Input::GetKeyDown(OptionKeys[i][1]))
            if (auto* option = optionButtons[i].Get(); option && option->Enable()) {
                option->OnClick();
                return;
            }
}

void GameViewController::OnClickPause() {
    // Once the play has stopped, the result view is on its way: nothing may open over it.
    Orvane::Game::GameManager* game = Manager();
    if (!game || !game->IsPlaying()) return;
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Pause, false, "");
}

// Lists the nodes a guide step points at. An item missing from the screen gives an empty reference
// in the list, while BibleTip without a source button gives an empty list.
std::vector<Engine::WeakRef<Engine::GameObject>> GameViewController::GuideTransforms(GuideType type) const {
    auto of = [](const auto& ref) { return Engine::WeakRef<Engine::GameObject>(ref ? ref->Owner() : nullptr); };
    switch (type) {
        case GuideType::AddTimeItem: return {of(addTime)};
        case GuideType::HintItem: return {of(hint)};
        case GuideType::Time: return {of(timer)};
        case GuideType::Question: return {imageTitle};
        case GuideType::QuestionAndOptions: return {of(questionArea), of(optionButtons[0])};
        case GuideType::DailyChallenge: return {of(questionArea)};
        case GuideType::HintAnswerItem: return {of(hintAnswer)};
        case GuideType::BibleTip:
            if (sourceButton) return {of(sourceButton)};
            return {};
    }
    return {};
}

void GameViewController::ShowGuide(GuideType type) {
    // The guide view shows the step; it is marked shown either way.
    if (auto* strategy = SystemManager::Strategy()) strategy->Guide().ShowGuide(type, GuideTransforms(type));
}

// Locks the input during the delay, so that no option can be tapped between the decision to show
// the step and the step itself.
Engine::Routine GameViewController::ShowGuideAfter(GuideType type, float delay) {
    DisableInteractable(DisableInteractableSource::Guide);
    co_await Engine::WaitSeconds(delay);
    // Cleared before the step is shown: a set handle makes ShowDueGuideOrResume and NextQuestion
    // skip their guide check.
    guideWait = {};
    EnableInteractable(DisableInteractableSource::Guide);
    ShowGuide(type);
    // The guide view over the screen holds the countdown as a background source; without
    // one the question starts at once.
    ResumeTimer(PauseSource::Other);
}

void GameViewController::TimeNumberChangedHandler(int number) {
    Orvane::Game::GameManager* game = Manager();
    ShowSourceButtonWhenDue(number);
    // The sound plays at 5, 4, 3, 2 and 1; at 0 it stays silent.
    if (number <= 5 && number > 0)
        if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::Countdown);
    // Only numbers reached by a running countdown are seconds played.
    if (game && game->IsPlaying() && timer && timer->IsStart()) game->AddTotalTime();
}

void GameViewController::ShowPlayMarks(bool show) {
    if (auto* t = timer.Get()) t->Owner()->SetActive(show);
    // The badge sits on the question card; it is found by name as each theme places it.
    std::vector<Engine::GameObject*> pending{Owner()};
    while (!pending.empty()) {
        Engine::GameObject* node = pending.back();
        pending.pop_back();
        if (node->Name() == "CorrectGroup") node->SetActive(show);
        for (const auto& child : node->Children()) pending.push_back(child.get());
    }
}

// Stops the timer directly, without a pause source, so pauseFlag does not tell that the question
// is over. The input lock taken here is lifted at the end of NextQuestion.
void GameViewController::QuestionStopHandler(bool isAnswer) {
    if (auto* t = timer.Get()) t->Pause(true);
    DisableInteractable(DisableInteractableSource::NextQuestion);
    if (auto* area = questionArea.Get()) {
        area->SetCurrentState(isAnswer ? AreaState::Valid : AreaState::Invalid);
        area->UpdateUI(false);
        // The verdict in large type, green or red.
        if (auto* text = area->ResultInText() ? area->textContent.Get() : nullptr) {
            text->SetColor(isAnswer ? RightColor : WrongColor);
        }
    }
    UpdateSourceButton(false);
}

void GameViewController::TimeoutHandler() {
    if (auto* t = timer.Get()) t->Pause(true);
    // The same source as in QuestionStopHandler, so if both run for one question the lock is still
    // held once and a single release ends it.
    DisableInteractable(DisableInteractableSource::NextQuestion);
}

void GameViewController::PlayParticles() {
    if (auto* p = particles.Get()) p->Play();
}

void GameViewController::NextQuestionHandler(bool isAnswer) {
    if (auto* counter = correctCountArea.Get()) counter->UpdateUI();
    if (isAnswer) PlayParticles();
    StartCoroutine(NextQuestion());
}

// Changes the screen to the next question, in steps that each wait for the one before: 1 second
// for the verdict, 0.25 for the timer to shrink, 0.1 before the new texts, and 0.25 for the timer
// to grow, about 1.6 seconds in all. Input stays locked throughout.
Engine::Routine GameViewController::NextQuestion() {
    co_await Engine::WaitSeconds(1.0f);
    if (auto* area = questionArea.Get()) area->SetCurrentState(AreaState::Normal);
    Engine::UI::RectTransform* timerRect = timer ? Engine::UI::RectTransform::Of(timer->Owner()) : nullptr;
    if (timerRect) {
        KillTween(timerScale);
        timerScale = Engine::UI::TweenScale(timerRect, 0.0f, 0.25f).SetEase(Ease::InOutSine);
        // The wait gets its own copy of the handle, so it keeps following this tween even if
        // timerScale is given another one meanwhile.
        Engine::Tween::TweenHandle shrink = timerScale;
        Engine::WaitUntil shrunk([shrink] { return !shrink.IsActive(); });
        co_await shrunk;
    }
    for (auto& button : optionButtons)
        if (button) button->SetState(OptionState::Normal, true);
    if (hint && hint->ButtonController()) hint->ButtonController()->SetInteractable(true);
    // The time is set back to 25 seconds while the timer is shrunk out of sight; the hold on the
    // next line keeps it from running before the new question is ready.
    if (auto* t = timer.Get()) t->StartOver(QuestionTime);
    PauseTimer(PauseSource::Other);
    UpdateTitleAndButtons();
    // The option texts change while the buttons are turned edge-on.
    co_await Engine::WaitSeconds(0.1f);
    SetOptions();
    Orvane::Game::GameManager* game = Manager();
    if (UI::Game::BibleSourceButtonBase* source = sourceButton.Get(); source && game) {
        source->SetQuestion(game->CurrentQuestion());
        source->SetBibleSource(game->CurrentBibleSource());
        source->SetIsFree(false);
        source->SetIsEnable(false);
        source->UpdateUI(true);
    }
    if (auto* area = questionArea.Get()) {
        if (auto* text = area->textContent.Get()) {
            // The question text loses the verdict's colour before UpdateUI shows the new question
            // in it.
            text->SetColor(questionColor);
        }
        area->UpdateUI(false);
    }
    UpdateSourceButton(true);
    if (timerRect) {
        KillTween(timerScale);
        timerScale = Engine::UI::TweenScale(timerRect, 1.0f, 0.25f).SetEase(Ease::InOutSine);
        Engine::Tween::TweenHandle grow = timerScale;
        Engine::WaitUntil grown([grow] { return !grow.IsActive(); });
        co_await grown;
    }
    EnableInteractable(DisableInteractableSource::NextQuestion);
    // The countdown and question steps come after their short delay; the screen's other
    // steps were due at its start.
    GuideType type{};
    auto* strategy = SystemManager::Strategy();
    // The order of the tests matters: type is read after CheckGuide has run, since until then it
    // holds just its default value. When a step starts here, the Other hold is left for
    // ShowGuideAfter to lift.
    if (game && strategy && !guideWait && strategy->Guide().CheckGuide(game->CurrentGameMode(), game->CurrentQuestionIndex(), type) &&
        (type == GuideType::Time || type == GuideType::Question)) {
        guideWait = StartCoroutine(ShowGuideAfter(type, 0.25f));
        co_return;
    }
    ResumeTimer(PauseSource::Other);
}

void GameViewController::HideBookImage() {
    if (auto* book = bookImage.Get())
        if (auto* group = book->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(0);
}

// Makes the book visible, sets its height to 1557 at its usual width, and lets it settle to the
// template's size while it moves to its place, both in a quarter of a second. The old tweens are
// stopped first; two running at once would pull the same values in different directions.
void GameViewController::PlayBookImageAnimation() {
    Engine::GameObject* book = bookImage.Get();
    auto* rect = book ? Engine::UI::RectTransform::Of(book) : nullptr;
    if (!rect) return;
    if (auto* group = book->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(1);
    KillTween(bookSize);
    KillTween(bookPosition);
    rect->SetSizeDelta(Engine::Vector2(bookImageSize.x, 1557));
    bookSize = Engine::UI::TweenSizeDelta(rect, bookImageSize, 0.25f).SetEase(Ease::InOutSine);
    bookPosition = Engine::UI::TweenAnchoredPosition(rect, Engine::Vector2(-3, -140), 0.25f).SetEase(Ease::InOutSine);
}

void PauseViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickQuit", [this] { OnClickQuit(); });
    binding.Handler("OnClickLevel", [this] { OnClickLevel(); });
    binding.Handler("OnClickBible", [this] { OnClickBible(); });
}

// The view system is fetched before the popup closes, so the later change of view does not have to
// ask a closed popup for it. The other two buttons do the same. Home replaces the root view, while
// they enter a view on top.
void PauseViewController::OnClickQuit() {
    auto* system = ViewElementSystem();
    OnClickClose();
    auto* games = SystemManager::GameSystem();
    auto* strategy = SystemManager::Strategy();
    // The mode is read before the root view changes, while the game manager still describes the
    // play being left.
    if (games && strategy && games->Game().CurrentGameMode() == GameMode::DailyChallenge)
        strategy->DailyChallenge().SetNeedShowCalendar(true);
    if (system) system->ChangeRootView(ViewType::Home, false, "");
}

void PauseViewController::OnClickLevel() {
    auto* system = ViewElementSystem();
    OnClickClose();
    if (system) system->EnterView(ViewType::Level, false, "");
}

void PauseViewController::OnClickBible() {
    auto* system = ViewElementSystem();
    OnClickClose();
    // Set before the list is entered, so that it is already in place when the list opens.
    BibleListViewController::FromView = ViewType::Game;
    if (system) system->EnterView(ViewType::BibleList, false, "");
}

}  // namespace Orvane::UI::View
