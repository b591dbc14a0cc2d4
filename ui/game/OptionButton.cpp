/*
 * Runs the answer buttons and the question area of the game screen. An option button is given an
 * option and an index, and its state picks sprites, colours, mark and whether it can be pressed;
 * SetState decides if the change is animated or immediate. A click on a normal button settles its
 * state first and then reports to the game manager. The question area draws either the current
 * question or a result word from its own state, then fits the font to the text just set.
 */
#include "ui/game/OptionButton.h"

#include <algorithm>
#include <regex>
#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/game/GameManager.h"
#include "core/player/GemSpawner.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Game {
using Engine::Tween::Ease;

namespace {
Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}
}  // namespace

// The state, option, index, click subscription and running flip are left out, so a copy starts
// without an option and subscribes to its own button in Awake.
OptionButton::OptionButton(const OptionButton& other)
    : GameFrameworkBehaviour(other),
      background(other.background),
      textLetter(other.textLetter),
      textOption(other.textOption),
      sprites(other.sprites),
      backgroundColors(other.backgroundColors),
      textColors(other.textColors),
      shadowColors(other.shadowColors),
      shadows(other.shadows),
      mark(other.mark),
      markSprites(other.markSprites) {}

// Points the copied references at the copy's own children, including each shadow text; without
// this, a state change on the copy would redraw the original.
void OptionButton::OnCopied(const Engine::CloneMap& map) {
    background = map.Map(background.Get());
    for (auto& shadow : shadows) shadow = map.Map(shadow.Get());
    textLetter = map.Map(textLetter.Get());
    textOption = map.Map(textOption.Get());
    mark = map.Map(mark.Get());
}

void OptionButton::Awake() {
    GameFrameworkBehaviour::Awake();
    // Sets the mark's visibility to fit the starting state, so it does not show before an answer
    // is given.
    if (auto* image = mark.Get(); image && image->Owner())
        image->Owner()->SetActive(currentState == State::Valid || currentState == State::Invalid);
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

void OptionButton::OnDestroy() {
    // Ends the animation before the object goes, as the sequence scales this button's transform.
    KillTween(flip);
    GameFrameworkBehaviour::OnDestroy();
}

// Only stores the values. The new text appears with the next UpdateContent, so a caller whose
// button is already in the wanted state has to force SetState.
void OptionButton::SetOption(int position, std::shared_ptr<Orvane::Game::Option> value) {
    index = position;
    option = std::move(value);
}

// Redraws everything from currentState, whose numeric value indexes the sprites and colours; the
// order of State must therefore match the order of the colour keys in ReadTemplate.
void OptionButton::UpdateContent() {
    const auto state = static_cast<std::size_t>(currentState);
    if (auto* image = background.Get()) {
        if (!sprites[state].empty()) image->SetSpriteName(sprites[state]);
        image->SetColor(backgroundColors[state]);
    }
    // The template gives shadow colours for the normal, valid and invalid states only, so a
    // disabled button keeps its last shadow.
    if (currentState != State::Disabled)
        for (auto& shadow : shadows)
            if (auto* text = shadow.Get()) text->SetShadow(true, text->ShadowOffset(), shadowColors[state]);
    if (auto* image = mark.Get()) {
        const bool answered = currentState == State::Valid || currentState == State::Invalid;
        if (answered) image->SetSpriteName(markSprites[currentState == State::Valid ? 0 : 1]);
        if (image->Owner()) image->Owner()->SetActive(answered);
    }
    if (auto* button = GetComponent<Engine::UI::Button>()) button->SetInteractable(currentState != State::Disabled);
    const Engine::Color color = textColors[currentState == State::Disabled ? 1 : 0];
    if (auto* letter = textLetter.Get()) {
        // Index 0 becomes "A:" and index 2 becomes "C:".
        letter->SetText(std::string(1, static_cast<char>('A' + index)) + ":");
        letter->SetColor(color);
    }
    if (auto* text = textOption.Get()) {
        text->SetText(option ? option->Joined() : "");
        text->SetColor(color);
    }
}

// Squashes the button to zero height in 0.1 seconds. With `collapse` it stays flat; otherwise the
// content is swapped while nothing can be seen and the button opens again in another 0.1 seconds.
// Without a rect there is nothing to animate, so the content is updated at once.
void OptionButton::Flip(bool collapse) {
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    KillTween(flip);
    if (!rect) {
        UpdateContent();
        return;
    }
    auto squash = [](Engine::UI::RectTransform* r, float y) {
        Engine::Vector3 scale = r->LocalScale();
        return Engine::UI::TweenScale(r, Engine::Vector3(scale.x, y, scale.z), 0.1f).SetEase(Ease::InOutSine);
    };
    Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
    sequence.Append(squash(rect, 0));
    if (!collapse) {
        // A weak reference, so that the callback does nothing if the button has been destroyed by
        // the time it runs.
        Engine::WeakRef<OptionButton> self(this);
        sequence.AppendCallback([self] {
            if (self) self->UpdateContent();
        });
        sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 1, 1), 0.1f).SetEase(Ease::InOutSine));
    }
    flip = sequence;
}

void OptionButton::SetState(State state, bool force) {
    // Setting the same state again is ignored unless forced, which avoids replaying the flip.
    if (state == currentState && !force) return;
    currentState = state;
    switch (state) {
        case State::Normal: Flip(false); break;
        case State::Valid:
        case State::Invalid:
            // An answer shows at once. A flip still running could leave the button partly squashed
            // or keep changing its height, so it is stopped and the scale put back to 1 before
            // drawing.
            KillTween(flip);
            if (auto* rect = Engine::UI::RectTransform::Of(Owner())) rect->SetLocalScale(1.0f);
            UpdateContent();
            break;
        case State::Disabled:
            // The content must be updated here because a collapsing flip never calls
            // UpdateContent. This also blocks presses before the animation starts.
            UpdateContent();
            Flip(true);
            break;
    }
}

void OptionButton::OnClick() {
    // Only a button in the Normal state reacts, so a second tap on an answered option is neither
    // rewarded nor reported again.
    if (!option || !Enable() || currentState != State::Normal) return;
    const bool right = option->IsAnswer();
    SetState(right ? State::Valid : State::Invalid);
    if (auto* audio = AudioController::Instance()) audio->PlaySound(right ? SoundType::OptionRight : SoundType::OptionMistake);
    if (right)
        if (auto* spawner = Orvane::Player::GemSpawner::Instance())
            if (auto* rect = Engine::UI::RectTransform::Of(Owner())) spawner->Spawn(rect->Position(), 1, 2);
    // Reported last, when the button already shows its result, so the game manager's reaction
    // finds the state settled.
    if (auto* game = Manager()) game->SelectOption(right, index);
}

// Turns each numbered placeholder into a blank of four underscores, whatever its digits: "In the
// {0} was {12}" becomes "In the ____ was ____". Braces without digits are left as they are. The
// pattern is static, so it is compiled once.
std::string QuestionAreaBase::Replace(std::string_view text) {
    static const std::regex blank("\\{[0-9]+\\}");
    std::string replaced;
    std::regex_replace(std::back_inserter(replaced), text.begin(), text.end(), blank, "____");
    return replaced;
}

void QuestionAreaBase::OnCopied(const Engine::CloneMap& map) {
    textIndex = map.Map(textIndex.Get());
    textContent = map.Map(textContent.Get());
    textReference = map.Map(textReference.Get());
    background = map.Map(background.Get());
    favoriteButton = map.Map(favoriteButton.Get());
}

void QuestionAreaBase::ShowFavorite() {
    Orvane::Game::GameManager* game = Manager();
    auto* favorite = favoriteButton.Get();
    if (!favorite) return;
    // The favourite button belongs to an open question in normal mode; for results, other modes or
    // no game manager it is hidden.
    if (currentState == State::Normal && game && game->CurrentGameMode() == Orvane::Game::GameMode::Normal) {
        favorite->Show();
        favorite->UpdateState();
    } else {
        favorite->Hide();
    }
}

// Lets the text shrink from `max` to fit its box, but not below `min`. With 60 and 40, a drawn
// size of 48 is kept, while 32 turns best fit off and fixes the font at 40, letting the text
// outgrow the box.
void QuestionAreaBase::SetTextContentSize(int max, int min) {
    Engine::UI::Text* text = textContent.Get();
    if (!text) return;
    // Keeps the best-fit range, which starts at 1, from being reversed by a zero or negative size.
    max = std::max(max, 1);
    text->SetFontSize(max);
    text->SetBestFit(true, 1, max);
    // Must be read while best fit is on, since this measured size decides which of the two modes
    // is used.
    const int needed = text->DrawnFontSize();
    auto* layout = text->GetComponent<Engine::UI::LayoutElement>();
    auto* rect = Engine::UI::RectTransform::Of(text->Owner());
    const bool overflows = needed < min;
    if (overflows) {
        text->SetBestFit(false, 1, max);
        text->SetFontSize(min);
    }
    text->SetRaycastTarget(overflows);
    // A text that fits is held at its present height. Otherwise -1 withdraws the preferred height
    // set here, so that an earlier question's value does not limit a longer text.
    if (layout) layout->SetPreferredHeight(overflows || !rect ? -1.0f : rect->GetRect().height);
}

// Returns false and leaves the old texts alone when there is no current question; UpdateUI then
// skips the font sizing too.
bool QuestionAreaBase::ShowQuestion() {
    Orvane::Game::GameManager* game = Manager();
    auto question = game ? game->CurrentQuestion() : nullptr;
    if (!question) return false;
    if (auto* content = textContent.Get()) content->SetText(Replace(question->Text()));
    if (auto* reference = textReference.Get()) reference->SetText(std::string(question->Image()));
    if (auto* number = textIndex.Get()) {
        // The index counts from zero, so index 2 of 10 questions reads "3/10".
        number->SetText(std::to_string(game->CurrentQuestionIndex() + 1) + "/" + std::to_string(game->QuestionCount()));
    }
    return true;
}

// The text is set before SetTextContentSize in both branches, because the size is measured from
// the text on display. A result replaces the question with one word and clears the reference.
void QuestionAreaBase::UpdateUI(bool) {
    if (auto* image = background.Get(); image && !sprites[static_cast<std::size_t>(currentState)].empty())
        image->SetSpriteName(sprites[static_cast<std::size_t>(currentState)]);
    ShowFavorite();
    if (currentState != State::Normal) {
        if (auto* content = textContent.Get()) content->SetText(Localized(currentState == State::Valid ? "Correct" : "Wrong"));
        if (auto* reference = textReference.Get()) reference->SetText("");
        SetTextContentSize(resultFontSize.largest, resultFontSize.smallest);
        return;
    }
    if (ShowQuestion()) SetTextContentSize(questionFontSize.largest, questionFontSize.smallest);
}

using Engine::GameObject;

void OptionButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* option = node.AddComponent<Game::OptionButton>();
    std::vector<std::string> sprites = s.Strings("sprites");
    // Stops at whichever list is shorter; states without a sprite name keep the image's current
    // sprite and change only its colour.
    for (std::size_t i = 0; i < sprites.size() && i < option->sprites.size(); ++i) option->sprites[i] = sprites[i];
    const char* colourKeys[] = {"normalColor", "validColor", "invalidColor", "disabledColor"};
    for (std::size_t i = 0; i < 4; ++i) option->backgroundColors[i] = s.Colour(colourKeys[i], option->backgroundColors[i]);
    option->textColors[0] = s.Colour("textColor", option->textColors[0]);
    option->textColors[1] = s.Colour("disabledTextColor", option->textColors[1]);
    build.Reference(s, "background", node, [option, &build](GameObject& target) {
        option->background = target.GetComponent<Engine::UI::Image>();
        // A background without an image fails the build, whereas a missing letter or option text
        // just leaves an empty reference that UpdateContent skips.
        if (!option->background) build.Fail("optionButton: the background '" + target.Name() + "' has no image");
    });
    build.Reference(s, "letter", node, [option](GameObject& target) { option->textLetter = target.GetComponent<Engine::UI::Text>(); });
    build.Reference(s, "text", node, [option](GameObject& target) { option->textOption = target.GetComponent<Engine::UI::Text>(); });
    // A right or wrong answer shows a mark as well as its colour.
    if (s.Has("mark")) {
        build.Reference(s, "mark", node, [option, &build](GameObject& target) {
            option->mark = target.GetComponent<Engine::UI::Image>();
            if (!option->mark) build.Fail("optionButton: the mark '" + target.Name() + "' has no image");
        });
        std::vector<std::string> marks = s.Strings("markSprites");
        // Both entries are needed because UpdateContent takes element 0 for Valid and element 1
        // for Invalid.
        if (marks.size() != 2) s.Fail("markSprites", "needs the right and the wrong mark");
        option->markSprites = {marks[0], marks[1]};
    }
    // The new theme: the texts named in "shadows" take the shadow colour of the state.
    const char* shadowKeys[] = {"normalShadowColor", "validShadowColor", "invalidShadowColor"};
    for (std::size_t i = 0; i < 3; ++i) option->shadowColors[i] = s.Colour(shadowKeys[i], option->shadowColors[i]);
    GameObject* from = &node;
    // Each path is copied into its callback, since the list being looped over is a temporary that
    // ends with the loop.
    for (const std::string& path : s.Strings("shadows"))
        build.AfterTree([&build, from, path, option] {
            GameObject& target = build.Find(*from, path);
            if (auto* text = target.GetComponent<Engine::UI::Text>()) option->shadows.emplace_back(text);
            else build.Fail("optionButton: the shadow '" + target.Name() + "' has no text");
        });
}

}  // namespace Orvane::UI::Game
