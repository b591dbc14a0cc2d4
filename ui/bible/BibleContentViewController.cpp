/*
 * Runs the Bible reader on three page views lying side by side in a pager, with the middle one in
 * view. Initialization picks a collection, lays out its pages, fills the views and plays an
 * opening animation. Turning a page slides the pager, then snaps it back and refills the views
 * around the new index. The opening, page turns and the folding chapter list share one input lock,
 * the interactable area, which they switch off at their start and on again in their completion
 * callbacks. The passage to show must be set before the view is entered.
 */
#include "ui/bible/BibleContentViewController.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITweens.h"
#include "strategy/ads/AdsController.h"
#include "ui/UISystemManager.h"
#include "ui/bible/BibleListViewController.h"
#include "ui/game/OptionButton.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::BibleContent {

void ContentArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    node.AddComponent<ContentArea>()->maskOffset = s.Float("maskOffset", 0);
}

}  // namespace Orvane::UI::BibleContent

namespace Orvane::UI::View {
using Engine::UI::RectTransform;
using Engine::Tween::Ease;

namespace {
constexpr float PageMoveSeconds = 0.3f;

Engine::UI::CanvasGroup* GroupOf(Engine::GameObject* node) { return node ? node->GetComponent<Engine::UI::CanvasGroup>() : nullptr; }
}  // namespace

// A passage also becomes the target, so the reader opens at its first verse; an empty value leaves
// the earlier target as it was.
void BibleContentViewController::SetBibleSource(std::optional<Bible::BibleSource> value) {
    bibleSource = std::move(value);
    if (bibleSource) TargetVerseIndex = bibleSource->sources[0];
}

// All values are stored before EnterView, because OnInitialize reads the passage and question, and
// OnDestroy later reads where the reader came from and whether an ad is due.
void BibleContentViewController::OpenPassage(ViewType from, std::shared_ptr<::Orvane::Game::CommonQuestion> question,
                                             const Bible::BibleSource& passage, bool showAnswer, bool showInterAds) {
    FromView = from;
    IsShowInterAds = showInterAds;
    CurrentQuesion = std::move(question);
    ShowAnswer = showAnswer;
    SetBibleSource(passage);
    if (auto* ui = SystemManager::UI(); ui && ui->View()) ui->View()->EnterView(ViewType::BibleContent, false, "");
}

void BibleContentViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("InteractableArea"));
    maskOffset = binding.Require<BibleContent::ContentArea>("ContentArea")->maskOffset;
    mask = Engine::WeakRef<RectTransform>(binding.Require<RectTransform>("InteractableArea/ContentArea/Mask"));
    pager = Engine::WeakRef<RectTransform>(binding.Require<RectTransform>("Pager"));
    for (int k = 0; k < PageViewCount; ++k)
        viewItems[k] = Engine::WeakRef<BibleContent::ScrollPanelViewItem>(
            binding.Require<BibleContent::ScrollPanelViewItem>("Page" + std::to_string(k)));
    // This node, like the chapter button and line below, serves as a pattern for the rows made
    // from it, not as a row itself.
    preVerseItem = Engine::WeakRef<Engine::GameObject>(binding.Require<BibleContent::VerseItem>("VerseItem")->Owner());
    questionArea = Engine::WeakRef<Engine::GameObject>(binding.Require<RectTransform>("QuestionArea")->Owner());
    textQuestion = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextQuestion"));
    textAnswer = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextAnswer"));
    textAnswerLabel = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextAnswerLabel"));
    textChapter = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextChapter"));
    imageExpand = Engine::WeakRef<RectTransform>(binding.Require<RectTransform>("ImageExpand"));
    navigationList = Engine::WeakRef<RectTransform>(binding.Require<RectTransform>("NavigationList"));
    navigationListGroup = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("NavigationList"));
    // The template's preferred height is kept as the open height, since the list's real height is
    // animated between 0 and this value.
    listHeight = binding.Require<Engine::UI::LayoutElement>("NavigationList")->PreferredHeight();
    listScroll = Engine::WeakRef<Engine::UI::ScrollView>(binding.Require<Engine::UI::ScrollView>("InteractableArea/NavigationList/List"));
    listContent = Engine::WeakRef<RectTransform>(binding.Require<RectTransform>("InteractableArea/NavigationList/List/Viewport/Content"));
    preChapterButton = Engine::WeakRef<Engine::GameObject>(binding.Require<RectTransform>("ChapterButton")->Owner());
    preLine = Engine::WeakRef<Engine::GameObject>(binding.Require<RectTransform>("Line")->Owner());
    imageRightLight = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("ImageRightLight"));
    buttonClose = Engine::WeakRef<Engine::GameObject>(binding.Require<RectTransform>("ButtonClose")->Owner());
    binding.Handler("OnClickButtonExpand", [this] { OnClickButtonExpand(); });
    binding.Handler("OnClickPrevious", [this] { PreviousView(); });
    binding.Handler("OnClickNext", [this] { NextView(); });
    binding.Handler("OnClickClose", [this] {
        if (auto* system = ViewElementSystem()) system->TryQuitView(false);
    });
}

void BibleContentViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    // A passage is read where its question was built; a book opened from the list in the list's Bible.
    const Bible::BibleCollection* collection = nullptr;
    // If no game system is found the collection stays null, and GenerateDatas then makes no pages.
    if (!bibleSource) collection = BibleListViewController::ListedBible();
    else if (auto* games = SystemManager::GameSystem()) games->Level().TryGetBibleCollection(collection);
    data.GenerateDatas(collection, bibleSource);

    // Pages side by side in the pager, the middle one in view.
    const float width = PageWidth();
    // At a width of 1000 the views stand at 0, 1000 and 2000, so the pager at -1000 shows the
    // middle one.
    for (int k = 0; k < PageViewCount; ++k) {
        auto* page = viewItems[k].Get();
        page->SetPreVerseItem(preVerseItem.Get());
        if (auto* rect = RectTransform::Of(page->Owner())) {
            rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
            rect->SetAnchoredPosition({k * width, rect->AnchoredPosition().y});
        }
    }
    pager->SetAnchoredPosition({-width, pager->AnchoredPosition().y});
    // A page's scroll position runs from 1 at the top to 0 at the bottom, so the light comes on in
    // the last tenth.
    pageScrolled = viewItems[1]->OnScrolled().Subscribe([this](float position) { SetLightShow(position < 0.1f); });
    if (auto* rect = navigationList.Get()) rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, 0);

    // The pages must be filled before PlayAnimation, which works on the middle one and compares
    // its chapter with the target.
    GoToView(GetViewIndex());
    // Input stays locked until the opening animation's callback unlocks it.
    SetInteractableAreaEnable(false);
    if (bibleSource) {
        // The top bar's back button stays hidden; the reader's own close button takes its place.
        if (Settings()) Settings()->SetShowBackButton(false);
        buttonClose->SetActive(true);
        ShowQuestionArea();
    }
    PlayAnimation();
}

// The tweens and subscriptions are ended first, so that none of them acts on a view being torn
// down; the base class comes last.
void BibleContentViewController::OnDestroy() {
    pagerTween.Kill();
    openTween.Kill();
    rightLightTween.Kill();
    expandSequence.Kill();
    pageScrolled.Unsubscribe();
    chapterClicks.clear();
    if (IsShowInterAds) {
        // The flag is cleared before the ad is asked for, so one request to show an ad serves one
        // closing of the reader.
        IsShowInterAds = false;
        std::optional<Ads::InterRequestSource> source;
        switch (FromView) {
        case ViewType::Game: source = Ads::InterRequestSource::TipBibleSource; break;
        case ViewType::Failed: source = Ads::InterRequestSource::FailedBibleSource; break;
        case ViewType::Win: source = Ads::InterRequestSource::WinBibleSource; break;
        case ViewType::Favorite:
        case ViewType::FavoritePreview: source = Ads::InterRequestSource::FavoriteBibleSource; break;
        // Coming from a view not listed here leaves the source empty, and no ad is asked for.
        default: break;
        }
        if (auto* ads = SystemManager::Ads(); ads && source) ads->CheckInterstitialEnableToShow(*source);
    }
    ViewElementController::OnDestroy();
}

// The first press folds an open chapter list and goes no further; a later one can leave the view.
// The list is checked before the lock, so a list that is still unfolding can be folded too.
void BibleContentViewController::OnEscapeKeyDown() {
    if (isExpand) return Collapse();
    if (!InteractableAreaEnabled()) return;
    ViewElementController::OnEscapeKeyDown();
}

float BibleContentViewController::PageWidth() const {
    RectTransform* rect = pager.Get();
    return rect ? rect->Size().x : 0;
}

// Both switches move together: one governs whether controls respond, the other whether touches
// land on the area at all.
void BibleContentViewController::SetInteractableAreaEnable(bool enable) {
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(enable);
        group->SetBlocksRaycasts(enable);
    }
}

bool BibleContentViewController::InteractableAreaEnabled() const {
    auto* group = interactableArea.Get();
    return group && group->Interactable();
}

void BibleContentViewController::GoToView(int index) {
    SetCurrentViewItemDataIndex(index);
    UpdateViewUI();
}

// Refills all three views, so it should run only when the pager is at rest on the middle one.
void BibleContentViewController::UpdateViewUI() {
    for (int k = 0; k < PageViewCount; ++k) {
        auto* page = viewItems[k].Get();
        if (!page) continue;
        // Leftover scrolling from the old chapter would otherwise carry on in the new one.
        page->StopMovement();
        // Views 0, 1 and 2 take offsets -1, 0 and 1: the previous, current and next page.
        page->UpdateData(GetViewItemData(k - 1));
    }
    UpdateNavigationUI();
}

// Needs the pages filled and the question set. It must run once per view, because the offset is
// added to the bottom margin, and a second call would shrink the reading area again.
void BibleContentViewController::ShowQuestionArea() {
    questionArea->SetActive(true);
    maskBottom += maskOffset;
    ApplyMask();
    if (CurrentQuesion) textQuestion->SetText(Game::QuestionAreaBase::Replace(CurrentQuesion->Text()));
    // Without a question or an answer the text is emptied, so no text from the template is left
    // standing.
    auto answer = CurrentQuesion ? CurrentQuesion->FindAnswer() : nullptr;
    textAnswer->SetText(answer ? answer->Joined() : "");
    textAnswer->Owner()->SetActive(ShowAnswer);
    textAnswerLabel->Owner()->SetActive(ShowAnswer);
    // The middle page keeps its scroll position in the shorter view.
    if (auto* page = viewItems[1].Get()) page->UpdateUI();
}

void BibleContentViewController::PlayAnimation() {
    auto* page = viewItems[1].Get();
    // A target the Bible does not have opened the first page, at its top.
    const Source open = GetSource();
    // The verse is not compared, only the chapter, because the page holds a whole chapter. When
    // the chapters differ, the target's verse number would mean nothing on this page, so verse 0
    // is used.
    const bool found = open.testament == TargetVerseIndex.testament && open.book == TargetVerseIndex.book &&
                       open.chapter == TargetVerseIndex.chapter;
    // The animation may outlast the controller, so its callback holds a weak reference.
    Engine::WeakRef<BibleContentViewController> self(this);
    openTween = page->PlayAnimation(found ? TargetVerseIndex.verse : 0, [self] {
        if (self) self->SetInteractableAreaEnable(true);
    });
}

// Cuts the top and bottom margins off the reading area. For a rectangle stretched over its parent
// with a centred pivot, margins of 200 above and 100 below give a size change of -300 and a shift
// of -50, which moves the top edge down 200 and the bottom edge up 100.
void BibleContentViewController::ApplyMask() {
    RectTransform* rect = mask.Get();
    if (!rect) return;
    rect->SetSizeDelta({rect->SizeDelta().x, -(maskTop + maskBottom)});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, (maskBottom - maskTop) / 2});
    // The visible height has just changed, so the middle page's list must work out its rows anew;
    // the side pages are out of view.
    if (auto* page = viewItems[1].Get())
        if (auto* list = page->List()) list->UpdateItems(false);
}

// Called for each step of the list's folding, so the text gives way as the list grows.
void BibleContentViewController::UpdateMaskOffset(float height) {
    maskTop = height;
    ApplyMask();
}

// Slides to view 0 or 2. The index changes at once, but the views keep their old contents until
// the slide is over, because the neighbour being moved to already shows the right chapter.
void BibleContentViewController::MovePager(int page) {
    // A second tap during a slide is dropped; it would move the index again while the pager is
    // still between pages.
    if (isMoving || data.PageCount() == 0) return;
    isMoving = true;
    OnViewChanged(page);
    const float width = PageWidth();
    Engine::WeakRef<BibleContentViewController> self(this);
    // At a width of 1000 the pager goes from -1000 to 0 for the previous page, or to -2000 for the
    // next.
    pagerTween = Engine::UI::TweenAnchoredPosition(pager.Get(), {-page * width, pager->AnchoredPosition().y}, PageMoveSeconds)
                     .SetEase(Ease::OutCubic)
                     .OnComplete([self] {
                         if (self) self->OnPanelScrollComplete();
                     });
}

void BibleContentViewController::PreviousView() { MovePager(0); }
void BibleContentViewController::NextView() { MovePager(2); }

void BibleContentViewController::OnViewChanged(int page) {
    for (auto& view : viewItems)
        if (view) view->StopMovement();
    // The middle view is number 1, so from page 5 view 0 leads to 4 and view 2 to 6.
    SetCurrentViewItemDataIndex(currentViewItemDataIndex + page - 1);
    SetInteractableAreaEnable(false);
    Collapse();
}

// The pager jumps back to the middle and the views are refilled in the same call, so the chapter
// just reached is again in the middle view and the reader sees no jump. Clearing isMoving allows
// the next turn.
void BibleContentViewController::OnPanelScrollComplete() {
    isMoving = false;
    pager->SetAnchoredPosition({-PageWidth(), pager->AnchoredPosition().y});
    UpdateViewUI();
    SetInteractableAreaEnable(true);
}

const std::string& BibleContentViewController::Title() const {
    static const std::string none;
    auto* text = textChapter.Get();
    return text ? text->GetText() : none;
}

// Reuses the chapter buttons from book to book, adding some only when a book has more chapters
// than before. With 50 buttons made and a book of 28 chapters, the last 22 are hidden.
void BibleContentViewController::UpdateNavigationUI() {
    const Source current = GetSource();
    if (!data.Collection()) return;
    const std::string& book = data.BookName(current);
    textChapter->SetText(book + " " + std::to_string(current.chapter + 1));
    const int count = data.ChapterCount(current);
    Engine::GameObject* content = listContent ? listContent->Owner() : nullptr;
    for (int i = 0; i < std::max(count, ChapterButtonCount()); ++i) {
        if (i >= ChapterButtonCount()) {
            // Breaking off here keeps the lines, buttons and sources at equal lengths, so that one
            // index fits all three.
            if (!content || !preLine || !preChapterButton) break;
            lines.emplace_back(Engine::Instantiate(*preLine.Get(), content));
            Engine::GameObject* button = Engine::Instantiate(*preChapterButton.Get(), content);
            chapterButtons.emplace_back(button);
            chapterSources.push_back({});
            Engine::WeakRef<BibleContentViewController> self(this);
            if (auto* click = button ? button->GetComponent<Engine::UI::Button>() : nullptr)
                chapterClicks.push_back(click->OnClick().Subscribe([self, i] {
                    if (!self) return;
                    // The source is looked up at the time of the click, not captured, because the
                    // same button stands for another book's chapter after the next update.
                    TargetVerseIndex = self->chapterSources[i];
                    self->GoToView();
                }));
        }
        Engine::GameObject* button = chapterButtons[i].Get();
        Engine::GameObject* line = lines[i].Get();
        if (!button || !line) continue;
        const bool shown = i < count;
        button->SetActive(shown);
        // A line belongs above its button, so the first chapter has none.
        line->SetActive(shown && i >= 1);
        if (!shown) continue;
        chapterSources[i] = {current.testament, current.book, i, 0};
        if (auto* label = button->FindChild("Text"))
            if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetText(book + " " + std::to_string(i + 1));
        if (auto* mark = GroupOf(button->FindChild("ImageCurrent"))) {
            // An earlier fade of this mark may still be running and would pull its alpha towards
            // the old value.
            Engine::Tween::KillTarget(mark);
            Engine::UI::TweenAlpha(mark, i == current.chapter ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine);
        }
    }
    // Choosing a chapter also folds the list; when it is already folded this does nothing.
    Collapse();
}

// Toggles the list, and serves Collapse as well as the button. The arrow's half turn and the
// list's height run side by side, and input is locked until both are done.
void BibleContentViewController::OnClickButtonExpand() {
    const bool newTheme = ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::New;
    const float d = newTheme ? 0.5f : 0.25f;
    isExpand = !isExpand;
    SetInteractableAreaEnable(false);
    // A folded list must not catch touches meant for the page.
    navigationListGroup->SetBlocksRaycasts(isExpand);
    // The old sequence would otherwise go on driving the same height and arrow, and could unlock
    // the input too early.
    expandSequence.Kill();
    RectTransform* arrow = imageExpand.Get();
    RectTransform* list = navigationList.Get();
    Engine::WeakRef<BibleContentViewController> self(this);
    expandSequence = Engine::Tween::Sequence();
    expandSequence.Append(Engine::UI::TweenRotation(arrow, arrow->LocalRotation() + (isExpand ? -180.0f : 180.0f), d).SetEase(Ease::InOutSine));
    Engine::WeakRef<RectTransform> weakList(list);
    // The height starts from its current value, so a list stopped halfway goes on from there
    // without a jump.
    expandSequence.Join(Engine::Tween::To([weakList] { return weakList ? weakList->Size().y : 0.0f; },
                                          [self, weakList](float height) {
                                              if (!weakList || !self) return;
                                              weakList->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
                                              // The page's top margin follows the list's height in
                                              // the same step, which keeps the two edges together.
                                              self->UpdateMaskOffset(height);
                                          },
                                          isExpand ? listHeight : 0.0f, d)
                            .SetEase(Ease::InOutSine));
    expandSequence.OnComplete([self] {
        if (self) self->SetInteractableAreaEnable(true);
    });
    if (isExpand) LocateCurrent();
}

// Checking isExpand makes this safe to repeat: calling the toggle on a folded list would open it.
void BibleContentViewController::Collapse() {
    if (isExpand) OnClickButtonExpand();
}

// Scrolls the list so that the current chapter's button is at the top, or as near as the end of
// the list allows. Sizes come from the patterns, which the buttons and lines were copied from.
void BibleContentViewController::LocateCurrent() {
    auto* scroll = listScroll.Get();
    RectTransform* content = listContent.Get();
    if (!scroll || !content) return;
    scroll->StopMovement();
    const int current = GetSource().chapter;
    const int count = data.ChapterCount(GetSource());
    RectTransform* button = RectTransform::Of(preChapterButton.Get());
    RectTransform* line = RectTransform::Of(preLine.Get());
    const float rowHeight = button ? button->Size().y : 0;
    const float lineHeight = line ? line->Size().y : 0;
    const float a = current * rowHeight + std::max(0, current) * lineHeight;
    const float contentHeight = count * rowHeight + std::max(0, count - 1) * lineHeight;
    RectTransform* viewport = scroll->Viewport();
    const float visible = viewport ? viewport->Size().y : listHeight;
    // With rows of 100, lines of 2, 20 chapters and 600 visible, the content is 2038 high and
    // scrolls by 1438 at most. Chapter index 10 gives 1020 and is kept, while index 18 gives 1836
    // and is cut to 1438. Content shorter than the view stays at 0.
    content->SetAnchoredPosition({0, std::clamp(a, 0.0f, std::max(0.0f, contentHeight - visible))});
}

// Scrolling reports positions again and again, so an unchanged state returns at once and leaves
// the running pulse alone.
void BibleContentViewController::SetLightShow(bool show) {
    if (show == isLightShow) return;
    isLightShow = show;
    if (!rightLightTween.IsPlaying()) return SwitchLight();
    Engine::WeakRef<BibleContentViewController> self(this);
    // A fade under way is allowed to finish its step, so the glow does not turn round halfway.
    // SwitchLight reads isLightShow only then, so the latest request decides.
    rightLightTween.OnStepComplete([self] {
        if (self) self->SwitchLight();
    });
}

// When shown, the glow pulses for ever, one second up and one second down; otherwise it fades out
// once and rests.
void BibleContentViewController::SwitchLight() {
    rightLightTween.Kill();
    auto* glow = imageRightLight.Get();
    if (!glow) return;
    if (isLightShow)
        rightLightTween = Engine::UI::TweenAlpha(glow, 1.0f, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
    else
        rightLightTween = Engine::UI::TweenAlpha(glow, 0.0f, 1.0f).SetEase(Ease::InOutSine);
}

}  // namespace Orvane::UI::View
