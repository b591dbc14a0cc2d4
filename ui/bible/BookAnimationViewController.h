#pragma once

#include "engine/tween/SequenceHandle.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// In the new theme the book on the book layer opens before a level starts: the home screen's
// level button sets Type to ToGame and changes to this view, which starts the player's
// current level once the book is open.
class BookAnimationViewController : public ViewElementController {
public:
    enum class AnimationType : int { ToGame = 0 };

    BookAnimationViewController() = default;
    BookAnimationViewController(const BookAnimationViewController& other) : ViewElementController(other) {}

    static inline AnimationType Type = AnimationType::ToGame;

protected:
    void OnVisibleShowing() override;
    void OnDestroy() override;
    // The book is opening: the back key waits for the level.
    void OnEscapeKeyDown() override {}

private:
    Engine::Tween::SequenceHandle sequence;
};

}  // namespace Orvane::UI::View
