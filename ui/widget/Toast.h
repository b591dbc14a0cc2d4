#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "records/ThemeType.h"

namespace Orvane::UI {

// A short message that fades in, stays 2 s and fades out. A message shown while one is on
// screen replaces its text without extending it.
class Toast : public GameFramework::SingletonBehaviour<Toast> {
public:
    // Reads the "toast" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Toast() = default;
    Toast(const Toast& other);

    // Builds the toast from its template under `layer` and initialises it.
    static Toast* Create(Engine::GameObject* layer);

    // Shows the localized text of `key` (the key itself when it has none), with `insert`
    // filling its "{0}", "{1}", ...
    void Show(const std::string& key, const std::vector<std::string>& insert = {});
    const std::string& MessageText() const;
    // Tells the player that the play they asked for has no question to ask.
    static void ShowNothingToPlay();

    // Follows the theme: background colour 0 for Normal, 1 for New.
    void ThemeChangedHandler(Strategy::Theme::ThemeType theme);

    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
    Engine::WeakRef<Engine::UI::Image> imageBackground;
    Engine::WeakRef<Engine::UI::Text> message;
    std::vector<Engine::Color> colors;

protected:
    void OnInitialize() override;
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    Engine::Tween::SequenceHandle sequence;
};

}  // namespace Orvane::UI
