#pragma once

#include <array>
#include <map>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationSystem.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// One language of the language popup: its name, its flag and the highlight of the current
// language. A click makes its language current.
class LanguageButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "languageButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);

    LanguageButton() = default;
    LanguageButton(const LanguageButton& other)
        : GameFrameworkBehaviour(other), textCode(other.textCode), textLanguage(other.textLanguage), imageCurrent(other.imageCurrent),
          textColors(other.textColors) {}

    void Setup(const GameFramework::Localization::LanguageInfo& info, bool current);
    // Lights the highlight (fading it in, then filling it) or fades it out; at once when not `animate`.
    void SetCurrent(bool current, bool animate);
    GameFramework::Localization::Language Language() const { return language; }
    void OnClick();

protected:
    void Awake() override;
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    GameFramework::Localization::Language language = GameFramework::Localization::Language::English;
    Engine::WeakRef<Engine::UI::Text> textCode;
    Engine::WeakRef<Engine::UI::Text> textLanguage;
    Engine::WeakRef<Engine::UI::CanvasGroup> imageCurrent;
    // The name's colour on the plain button and on the highlight.
    std::array<Engine::Color, 2> textColors{Engine::Color::Black(), Engine::Color::White()};
    Engine::Tween::TweenHandle currentAnimation;
    Engine::Event<>::Subscription click;
};

// The language popup: one button per known language in a scroll list, the current one marked
// and scrolled to the middle; the marker moves when the language changes.
class LanguageViewController : public PopupViewController {
public:
    LanguageViewController() = default;
    LanguageViewController(const LanguageViewController& other) : PopupViewController(other) {}

    // Nodes "LanguageButton" (the button copied for each language), "ScrollArea", "Content"
    // and "Marker".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    LanguageButton* Button(GameFramework::Localization::Language language) const;

protected:
    const char* MainButtonName() const override { return "ButtonClose"; }
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void ScrollToCurrent();
    void LanguageChanged(GameFramework::Localization::Language language);

    Engine::WeakRef<Engine::GameObject> languageButtonPrefab;
    Engine::WeakRef<Engine::UI::ScrollView> scrollArea;
    Engine::WeakRef<Engine::UI::RectTransform> scrollAreaContent;
    Engine::WeakRef<Engine::UI::RectTransform> current;
    std::map<GameFramework::Localization::Language, Engine::WeakRef<LanguageButton>> languageButtons;
    Engine::Tween::TweenHandle currentAnimation;
    GameFramework::Localization::LocalizationSystem::LanguageChangedEvent::Subscription languageChanged;
};

}  // namespace Orvane::UI::View
