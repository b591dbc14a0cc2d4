/*
 * Animates a book whose cover and pages turn about the spine. Each leaf has a time from 0 (closed)
 * to 1 (open) that sets its look, and a turn moves that time while a sequence of equal length is
 * handed to the caller to wait on or chain. The book adds what a single leaf cannot know: the
 * drawing order among the leaves and the crossfade of the two shadows.
 */
#include "ui/layer/Book.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"

namespace Orvane::UI {
using Engine::Tween::Ease;

void Page::SetTime(float value) {
    time = value;
    Engine::GameObject* node = leaf.Get();
    auto* rect = Engine::UI::RectTransform::Of(node);
    // The cosine runs from 1 at time 0 through 0 at 0.5 to -1 at 1, so an open leaf is mirrored
    // across the spine. At 0.25 the scale is about 0.71.
    if (!rect) return;
    // Seen from the front the leaf narrows to the spine and widens again on the other side.
    const float scale = std::cos(value * std::numbers::pi_v<float>);
    rect->SetLocalScale(Engine::Vector3(scale, 1, 1));
    // The "Left" face appears just past the halfway point, when the leaf is edge-on and the swap
    // cannot be seen.
    if (auto* face = node->FindChild("Left"))
        if (auto* group = face->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(value > 0.5f ? 1.0f : 0.0f);
}

// A speed of zero or less counts as 1, which avoids dividing by zero; a one-second turn at speed 2
// takes 0.5 s. Any turn still running is stopped first, and the new one starts from its full start
// position rather than from where the old one was.
Engine::Tween::SequenceHandle Page::Turn(bool open, float speedScale, bool immediate) {
    clip.Kill();
    sequence.Kill();
    const float speed = speedScale > 0 ? speedScale : 1;
    const float seconds = turnSeconds / speed;
    sequence = Engine::Tween::Sequence();
    sequence.AppendCallback([this, open, seconds] {
        clip.Kill();
        SetTime(open ? 0.0f : 1.0f);
        clip = Engine::Tween::Value(open ? 0.0f : 1.0f, open ? 1.0f : 0.0f, seconds, [this](float t) { SetTime(t); });
    });
    // The clip runs beside the sequence, not inside it, so this interval is what makes the
    // sequence last as long as the turn.
    sequence.AppendInterval(seconds);
    sequence.AppendCallback([] {});
    if (immediate) {
        // Completing the sequence runs its first callback, which resets the leaf and starts a
        // clip. That clip must then be stopped and the end position set directly.
        sequence.Complete();
        clip.Kill();
        SetTime(open ? 1.0f : 0.0f);
    }
    return sequence;
}

void Book::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* book = node.AddComponent<Book>();
    // Read before the cover is referenced, because the cover is built with this duration.
    book->turnSeconds = s.Float("turnSeconds", 1);
    build.Reference(s, "pagePrefab", node, [book](Engine::GameObject& target) { book->pagePrefab = Engine::WeakRef<Engine::GameObject>(&target); });
    build.Reference(s, "body", node, [book](Engine::GameObject& target) { book->body = Engine::WeakRef<Engine::GameObject>(&target); });
    build.Reference(s, "cover", node, [book](Engine::GameObject& target) {
        book->coverLeaf = Engine::WeakRef<Engine::GameObject>(&target);
        book->cover.emplace(&target, book->turnSeconds);
    });
    build.Reference(s, "shadowOpen", node, [book](Engine::GameObject& target) {
        book->shadowOpen = Engine::WeakRef<Engine::UI::CanvasGroup>(target.GetComponent<Engine::UI::CanvasGroup>());
    });
    build.Reference(s, "shadowClose", node, [book](Engine::GameObject& target) {
        book->shadowClose = Engine::WeakRef<Engine::UI::CanvasGroup>(target.GetComponent<Engine::UI::CanvasGroup>());
    });
}

// Turn callbacks hold a plain pointer to their page, so they must be stopped before the pages go.
void Book::OnDestroy() {
    for (auto& page : pages) page->Kill();
    if (cover) cover->Kill();
    shadow.Kill();
}

void Book::AddPage(int) {
    if (!pagePrefab || !body) return;
    Engine::GameObject* leaf = Engine::Instantiate(*pagePrefab.Get(), body.Get());
    if (!leaf) return;
    leaf->SetActive(true);
    // Pages are held by pointer so that their addresses stay the same when the vector grows;
    // running turns depend on that.
    pages.push_back(std::make_unique<Page>(leaf, turnSeconds));
    UpdateSortingOrder();
}

void Book::ClearPages() {
    for (auto& page : pages) {
        page->Kill();
        if (Engine::GameObject* leaf = page->Leaf()) Engine::DestroyImmediate(leaf);
    }
    pages.clear();
    UpdateSortingOrder();
}

// With four pages of which 0 and 1 are open, the slots from bottom to top go to pages 3, 2, 0 and
// 1.
void Book::UpdateSortingOrder() {
    // Drawn later is on top: closed pages from the last to page 0, then open pages in the order
    // they were opened (approximated by index); the closed cover above everything.
    int order = 0;
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!pages[i]->IsOpen() && pages[i]->Leaf()) pages[i]->Leaf()->SetSiblingIndex(order++);
    for (int i = 0; i < PageCount(); ++i)
        if (pages[i]->IsOpen() && pages[i]->Leaf()) pages[i]->Leaf()->SetSiblingIndex(order++);
}

// The open cover lies under the pages, the closed one over them.
Engine::Tween::SequenceHandle Book::OpenCover(float speedScale, bool immediate) {
    if (!cover) return {};
    if (coverLeaf && body) coverLeaf->SetSiblingIndex(body->SiblingIndex());
    return cover->Open(speedScale, immediate);
}

Engine::Tween::SequenceHandle Book::CloseCover(float speedScale, bool immediate) {
    if (!cover) return {};
    if (coverLeaf && body) coverLeaf->SetSiblingIndex(body->SiblingIndex() + 1);
    return cover->Close(speedScale, immediate);
}

Engine::Tween::SequenceHandle Book::OpenPage(int index, float speedScale, bool immediate) {
    Page* page = GetPage(index);
    if (!page) return {};
    // A turning page lies over every other.
    if (Engine::GameObject* leaf = page->Leaf()) leaf->SetSiblingIndex(PageCount() - 1);
    return page->Open(speedScale, immediate);
}

// The sort reads each page's open state, so it has to follow the close. An animated close leaves
// the order as it is here.
Engine::Tween::SequenceHandle Book::ClosePage(int index, float speedScale, bool immediate) {
    Page* page = GetPage(index);
    if (!page) return {};
    auto sequence = page->Close(speedScale, immediate);
    if (immediate) UpdateSortingOrder();
    return sequence;
}

// Both fades start at time 0 and so cross over: opening brings shadowOpen to 1 while shadowClose
// goes to 0. A shadow missing from the template is left out.
Engine::Tween::SequenceHandle Book::TranslateShadow(bool open, float duration, bool immediate) {
    shadow.Kill();
    shadow = Engine::Tween::Sequence();
    if (auto* group = shadowOpen.Get()) shadow.Insert(0, Engine::UI::TweenAlpha(group, open ? 1.0f : 0.0f, duration).SetEase(Ease::InOutSine));
    if (auto* group = shadowClose.Get()) shadow.Insert(0, Engine::UI::TweenAlpha(group, open ? 0.0f : 1.0f, duration).SetEase(Ease::InOutSine));
    if (immediate) shadow.Complete();
    return shadow;
}

}  // namespace Orvane::UI
