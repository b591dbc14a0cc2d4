#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "ui/favorite/FavoriteViewContoller.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::Favorite {

// The preview's design values: answer colours and the size of the answer letters.
class FavoritePreviewSettings : public Engine::Component {
public:
    // Reads the "favoritePreview" component (correctAnswerColor, wrongAnswerColor, optionTextSize).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    FavoritePreviewSettings() = default;
    FavoritePreviewSettings(const FavoritePreviewSettings&) = default;
    Engine::Color correctAnswerColor, wrongAnswerColor;
    int optionTextSize = 40;
};

}  // namespace Orvane::UI::Favorite

namespace Orvane::UI::View {

// One stored question at a time as it looked in the game, with previous and next (wrapping
// around). Set CurrentIndex and ItemDatas (the tab's rows) before entering the view.
class FavoritePreviewViewController : public ViewElementController {
public:
    FavoritePreviewViewController() = default;
    FavoritePreviewViewController(const FavoritePreviewViewController& other) : ViewElementController(other) {}

    static inline int CurrentIndex = 0;
    static inline std::vector<Favorite::FavoriteItemData> ItemDatas;

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickPrevious();
    void OnClickNext();
    void OnClickViewSource();
    void UpdateUI();

protected:
    void OnInitialize() override;

private:
    Engine::WeakRef<Engine::UI::Text> textLevel, textQuestion, correctAnswerText, wrongAnswerText;
    std::vector<Engine::WeakRef<Engine::UI::Text>> optionTexts;
    std::vector<Engine::WeakRef<Engine::GameObject>> optionButtons;
    Engine::WeakRef<Engine::UI::CanvasGroup> viewSourceButton;
    Engine::Color correctAnswerColor, wrongAnswerColor;
    int optionTextSize = 40;
};

}  // namespace Orvane::UI::View
