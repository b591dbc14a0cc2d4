#include "ui/game/GameViewController.h"

#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "app/audio/AudioController.h"
#include "core/player/PlayerManager.h"
#include "engine/Input.h"
#include "engine/Random.h"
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
    addTime = binding.Require<Game::ItemButton>("AddTime");
    hint = binding.Require<Game::ItemButton>("Hint");
    hintAnswer = binding.Require<Game::ItemButton>("HintAnswer");
    binding.Handler("OnClickAddTime", [this] { OnClickAddTime(); });
    binding.Handler("OnClickHint", [this] { OnClickHint(); });
    binding.Handler("OnClickHintAnswer", [this] { OnClickHintAnswer(); });
}

void GameViewController::UpdateItemCounts() {
    auto* player = SystemManager::Player();
    if (!player) return;
    if (auto* item = addTime.Get()) item->SetCount(player->AddTimeItemCount());
    if (auto* item = hint.Get()) item->SetCount(player->HintItemCount());
    if (auto* item = hintAnswer.Get()) item->SetCount(player->HintAnswerItemCount());
}

bool GameViewController::TryPay(int (Player::PlayerManager::*count)() const, void (Player::PlayerManager::*setCount)(int),
                                int price) {
    auto* player = SystemManager::Player();
    if (!player || !questionLive) return false;
    if ((player->*count)() > 0) {
        (player->*setCount)((player->*count)() - 1);
    } else if (player->GemBalance() >= price) {
        player->SetGemBalance(player->GemBalance() - price);
    } else {
        return false;
    }
    if (auto* audio = AudioController::Instance()) audio->PlaySound(SoundType::ItemHint);
    if (auto* game = Manager()) game->UseItem();
    return true;
}

void GameViewController::OnClickAddTime() {
    if (!TryPay(&Player::PlayerManager::AddTimeItemCount, &Player::PlayerManager::SetAddTimeItemCount, AddTimePrice)) return;
    if (Game::Timer* clock = timer.Get()) {
        clock->Clear();
        clock->SetTotalTime(clock->Time() + AddTimeSeconds);
        clock->SetValue(1);
        clock->ForceUpdate();
    }
}

void GameViewController::OnClickHint() {
    std::vector<Game::OptionButton*> wrong;
    int enabled = 0;
    for (auto& weak : options) {
        Game::OptionButton* option = weak.Get();
        if (!option || !option->Enable()) continue;
        ++enabled;
        if (option->GetOption() && !option->GetOption()->IsAnswer()) wrong.push_back(option);
    }
    if (wrong.empty()) return;
    if (!TryPay(&Player::PlayerManager::HintItemCount, &Player::PlayerManager::SetHintItemCount, HintPrice)) return;
    wrong[Engine::Random::Range(0, static_cast<int>(wrong.size()))]->SetState(Game::OptionButton::State::Disabled);
    auto* game = Manager();
    const int least = game && game->CurrentGameMode() == ::Orvane::Game::GameMode::DailyChallenge ? 2 : 1;
    if (enabled - 1 - 1 < least)
        if (auto* item = hint.Get(); item && item->ButtonController()) item->ButtonController()->SetInteractable(false);
}

void GameViewController::OnClickHintAnswer() {
    if (!TryPay(&Player::PlayerManager::HintAnswerItemCount, &Player::PlayerManager::SetHintAnswerItemCount, HintAnswerPrice))
        return;
    HintOptionClick();
}

void GameViewController::HintOptionClick() {
    for (auto& weak : options)
        if (Game::OptionButton* option = weak.Get(); option && option->GetOption() && option->GetOption()->IsAnswer()) {
            option->OnClick();
            return;
        }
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
    for (auto* item : {addTime.Get(), hint.Get(), hintAnswer.Get()}) InitializeObject(item);
    if (auto* item = addTime.Get()) item->SetPrice(AddTimePrice);
    if (auto* item = hint.Get()) item->SetPrice(HintPrice);
    if (auto* item = hintAnswer.Get()) item->SetPrice(HintAnswerPrice);
    UpdateItemCounts();
    if (auto* player = SystemManager::Player()) {
        addTimeCount = player->OnAddTimeItemCountChanged().Subscribe([this](int) { UpdateItemCounts(); });
        hintCount = player->OnHintItemCountChanged().Subscribe([this](int) { UpdateItemCounts(); });
        hintAnswerCount = player->OnHintAnswerItemCountChanged().Subscribe([this](int) { UpdateItemCounts(); });
    }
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
    questionLive = true;
    if (auto* item = hint.Get(); item && item->ButtonController()) item->ButtonController()->SetInteractable(true);
    if (auto* clock = timer.Get()) {
        clock->Pause(false);
        clock->SetTotalTime(QuestionTime);
        clock->ResetTimer();
        clock->Clear();
        if (ViewElement() && ViewElement()->ViewElementState() == GameFramework::UI::View::ViewElementState::Active)
            clock->Restart();
    }
}

void GameViewController::QuestionStopHandler(bool right) {
    questionLive = false;
    if (auto* area = questionArea.Get()) {
        area->SetCurrentState(right ? Game::QuestionAreaBase::State::Valid : Game::QuestionAreaBase::State::Invalid);
        area->UpdateUI(false);
    }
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
    // Normal levels show their result in the leaderboard style.
    auto* game = Manager();
    const std::string style = game && game->CurrentGameMode() == ::Orvane::Game::GameMode::Normal ? "Leaderboard" : "";
    if (auto* system = ViewElementSystem()) system->ChangeView(win ? ViewType::Win : ViewType::Failed, false, style);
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
