#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Home {

// The home screen's Bible verse: shows the quotes manager's current verse and follows its
// changes. A new verse fades in over a copy of the old one, which fades out, while a shine runs
// across the text.
class BibleQuotes : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "bibleQuotes" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);

    BibleQuotes() = default;
    BibleQuotes(const BibleQuotes& other) : GameFrameworkBehaviour(other), text(other.text), shiny(other.shiny) {}

    // Subscribes to the quotes manager and shows its verse at once.
    void Follow();
    void QuoteChanged(const std::string& quote);
    Engine::UI::Text* Text() const { return text.Get(); }

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    Engine::WeakRef<Engine::UI::Text> text;
    Engine::WeakRef<Engine::UI::CanvasGroup> shiny;
    Engine::WeakRef<Engine::GameObject> copy;
    Engine::Tween::TweenHandle sequence;
    Engine::Tween::TweenHandle copyFade;
    Engine::Event<const std::string&>::Subscription quoteChanged;
};

}  // namespace Orvane::UI::Home
