#include "ui/view/ViewScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "core/game/GameManager.h"
#include "engine/Application.h"
#include "engine/headless/Script.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIScript.h"
#include "services/push/PushManager.h"
#include "strategy/StrategyManager.h"
#include "strategy/daily-challenge/DailyChallengeManager.h"
#include "strategy/daily-reward/DailyRewardManager.h"
#include "strategy/daily-task/DailyTaskManager.h"
#include "ui/game/GameViewController.h"
#include "ui/leaderboard/LeaderboardPanel.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {
namespace {

ViewElementSystem* System() {
    auto* ui = SystemManager::UI();
    return ui ? ui->View() : nullptr;
}

void ExpectView(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    ViewType expected;
    if (!TryParseViewType(call.Arg(0), expected)) return call.Fail("expect-view: no view type '" + call.Arg(0) + "'");
    ViewElementSystem* system = System();
    if (!system || !system->HasCurrentView()) return call.Fail("expect-view: no view is current");
    if (system->CurrentViewType() != expected)
        call.Fail("expect-view: the current view is " + std::string(ToString(system->CurrentViewType())) + ", not " +
                  call.Arg(0));
}

// enter-view TYPE: enters the view of TYPE over the current one, as a button would.
void EnterView(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    ViewType type;
    if (!TryParseViewType(call.Arg(0), type)) return call.Fail("enter-view: no view type '" + call.Arg(0) + "'");
    ViewElementSystem* system = System();
    if (!system || !system->HasTemplate(type)) return call.Fail("enter-view: no " + call.Arg(0) + " screen");
    system->EnterView(type, false, "");
}

// await-view TYPE SECONDS: frames run until TYPE is the current view, or fail once SECONDS of
// real time have passed (start-up work on workers finishes in real time).
void AwaitView(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(2, 2)) return;
    ViewType expected;
    if (!TryParseViewType(call.Arg(0), expected)) return call.Fail("await-view: no view type '" + call.Arg(0) + "'");
    double seconds = 0;
    try {
        std::size_t used = 0;
        seconds = std::stod(call.Arg(1), &used);
        if (used != call.Arg(1).size() || !(seconds > 0 && seconds <= 60)) throw std::invalid_argument(call.Arg(1));
    } catch (const std::exception&) {
        return call.Fail("await-view: 0 to 60 seconds, not '" + call.Arg(1) + "'");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        ViewElementSystem* system = System();
        if (system && system->HasCurrentView() && system->CurrentViewType() == expected) return;
        if (std::chrono::steady_clock::now() > deadline) return call.Fail("await-view: no " + call.Arg(0) + " view within " + call.Arg(1) + " s");
        Engine::Application::RunFrame();
    }
}

// expect-views TYPE N: N views of TYPE on the view stack.
void ExpectViews(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(2, 2)) return;
    ViewType type;
    if (!TryParseViewType(call.Arg(0), type)) return call.Fail("expect-views: no view type '" + call.Arg(0) + "'");
    int expected = 0;
    try {
        std::size_t used = 0;
        expected = std::stoi(call.Arg(1), &used);
        if (used != call.Arg(1).size() || expected < 0) throw std::invalid_argument(call.Arg(1));
    } catch (const std::exception&) {
        return call.Fail("expect-views: a count, not '" + call.Arg(1) + "'");
    }
    ViewElementSystem* system = System();
    const int count = system ? system->ViewCount(type) : 0;
    if (count != expected)
        call.Fail("expect-views: " + std::to_string(count) + " " + call.Arg(0) + " views, not " + call.Arg(1));
}

// Taps `node` as the tap command does.
void TapNode(Engine::ScriptCall& call, const Engine::GameObject* node, const char* what) {
    const Engine::ScriptHandler* tap = Engine::ScriptCommands::Find("tap");
    if (!node || !tap) return call.Fail(std::string(what) + ": the node cannot be tapped");
    Engine::ScriptLine line{call.LineNumber(), "tap", {Engine::UI::NodePath(node)}};
    Engine::ScriptCall tapCall(line);
    (*tap)(tapCall);
    if (tapCall.Failed()) call.Fail(std::string(what) + ": " + tapCall.Message());
}

// An enabled option button lifted into the guide whose answer is `right`, if any.
Engine::GameObject* LiftedOption(Engine::GameObject* node, bool right) {
    if (!node) return nullptr;
    if (auto* option = node->GetComponent<UI::Game::OptionButton>();
        option && option->Enable() && option->GetOption() && option->GetOption()->IsAnswer() == right)
        return node;
    for (const auto& child : node->Children())
        if (Engine::GameObject* found = LiftedOption(child.get(), right)) return found;
    return nullptr;
}

bool GuideIsCurrent() {
    ViewElementSystem* system = System();
    return system && system->HasCurrentView() && system->CurrentViewType() == ViewType::Guide;
}

// Closes the guide steps over the game screen with their OK, one after another (a step may
// follow the one closed), until a second passes with none (`waitFirst`: also before the first). With `option` set, the first
// step that lifted an option of that kind (right or wrong) is answered with it instead.
enum class GuideEnd { Closed, Answered, Failed };
GuideEnd CloseGuides(Engine::ScriptCall& call, const char* what, std::optional<bool> option, bool waitFirst) {
    for (int guard = 0; guard < 8; ++guard) {
        if (guard > 0 || waitFirst)
            for (int frame = 0; !GuideIsCurrent() && frame < Engine::Application::FramesFor(1); ++frame) Engine::Application::RunFrame();
        if (!GuideIsCurrent()) return GuideEnd::Closed;
        ViewElementController* guide = System()->CurrentViewElementController();
        if (!guide) return call.Fail(std::string(what) + ": the guide step has no view"), GuideEnd::Failed;
        // The guide takes touches once it is fully up.
        Engine::WeakRef<ViewElementController> weak(guide);
        for (int frame = 0; weak && !weak->IsCurrentAndInteractable() && frame < Engine::Application::FramesFor(2); ++frame)
            Engine::Application::RunFrame();
        if (!weak) continue;
        if (option)
            if (Engine::GameObject* lifted = LiftedOption(weak->Owner(), *option)) {
                TapNode(call, lifted, what);
                return call.Failed() ? GuideEnd::Failed : GuideEnd::Answered;
            }
        Engine::GameObject* close = weak->Owner()->FindChild("MessageBox/ButtonClose");
        if (!close) return call.Fail(std::string(what) + ": the guide step has no OK button"), GuideEnd::Failed;
        TapNode(call, close, what);
        if (call.Failed()) return GuideEnd::Failed;
        Engine::Application::RunFrames(Engine::Application::FramesFor(0.5));
    }
    return call.Fail(std::string(what) + ": the guide steps do not end"), GuideEnd::Failed;
}

// close-guide: closes every guide step that is up or comes up within a second.
void CloseGuide(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(0, 0)) return;
    CloseGuides(call, "close-guide", std::nullopt, true);
}

void Answer(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    const std::string& which = call.Arg(0);
    if (which != "right" && which != "wrong") return call.Fail("answer: say right or wrong");
    ViewElementSystem* system = System();
    GameViewController* screen = nullptr;
    for (int attempt = 0; attempt < 4 && !screen; ++attempt) {
        // A guide step over the game screen: an option it lifted is tapped where it stands
        // when it is the one asked for (the step's own action); otherwise the step closes
        // with its OK.
        if (CloseGuides(call, "answer", which == "right", false) != GuideEnd::Closed) return;
        auto* current = system ? dynamic_cast<GameViewController*>(system->CurrentViewElementController()) : nullptr;
        if (!current) return call.Fail("answer: the game screen is not current");
        // Between questions the screen takes no touches: the finger waits for the next one,
        // or for the guide step that comes with it.
        Engine::WeakRef<GameViewController> weak(current);
        for (int frame = 0; weak && !weak->IsCurrentAndInteractable() && !GuideIsCurrent() && frame < Engine::Application::FramesFor(10); ++frame)
            Engine::Application::RunFrame();
        if (GuideIsCurrent()) continue;
        if (!weak || !weak->IsCurrentAndInteractable()) return call.Fail("answer: the game screen takes no touches");
        screen = weak.Get();
    }
    if (!screen) return call.Fail("answer: the guide steps do not end");
    for (int i = 0; i < GameViewController::OptionCount; ++i) {
        UI::Game::OptionButton* option = screen->GetOptionButton(i);
        if (option && option->Enable() && option->GetOption() && option->GetOption()->IsAnswer() == (which == "right"))
            return TapNode(call, option->Owner(), "answer");
    }
    call.Fail("answer: no " + which + " option on screen");
}

// show daily-reward | daily-task | calendar: opens a daily screen as the home screen does (the
// daily reward only when the day has one waiting).
void Show(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    auto* strategy = SystemManager::Strategy();
    if (!strategy) return call.Fail("show: no strategy manager");
    if (call.Arg(0) == "daily-reward") {
        if (strategy->DailyReward().CheckDailyReward()) strategy->DailyReward().ShowDailyReward();
    } else if (call.Arg(0) == "daily-task") {
        strategy->DailyTask().ShowDailyTask();
    } else if (call.Arg(0) == "calendar") {
        strategy->DailyChallenge().ShowCalendar();
    } else {
        call.Fail("show: say daily-reward, daily-task or calendar");
    }
}

// board-update: the current view's weekly board shows the last level's result as the win
// screen does, the player moving from the old place to the new one.
void BoardUpdate(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(0, 0)) return;
    ViewElementSystem* system = System();
    auto* view = system && system->HasCurrentView() ? system->CurrentViewElementController() : nullptr;
    Engine::GameObject* node = view ? view->Owner()->FindChild("Area0/WeeklyPanel") : nullptr;
    auto* panel = node ? node->GetComponent<Leaderboard::LeaderboardPanel>() : nullptr;
    if (!panel) return call.Fail("board-update: the current view has no weekly board");
    panel->StartCoroutine(panel->ShowWeeklyBoard(true));
}

// Starts today's daily challenge or the favourites challenge as their screens would.
void Play(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    auto* games = SystemManager::GameSystem();
    Orvane::Game::GameManager* game = games ? &games->Game() : nullptr;
    if (!game) return call.Fail("play: no game manager");
    bool started = false;
    if (call.Arg(0) == "daily") started = game->StartDailyChallenge(false);
    else if (call.Arg(0) == "favorite") started = game->StartFavoriteChallenge(Strategy::Favorite::FavoriteType::Favorite);
    else return call.Fail("play: say daily or favorite");
    if (!started) UI::Toast::ShowNothingToPlay();
}

// push SECONDS: frames run until the cross-promotion strip has enough tiles, then it shows;
// fails once SECONDS of real time have passed (its files come from the network).
void Push(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    double seconds = 0;
    try {
        std::size_t used = 0;
        seconds = std::stod(call.Arg(0), &used);
        if (used != call.Arg(0).size() || !(seconds > 0 && seconds <= 60)) throw std::invalid_argument(call.Arg(0));
    } catch (const std::exception&) {
        return call.Fail("push: 0 to 60 seconds, not '" + call.Arg(0) + "'");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        auto* push = PushUtil::PushManager::Find();
        if (push && push->IsPushLoaded()) {
            if (push->Push() < 0) call.Fail("push: the strip did not show");
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) return call.Fail("push: the strip had too few tiles within " + call.Arg(0) + " s");
        Engine::Application::RunFrame();
    }
}

// scroll PATH LINES: turns the wheel over the scroll view at PATH, LINES notches down (negative:
// up).
void Scroll(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(2, 2)) return;
    Engine::GameObject* node = Engine::UI::FindNode(call.Arg(0));
    auto* scroll = node ? node->GetComponent<Engine::UI::ScrollView>() : nullptr;
    if (!scroll) return call.Fail("scroll: no scroll view at " + call.Arg(0));
    float lines = 0;
    try {
        std::size_t used = 0;
        lines = std::stof(call.Arg(1), &used);
        if (used != call.Arg(1).size() || !(std::abs(lines) <= 100000)) throw std::invalid_argument(call.Arg(1));
    } catch (const std::exception&) {
        return call.Fail("scroll: a number of notches, not '" + call.Arg(1) + "'");
    }
    Engine::UI::PointerEventData data;
    data.scrollDelta = {0, -lines};
    scroll->OnScroll(data);
}

// swipe PATH left|right: a finger drawn across the node at PATH from its centre, over half its
// width, in a few frames (left shows what lies to the right).
void Swipe(Engine::ScriptCall& call) {
    if (!call.ExpectArgs(2, 2)) return;
    const std::string& way = call.Arg(1);
    if (way != "left" && way != "right") return call.Fail("swipe: say left or right");
    Engine::GameObject* node = Engine::UI::FindNode(call.Arg(0));
    if (!node || !node->IsLive()) return call.Fail("swipe: no active node '" + call.Arg(0) + "'");
    auto* rect = Engine::UI::RectTransform::Of(node);
    if (!rect || rect->GetRect().IsEmpty()) return call.Fail("swipe: node '" + call.Arg(0) + "' has no size");
    const Engine::Vector2 from = rect->TransformPoint(rect->GetRect().Center());
    const Engine::Vector2 edge = rect->TransformPoint({rect->GetRect().x + rect->GetRect().width, rect->GetRect().Center().y});
    const float distance = (edge.x - from.x) * (way == "left" ? -1.0f : 1.0f);
    const float height = Engine::UI::Screen::Size().y;
    constexpr int steps = 6;
    for (int k = 0; k <= steps + 1; ++k) {
        const float x = from.x + distance * static_cast<float>(std::min(k, steps)) / steps;
        const auto action = k == 0 ? Engine::UI::EventSystem::Action::Down
                            : k <= steps ? Engine::UI::EventSystem::Action::Move : Engine::UI::EventSystem::Action::Up;
        Engine::UI::EventSystem::Queue(action, {x, height - from.y});
        Engine::Application::RunFrame();
    }
}

}  // namespace

void RegisterViewScriptCommands() {
    Engine::ScriptCommands::Register("scroll", Scroll);
    Engine::ScriptCommands::Register("swipe", Swipe);
    Engine::ScriptCommands::Register("play", Play);
    Engine::ScriptCommands::Register("enter-view", EnterView);
    Engine::ScriptCommands::Register("show", Show);
    Engine::ScriptCommands::Register("board-update", BoardUpdate);
    Engine::ScriptCommands::Register("expect-view", ExpectView);
    Engine::ScriptCommands::Register("expect-views", ExpectViews);
    Engine::ScriptCommands::Register("await-view", AwaitView);
    Engine::ScriptCommands::Register("answer", Answer);
    Engine::ScriptCommands::Register("push", Push);
    Engine::ScriptCommands::Register("close-guide", CloseGuide);
}

}  // namespace Orvane::UI::View
