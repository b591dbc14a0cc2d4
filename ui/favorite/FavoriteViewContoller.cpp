/*
 * Shows two books of stored questions as scrolling lists behind two tabs. The view binds one
 * scroll area per book; each area loads its questions into itemDatas and acts as item manager for
 * its list, which draws rows from a pool and has them filled by UpdateData. A row's height lives
 * in its FavoriteItemData, not in the row: animations write it there, the list lays out from it,
 * and LateUpdate fits the row's parts to it. Popups and the preview receive their input through
 * static fields, set before the view is entered.
 */
#include "ui/favorite/FavoriteViewContoller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationText.h"
#include "strategy/StrategyManager.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/favorite/FavoritePopupViewControllers.h"
#include "ui/favorite/FavoritePreviewViewController.h"
#include "ui/game/OptionButton.h"
#include "ui/UISystemManager.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::Favorite {
using Engine::UI::RectTransform;
using Engine::Tween::Ease;

namespace {
// Null while there is no strategy system, so callers test the result before use.
Strategy::Favorite::FavoriteManager* Books() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->Favorite() : nullptr;
}

// Six upper-case hex digits without alpha. Channels are clamped first, so the text always fits the
// buffer: (0.8, 0.2, 0.2) gives CC3333.
std::string Hex(Engine::Color color) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// Builds a localised label followed by the coloured value. A size above 0 also wraps the value in
// a size tag; otherwise it keeps the text's own size. Without a translation the result is empty,
// which the callers treat as a line to hide.
std::string AnswerLine(const std::string& key, Engine::Color color, int size, const std::string& value) {
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    std::string label;
    if (!localization || !localization->TryGetText(key, label)) return {};
    std::string shown = size > 0 ? "<size=" + std::to_string(size) + ">" + value + "</size>" : value;
    return label + ":    <color=#" + Hex(color) + ">" + shown + "</color>";
}

View::ViewElementSystem* Views() {
    auto* ui = SystemManager::UI();
    return ui ? ui->View() : nullptr;
}
}  // namespace

// Turns a stored record into what a row displays. Without the books only the record and the height
// are filled in. If the question is no longer found, the answer index and the passage keep their
// initial values.
FavoriteItemData FavoriteItemData::From(const Strategy::Favorite::FavoriteData::QuestionData& stored, float height) {
    FavoriteItemData data;
    data.questionData = stored;
    data.Height = height;
    auto* books = Books();
    if (!books) return data;
    std::tie(data.levelIndex, data.questionIndex, data.question) = books->GetQuestion(stored);
    if (data.question) {
        const auto& options = data.question->Options();
        for (int i = 0; i < static_cast<int>(options.size()); ++i)
            if (options[i] && options[i]->IsAnswer()) {
                // The first option marked as the answer wins; later ones are not looked at.
                data.correctOptionIndex = i;
                break;
            }
        // The passage is kept only if parsing succeeds. Whether bibleSource holds a value later
        // decides the expanded height, the height of the bottom part and the source button.
        Bible::BibleSource passage;
        if (auto* games = SystemManager::GameSystem(); games && games->Level().TryParseBibleSource(*data.question, passage))
            data.bibleSource = passage;
    }
    data.showAnswer = books->CanShowAnswer(stored);
    return data;
}

// Indices count from 0 but are shown from 1: level 0, question 4 reads 1-5.
std::string FavoriteTexts::Level(const FavoriteItemData& data) {
    return std::to_string(data.levelIndex + 1) + "-" + std::to_string(data.questionIndex + 1);
}

// Month and day are not padded: 5 March 2024 reads 2024.3.5.
std::string FavoriteTexts::Date(const FavoriteItemData& data) {
    const auto& time = data.questionData.time;
    return std::to_string(time.Year()) + "." + std::to_string(time.Month()) + "." + std::to_string(time.Day());
}

// The index becomes a letter, so 2 gives C. While the answer may not be shown yet, question marks
// take its place; an index of -1 gives an empty text and so no line.
std::string FavoriteTexts::CorrectAnswer(const FavoriteItemData& data, Engine::Color color, int size) {
    if (data.correctOptionIndex == -1) return {};
    return AnswerLine("Correct answer", color, size, data.showAnswer ? std::string(1, static_cast<char>('A' + data.correctOptionIndex)) : "???");
}

// The player's own choice is shown regardless of showAnswer; -1 means there is no choice to show.
std::string FavoriteTexts::YourAnswer(const FavoriteItemData& data, Engine::Color color, int size) {
    if (data.questionData.select == -1) return {};
    return AnswerLine("Your answer", color, size, std::string(1, static_cast<char>('A' + data.questionData.select)));
}

// Copies the design values only. The scroll area, index, click subscriptions and height tween
// belong to one live row, and a copy gets its own through Awake, UpdateData and
// PlayHeightAnimation. A design value added later must be listed here too, or copies start with
// its default.
FavoriteItem::FavoriteItem(const FavoriteItem& other)
    : Component(other), collapseHeight(other.collapseHeight), expandHeight(other.expandHeight),
      noSourceExpandHeight(other.noSourceExpandHeight), collapseBoardHeight(other.collapseBoardHeight),
      expandBoardHeight(other.expandBoardHeight), bottomHeight(other.bottomHeight), noSourceBottomHeight(other.noSourceBottomHeight),
      correctAnswerColor(other.correctAnswerColor), wrongAnswerColor(other.wrongAnswerColor) {}

// The heights fall back to the initial values of the members themselves, so those defaults are
// kept in one place.
void FavoriteItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* item = node.AddComponent<FavoriteItem>();
    item->collapseHeight = s.Float("collapseHeight", item->collapseHeight);
    item->expandHeight = s.Float("expandHeight", item->expandHeight);
    item->noSourceExpandHeight = s.Float("noSourceExpandHeight", item->noSourceExpandHeight);
    item->collapseBoardHeight = s.Float("collapseBoardHeight", item->collapseBoardHeight);
    item->expandBoardHeight = s.Float("expandBoardHeight", item->expandBoardHeight);
    item->bottomHeight = s.Float("bottomHeight", item->bottomHeight);
    item->noSourceBottomHeight = s.Float("noSourceBottomHeight", item->noSourceBottomHeight);
    item->correctAnswerColor = s.Colour("correctAnswerColor", Engine::Color(0.1f, 0.55f, 0.25f, 1));
    item->wrongAnswerColor = s.Colour("wrongAnswerColor", Engine::Color(0.8f, 0.2f, 0.2f, 1));
}

// Connects the row's four buttons by node path; a path without a node or button is passed over.
// The subscriptions are held in clicks, since their handlers use this row and must end with it.
void FavoriteItem::Awake() {
    auto wire = [this](const char* name, void (FavoriteItem::*handler)()) {
        if (auto* node = Owner()->FindChild(name))
            if (auto* button = node->GetComponent<Engine::UI::Button>())
                clicks.push_back(button->OnClick().Subscribe([this, handler] { (this->*handler)(); }));
    };
    wire("ButtonCheck", &FavoriteItem::OnClickCheckButton);
    wire("ButtonDelete", &FavoriteItem::OnClickDeleteButton);
    wire("Bottom/ButtonViewSource", &FavoriteItem::OnClickViewSourceButton);
    wire("Bottom/ButtonCollapse", &FavoriteItem::OnClickCollapseButton);
}

void FavoriteItem::OnDestroy() {
    sequenceHeight.Kill();
    clicks.clear();
}

Engine::UI::Text* FavoriteItem::TextAt(const char* path) const {
    auto* node = Owner()->FindChild(path);
    return node ? node->GetComponent<Engine::UI::Text>() : nullptr;
}

// Null if the row is not bound or its index lies past the end. The pointer leads into the area's
// vector, so it must not be kept across a change of that vector, such as RemoveItem.
FavoriteItemData* FavoriteItem::Data() const {
    if (!scrollArea || itemIndex < 0 || itemIndex >= scrollArea->ScrollItemCount()) return nullptr;
    return &scrollArea->ItemDatas()[itemIndex];
}

// An entry without a passage expands less, as its bottom part is lower. A row without data counts
// as having no passage.
float FavoriteItem::ExpandedHeight() const {
    FavoriteItemData* data = Data();
    return data && data->bibleSource ? expandHeight : noSourceExpandHeight;
}

// Binds a new or pooled row to an entry. A pooled row still carries the texts, sizes and deleted
// flag of its last use, so all of these are set again here.
void FavoriteItem::UpdateData(FavoriteScrollArea* area, int index, FavoriteItemData& data) {
    scrollArea = area;
    itemIndex = index;
    isDeleted = false;
    if (auto* node = Owner()->FindChild("TextLevel"))
        if (auto* text = node->GetComponent<GameFramework::Localization::LocalizationText>()) text->SetInsertValues({FavoriteTexts::Level(data)});
    if (auto* text = TextAt("TextDate")) text->SetText(FavoriteTexts::Date(data));
    if (auto* text = TextAt("TextQuestion")) text->SetText(data.question ? Game::QuestionAreaBase::Replace(data.question->Text()) : "");
    for (int i = 0; i < 4; ++i) {
        auto* text = TextAt(("Option" + std::to_string(i)).c_str());
        if (!text) continue;
        const auto* options = data.question ? &data.question->Options() : nullptr;
        const bool has = options && i < static_cast<int>(options->size()) && (*options)[i];
        // Prefixes the option with its letter: index 1 gives B, a colon and the text.
        text->SetText(has ? std::string(1, static_cast<char>('A' + i)) + ": " + (*options)[i]->Joined() : "");
    }
    const std::string correct = FavoriteTexts::CorrectAnswer(data, correctAnswerColor);
    const std::string wrong = FavoriteTexts::YourAnswer(data, wrongAnswerColor);
    if (auto* text = TextAt("TextCorrect")) {
        text->SetText(correct);
        // The same test as in LateUpdate: answer lines show only when the row is more than 1 unit
        // taller than its folded height. With a folded height of 300, a row of 301 still counts as
        // folded.
        text->Owner()->SetActive(!correct.empty() && data.Height > collapseHeight + 1);
    }
    if (auto* text = TextAt("TextWrong")) {
        text->SetText(wrong);
        text->Owner()->SetActive(!wrong.empty() && data.Height > collapseHeight + 1);
    }
    if (auto* bottom = RectTransform::Of(Owner()->FindChild("Bottom")))
        bottom->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, data.bibleSource ? bottomHeight : noSourceBottomHeight);
    if (auto* button = Owner()->FindChild("Bottom/ButtonViewSource")) button->SetActive(data.bibleSource.has_value());
    // Taking the height from the entry lets a row that was expanded, scrolled away and bound again
    // come back expanded.
    if (auto* row = RectTransform::Of(Owner())) row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, data.Height);
}

// Derives the layout from the row's current height each frame, so an animation needs to change
// only that one value.
void FavoriteItem::LateUpdate() {
    // The board follows the row's height.
    auto* row = RectTransform::Of(Owner());
    auto* board = RectTransform::Of(Owner()->FindChild("Board"));
    if (!row || !board) return;
    const float h = row->Size().y;
    float height;
    if (isDeleted) {
        // A row being deleted shrinks to nothing, so its board shrinks in proportion. With a
        // folded height of 300 and a folded board of 280, a row at 150 has a board of 140. The
        // test avoids a division by zero.
        height = collapseHeight > 0 ? h / collapseHeight * collapseBoardHeight : 0;
    } else {
        const float expanded = ExpandedHeight();
        // Interpolates the board between its folded and expanded heights. With rows of 300 and 900
        // and boards of 280 and 880, a row at 600 is halfway and gets 580. Equal row heights would
        // divide by zero, so they use the folded board.
        height = expanded != collapseHeight
                     ? collapseBoardHeight + (h - collapseHeight) / (expanded - collapseHeight) * (expandBoardHeight - collapseBoardHeight)
                     : collapseBoardHeight;
    }
    board->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, std::max(0.0f, height));
    // What only an expanded row shows stays hidden while the row is folded.
    const bool open = h > collapseHeight + 1;
    for (const char* name : {"Option0", "Option1", "Option2", "Option3", "Bottom"})
        if (auto* part = Owner()->FindChild(name)) part->SetActive(open);
    // Answer lines also need a text; an empty one stays hidden even in an open row.
    for (const char* name : {"TextCorrect", "TextWrong"})
        if (auto* part = Owner()->FindChild(name))
            if (auto* text = part->GetComponent<Engine::UI::Text>()) part->SetActive(open && !text->GetText().empty());
    // The check button covers at most the folded part, so it does not grow over the options: a row
    // of 900 gives 300. During a deletion it shrinks with the row.
    if (auto* check = RectTransform::Of(Owner()->FindChild("ButtonCheck"))) check->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, std::min(h, collapseHeight));
}

// Animates the entry's height over half a second and passes each step to the list and to the row.
// The view's touches are off until the end, because the tween holds the entry's index, which is
// right only while the rows keep their order.
void FavoriteItem::PlayHeightAnimation(float height, std::function<void()> onComplete) {
    FavoriteItemData* data = Data();
    if (!data || !scrollArea) return;
    View::FavoriteViewContoller* view = scrollArea->ViewContoller();
    if (view) view->SetInteractable(false);
    sequenceHeight.Kill();
    // The list may outlive the row, so the row is held weakly while the entry is reached through
    // area and index.
    Engine::WeakRef<FavoriteItem> self(this);
    FavoriteScrollArea* area = scrollArea;
    const int index = itemIndex;
    sequenceHeight = Engine::Tween::To(
                         [area, index] { return index < area->ScrollItemCount() ? area->ItemDatas()[index].Height : 0.0f; },
                         [self, area, index](float value) {
                             // The list may have become shorter since the tween began; the index
                             // is checked before each access.
                             if (index >= area->ScrollItemCount()) return;
                             area->ItemDatas()[index].Height = value;
                             // The list asks for the heights again, so the rows below move along
                             // with this one. The indices stay the same, hence false.
                             area->UpdateScrollRect(false);
                             if (self)
                                 if (auto* row = RectTransform::Of(self->Owner())) row->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, value);
                         },
                         height, 0.5f)
                         .SetEase(Ease::InOutSine)
                         .OnComplete([view, onComplete] {
                             // Runs before touches return, so after a deletion the entry is
                             // already gone and the indices are settled when the player can act
                             // again.
                             if (onComplete) onComplete();
                             if (view) view->SetInteractable(true);
                         });
}

// Depending on the IsExpand setting, a tap either unfolds the row in place or opens the preview.
// In the first case the flag is set before the animation, so a further tap does nothing.
void FavoriteItem::OnClickCheckButton() {
    FavoriteItemData* data = Data();
    if (!data || isDeleted) return;
    auto* strategy = SystemManager::Strategy();
    if (strategy && strategy->Contrast().Collect().IsExpand()) {
        if (data->IsExpand) return;
        data->IsExpand = true;
        PlayHeightAnimation(ExpandedHeight(), nullptr);
        return;
    }
    // The preview draws during its initialisation, so both statics must be set before EnterView.
    // It gets a copy of the entries, and paging there does not touch this list.
    View::FavoritePreviewViewController::CurrentIndex = itemIndex;
    View::FavoritePreviewViewController::ItemDatas = scrollArea->ItemDatas();
    if (auto* views = Views()) views->EnterView(View::ViewType::FavoritePreview, false, "");
}

// The flag is cleared at once, not when the animation ends, so a second tap finds nothing to fold.
void FavoriteItem::OnClickCollapseButton() {
    FavoriteItemData* data = Data();
    if (!data || !data->IsExpand || isDeleted) return;
    data->IsExpand = false;
    PlayHeightAnimation(collapseHeight, nullptr);
}

// Deletes nothing yet: it hands the row to the confirmation popup, which calls Delete. Any row
// left there by a cancelled popup is overwritten.
void FavoriteItem::OnClickDeleteButton() {
    if (isDeleted || !Data()) return;
    View::FavoriteDeleteViewController::DeleteItem = Engine::WeakRef<FavoriteItem>(this);
    if (auto* views = Views()) views->EnterView(View::ViewType::FavoriteDelete, false, "");
}

void FavoriteItem::OnClickViewSourceButton() {
    FavoriteItemData* data = Data();
    if (!data || !data->bibleSource || !data->question) return;
    View::BibleContentViewController::OpenPassage(View::ViewType::Favorite, data->question, *data->bibleSource, data->showAnswer, true);
}

// The question leaves the stored book at once, while its entry stays in the list until the row has
// shrunk to nothing. isDeleted is set first: it blocks a second deletion and the row's other taps,
// and switches LateUpdate to the shrinking board.
void FavoriteItem::Delete() {
    FavoriteItemData* data = Data();
    if (!data || isDeleted) return;
    isDeleted = true;
    if (auto* books = Books()) books->RemoveQuestion(scrollArea->Type(), data->levelIndex, data->questionIndex);
    FavoriteScrollArea* area = scrollArea;
    const int index = itemIndex;
    // The callback captures the area and the index rather than the row, so it does not depend on
    // the row still existing.
    PlayHeightAnimation(0, [area, index] { area->RemoveItem(index); });
}

// Looks up the area's nodes once; most may be absent and are tested where they are used. The click
// handlers hold this area's address, so it must not move before Release.
void FavoriteScrollArea::Bind(Engine::GameObject* area, Engine::GameObject* prefab, FavoriteType bookType, View::FavoriteViewContoller* owner) {
    type = bookType;
    viewContoller = owner;
    itemPrefab = Engine::WeakRef<Engine::GameObject>(prefab);
    canvasGroup = Engine::WeakRef<Engine::UI::CanvasGroup>(area->GetComponent<Engine::UI::CanvasGroup>());
    pool = Engine::WeakRef<Engine::GameObject>(area->FindChild("Pool"));
    scrollRectContent = Engine::WeakRef<Engine::GameObject>(area->FindChild("Scroll/Viewport/Content"));
    if (auto* scroll = area->FindChild("Scroll"))
        scrollRectController = Engine::WeakRef<VerticalScrollRectController>(scroll->GetComponent<VerticalScrollRectController>());
    randomButton = Engine::WeakRef<Engine::GameObject>(area->FindChild("ButtonRandom"));
    textEmpty = Engine::WeakRef<Engine::GameObject>(area->FindChild("TextEmpty"));
    if (auto* node = area->FindChild("TextCapacity")) textCapacity = Engine::WeakRef<Engine::UI::Text>(node->GetComponent<Engine::UI::Text>());
    auto wire = [this](Engine::GameObject* node, void (FavoriteScrollArea::*handler)()) {
        if (auto* button = node ? node->GetComponent<Engine::UI::Button>() : nullptr)
            clicks.push_back(button->OnClick().Subscribe([this, handler] { (this->*handler)(); }));
    };
    wire(area->FindChild("ButtonAdd"), &FavoriteScrollArea::OnClickAddButton);
    wire(randomButton.Get(), &FavoriteScrollArea::OnClickRandomButton);
}

// Loads the book and starts the list with all rows folded. The item manager is set before the
// first UpdateScrollRect, since the list gets its count, heights and rows from it.
void FavoriteScrollArea::Initialize() {
    auto* books = Books();
    // Entries need a height before any row exists, so it is read from the prefab, with 300 if
    // there is none.
    const float collapsed = itemPrefab && itemPrefab->GetComponent<FavoriteItem>() ? itemPrefab->GetComponent<FavoriteItem>()->collapseHeight : 300;
    itemDatas.clear();
    if (books) {
        auto stored = books->GetQuestionDatas(type);
        // Newest first; questions stored at the same time keep their stored order.
        std::stable_sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) { return a.time.Ticks() > b.time.Ticks(); });
        for (const auto& data : stored) itemDatas.push_back(FavoriteItemData::From(data, collapsed));
    }
    favoriteItemPool.clear();
    if (auto* list = List()) list->SetItemManager(this);
    UpdateScrollRect(false);
    UpdateCapacity();
    if (books)
        capacityChanged = books->OnCapacityChanged().Subscribe([this](FavoriteType changed, int) {
            // Both areas listen to the same event, so each one ignores changes to the other book.
            if (changed == type) UpdateCapacity();
        });
}

// Undoes Initialize and Bind: afterwards neither the books, the buttons nor the list call into
// this area.
void FavoriteScrollArea::Release() {
    capacityChanged.Unsubscribe();
    clicks.clear();
    if (auto* list = List()) list->SetItemManager(nullptr);
}

// Pass false when only heights changed, true when entries moved to other indices.
void FavoriteScrollArea::UpdateScrollRect(bool updateIndex) {
    if (auto* list = List()) list->UpdateScrollRect(updateIndex);
}

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& FavoriteScrollArea::CapacityText() const {
    static const std::string none;
    return textCapacity ? textCapacity->GetText() : none;
}

// Refreshes all that depends on the number of entries: the count, the random button and the note
// for an empty list. With 12 entries and a capacity of 20 the text ends in 12/20.
void FavoriteScrollArea::UpdateCapacity() {
    auto* books = Books();
    if (!books) return;
    std::string label;
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    if (textCapacity && localization && localization->TryGetText("Capacity", label))
        textCapacity->SetText(label + ": " + std::to_string(itemDatas.size()) + "/" + std::to_string(books->GetFavoriteData(type).capacity));
    if (randomButton) randomButton->SetActive(books->CanChallenge(type));
    if (textEmpty) textEmpty->SetActive(itemDatas.empty());
}

// Tells the popup which book to enlarge before it opens. The new capacity comes back through the
// subscription made in Initialize.
void FavoriteScrollArea::OnClickAddButton() {
    View::AddFavoriteCapacityViewController::FavoriteType = type;
    if (auto* views = Views()) views->EnterView(View::ViewType::AddFavoriteCapacity, false, "");
}

void FavoriteScrollArea::OnClickRandomButton() {
    auto* views = Views();
    auto* games = SystemManager::GameSystem();
    if (!views || !games) return;
    // Copied first because quitting the view may destroy this area; from here on only local values
    // are used.
    const FavoriteType book = type;
    views->TryQuitView(false);
    if (!games->Game().StartFavoriteChallenge(book)) UI::Toast::ShowNothingToPlay();
}

// Erasing moves later entries down by one, so the list must assign its indices anew: after
// removing entry 2, the former 3 is the new 2.
void FavoriteScrollArea::RemoveItem(int index) {
    if (index < 0 || index >= ScrollItemCount()) return;
    itemDatas.erase(itemDatas.begin() + index);
    UpdateScrollRect(true);
    UpdateCapacity();
}

float FavoriteScrollArea::ScrollItemHeight(int index) const {
    return index >= 0 && index < ScrollItemCount() ? itemDatas[index].Height : 0;
}

// Reuses the row that has waited longest in the pool and drops references to destroyed ones. Only
// an empty pool leads to a new copy of the prefab. The result can be null if the content node or
// the prefab is gone.
RectTransform* FavoriteScrollArea::ExtractScrollItem() {
    if (!scrollRectContent) return nullptr;
    while (!favoriteItemPool.empty()) {
        auto row = favoriteItemPool.front();
        favoriteItemPool.pop_front();
        if (!row) continue;
        row->Owner()->SetParent(scrollRectContent.Get());
        return row.Get();
    }
    if (!itemPrefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*itemPrefab.Get(), scrollRectContent.Get());
    if (!copy) return nullptr;
    // The copy must show even if the prefab it came from is inactive.
    copy->SetActive(true);
    return RectTransform::Of(copy);
}

// The row is kept for reuse, not destroyed. It stays bound to its old index until
// SetScrollItemIndex fills it again.
void FavoriteScrollArea::RecycleScrollItem(RectTransform* row) {
    if (!row) return;
    if (pool) row->Owner()->SetParent(pool.Get());
    favoriteItemPool.emplace_back(row);
}

void FavoriteScrollArea::SetScrollItemIndex(RectTransform* row, int index) {
    if (!row || index < 0 || index >= ScrollItemCount()) return;
    if (auto* item = row->GetComponent<FavoriteItem>()) item->UpdateData(this, index, itemDatas[index]);
}

}  // namespace Orvane::UI::Favorite

namespace Orvane::UI::View {
using Engine::Tween::Ease;

// Binds both books in one loop. The loop index is also cast to FavoriteType, so the order of the
// area names must match the values of that enum.
void FavoriteViewContoller::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("InteractableArea"));
    Engine::GameObject* prefab = binding.Require<Favorite::FavoriteItem>("FavoriteItem")->Owner();
    const char* areas[2] = {"FavoriteArea", "WrongArea"};
    for (int i = 0; i < 2; ++i) {
        scrollAreas[i].Bind(binding.Require<Engine::UI::CanvasGroup>(areas[i])->Owner(), prefab, static_cast<Favorite::FavoriteType>(i), this);
        const std::string tab = "InteractableArea/Tab" + std::to_string(i);
        buttons[i] = Engine::WeakRef<Engine::UI::RectTransform>(binding.Require<Engine::UI::RectTransform>(tab));
        // The resting height is stored once. Select adds its offset to this value rather than to
        // the current position, so repeated switches do not push the tab further up.
        buttonBaseY[i] = buttons[i]->AnchoredPosition().y;
        imageSelects[i] = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>(tab + "/Select"));
        buttonTexts[i] = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>(tab + "/Text"));
        binding.Handler("OnClickTab" + std::to_string(i), [this, i] { OnClickNavigationButton(i); });
    }
    // The first tab's designed text colour serves as the unselected colour of both tabs; the
    // selected one is white.
    buttonTextColors[0] = buttonTexts[0]->GetColor();
    buttonTextColors[1] = Engine::Color::White();
}

// The lists are filled first, then the current tab is applied without animation.
void FavoriteViewContoller::OnInitialize() {
    ViewElementController::OnInitialize();
    for (auto& area : scrollAreas) area.Initialize();
    Select(currentSelect, true);
}

void FavoriteViewContoller::OnDestroy() {
    sequenceNavigation.Kill();
    for (auto& area : scrollAreas) area.Release();
    ViewElementController::OnDestroy();
}

void FavoriteViewContoller::SetInteractable(bool enable) {
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(enable);
        group->SetBlocksRaycasts(enable);
    }
}

void FavoriteViewContoller::OnClickNavigationButton(int index) {
    if (index == currentSelect || index < 0 || index > 1) return;
    Select(index, false);
}

// Fades to the chosen book and moves the tabs. Both lists and the view take no input during the
// change, so no tap lands on a list that is fading out.
void FavoriteViewContoller::Select(int index, bool immediate) {
    currentSelect = index;
    SetInteractable(false);
    GameFramework::GameFrameworkBehaviour::ResetSequence(sequenceNavigation);
    for (int i = 0; i < 2; ++i) {
        const bool selected = i == index;
        if (auto* list = scrollAreas[i].CanvasGroup()) {
            list->SetInteractable(false);
            list->SetBlocksRaycasts(false);
            sequenceNavigation.Insert(0, Engine::UI::TweenAlpha(list, selected ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine));
        }
        if (auto* image = imageSelects[i].Get())
            sequenceNavigation.Insert(0, Engine::UI::TweenAlpha(image, selected ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine));
        if (auto* text = buttonTexts[i].Get())
            sequenceNavigation.Insert(0, Engine::UI::TweenColor(text, buttonTextColors[selected ? 1 : 0], 0.25f).SetEase(Ease::InOutSine));
        // The selected tab rises 10 above its resting height and the other returns to it: a base
        // of -20 gives -10 and -20.
        if (auto* button = buttons[i].Get())
            sequenceNavigation.Insert(0, Engine::UI::TweenAnchoredPosition(button, {button->AnchoredPosition().x, buttonBaseY[i] + (selected ? 10.0f : 0.0f)}, 0.1f)
                                             .SetEase(Ease::InOutSine));
    }
    Engine::WeakRef<FavoriteViewContoller> self(this);
    // Touches return only here, and only to the selected list, because an invisible list must not
    // take them. The weak reference covers a view destroyed before the sequence ends.
    sequenceNavigation.OnComplete([self] {
        if (!self) return;
        for (int i = 0; i < 2; ++i)
            if (auto* list = self->scrollAreas[i].CanvasGroup()) {
                list->SetInteractable(i == self->currentSelect);
                list->SetBlocksRaycasts(i == self->currentSelect);
            }
        self->SetInteractable(true);
    });
    // Must come after OnComplete is set, as completing the sequence runs that handler, which turns
    // the touches back on.
    if (immediate) sequenceNavigation.Complete();
}

}  // namespace Orvane::UI::View
