/*
 * Opens a full-screen advert on the current overlay and pauses the application behind it, with a
 * shared flag linking the close callback to the queued pause.
 */
#include "services/ads/AdOverlay.h"

#include <memory>

#include "app/event/EventController.h"
#include "engine/Application.h"

namespace Orvane::Ads {

bool AdOverlay::OpenInBackground(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) {
    AdOverlay* overlay = Current();
    if (!overlay) return false;
    auto open = std::make_shared<bool>(true);
    const bool opened = overlay->OpenFullScreen(rewarded, std::move(onReward), [open, onClosed = std::move(onClosed)] {
        *open = false;
        Engine::Application::SetPaused(false);
        if (onClosed) onClosed();
    });
    if (!opened) return false;
    // If the card closes before this action runs, the flag is already false and no pause follows
    // the resume.
    EventController::AddAction([open] {
        if (*open) Engine::Application::SetPaused(true);
    });
    return true;
}

}  // namespace Orvane::Ads
