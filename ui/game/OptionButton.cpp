#include "ui/game/OptionButton.h"

#include <algorithm>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::Game {
namespace {
using Engine::Tween::Ease;
}

void OptionButton::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    image = Engine::WeakRef<Engine::UI::Image>(GetComponent<Engine::UI::Image>());
    button = Engine::WeakRef<Engine::UI::Button>(GetComponent<Engine::UI::Button>());
    if (Engine::GameObject* letter = Owner()->FindChild("Letter"))
        textLetter = Engine::WeakRef<Engine::UI::Text>(letter->GetComponent<Engine::UI::Text>());
    if (Engine::GameObject* text = Owner()->FindChild("Text"))
        textOption = Engine::WeakRef<Engine::UI::Text>(text->GetComponent<Engine::UI::Text>());
    if (auto* text = textOption.Get()) initFontSize = text->BestFit() ? text->BestFitMaxSize() : text->FontSize();
}

void OptionButton::OnDestroy() {
    KillTween(flip);
    GameFrameworkBehaviour::OnDestroy();
}

Engine::UI::RectTransform* OptionButton::Rect() const { return Engine::UI::RectTransform::Of(Owner()); }

void OptionButton::SetOption(int newIndex, std::shared_ptr<Orvane::Game::Option> newOption) {
    index = newIndex;
    option = std::move(newOption);
}

void OptionButton::UpdateContent() {
    const int state = static_cast<int>(currentState);
    if (auto* face = image.Get()) {
        if (!sprites[state].empty()) face->SetSpriteName(sprites[state]);
        face->SetColor(colors[state]);
    }
    if (auto* b = button.Get()) b->SetInteractable(currentState != State::Disabled);
    const Engine::Color& color = textColors[currentState == State::Disabled ? 1 : 0];
    if (auto* letter = textLetter.Get()) {
        letter->SetText(std::string(1, static_cast<char>('A' + index)) + ":");
        letter->SetColor(color);
    }
    if (auto* text = textOption.Get()) {
        text->SetText(option ? option->Joined() : "");
        text->SetColor(color);
    }
}

void OptionButton::SetState(State state, bool force) {
    if (state == currentState && !force) return;
    currentState = state;
    Engine::UI::RectTransform* rect = Rect();
    KillTween(flip);
    switch (state) {
        case State::Normal: {
            if (!rect) {
                UpdateContent();
                break;
            }
            // Turns over: squashed flat, redrawn, opened again.
            Engine::WeakRef<OptionButton> self(this);
            Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
            sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 0, 1), 0.1f).SetEase(Ease::InOutSine));
            sequence.AppendCallback([self] {
                if (self) self->UpdateContent();
            });
            sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 1, 1), 0.1f).SetEase(Ease::InOutSine));
            flip = sequence;
            break;
        }
        case State::Valid:
        case State::Invalid:
            if (rect) rect->SetLocalScale(Engine::Vector3(1, 1, 1));
            UpdateContent();
            break;
        case State::Disabled:
            UpdateContent();
            if (rect) flip = Engine::UI::TweenScale(rect, Engine::Vector3(1, 0, 1), 0.1f).SetEase(Ease::InOutSine);
            break;
    }
}

void OptionButton::OnClick() {
    if (!option || currentState == State::Disabled) return;
    const bool isAnswer = option->IsAnswer();
    SetState(isAnswer ? State::Valid : State::Invalid, false);
    if (auto* audio = AudioController::Instance()) audio->PlaySound(isAnswer ? SoundType::OptionRight : SoundType::OptionMistake);
    if (isAnswer)
        if (auto* spawner = Player::GemSpawner::Instance(); spawner && Rect()) {
            const Engine::Vector2 position = Rect()->Position();
            spawner->Spawn(Engine::Tween::Vector2(position.x, position.y), 1, 2);
        }
    if (auto* game = SystemManager::GameSystem(); game && game->Game()) game->Game()->SelectOption(isAnswer, index);
}

int OptionButton::GetOptionFontSize() const {
    auto* text = textOption.Get();
    if (!text) return initFontSize;
    text->SetBestFit(true, std::min(24, initFontSize), initFontSize);
    text->SetFontSize(initFontSize);
    return text->DrawnFontSize();
}

void OptionButton::SetOptionFontSize(int size) {
    if (auto* text = textOption.Get()) {
        text->SetBestFit(false, text->BestFitMinSize(), size);
        text->SetFontSize(size);
    }
}

}  // namespace Orvane::UI::Game
