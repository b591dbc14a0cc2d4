/*
 * Runs the language popup: it lists the known languages as buttons and switches the game to the
 * one tapped. The popup clones a template button for each language, places the marker and scroll
 * position from the laid-out buttons, and only then listens for language changes. A tap does not
 * touch the popup; it asks for the language's data and then sets the current language. The
 * resulting change event comes back to the popup, which updates the highlights and moves the
 * marker. Changes made elsewhere therefore show up in the same way.
 */
#include "ui/home/LanguageViewController.h"

#include <algorithm>
#include <cctype>

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI::View {
namespace Localization = GameFramework::Localization;
using Engine::Tween::Ease;

// The copy constructor leaves out the click subscription, so each clone hooks its own button here.
// Without a Button component on the node a tap does nothing.
void LanguageButton::Awake() {
    GameFrameworkBehaviour::Awake();
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

// The copy constructor takes over references to the source's nodes; mapping them makes the clone
// drive its own texts and highlight instead of the template's.
void LanguageButton::OnCopied(const Engine::CloneMap& map) {
    textCode = map.Map(textCode.Get());
    textLanguage = map.Map(textLanguage.Get());
    imageCurrent = map.Map(imageCurrent.Get());
}

void LanguageButton::OnDestroy() {
    KillTween(currentAnimation);
    GameFrameworkBehaviour::OnDestroy();
}

void LanguageButton::Setup(const Localization::LanguageInfo& info, bool current) {
    language = info.Language();
    if (auto* text = textLanguage.Get()) text->SetText(info.DisplayName());
    if (auto* text = textCode.Get()) {
        std::string code = info.TwoLetterISOLanguageName();
        // Going through unsigned char matters because toupper is undefined for negative char
        // values. A code such as "de" is shown as "DE".
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        text->SetText(code);
    }
    SetCurrent(current, false);
}

// Without a highlight group nothing changes, not even the colour of the name. The running
// animation is stopped before any value is written, since it would otherwise go on overwriting the
// new state.
void LanguageButton::SetCurrent(bool current, bool animate) {
    Engine::UI::CanvasGroup* group = imageCurrent.Get();
    if (!group) return;
    auto* rect = Engine::UI::RectTransform::Of(group->Owner());
    KillTween(currentAnimation);
    if (auto* text = textLanguage.Get()) text->SetColor(textColors[current ? 1 : 0]);
    if (!animate) {
        group->SetAlpha(current ? 1 : 0);
        // A highlight cut off while filling may be left narrow, so the jump also restores its full
        // scale.
        if (rect) rect->SetLocalScale(1.0f);
        return;
    }
    if (!current) {
        currentAnimation = Engine::UI::TweenAlpha(group, 0.0f, 0.25f).SetEase(Ease::InOutSine);
        return;
    }
    // Shown, then filled from the left.
    auto sequence = Engine::Tween::Sequence();
    sequence.Append(Engine::UI::TweenAlpha(group, 1.0f, 0.25f).SetEase(Ease::InOutSine));
    if (rect) {
        // The width drops to zero before the sequence starts, so the growth shows only in the
        // second step: 0.25 s of fading, then 0.25 s of filling, 0.5 s in all.
        rect->SetLocalScale(Engine::Vector3(0, 1, 1));
        sequence.Append(Engine::UI::TweenScale(rect, Engine::Vector3(1, 1, 1), 0.25f).SetEase(Ease::InOutSine));
    }
    currentAnimation = sequence;
}

void LanguageButton::OnClick() {
    // The language becomes current once its levels and Bible are read (at once when they are),
    // so every screen that follows the change finds them; of several taps the last one wins.
    static Localization::Language latest;
    // This variable is shared by all buttons. If French is tapped and then German while French is
    // still loading, the French callback finds German here and returns, and only German's callback
    // sets the language.
    latest = language;
    // The language is captured by value and the button is not captured, so a load that ends after
    // the popup has closed can still finish the change.
    const auto change = [chosen = language] {
        if (chosen != latest) return;
        if (auto* localization = Localization::LocalizationSystem::Instance()) localization->SetCurrentLanguage(chosen);
    };
    if (auto* games = SystemManager::GameSystem()) games->Level().LoadLanguage(language, change);
    else change();
}

void LanguageButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Engine::GameObject;
    auto* button = node.AddComponent<LanguageButton>();
    build.Reference(s, "text", node, [button, &build](GameObject& target) {
        button->textLanguage = target.GetComponent<Engine::UI::Text>();
        if (!button->textLanguage) build.Fail("languageButton: the text '" + target.Name() + "' has no text");
    });
    // The code label is optional: a button without one keeps a null reference, which Setup skips.
    if (s.Has("code"))
        build.Reference(s, "code", node, [button, &build](GameObject& target) {
            button->textCode = target.GetComponent<Engine::UI::Text>();
            if (!button->textCode) build.Fail("languageButton: the code '" + target.Name() + "' has no text");
        });
    button->textColors = {s.Colour("textColor", button->textColors[0]), s.Colour("currentTextColor", button->textColors[1])};
    build.Reference(s, "current", node, [button, &build](GameObject& target) {
        button->imageCurrent = target.GetComponent<Engine::UI::CanvasGroup>();
        if (!button->imageCurrent) build.Fail("languageButton: the highlight '" + target.Name() + "' needs a canvasGroup");
    });
}

void LanguageViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    Engine::GameObject* prefab = binding.Find("LanguageButton");
    // OnInitialize uses the LanguageButton of every copy without testing it, so it relies on the
    // component demanded here.
    if (!prefab || !prefab->GetComponent<LanguageButton>()) binding.Fail("the language popup needs a 'LanguageButton' with a languageButton");
    languageButtonPrefab = prefab;
    scrollArea = binding.Require<Engine::UI::ScrollView>("ScrollArea");
    scrollAreaContent = binding.Require<Engine::UI::RectTransform>("Content");
    current = binding.Require<Engine::UI::RectTransform>("Marker");
}

// Returns null both for a language that has no button and for a button that has since been
// destroyed, so callers must test the result.
LanguageButton* LanguageViewController::Button(Localization::Language language) const {
    auto found = languageButtons.find(language);
    return found == languageButtons.end() ? nullptr : found->second.Get();
}

// If the localization system, the template button or the content node is missing, the list stays
// empty and no change is followed.
void LanguageViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto* localization = Localization::LocalizationSystem::Instance();
    Engine::GameObject* prefab = languageButtonPrefab.Get();
    Engine::UI::RectTransform* content = scrollAreaContent.Get();
    if (!localization || !prefab || !content) return;
    const auto currentLanguage = localization->CurrentLanguage();
    for (const Localization::LanguageInfo& info : localization->GetKnownLanguages()) {
        Engine::GameObject* copy = Engine::Instantiate(*prefab, content->Owner());
        if (!copy) continue;
        copy->SetName(prefab->Name() + std::string(Localization::ToString(info.Language())));
        copy->SetActive(true);
        auto* button = copy->GetComponent<LanguageButton>();
        button->Setup(info, currentLanguage == info.Language());
        languageButtons[info.Language()] = button;
    }
    // The copies get their places in the list only from a layout pass, and both the marker and the
    // scrolling read those places, so this must come before them.
    Engine::UI::CanvasSystem::UpdateLayout();
    // With no current language the marker stays where the template put it, and the list is not
    // scrolled.
    if (auto* marker = current.Get(); marker && currentLanguage)
        if (auto* button = Button(*currentLanguage)) marker->SetPosition(Engine::UI::RectTransform::Of(button->Owner())->Position());
    ScrollToCurrent();
    languageChanged = localization->OnLanguageChanged().Subscribe(
        [this](Localization::LocalizationSystem&, const Localization::LanguageInfo& info) { LanguageChanged(info.Language()); });
}

void LanguageViewController::ScrollToCurrent() {
    auto* localization = Localization::LocalizationSystem::Instance();
    Engine::UI::ScrollView* scroll = scrollArea.Get();
    Engine::UI::RectTransform* content = scrollAreaContent.Get();
    const auto language = localization ? localization->CurrentLanguage() : std::nullopt;
    LanguageButton* button = language ? Button(*language) : nullptr;
    auto* area = scroll ? Engine::UI::RectTransform::Of(scroll->Owner()) : nullptr;
    if (!button || !area || !content) return;
    // The button's centre below the top of the content, the content kept inside the area.
    auto* rect = Engine::UI::RectTransform::Of(button->Owner());
    // Local y grows upwards, so the sign is flipped to get a distance downwards; this counts on
    // the content's origin lying at its top edge.
    const float below = -content->InverseTransformPoint(rect->Position()).y;
    const float visible = area->Size().y;
    const float slack = std::max(0.0f, content->Size().y - visible);
    // For an area 600 high and content 2000 high the slack is 1400. A button 900 down gives 900 -
    // 300 = 600 and is centred; one 50 down gives -250, held at 0; one 1950 down gives 1650, held
    // at 1400. Content shorter than the area has a slack of 0, which also keeps the upper bound of
    // the clamp from falling below the lower one.
    const float offset = std::clamp(below - visible / 2, 0.0f, slack);
    content->SetAnchoredPosition(Engine::Vector2(content->AnchoredPosition().x, offset));
}

// Every button is told, so the former language fades out in the same pass that lights the new one.
// The marker's previous move is stopped first, so that quick changes do not leave two tweens
// pulling at it.
void LanguageViewController::LanguageChanged(Localization::Language language) {
    for (auto& [each, button] : languageButtons)
        if (button) button->SetCurrent(each == language, true);
    Engine::UI::RectTransform* marker = current.Get();
    LanguageButton* button = Button(language);
    if (!marker || !button) return;
    KillTween(currentAnimation);
    currentAnimation = Engine::UI::TweenPosition(marker, Engine::UI::RectTransform::Of(button->Owner())->Position(), 0.25f)
                           .SetEase(Ease::InOutSine);
}

void LanguageViewController::OnDestroy() {
    // The subscription's handler captures this popup, so it is dropped before the rest is torn
    // down.
    languageChanged = {};
    KillTween(currentAnimation);
    PopupViewController::OnDestroy();
}

}  // namespace Orvane::UI::View
