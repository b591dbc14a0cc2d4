#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/view/ViewType.h"
#include "core/bible/BibleSource.h"
#include "core/content/Question.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "ui/bible/BibleContentData.h"
#include "ui/bible/ScrollPanelViewItem.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::BibleContent {

// The reader's page area settings: how much height the question takes from the pages.
class ContentArea : public Engine::Component {
public:
    // Reads the "contentArea" component (maskOffset).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ContentArea() = default;
    ContentArea(const ContentArea&) = default;
    float maskOffset = 0;
};

}  // namespace Orvane::UI::BibleContent

namespace Orvane::UI::View {

// The Bible reader: one page per chapter of the whole Bible, turned left and right without end
// (the first chapter follows the last), with a drop-down chapter picker. Opened from the book
// list at a book's first chapter, or from a question at its passage, which it marks, with the
// question below the pages and, when asked, its answer.
//
// Set the entry parameters before entering the view:
//   SetBibleSource(passage or none), TargetVerseIndex (set by SetBibleSource), FromView,
//   IsShowInterAds, CurrentQuesion, ShowAnswer.
class BibleContentViewController : public ViewElementController {
public:
    using Source = Bible::BibleSource::Source;
    static constexpr int PageViewCount = 3;

    BibleContentViewController() = default;
    BibleContentViewController(const BibleContentViewController& other) : ViewElementController(other) {}

    // The passage to mark; a passage also sets TargetVerseIndex to its first verse.
    static const std::optional<Bible::BibleSource>& BibleSource() { return bibleSource; }
    static void SetBibleSource(std::optional<Bible::BibleSource> value);
    static inline Source TargetVerseIndex{};
    static inline ViewType FromView = ViewType::BibleList;
    static inline bool IsShowInterAds = false;
    static inline std::shared_ptr<::Orvane::Game::CommonQuestion> CurrentQuesion;
    static inline bool ShowAnswer = false;
    // Sets every parameter for a question's passage (the answer shown or not) and enters the
    // reader over the current view.
    static void OpenPassage(ViewType from, std::shared_ptr<::Orvane::Game::CommonQuestion> question,
                            const Bible::BibleSource& passage, bool showAnswer, bool showInterAds);

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    int CurrentViewItemDataIndex() const { return currentViewItemDataIndex; }
    void SetCurrentViewItemDataIndex(int index) { currentViewItemDataIndex = data.GetViewIndex(index); }
    int GetViewIndex(int index) const { return data.GetViewIndex(index); }
    int GetViewIndex() const { return data.GetViewIndex(TargetVerseIndex); }
    void GoToView(int index);
    void GoToView() { GoToView(GetViewIndex()); }
    Source GetSource() const { return data.GetSource(currentViewItemDataIndex); }
    Source GetSource(int index) const { return data.GetSource(index); }
    BibleContent::PageData* GetViewItemData(int offset) { return data.GetPage(currentViewItemDataIndex + offset); }
    BibleContent::BibleContentData& Data() { return data; }
    void SetInteractableAreaEnable(bool enable);
    bool InteractableAreaEnabled() const;

    // Animated move by one page (the arrow buttons).
    void PreviousView();
    void NextView();
    // The chapter picker's button: opens or closes the list.
    void OnClickButtonExpand();
    void Collapse();
    bool IsExpand() const { return isExpand; }
    // The glow on the next-page button pulses while `show`.
    void SetLightShow(bool show);
    bool IsLightShow() const { return isLightShow; }
    BibleContent::ScrollPanelViewItem* PageView(int k) const { return k >= 0 && k < PageViewCount ? viewItems[k].Get() : nullptr; }
    int ChapterButtonCount() const { return static_cast<int>(chapterButtons.size()); }
    Engine::GameObject* ChapterButton(int index) const {
        return index >= 0 && index < ChapterButtonCount() ? chapterButtons[index].Get() : nullptr;
    }
    const std::string& Title() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnEscapeKeyDown() override;

private:
    void UpdateViewUI();
    void UpdateNavigationUI();
    void ShowQuestionArea();
    void PlayAnimation();
    void MovePager(int page);
    void OnViewChanged(int page);
    void OnPanelScrollComplete();
    void UpdateMaskOffset(float height);
    void ApplyMask();
    void LocateCurrent();
    float PageWidth() const;
    void SwitchLight();

    static inline std::optional<Bible::BibleSource> bibleSource;

    BibleContent::BibleContentData data;
    int currentViewItemDataIndex = 0;
    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    Engine::WeakRef<Engine::UI::RectTransform> mask, pager;
    std::array<Engine::WeakRef<BibleContent::ScrollPanelViewItem>, PageViewCount> viewItems;
    Engine::WeakRef<Engine::GameObject> preVerseItem, questionArea, buttonClose;
    Engine::WeakRef<Engine::UI::Text> textQuestion, textAnswer, textAnswerLabel, textChapter;
    float maskOffset = 0, maskTop = 0, maskBottom = 0;
    Engine::Tween::TweenHandle pagerTween, openTween;
    Engine::Event<float>::Subscription pageScrolled;

    // Chapter picker
    Engine::WeakRef<Engine::GameObject> preChapterButton, preLine;
    Engine::WeakRef<Engine::UI::RectTransform> imageExpand, navigationList, listContent;
    Engine::WeakRef<Engine::UI::CanvasGroup> navigationListGroup, imageRightLight;
    Engine::WeakRef<Engine::UI::ScrollView> listScroll;
    float listHeight = 0;
    bool isExpand = false;
    bool isLightShow = false;
    bool isMoving = false;
    Engine::Tween::TweenHandle rightLightTween;
    Engine::Tween::SequenceHandle expandSequence;
    std::vector<Engine::WeakRef<Engine::GameObject>> chapterButtons, lines;
    std::vector<Source> chapterSources;
    std::vector<Engine::Event<>::Subscription> chapterClicks;
};

}  // namespace Orvane::UI::View
