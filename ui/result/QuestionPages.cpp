/*
 * Turns question texts into display text, runs the swipeable row of pages, and fills a win page
 * with its question and answer. Bind looks up the nodes once, Build copies the page template, and
 * Relayout sets the copies side by side at the viewport's width. Buttons and finished drags both
 * end in ToPage, which sets the current page, moves the content to minus page times width,
 * refreshes the navigation and raises the change event. AddBottomRow changes the template, so it
 * has to run before Build.
 */
#include "ui/result/QuestionPages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Result {
namespace {
using Engine::GameObject;
using Engine::UI::RectTransform;

// The end of a placeholder "{digits}" starting at `at`, or npos.
std::size_t PlaceholderEnd(const std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '{') return std::string::npos;
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // Rejects "{}", "{1" and "{a}". For "{12}" at 0 the result is 3, the index of the closing
    // brace.
    if (end == at + 1 || end >= text.size() || text[end] != '}') return std::string::npos;
    return end;
}

Engine::UI::Text* TextAt(const GameObject* node, std::string_view path) {
    GameObject* child = node ? node->FindChild(path) : nullptr;
    return child ? child->GetComponent<Engine::UI::Text>() : nullptr;
}
}  // namespace

bool QuestionTexts::HasPlaceholder(const std::string& text) {
    // The search resumes one character after a failed brace, so "{{0}" is still found at its
    // second brace.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        if (PlaceholderEnd(text, at) != std::string::npos) return true;
    return false;
}

std::string QuestionTexts::ReplacePlaceholders(const std::string& text, const std::function<std::string(int)>& fill) {
    std::string out;
    // The first character not yet copied to the output. For "a{0}b" the loop appends "a" and the
    // fill for 0, moves this to 4, and the final append adds "b".
    std::size_t from = 0;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = PlaceholderEnd(text, at);
        // A brace that opens no placeholder stays in the text: `from` has not moved, so a later
        // append copies it.
        if (end == std::string::npos) continue;
        out.append(text, from, at - from);
        // Long digit runs are no index of an item: they get none.
        const std::string digits = text.substr(at + 1, end - at - 1);
        // Six digits always fit an int, so stoi cannot overflow; "{1234567}" asks for -1 instead.
        out += fill(digits.size() > 6 ? -1 : std::stoi(digits));
        from = end + 1;
        at = end;
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string QuestionTexts::Hex(Engine::Color color) {
    // The clamp keeps each channel at two hex digits: 0.5 gives 127.5, rounded to 128 and printed
    // as 80, while 2.0 is held at FF. Alpha is dropped.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Seven characters and the terminating zero.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return buffer;
}

// ---- pages ----

void QuestionPages::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* pages = node.AddComponent<QuestionPages>();
    // Each field passes its present value as the fallback, so the defaults live only in the
    // header.
    pages->dotOn = s.Colour("dotOn", pages->dotOn);
    pages->dotOff = s.Colour("dotOff", pages->dotOff);
    pages->dotSpacing = s.Float("dotSpacing", pages->dotSpacing);
    pages->pageTime = s.Float("pageTime", pages->pageTime);
    pages->swipeShare = s.Float("swipeShare", pages->swipeShare);
    pages->favoriteRow = s.Float("favoriteRow", pages->favoriteRow);
}

namespace {
// Moves the top and the bottom edge of `rect` up by `top` and `bottom`, whatever its anchors.
void MoveEdges(RectTransform* rect, float top, float bottom) {
    if (!rect) return;
    rect->SetSizeDelta(rect->SizeDelta() + Engine::Vector2{0, top - bottom});
    // The position follows the pivot. With top 0, bottom -100 and a pivot at half height, the size
    // grows by 100 and the position drops by 50, which leaves the top edge in place.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Engine::Vector2{0, bottom + rect->Pivot().y * (top - bottom)});
}

// Keeps `rect` where it is while its parent's bottom edge goes down by `grown`.
void KeepPlace(RectTransform* rect, float grown) {
    // An anchor at height a sinks with the parent by grown * (1 - a), and the matching edge is
    // raised by as much. Edges anchored at the top need nothing, those anchored at the bottom the
    // full amount.
    if (rect) MoveEdges(rect, grown * (1 - rect->AnchorMax().y), grown * (1 - rect->AnchorMin().y));
}
}  // namespace

void QuestionPages::AddBottomRow(float height, GameObject* outer) {
    // The page template is needed below, and Build may not have run yet.
    Bind();
    if (height <= 0) return;
    std::vector<GameObject*> chain;  // from `outer` in to this box
    // If `outer` is null or no ancestor of this box, the chain runs up to the root and all of
    // those boxes grow.
    for (GameObject* node = Owner(); node; node = node->Parent()) {
        chain.insert(chain.begin(), node);
        if (node == outer) break;
    }
    // Each box grows at the bottom with its top in place; what else it holds stays put.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        auto* rect = RectTransform::Of(chain[i]);
        // The outermost box has no grown parent to make up for. For the inner ones the parent's
        // growth is cancelled first and their own added after, so a box stretched over its parent
        // ends with its offsets unchanged and simply follows.
        if (i > 0) KeepPlace(rect, height);
        MoveEdges(rect, 0, -height);
        // Holds the siblings of the next box in the chain. The innermost box is left out, so its
        // own children follow their anchors.
        for (std::size_t k = 0; i + 1 < chain.size() && k < chain[i]->ChildCount(); ++k)
            if (GameObject* child = chain[i]->GetChild(k); child != chain[i + 1]) KeepPlace(RectTransform::Of(child), height);
    }
    // On the page everything but the Bible button stays where it was.
    GameObject* page = pageTemplate.Get();
    for (std::size_t i = 0; page && i < page->ChildCount(); ++i)
        if (GameObject* child = page->GetChild(i); child->Name() != "ButtonBibleSource") KeepPlace(RectTransform::Of(child), height);
}

void QuestionPages::Bind() {
    if (bound) return;
    bound = true;
    GameObject* owner = Owner();
    viewport = Engine::WeakRef<RectTransform>(RectTransform::Of(owner->FindChild("Viewport")));
    content = Engine::WeakRef<RectTransform>(RectTransform::Of(owner->FindChild("Viewport/Content")));
    pageTemplate = Engine::WeakRef<GameObject>(owner->FindChild("Viewport/Content/Page"));
    dots = Engine::WeakRef<GameObject>(owner->FindChild("Dots"));
    dotTemplate = Engine::WeakRef<GameObject>(owner->FindChild("Dots/Dot"));
    previous = Engine::WeakRef<GameObject>(owner->FindChild("ButtonPrevious"));
    next = Engine::WeakRef<GameObject>(owner->FindChild("ButtonNext"));
    // The templates stay hidden in the scene; Build switches on each copy it makes.
    if (pageTemplate) pageTemplate->SetActive(false);
    if (dotTemplate) dotTemplate->SetActive(false);
}

std::vector<GameObject*> QuestionPages::Build(int count) {
    Bind();
    // The references are weak, so a page or dot already destroyed elsewhere is skipped.
    for (auto& page : pages)
        if (page) Engine::Destroy(page.Get());
    for (auto& dot : dotImages)
        if (dot) Engine::Destroy(dot->Owner());
    pages.clear();
    dotImages.clear();
    current = 0;
    // Zero marks the pages as not laid out. If the viewport has no width yet, Relayout returns
    // early and LateUpdate tries again once there is one.
    laidWidth = 0;
    std::vector<GameObject*> made;
    if (!pageTemplate || !content) return made;
    count = std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        GameObject* page = Engine::Instantiate(*pageTemplate, content->Owner());
        if (!page) break;
        page->SetName("Page" + std::to_string(i));
        page->SetActive(true);
        pages.emplace_back(page);
        made.push_back(page);
    }
    if (dots && dotTemplate) {
        dots->SetActive(count > 1);
        for (int i = 0; i < count && count > 1; ++i) {
            GameObject* dot = Engine::Instantiate(*dotTemplate, dots.Get());
            if (!dot) break;
            dot->SetName("Dot" + std::to_string(i));
            dot->SetActive(true);
            // Centres the row: three dots at a spacing of 40 sit at -40, 0 and 40.
            if (auto* rect = RectTransform::Of(dot)) rect->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) * 0.5f) * dotSpacing, 0});
            // Added even when the dot has no Image, so that index i here still means page i.
            dotImages.emplace_back(dot->GetComponent<Engine::UI::Image>());
        }
    }
    Relayout();
    UpdateNavigation();
    return made;
}

GameObject* QuestionPages::Page(int index) const {
    // The result can also be null for a valid index, when that page has been destroyed.
    return index >= 0 && index < Count() ? pages[static_cast<std::size_t>(index)].Get() : nullptr;
}

float QuestionPages::PageWidth() const {
    auto* view = viewport.Get();
    return view ? view->GetRect().width : 0;
}

void QuestionPages::Relayout() {
    auto* box = content.Get();
    const float width = PageWidth();
    // Returns before laidWidth is set, so that LateUpdate still sees a difference when the width
    // arrives.
    if (!box || width <= 0) return;
    laidWidth = width;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* rect = RectTransform::Of(pages[i].Get());
        if (!rect) continue;
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 1});
        // With the pivot on the left edge, page i starts at i * width: at 300 wide, the third page
        // lies at 600. The anchors stretch it over the content's height.
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({width, 0});
        rect->SetAnchoredPosition({width * static_cast<float>(i), 0});
    }
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({0, 1});
    box->SetPivot({0, 0.5f});
    box->SetSizeDelta({width * static_cast<float>(pages.size()), 0});
    // A drag or a running slide owns the position; setting it here would make the content jump
    // under it.
    if (!dragging && !tween.IsActive()) box->SetAnchoredPosition({-width * static_cast<float>(current), 0});
}

void QuestionPages::LateUpdate() {
    // The viewport takes its width from the screen: a new width lays the pages out again.
    if (bound && std::fabs(PageWidth() - laidWidth) > 0.5f) Relayout();
}

void QuestionPages::OnDestroy() {
    // Stops a slide that would otherwise go on moving the content after this component is gone.
    GameFramework::GameFrameworkBehaviour::KillTween(tween);
    Component::OnDestroy();
}

void QuestionPages::ToPage(int index, bool animated) {
    // Without pages the clamp below would have an upper bound of -1, which std::clamp does not
    // allow.
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    const bool changed = index != current;
    current = index;
    // Ends the previous slide first, or two tweens would pull the content to different pages.
    GameFramework::GameFrameworkBehaviour::KillTween(tween);
    if (auto* box = content.Get()) {
        const Engine::Vector2 target{-PageWidth() * static_cast<float>(index), 0};
        if (animated) tween = Engine::UI::TweenAnchoredPosition(box, target, pageTime).SetEase(Engine::Tween::Ease::OutCubic);
        else box->SetAnchoredPosition(target);
    }
    UpdateNavigation();
    // Raised last, so listeners already find the new page in Current() and the navigation up to
    // date. Turning to the page already shown raises nothing.
    if (changed) onPageChanged.Raise(index);
}

void QuestionPages::UpdateNavigation() {
    if (auto* button = previous ? previous->GetComponent<Engine::UI::Button>() : nullptr) button->SetInteractable(CanPrevious());
    if (auto* button = next ? next->GetComponent<Engine::UI::Button>() : nullptr) button->SetInteractable(CanNext());
    // A turn that cannot happen shows dimmed.
    for (const auto& [node, can] : {std::pair{previous.Get(), CanPrevious()}, std::pair{next.Get(), CanNext()}})
        if (auto* image = node ? node->GetComponent<Engine::UI::Image>() : nullptr) image->SetColor(Engine::Color::White().WithAlpha(can ? 1.0f : 0.4f));
    for (std::size_t i = 0; i < dotImages.size(); ++i)
        if (auto* dot = dotImages[i].Get()) dot->SetColor(static_cast<int>(i) == current ? dotOn : dotOff);
}

float QuestionPages::LocalX(const Engine::UI::PointerEventData& data) const {
    auto* view = viewport.Get();
    // Finger distances have to be in the viewport's own units, as the content's position is; raw
    // pointer positions would differ from them on a scaled canvas.
    return view ? view->InverseTransformPoint(data.position).x : data.position.x;
}

void QuestionPages::OnBeginDrag(Engine::UI::PointerEventData& data) {
    if (Count() < 2 || !content) return;
    // A finger can catch the content in the middle of a slide. The slide stops, and contentStart
    // takes the position reached so far.
    GameFramework::GameFrameworkBehaviour::KillTween(tween);
    dragging = true;
    dragStart = LocalX(data);
    contentStart = content->AnchoredPosition().x;
}

void QuestionPages::OnDrag(Engine::UI::PointerEventData& data) {
    auto* box = content.Get();
    if (!dragging || !box) return;
    const float width = PageWidth();
    // Past the first and the last page the content follows at half the finger's speed.
    float x = contentStart + (LocalX(data) - dragStart);
    // The content's x with the last page in view: -600 for three pages of 300. A drag to -700 is
    // then shown at -650, and one to 100 at 50.
    const float low = -width * static_cast<float>(Count() - 1);
    if (x > 0) x *= 0.5f;
    if (x < low) x = low + (x - low) * 0.5f;
    box->SetAnchoredPosition({x, box->AnchoredPosition().y});
}

void QuestionPages::OnEndDrag(Engine::UI::PointerEventData& data) {
    if (!dragging) return;
    dragging = false;
    const float moved = LocalX(data) - dragStart;
    // For a page 1000 wide and a share of 0.15 the finger must cover 150. A longer swipe still
    // turns just one page, and moving left goes to the next one.
    const float needed = PageWidth() * swipeShare;
    int target = current;
    if (moved <= -needed) target = current + 1;
    else if (moved >= needed) target = current - 1;
    // A swipe back to the same page still slides the content home.
    if (std::clamp(target, 0, Count() - 1) == current) {
        ToPage(current, true);
        return;
    }
    ToPage(target, true);
}

// ---- one win page ----

void QuestionPanel::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    node.AddComponent<QuestionPanel>()->answerColor = s.Colour("answerColor", Engine::Color::Black());
}

void QuestionPanel::SetQuestion(const Orvane::Game::CommonQuestion& question) {
    const auto answer = question.FindAnswer();
    // A question without an answer gets an empty list, so its gaps are filled with nothing.
    const std::vector<std::string> items = answer ? answer->Items() : std::vector<std::string>{};
    Engine::UI::Text* textQuestion = TextAt(Owner(), "TextQuestion");
    Engine::UI::Text* textAnswer = TextAt(Owner(), "Answer/TextAnswer");
    GameObject* answerRow = Owner()->FindChild("Answer");
    if (QuestionTexts::HasPlaceholder(std::string(question.Text()))) {
        const std::string open = "<color=" + QuestionTexts::Hex(answerColor) + ">";
        if (textQuestion)
            textQuestion->SetText(QuestionTexts::ReplacePlaceholders(std::string(question.Text()), [&](int n) {
                // Placeholders count from zero: "{0}" takes the first item. An index past the
                // list, or the -1 of a long digit run, leaves the gap empty.
                return n >= 0 && n < static_cast<int>(items.size()) ? open + items[static_cast<std::size_t>(n)] + "</color>" : std::string();
            }));
        if (answerRow) answerRow->SetActive(false);
        return;
    }
    if (textQuestion) textQuestion->SetText(std::string(question.Text()));
    std::string joined;
    for (const auto& item : items) joined += (joined.empty() ? "" : ",") + item;
    if (textAnswer) textAnswer->SetText(joined);
    // Switched on again because an earlier question with gaps may have hidden the row on this
    // panel.
    if (answerRow) answerRow->SetActive(true);
}

// ---- the win page's Bible button ----

void WinBibleSourceButton::SetQuestion(bool hasPassage) { Owner()->SetActive(hasPassage); }

}  // namespace Orvane::UI::Result
