#include "ui/game/QuestionArea.h"

#include <regex>
#include <string>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "core/game/GameManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Game {
namespace {
using Engine::Tween::Ease;

Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? game->Game() : nullptr;
}

template <typename T>
Engine::WeakRef<T> Child(Engine::GameObject* owner, const char* name) {
    Engine::GameObject* node = owner->FindChild(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

}  // namespace

std::string QuestionArea::Replace(const std::string& text) {
    static const std::regex blank("\\{[0-9]+\\}");
    return std::regex_replace(text, blank, "____");
}

void QuestionArea::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    image = Engine::WeakRef<Engine::UI::Image>(GetComponent<Engine::UI::Image>());
    textIndex = Child<Engine::UI::Text>(Owner(), "TextIndex");
    textContent = Child<Engine::UI::Text>(Owner(), "TextContent");
    textReference = Child<Engine::UI::Text>(Owner(), "TextReference");
    bibleSourceButton = Engine::WeakRef<BibleSourceButton>(GetComponentInChildren<BibleSourceButton>(true));
}

void QuestionArea::OnDestroy() {
    KillTween(flip);
    GameFrameworkBehaviour::OnDestroy();
}

void QuestionArea::SetTextContentSize(int max, int min) {
    auto* text = textContent.Get();
    if (!text) return;
    text->SetFontSize(max);
    text->SetBestFit(true, 1, max);
    if (text->DrawnFontSize() >= min) return;
    // Too long to fit at a readable size: the readable size, overflowing its box.
    text->SetBestFit(false, 1, max);
    text->SetFontSize(min);
}

void QuestionArea::Redraw() {
    const int state = static_cast<int>(currentState);
    if (auto* face = image.Get()) {
        if (!sprites[state].empty()) face->SetSpriteName(sprites[state]);
        face->SetColor(colors[state]);
    }
    Orvane::Game::GameManager* game = Manager();
    auto question = game ? game->CurrentQuestion() : nullptr;
    BibleSourceButton* source = bibleSourceButton.Get();
    if (currentState == State::Normal) {
        if (auto* text = textContent.Get()) text->SetText(question ? Replace(question->Text()) : "");
        SetTextContentSize(60, 40);
        if (auto* text = textIndex.Get(); text && game)
            text->SetText(std::to_string(game->CurrentQuestionIndex() + 1) + "/" + std::to_string(game->QuestionCount()));
        if (auto* text = textIndex.Get()) text->Owner()->SetActive(true);
        if (auto* text = textReference.Get()) {
            text->SetText(question ? question->Image() : "");
            text->Owner()->SetActive(true);
        }
        if (source) {
            source->SetIsCanShow(game && game->CurrentBibleSource().has_value());
            source->UpdateState(true);
        }
    } else {
        if (auto* text = textContent.Get()) text->SetText(Localized(currentState == State::Valid ? "Correct" : "Wrong"));
        SetTextContentSize(78, 1);
        if (auto* text = textIndex.Get()) text->Owner()->SetActive(false);
        if (auto* text = textReference.Get()) text->Owner()->SetActive(false);
        if (source) {
            source->SetIsCanShow(false);
            source->UpdateState(true);
        }
    }
}

void QuestionArea::UpdateUI(bool immediate) {
    KillTween(flip);
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(Owner());
    if (immediate || !rect) {
        if (rect) rect->SetLocalScale(1);
        Redraw();
        return;
    }
    Engine::WeakRef<QuestionArea> self(this);
    Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
    sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 0, 1), 0.1f).SetEase(Ease::InOutSine));
    sequence.AppendCallback([self] {
        if (self) self->Redraw();
    });
    sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 1, 1), 0.1f).SetEase(Ease::InOutSine));
    flip = sequence;
}

}  // namespace Orvane::UI::Game
