#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Result {

// The winning-streak number on the win and failed screens: "Winning streak: n", or the
// invitation to start one; it counts from the shown number to the new one.
class WinningStreakText : public GameFramework::GameFrameworkBehaviour {
public:
    static constexpr float CountTime = 0.5f;

    WinningStreakText() = default;
    WinningStreakText(const WinningStreakText& other) : GameFrameworkBehaviour(other) {}

    // Whether there is a streak; without one the text shows `key` and no number.
    void SetIsWin(bool hasWin, const std::string& key);
    // Counts to the manager's shown number; the time it takes (0 when it shows it already).
    float UpdateUI();
    int CurrentCount() const { return currentCount; }

protected:
    void OnInitialize() override;
    void Update() override;

private:
    void Draw(int number);

    int currentCount = 0;
    int fromCount = 0;
    int toCount = 0;
    float elapsed = CountTime;
    bool hasWinningStreak = false;
};

// The bar from the start of the streak's group to its third gift, with the three gift boxes
// placed at their milestones: grey and marked once collected, the reached one lit.
// Nodes "ImageProgress" (filled image), "Boxes/GiftBox0".."GiftBox2" each with "ImageGiftBox",
// "ImageMark" (a canvas group) and "TextWinningStreak".
class WinningStreakProgress : public GameFramework::GameFrameworkBehaviour {
public:
    enum class State : int { Normal = 0, CanCollect = 1, Collected = 2 };
    static constexpr float MoveTime = 0.75f;

    WinningStreakProgress() = default;
    WinningStreakProgress(const WinningStreakProgress& other) : GameFrameworkBehaviour(other) {}

    // Copies the manager's shown group and lays out the boxes and the fill at once.
    void Relayout();
    // Takes the manager's shown group again (it moves on past its last gift).
    void UpdateGroupCache();
    // Re-places the boxes (animated) when `updateBox`, then tweens the fill; with `check` the
    // reached box lights when the fill lands. Returns the time it takes.
    float UpdateUI(bool updateBox, bool check);
    void UpdateStates();
    void CheckCanCollect();
    // The box whose milestone is the shown streak, -1 when none.
    int FindCanCollect() const;
    State GetState(int index) const { return states[static_cast<std::size_t>(index)]; }
    Engine::UI::RectTransform* Box(int index) const { return boxes[static_cast<std::size_t>(index)].Get(); }
    // The fill for streak `count` on the group `group` (four ascending counts).
    static float Fill(const std::vector<int>& group, int count);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Bind();
    void PlaceBox(int index, bool immediate);
    void SetState(int index, State state);
    int ShownCount() const;

    std::vector<int> uiGroupCache;
    Engine::WeakRef<Engine::UI::Image> imageProgress;
    std::array<Engine::WeakRef<Engine::UI::RectTransform>, 3> boxes;
    std::array<State, 3> states{State::Normal, State::Normal, State::Normal};
    std::vector<Engine::Tween::TweenHandle> tweens;
    bool bound = false;
};

}  // namespace Orvane::UI::Result
