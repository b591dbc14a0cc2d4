#pragma once

#include <functional>

namespace Orvane::Ads {

// Where the desktop advert stand-in draws what a phone's advert networks would draw over the
// game: a full-screen advert card and the bottom banner strip. The UI system fills it; without
// one no full-screen advert can show. Main thread only.
class AdOverlay {
public:
    static AdOverlay* Current() { return current; }
    static void SetCurrent(AdOverlay* overlay) { current = overlay; }

    // Opens a full-screen advert on the current overlay as a phone's advert activity would: the
    // game goes to the background on the next frame (unless the advert closed first) and comes
    // back when it closes, before `onClosed` runs. False when none can open.
    static bool OpenInBackground(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed);

    // Opens a full-screen advert over every layer. `rewarded` adverts call `onReward` once their
    // countdown has run out; `onClosed` runs when the player closes the card. False when none
    // can open (one is already on screen).
    virtual bool OpenFullScreen(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) = 0;
    // The back key while a full-screen advert is open closes it (true); false when none is open.
    virtual bool Back() = 0;
    // Shows or hides the banner strip at the bottom of the screen.
    virtual void SetBannerShown(bool shown) = 0;

protected:
    ~AdOverlay() = default;

private:
    static inline AdOverlay* current = nullptr;
};

}  // namespace Orvane::Ads
