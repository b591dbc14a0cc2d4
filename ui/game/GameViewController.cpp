#include "ui/game/GameViewController.h"

#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "engine/Input.h"
#include "framework/localization/Format.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {

Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? game->Game() : nullptr;
}

}  // namespace

void GameViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    questionArea = binding.Require<Game::QuestionAreaBase>("QuestionArea");
    timer = binding.Require<Game::Timer>("Timer");
    for (int i = 0; i < OptionCount; ++i) options[i] = binding.Require<Game::OptionButton>("Option" + std::to_string(i));
    binding.Handler("OnClickPause", [this] { OnClickPause(); });
}

void GameViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    if (Game::Timer* clock = InitializeObject(timer.Get())) {
        clock->SetTotalTime(QuestionTime);
        timeoutSubscription = clock->OnComplete().Subscribe([] {
            if (auto* game = Manager()) game->Timeout();
        });
    }
    InitializeObject(questionArea.Get());
    for (auto& option : options) InitializeObject(option.Get());
    if (auto* game = Manager()) {
        questionStopSubscription = game->OnQuestionStop().Subscribe([this](bool right) { QuestionStopHandler(right); });
        nextSubscription = game->OnNextQuestion().Subscribe([this](bool) { StartCoroutine(NextQuestion()); });
        stopSubscription = game->OnGameStop().Subscribe([this](bool win) {
            if (auto* clock = timer.Get()) clock->Pause(true);
            StartCoroutine(EndPlay(win));
        });
    }
    ShowQuestion();
}

void GameViewController::ShowQuestion() {
    Orvane::Game::GameManager* game = Manager();
    if (!game || !game->CurrentQuestion()) return;
    if (auto* text = textLevel.Get()) text->SetText(LocalizedLevel(game->CurrentLevelIndex() + 1));
    if (auto* area = questionArea.Get()) {
        area->SetCurrentState(Game::QuestionAreaBase::State::Normal);
        area->UpdateUI(false);
    }
    const auto& shown = game->Options();
    for (int i = 0; i < OptionCount; ++i) {
        Game::OptionButton* button = options[i].Get();
        if (!button) continue;
        const bool present = i < static_cast<int>(shown.size()) && shown[i];
        button->SetOption(i, present ? shown[i] : nullptr);
        button->SetState(present ? Game::OptionButton::State::Normal : Game::OptionButton::State::Disabled, true);
    }
    if (auto* clock = timer.Get()) {
        clock->Pause(false);
        clock->ResetTimer();
        clock->Clear();
        if (ViewElement() && ViewElement()->ViewElementState() == GameFramework::UI::View::ViewElementState::Active)
            clock->Restart();
    }
}

void GameViewController::QuestionStopHandler(bool right) {
    if (auto* clock = timer.Get()) clock->Pause(true);
    for (auto& weak : options) {
        Game::OptionButton* button = weak.Get();
        if (!button) continue;
        // The others take no more taps; a wrong answer shows the right one.
        if (auto* engineButton = button->GetComponent<Engine::UI::Button>()) engineButton->SetInteractable(false);
        if (!right && button->GetOption() && button->GetOption()->IsAnswer())
            button->SetState(Game::OptionButton::State::Valid);
    }
}

void GameViewController::OnViewElementActive() {
    if (auto* clock = timer.Get()) clock->Restart();
}

void GameViewController::OnViewElementBackground() {
    if (auto* clock = timer.Get()) clock->Pause(false);
}

void GameViewController::Update() {
    ViewElementController::Update();
    if (!IsCurrentAndInteractable()) return;
    const Engine::Key keys[OptionCount] = {Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3, Engine::Key::Digit4};
    for (int i = 0; i < OptionCount; ++i) {
        if (!Engine::Input::GetKeyDown(keys[i])) continue;
        Game::OptionButton* option = options[i].Get();
        auto* button = option ? option->GetComponent<Engine::UI::Button>() : nullptr;
        if (button && button->IsInteractable()) button->Press();
        return;
    }
}

void GameViewController::OnClickPause() {
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::Pause, false, "");
}

Engine::Routine GameViewController::NextQuestion() {
    co_await Engine::WaitSeconds(0.8f);
    ShowQuestion();
}

Engine::Routine GameViewController::EndPlay(bool win) {
    co_await Engine::WaitSeconds(1.0f);
    if (auto* system = ViewElementSystem()) system->ChangeView(win ? ViewType::Win : ViewType::Failed, false, "");
}

void PauseViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
}

void PauseViewController::OnClickHome() {
    if (auto* system = ViewElementSystem()) {
        system->TryQuitView(false);
        system->ChangeView(ViewType::Home, false, "");
    }
}

}  // namespace Orvane::UI::View
