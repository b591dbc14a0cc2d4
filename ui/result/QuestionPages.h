#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/content/Question.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"

namespace Orvane::UI::Result {

// The texts a question page shows.
struct QuestionTexts {
    // Whether `text` holds a placeholder "{n}" (n one or more digits).
    static bool HasPlaceholder(const std::string& text);
    // `text` with every placeholder "{n}" replaced by `fill(n)`.
    static std::string ReplacePlaceholders(const std::string& text, const std::function<std::string(int)>& fill);
    // "#RRGGBB" of `color`, for rich text.
    static std::string Hex(Engine::Color color);
};

// The questions of a level side by side, one page each, in a masked viewport: a swipe or the
// previous and next buttons turn one page, the dots under them show where the player is.
// Nodes "Viewport" (the mask), "Viewport/Content", "Viewport/Content/Page" (the template each
// page is copied from), "ButtonPrevious", "ButtonNext", "Dots" with its "Dot" template.
class QuestionPages : public Engine::Component,
                      public Engine::UI::IBeginDragHandler,
                      public Engine::UI::IDragHandler,
                      public Engine::UI::IEndDragHandler {
public:
    // Reads the "questionPages" component: "dotOn", "dotOff" (colours), "dotSpacing",
    // "pageTime" (seconds a turn takes), "swipeShare" (the share of a page a swipe must cover),
    // "favoriteRow" (the height a page gains for its Bible button in a favourites set; 0 when
    // the page keeps a row for it).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    QuestionPages() = default;
    QuestionPages(const QuestionPages& other)
        : Component(other), dotOn(other.dotOn), dotOff(other.dotOff), dotSpacing(other.dotSpacing), pageTime(other.pageTime),
          swipeShare(other.swipeShare), favoriteRow(other.favoriteRow) {}

    float FavoriteRow() const { return favoriteRow; }
    // Makes the pages and their mask `height` taller downwards, with every box that holds them up
    // to `outer` (a box stretched over its parent follows it); what a page shows keeps its place
    // and the new row along the page's bottom is its Bible button's. Acts on the page template,
    // so call it before Build; a second call adds another row.
    void AddBottomRow(float height, Engine::GameObject* outer);

    // Replaces the pages with `count` copies of the page template (at least one), on page 0;
    // the dots show only with more than one page.
    std::vector<Engine::GameObject*> Build(int count);
    int Count() const { return static_cast<int>(pages.size()); }
    int Current() const { return current; }
    Engine::GameObject* Page(int index) const;
    // Turns to `index` (kept within the pages), sliding when `animated`.
    void ToPage(int index, bool animated);
    void Previous() { ToPage(current - 1, true); }
    void Next() { ToPage(current + 1, true); }
    bool CanPrevious() const { return current != 0; }
    bool CanNext() const { return current + 1 != Count(); }
    // Raised with the new page's index when the page changes.
    Engine::Event<int>& OnPageChanged() { return onPageChanged; }

    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Bind();
    float PageWidth() const;
    float LocalX(const Engine::UI::PointerEventData& data) const;
    // Puts every page and the content at the width of the viewport.
    void Relayout();
    void UpdateNavigation();

    Engine::Color dotOn = Engine::Color::White(), dotOff = Engine::Color::White().WithAlpha(0.4f);
    float dotSpacing = 40, pageTime = 0.3f, swipeShare = 0.15f, favoriteRow = 0;
    bool bound = false;
    Engine::WeakRef<Engine::UI::RectTransform> viewport, content;
    Engine::WeakRef<Engine::GameObject> pageTemplate, dots, dotTemplate, previous, next;
    std::vector<Engine::WeakRef<Engine::GameObject>> pages;
    std::vector<Engine::WeakRef<Engine::UI::Image>> dotImages;
    int current = 0;
    float laidWidth = 0;
    float dragStart = 0, contentStart = 0;
    bool dragging = false;
    Engine::Tween::TweenHandle tween;
    Engine::Event<int> onPageChanged;
};

// One page of the win screen: the question with its answer, either written into the gaps of
// the question in the answer colour or under it ("TextQuestion", "Answer/TextAnswer").
class QuestionPanel : public Engine::Component {
public:
    // Reads the "questionPanel" component: "answerColor".
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    QuestionPanel() = default;
    QuestionPanel(const QuestionPanel& other) : Component(other), answerColor(other.answerColor) {}

    void SetQuestion(const Orvane::Game::CommonQuestion& question);

private:
    Engine::Color answerColor = Engine::Color::Black();
};

// The button under a win page that opens its question's passage ("Text" holds "View
// Scriptures", a light sweeps over it); shown only for a question whose reference reads as a
// passage.
class WinBibleSourceButton : public Engine::Component {
public:
    WinBibleSourceButton() = default;
    WinBibleSourceButton(const WinBibleSourceButton& other) : Component(other) {}

    void SetQuestion(bool hasPassage);
};

}  // namespace Orvane::UI::Result
