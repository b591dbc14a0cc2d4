#pragma once

#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::UI {

// The layer of the Bible reader's book. Its picture group ("BookRawImage") shows the book's
// picture; the book itself comes with the Bible reader.
class BookUILayerController : public GameFramework::SingletonBehaviour<BookUILayerController> {
public:
    // Fades the picture group in (show) or out over `duration` (in-out sine); `immediate`
    // completes it at once. A new call replaces the running one.
    Engine::Tween::TweenHandle SetBookRawImageShow(bool show, float duration, bool immediate);
    Engine::UI::CanvasGroup* BookRawImage() const { return bookRawImage.Get(); }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    Engine::WeakRef<Engine::UI::CanvasGroup> bookRawImage;
    Engine::Tween::TweenHandle sequenceBookAlpha;
};

}  // namespace Orvane::UI
