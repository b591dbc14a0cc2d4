/*
 * Fills two testament tabs with one row per book, and turns a click on a row into the static
 * parameters that the reader's view takes. OnInitialize builds both lists, selects the first tab
 * at once and slides its list from the end to the top, with input off until that tween completes.
 * Tab clicks cross-fade the lists through ToTestament and recolour the tabs through ToSelect.
 * Opening a book raises IsShowInterAds, which OnDestroy uses up to ask for an advert. FromView
 * must be set before the view is entered, because it decides both which Bible is listed and which
 * advert is asked for.
 */
#include "ui/bible/BibleListViewController.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "strategy/ads/AdsController.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
using Engine::UI::RectTransform;
using Engine::Tween::Ease;

void BibleListViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("InteractableArea"));
    itemPrefab = Engine::WeakRef<Engine::GameObject>(binding.Require<RectTransform>("BookItem")->Owner());
    const char* names[2] = {"OldTestament", "NewTestament"};
    for (int i = 0; i < 2; ++i) {
        areas[i].group = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>(names[i]));
        areas[i].scroll = Engine::WeakRef<Engine::UI::ScrollView>(binding.Require<Engine::UI::ScrollView>(names[i]));
        const std::string tab = "InteractableArea/Tab" + std::to_string(i);
        imageSelects[i] = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>(tab + "/Select"));
        textSelect[i] = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>(tab + "/Text"));
        binding.Handler("OnClickTab" + std::to_string(i), [this, i] {
            ToSelect(i, false);
            ToTestament(i, false);
        });
    }
    // The selected tab's label is white; the other keeps the template's colour.
    textColors[0] = textSelect[0]->GetColor();
    textColors[1] = Engine::Color::White();
}

// The rows are generated before PlayAnimation(0), which works out its starting point from the
// height of the filled list.
void BibleListViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    GenerateUI(0);
    GenerateUI(1);
    ToTestament(0, true);
    SetInteractable(false);
    // The completion holds a weak reference, so if it runs after the view is gone it does nothing.
    Engine::WeakRef<BibleListViewController> self(this);
    opening = PlayAnimation(0);
    opening.OnComplete([self] {
        if (self) self->SetInteractable(true);
    });
}

void BibleListViewController::OnDestroy() {
    sequence.Kill();
    opening.Kill();
    clicks.clear();
    // The flag is static and outlives this view, so it is cleared before asking: one opened book
    // leads to at most one request. A FromView other than Game or Home clears it without asking.
    if (IsShowInterAds) {
        IsShowInterAds = false;
        auto* ads = SystemManager::Ads();
        if (ads && FromView == ViewType::Game) ads->CheckInterstitialEnableToShow(Ads::InterRequestSource::GameBibleSource);
        else if (ads && FromView == ViewType::Home) ads->CheckInterstitialEnableToShow(Ads::InterRequestSource::HomeBibleSource);
    }
    ViewElementController::OnDestroy();
}

void BibleListViewController::SetInteractable(bool enable) {
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(enable);
        group->SetBlocksRaycasts(enable);
    }
}

// An index outside the two tabs counts as an empty list; BookItem relies on this for its own check
// of `testament`.
int BibleListViewController::BookCount(int testament) const {
    return testament >= 0 && testament < 2 ? static_cast<int>(areas[testament].items.size()) : 0;
}

Engine::GameObject* BibleListViewController::BookItem(int testament, int book) const {
    if (book < 0 || book >= BookCount(testament)) return nullptr;
    return areas[testament].items[book].Get();
}

// A failed lookup of the language's own edition falls through to the levels' Bible, so home still
// gets a list when that edition isn't available. The result is null when neither is found, and
// GenerateUI then adds no rows.
const Bible::BibleCollection* BibleListViewController::ListedBible() {
    auto* games = SystemManager::GameSystem();
    if (!games) return nullptr;
    const Bible::BibleCollection* collection = nullptr;
    if (FromView == ViewType::Home && games->Level().TryGetOwnBibleCollection(Localization::CurrentLanguage(), collection))
        return collection;
    return games->Level().TryGetBibleCollection(collection) ? collection : nullptr;
}

void BibleListViewController::GenerateUI(int testamentIndex) {
    const Bible::BibleCollection* collection = ListedBible();
    if (!collection) return;
    // A Bible with a single testament leaves the second tab empty.
    if (testamentIndex >= static_cast<int>(collection->Testaments().size())) return;
    auto* scroll = areas[testamentIndex].scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content || !itemPrefab) return;
    const auto& books = collection->Testaments()[testamentIndex].Books();
    for (int b = 0; b < static_cast<int>(books.size()); ++b) {
        Engine::GameObject* item = Engine::Instantiate(*itemPrefab.Get(), content->Owner());
        // A row that can't be created is skipped. The label and the click both use `b`, so the
        // later rows still show and open their own books.
        if (!item) continue;
        item->SetActive(true);
        areas[testamentIndex].items.emplace_back(item);
        if (auto* node = item->FindChild("TextBook"))
            node->GetComponent<Engine::UI::Text>()->SetText(std::to_string(b + 1) + ". " + books[b].Name());
        // How many chapters the book has, said with the noun's plural form.
        if (auto* node = item->FindChild("TextChapter"))
            ShowLocalized(node->GetComponent<Engine::UI::Text>(), "{count} chapters", {std::to_string(books[b].Chapters().size())});
        Engine::WeakRef<BibleListViewController> self(this);
        if (auto* button = item->GetComponent<Engine::UI::Button>())
            clicks.push_back(button->OnClick().Subscribe([self, testamentIndex, b] {
                if (self) self->OpenBook(testamentIndex, b);
            }));
    }
}

// The reader takes its parameters from statics, so they are all set before EnterView. Clearing the
// passage, the question and ShowAnswer keeps those of an earlier question out of a plain reading.
// The indexes count from zero: the third row of the first tab, labelled "3.", gives {0, 2, 0, 0},
// the first verse of its first chapter.
void BibleListViewController::OpenBook(int testament, int book) {
    BibleContentViewController::FromView = ViewType::BibleList;
    // This is the list's own flag; the reader's flag of the same name is not touched here.
    IsShowInterAds = true;
    BibleContentViewController::SetBibleSource(std::nullopt);
    BibleContentViewController::TargetVerseIndex = {testament, book, 0, 0};
    BibleContentViewController::CurrentQuesion = nullptr;
    BibleContentViewController::ShowAnswer = false;
    if (auto* system = ViewElementSystem()) system->EnterView(ViewType::BibleContent, false, "");
}

Engine::Tween::TweenHandle BibleListViewController::PlayAnimation(int area) {
    auto* scroll = areas[area].scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return {};
    // The rows were only just added, so the layout is rebuilt before the content's size is read.
    Engine::UI::Layout::Rebuild(content->Owner());
    RectTransform* viewport = scroll->Viewport();
    // With rows 3000 high in a viewport of 1200 the list starts at 1800, its end, and glides to 0,
    // its top. A list that fits gives 0 and stays where it is.
    const float end = std::max(0.0f, content->Size().y - (viewport ? viewport->Size().y : 0));
    content->SetAnchoredPosition({0, end});
    return Engine::UI::TweenAnchoredPosition(content, {0, 0}, 1.0f).SetEase(Ease::OutQuart);
}

void BibleListViewController::ToTestament(int index, bool immediate) {
    for (auto& area : areas)
        if (area.scroll) area.scroll->StopMovement();
    ToSelect(index, immediate);
    for (int i = 0; i < 2; ++i) {
        auto* group = areas[i].group.Get();
        if (!group) continue;
        const bool shown = i == index;
        // Input switches at once while the alpha still fades, so the list that is fading out no
        // longer takes clicks.
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
        // A fade left from a quick earlier tab change would otherwise keep writing the alpha
        // against this one.
        Engine::Tween::KillTarget(group);
        if (immediate) group->SetAlpha(shown ? 1.0f : 0.0f);
        else Engine::UI::TweenAlpha(group, shown ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine);
    }
}

void BibleListViewController::ToSelect(int index, bool immediate) {
    currentSelect = index;
    // The previous tab change may still be running on the same labels and marks, so it is killed
    // before a new sequence takes its place.
    sequence.Kill();
    sequence = Engine::Tween::Sequence();
    for (int tab = 0; tab < 2; ++tab) {
        const bool selected = tab == index;
        if (auto* select = imageSelects[tab].Get())
            sequence.Insert(0, Engine::UI::TweenAlpha(select, selected ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine));
        if (auto* text = textSelect[tab].Get())
            sequence.Insert(0, Engine::UI::TweenColor(text, textColors[selected ? 1 : 0], 0.25f).SetEase(Ease::InOutSine));
    }
    // Completing the sequence jumps to the same end values that the animated change reaches.
    if (immediate) sequence.Complete();
}

}  // namespace Orvane::UI::View
