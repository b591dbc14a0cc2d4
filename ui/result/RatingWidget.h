#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "strategy/rating/RatingScore.h"

namespace Orvane::UI::Result {

// One line of the rating breakdown: "label:" and "score/full", the earned score in the first
// colour, the slash and the full score in the second. Nodes "TextScore", "TextValue".
class ScoreWidget : public GameFramework::GameFrameworkBehaviour {
public:
    ScoreWidget() = default;
    ScoreWidget(const ScoreWidget& other) : GameFrameworkBehaviour(other), colors(other.colors) {}

    // Settings: "colors" (two colours: the earned value, then the slash and the full value).
    static void ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build);

    void SetScore(const std::string& key, int score, int full);
    // The value text for `score` of `full` in the two colours.
    static std::string ValueText(Engine::Color earned, Engine::Color rest, int score, int full);

private:
    std::array<Engine::Color, 2> colors{Engine::Color::White(), Engine::Color::White()};
};

// A level's rating on the win and failed screens: "Score:total", the grade letter, and a
// breakdown pop-up that scales in when the score is tapped and away at the next press.
// Nodes "TextScore", "TextRatingLevel", "ImagePopup" with the five score lines "BasicScore",
// "ItemScore", "OneTimeScore", "TimeScore", "WinningStreakScore". Handlers of its screen:
// "OnClickScore", "OnClickTip" (the rating rules).
class RatingWidget : public GameFramework::GameFrameworkBehaviour {
public:
    static constexpr float PopupTime = 0.4f;

    RatingWidget() = default;
    RatingWidget(const RatingWidget& other) : GameFrameworkBehaviour(other) {}

    void SetScore(const Strategy::Rating::RatingScore& score);
    // Draws the pop-up under `parent`, above the rest of the screen.
    void SetPopupParent(Engine::GameObject* parent);
    void ShowPopup(bool show);
    bool IsPopupShow() const { return isPopupShow; }
    void OnClickScore() { ShowPopup(true); }
    void OnClickTip();

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();

    Engine::WeakRef<Engine::UI::Text> textScore, textRatingLevel;
    Engine::WeakRef<Engine::UI::RectTransform> imagePopup;
    std::array<Engine::WeakRef<ScoreWidget>, 5> scoreWidgets;
    Engine::Tween::TweenHandle sequence;
    bool isPopupShow = false;
    bool bound = false;
    // The press that opened the pop-up is not the one that closes it.
    bool waitRelease = false;
};

}  // namespace Orvane::UI::Result
