#include "ui/game/GameViewController.h"

#include <cmath>
#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "engine/Time.h"
#include "framework/localization/Format.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {

Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? game->Game() : nullptr;
}

const Engine::Color OptionColor(1, 1, 1, 1);
const Engine::Color RightColor(0.30f, 0.78f, 0.40f, 1);
const Engine::Color WrongColor(0.93f, 0.33f, 0.31f, 1);

}  // namespace

void GameViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    textLevel = binding.Require<Engine::UI::Text>("TextLevel");
    textQuestion = binding.Require<Engine::UI::Text>("TextQuestion");
    textReference = binding.Require<Engine::UI::Text>("TextReference");
    textTimer = binding.Require<Engine::UI::Text>("TextTimer");
    timer = binding.Require<GameFramework::UI::ProgressBar>("Timer");
    for (int i = 0; i < OptionCount; ++i) {
        const std::string name = "Option" + std::to_string(i);
        options[i].button = binding.Require<Engine::UI::Button>(name);
        options[i].image = binding.Require<Engine::UI::Image>(name);
        options[i].text = binding.Require<Engine::UI::Text>(name + "/Text");
        binding.Handler("OnClickOption" + std::to_string(i), [this, i] { OnClickOption(i); });
    }
    binding.Handler("OnClickPause", [this] { OnClickPause(); });
}

void GameViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    if (auto* game = Manager()) {
        nextSubscription = game->OnNextQuestion().Subscribe([this](bool) { StartCoroutine(NextQuestion()); });
        stopSubscription = game->OnGameStop().Subscribe([this](bool win) {
            timerRunning = false;
            StartCoroutine(EndPlay(win));
        });
    }
    ShowQuestion();
}

void GameViewController::ShowQuestion() {
    Game::GameManager* game = Manager();
    auto question = game ? game->CurrentQuestion() : nullptr;
    if (!question) return;
    const std::string values[] = {std::to_string(game->CurrentLevelIndex() + 1)};
    if (auto* text = textLevel.Get()) text->SetText(GameFramework::Localization::Format(Localized("Level {0}"), values));
    if (auto* text = textQuestion.Get()) {
        // Blanks read as a line to fill in.
        std::vector<std::string> blanks(8, "_____");
        text->SetText(GameFramework::Localization::Format(question->Text(), blanks));
    }
    if (auto* text = textReference.Get()) text->SetText(question->Image());
    const auto& shown = game->Options();
    for (int i = 0; i < OptionCount; ++i) {
        OptionNode& node = options[i];
        const bool present = i < static_cast<int>(shown.size()) && shown[i];
        if (auto* text = node.text.Get()) text->SetText(present ? shown[i]->Joined() : "");
        if (auto* image = node.image.Get()) image->SetColor(OptionColor);
        if (auto* button = node.button.Get()) button->SetInteractable(present);
    }
    answered = false;
    remainingTime = QuestionTime;
    timerRunning = true;
    SetTimerText();
}

void GameViewController::SetTimerText() {
    if (auto* bar = timer.Get()) bar->SetProgress(remainingTime / QuestionTime);
    if (auto* text = textTimer.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(remainingTime))));
}

void GameViewController::Update() {
    ViewElementController::Update();
    // The clock stops while a popup (pause, guide) covers the screen.
    if (!timerRunning || answered || !ViewElement() ||
        ViewElement()->ViewElementState() != GameFramework::UI::View::ViewElementState::Active)
        return;
    remainingTime -= Engine::Time::DeltaTime();
    if (remainingTime <= 0) {
        remainingTime = 0;
        timerRunning = false;
        answered = true;
        SetTimerText();
        if (auto* game = Manager()) game->Timeout();
        return;
    }
    SetTimerText();
}

void GameViewController::OnClickOption(int index) {
    Game::GameManager* game = Manager();
    if (answered || !game || index < 0 || index >= static_cast<int>(game->Options().size())) return;
    answered = true;
    timerRunning = false;
    const bool right = game->Options()[index] && game->Options()[index]->IsAnswer();
    for (int i = 0; i < OptionCount; ++i) {
        if (auto* button = options[i].button.Get()) button->SetInteractable(false);
        const bool isAnswer = i < static_cast<int>(game->Options().size()) && game->Options()[i] && game->Options()[i]->IsAnswer();
        if (auto* image = options[i].image.Get()) {
            if (i == index) image->SetColor(right ? RightColor : WrongColor);
            else if (isAnswer && !right) image->SetColor(RightColor);
        }
    }
    if (auto* audio = AudioController::Instance()) audio->PlaySound(right ? SoundType::OptionRight : SoundType::OptionMistake);
    game->SelectOption(right, index);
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
