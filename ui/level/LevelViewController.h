#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/level/ChapterScrollArea.h"
#include "ui/level/NavigationScrollArea.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The level list: chapters of the current language with their levels, and above them the
// range bar (hidden below three hundred levels). A tapped level becomes the current level and
// starts.
class LevelViewController : public ViewElementController {
public:
    LevelViewController() = default;
    LevelViewController(const LevelViewController& other) : ViewElementController(other) {}

    // Nodes "ChapterScrollArea" (chapterScrollArea) and "NavigationScrollArea" (navigationScrollArea).
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    // Touches of the whole view.
    void EnableInteractable();
    void DisableInteractable();

    Level::ChapterScrollArea* ChapterArea() const { return chapterScrollArea.Get(); }
    Level::NavigationScrollArea* NavigationArea() const { return navigationScrollArea.Get(); }

protected:
    void OnInitialize() override;

private:
    void EnterToLevel(int levelIndex);

    Engine::WeakRef<Level::ChapterScrollArea> chapterScrollArea;
    Engine::WeakRef<Level::NavigationScrollArea> navigationScrollArea;
    Engine::Event<int>::Subscription enterSubscription;
};

}  // namespace Orvane::UI::View
