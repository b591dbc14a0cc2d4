#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"

namespace Orvane::UI {

// One leaf of the book (a page or the cover): it turns about its left edge, the spine, from
// lying on the right (closed) to lying on the left (open); its "Left" face shows once it has
// turned past upright. The turn is a clip of `turnSeconds` played at a speed.
class Page {
public:
    Page(Engine::GameObject* leaf, float turnSeconds) : leaf(leaf), turnSeconds(turnSeconds) {}

    // Plays the turn (speedScale > 0); `immediate` shows the end pose at once.
    Engine::Tween::SequenceHandle Open(float speedScale, bool immediate) { return Turn(true, speedScale, immediate); }
    Engine::Tween::SequenceHandle Close(float speedScale, bool immediate) { return Turn(false, speedScale, immediate); }
    // 0 closed .. 1 open.
    float NormalizedTime() const { return time; }
    bool IsOpen() const { return time >= 1; }
    Engine::GameObject* Leaf() const { return leaf.Get(); }
    void Kill() { clip.Kill(); sequence.Kill(); }

private:
    Engine::Tween::SequenceHandle Turn(bool open, float speedScale, bool immediate);
    void SetTime(float value);

    Engine::WeakRef<Engine::GameObject> leaf;
    float turnSeconds;
    float time = 0;
    Engine::Tween::TweenHandle clip;
    Engine::Tween::SequenceHandle sequence;
};

// The book of the book layer: a cover over pages made from a page template, and a shadow that
// changes from closed to open. Pages opened last lie on top on the left; closed pages lie
// with page 0 on top on the right, under the closed cover.
class Book : public Engine::Component {
public:
    // Reads the "book" component (pagePrefab, body, cover, shadowOpen, shadowClose: nodes;
    // turnSeconds: the length of one turn).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    Book() = default;
    Book(const Book& other) : Component(other), turnSeconds(other.turnSeconds) {}

    // A blank page (the game passes -1) at the bottom of the closed stack.
    void AddPage(int pageContentIndex);
    void ClearPages();
    void UpdateSortingOrder();
    int PageCount() const { return static_cast<int>(pages.size()); }
    Page* GetPage(int index) { return index >= 0 && index < PageCount() ? pages[index].get() : nullptr; }
    Page* Cover() { return cover ? &*cover : nullptr; }

    Engine::Tween::SequenceHandle OpenCover(float speedScale, bool immediate);
    Engine::Tween::SequenceHandle CloseCover(float speedScale, bool immediate);
    Engine::Tween::SequenceHandle OpenPage(int index, float speedScale, bool immediate);
    Engine::Tween::SequenceHandle ClosePage(int index, float speedScale, bool immediate);
    Engine::Tween::SequenceHandle TranslateShadow(bool open, float duration, bool immediate);

    Engine::WeakRef<Engine::GameObject> pagePrefab, body, coverLeaf;
    Engine::WeakRef<Engine::UI::CanvasGroup> shadowOpen, shadowClose;
    float turnSeconds = 1;

protected:
    void OnDestroy() override;

private:
    // Held by pointer: running turns refer to their page.
    std::vector<std::unique_ptr<Page>> pages;
    std::optional<Page> cover;
    Engine::Tween::SequenceHandle shadow;
};

}  // namespace Orvane::UI
