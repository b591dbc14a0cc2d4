#pragma once

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "records/ThemeType.h"
#include "ui/layer/Book.h"

namespace Orvane::UI {

// The layer of the book that opens before a level in the new theme. Its picture group
// ("BookRawImage") holds the book (built from Prefabs/Book/New/Book) and is present only in
// the new theme.
class BookUILayerController : public GameFramework::SingletonBehaviour<BookUILayerController> {
public:
    static constexpr int pageCount = 5;
    static constexpr Engine::Vector2 RestPosition{-3, -108};
    static constexpr float RestScale = 0.866f;

    // Fades the picture group in (show) or out over `duration` (in-out sine); `immediate`
    // completes it at once. A new call replaces the running one.
    Engine::Tween::TweenHandle SetBookRawImageShow(bool show, float duration, bool immediate);
    Engine::Tween::TweenHandle ToScale(float scale, float duration, bool immediate);
    Engine::Tween::TweenHandle ToPosition(Engine::Vector2 position, float duration, bool immediate);
    Engine::UI::CanvasGroup* BookRawImage() const { return bookRawImage.Get(); }
    // The book; null when its template is missing.
    UI::Book* GetBook() const { return book.Get(); }
    // Five new blank pages.
    void ResetPages();
    // Closed at once: pages, cover and shadow.
    void ResetBook();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void BuildBook();
    void ThemeChanged(Strategy::Theme::ThemeType theme);

    Engine::WeakRef<Engine::UI::CanvasGroup> bookRawImage;
    Engine::WeakRef<UI::Book> book;
    Engine::Tween::TweenHandle sequenceBookAlpha, sequenceBookScale, sequenceBookPosition;
    Engine::Event<Strategy::Theme::ThemeType>::Subscription themeChanged;
};

}  // namespace Orvane::UI
