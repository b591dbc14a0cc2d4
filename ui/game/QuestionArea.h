#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/game/OptionButton.h"

namespace Orvane::UI::Game::New {

// The new theme's question card: a new question cross-fades over the previous one, and an
// answer drops a "Correct" or "Wrong" badge onto the card.
class QuestionArea : public QuestionAreaBase {
public:
    // The new card's question text runs smaller than the classic one's.
    QuestionArea() { questionFontSize = {45, 40}; }
    QuestionArea(const QuestionArea& other);

    void UpdateUI(bool immediate) override;
    bool ResultInText() const override { return false; }

    // The badge: its group (scale and fade), text, icon and background; [0] right, [1] wrong.
    Engine::WeakRef<Engine::UI::CanvasGroup> correctGroup;
    Engine::WeakRef<Engine::UI::Text> correctText;
    Engine::WeakRef<Engine::UI::Image> correctImage, correctBackground;
    std::array<std::string, 2> correctSprites, correctBackgroundSprites;
    std::array<Engine::Color, 2> correctShadowColors{Engine::Color(0.1f, 0.45f, 0.2f, 1), Engine::Color(0.6f, 0.15f, 0.1f, 1)};

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void ShowNextQuestion(bool immediate);
    void ShowResult(bool immediate);

    Engine::Tween::TweenHandle textIn, textOut, badgeFade, badgeScale;
};

}  // namespace Orvane::UI::Game::New
