#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "records/FavoriteData.h"
#include "ui/view/ViewElementController.h"
#include "ui/widget/VerticalScrollRectController.h"

namespace Orvane::UI::Favorite {
using Strategy::Favorite::FavoriteType;

// One stored question as its row shows it.
struct FavoriteItemData {
    Strategy::Favorite::FavoriteData::QuestionData questionData;
    int levelIndex = 0;
    int questionIndex = 0;
    // The question with its options in the order the player saw them.
    std::shared_ptr<::Orvane::Game::CommonQuestion> question;
    // Where the answer was shown (-1: nowhere).
    int correctOptionIndex = -1;
    std::optional<Bible::BibleSource> bibleSource;
    // The player has passed the question.
    bool showAnswer = false;
    bool IsExpand = false;
    float Height = 0;

    static FavoriteItemData From(const Strategy::Favorite::FavoriteData::QuestionData& data, float height);
};

// The level label "{level}-{question}", the date "{year}.{month}.{day}" and the answer lines of
// a stored question, as the rows and the preview show them.
struct FavoriteTexts {
    static std::string Level(const FavoriteItemData& data);
    static std::string Date(const FavoriteItemData& data);
    // "{label}:    <color=#RRGGBB>{letter or ???}</color>"; empty when there is no line.
    static std::string CorrectAnswer(const FavoriteItemData& data, Engine::Color color, int size = 0);
    static std::string YourAnswer(const FavoriteItemData& data, Engine::Color color, int size = 0);
};

class FavoriteScrollArea;

// One row of a book: level, date, question, the options and answer lines once expanded, and its
// buttons ("ButtonCheck", "ButtonDelete", "ButtonViewSource", "ButtonCollapse").
class FavoriteItem : public Engine::Component {
public:
    // Reads the "favoriteItem" component: the heights of the row and of its board and bottom
    // strip, and the answer colours.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    FavoriteItem() = default;
    FavoriteItem(const FavoriteItem& other);

    float collapseHeight = 300, expandHeight = 700, noSourceExpandHeight = 600;
    float collapseBoardHeight = 290, expandBoardHeight = 690;
    float bottomHeight = 110, noSourceBottomHeight = 10;
    Engine::Color correctAnswerColor, wrongAnswerColor;

    void UpdateData(FavoriteScrollArea* area, int index, FavoriteItemData& data);
    int ItemIndex() const { return itemIndex; }
    FavoriteScrollArea* ScrollArea() const { return scrollArea; }
    bool IsDeleted() const { return isDeleted; }

    void OnClickCheckButton();
    void OnClickCollapseButton();
    void OnClickDeleteButton();
    void OnClickViewSourceButton();
    // Marks the row deleted, takes the question out of the book and folds the row away.
    void Delete();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Engine::UI::Text* TextAt(const char* path) const;
    FavoriteItemData* Data() const;
    void PlayHeightAnimation(float height, std::function<void()> onComplete);
    float ExpandedHeight() const;

    FavoriteScrollArea* scrollArea = nullptr;
    int itemIndex = -1;
    bool isDeleted = false;
    Engine::Tween::TweenHandle sequenceHeight;
    std::vector<Engine::Event<>::Subscription> clicks;
};

}  // namespace Orvane::UI::Favorite

namespace Orvane::UI::View {

class FavoriteViewContoller;

}  // namespace Orvane::UI::View

namespace Orvane::UI::Favorite {

// One tab: the rows of one book, newest first, its fill line, and the buttons that raise the
// capacity ("ButtonAdd") and start a challenge ("ButtonRandom").
class FavoriteScrollArea : public IScrollItemManager {
public:
    FavoriteScrollArea() = default;
    FavoriteScrollArea(const FavoriteScrollArea&) = delete;
    FavoriteScrollArea& operator=(const FavoriteScrollArea&) = delete;

    void Bind(Engine::GameObject* area, Engine::GameObject* itemPrefab, FavoriteType type, View::FavoriteViewContoller* owner);
    void Initialize();
    void Release();
    void UpdateScrollRect(bool updateIndex);
    void UpdateCapacity();
    void OnClickAddButton();
    void OnClickRandomButton();
    // Drops row `index` after its fold (the book no longer holds it).
    void RemoveItem(int index);

    FavoriteType Type() const { return type; }
    std::vector<FavoriteItemData>& ItemDatas() { return itemDatas; }
    Engine::UI::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    VerticalScrollRectController* List() const { return scrollRectController.Get(); }
    View::FavoriteViewContoller* ViewContoller() const { return viewContoller; }
    const std::string& CapacityText() const;

    int ScrollItemCount() const override { return static_cast<int>(itemDatas.size()); }
    float ScrollItemHeight(int index) const override;
    Engine::UI::RectTransform* ExtractScrollItem() override;
    void RecycleScrollItem(Engine::UI::RectTransform* row) override;
    void SetScrollItemIndex(Engine::UI::RectTransform* row, int index) override;

private:
    FavoriteType type = FavoriteType::Favorite;
    View::FavoriteViewContoller* viewContoller = nullptr;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
    Engine::WeakRef<Engine::GameObject> itemPrefab, pool, scrollRectContent, randomButton, textEmpty;
    Engine::WeakRef<VerticalScrollRectController> scrollRectController;
    Engine::WeakRef<Engine::UI::Text> textCapacity;
    std::vector<FavoriteItemData> itemDatas;
    std::deque<Engine::WeakRef<Engine::UI::RectTransform>> favoriteItemPool;
    Engine::Event<FavoriteType, int>::Subscription capacityChanged;
    std::vector<Engine::Event<>::Subscription> clicks;
};

}  // namespace Orvane::UI::Favorite

namespace Orvane::UI::View {

// The favourites and mistakes books on two tabs (0 favourites, 1 mistakes).
class FavoriteViewContoller : public ViewElementController {
public:
    FavoriteViewContoller() = default;
    FavoriteViewContoller(const FavoriteViewContoller& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickNavigationButton(int index);
    int CurrentSelect() const { return currentSelect; }
    Favorite::FavoriteScrollArea& ScrollArea(int index) { return scrollAreas[index]; }
    // Touches on or off for the whole view (row animations).
    void SetInteractable(bool enable);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Select(int index, bool immediate);

    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    std::array<Favorite::FavoriteScrollArea, 2> scrollAreas;
    std::array<Engine::WeakRef<Engine::UI::RectTransform>, 2> buttons;
    std::array<float, 2> buttonBaseY{};
    std::array<Engine::WeakRef<Engine::UI::CanvasGroup>, 2> imageSelects;
    std::array<Engine::WeakRef<Engine::UI::Text>, 2> buttonTexts;
    Engine::Color buttonTextColors[2];
    int currentSelect = 0;
    Engine::Tween::SequenceHandle sequenceNavigation;
};

}  // namespace Orvane::UI::View
