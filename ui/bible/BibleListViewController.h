#pragma once

#include <array>
#include <vector>

#include "app/view/ViewType.h"
#include "core/bible/BibleCollection.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The books of the Old and of the New Testament on two tabs; a book opens the reader at its
// first chapter. Set FromView (Home or Game, for the advert when the list closes) before
// entering the view.
class BibleListViewController : public ViewElementController {
public:
    BibleListViewController() = default;
    BibleListViewController(const BibleListViewController& other) : ViewElementController(other) {}

    static inline ViewType FromView = ViewType::Home;
    // The Bible the list and the books it opens show: the current language's own edition when
    // the list was opened from home (home has it loaded first), else the one the current
    // language's levels are built from.
    static const Bible::BibleCollection* ListedBible();
    // Set when a book is opened from the list: closing the list then asks for an interstitial.
    static inline bool IsShowInterAds = false;

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    // Shows the tab of `index` (0 Old, 1 New Testament).
    void ToTestament(int index, bool immediate);
    void ToSelect(int index, bool immediate);
    int CurrentTestament() const { return currentSelect; }
    int BookCount(int testament) const;
    Engine::GameObject* BookItem(int testament, int book) const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    struct Area {
        Engine::WeakRef<Engine::UI::CanvasGroup> group;
        Engine::WeakRef<Engine::UI::ScrollView> scroll;
        std::vector<Engine::WeakRef<Engine::GameObject>> items;
    };
    void GenerateUI(int testamentIndex);
    void SetInteractable(bool enable);
    void OpenBook(int testament, int book);
    Engine::Tween::TweenHandle PlayAnimation(int area);

    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    Engine::WeakRef<Engine::GameObject> itemPrefab;
    std::array<Area, 2> areas;
    std::array<Engine::WeakRef<Engine::UI::CanvasGroup>, 2> imageSelects;
    std::array<Engine::WeakRef<Engine::UI::Text>, 2> textSelect;
    Engine::Color textColors[2];
    int currentSelect = 0;
    Engine::Tween::SequenceHandle sequence;
    Engine::Tween::TweenHandle opening;
    std::vector<Engine::Event<>::Subscription> clicks;
};

}  // namespace Orvane::UI::View
