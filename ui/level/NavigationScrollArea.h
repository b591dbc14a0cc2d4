#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "ui/level/LevelSelection.h"

namespace Orvane::UI::Level {

class ChapterScrollArea;

// One range of the range bar ("1-100"): its text and the colours open, locked and current.
class NavigationItem : public Engine::Component {
public:
    // Reads the "navigationItem" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    NavigationItem() = default;
    NavigationItem(const NavigationItem& other) : Component(other), text(other.text), colors(other.colors) {}

    void SetData(const NavigationItemData& value, float duration);
    const NavigationItemData& Data() const { return data; }
    Engine::UI::Text* GetText() const { return text.Get(); }

protected:
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    Engine::WeakRef<Engine::UI::Text> text;
    std::array<Engine::Color, 3> colors{};  // 0 open, 1 locked, 2 current
    NavigationItemData data;
    Engine::Tween::TweenHandle tween;
};

// The range bar over the chapter list: one range per hundred levels, side by side in a
// horizontal scroll view, the current one centred and drawn larger. A tap or a drag that comes
// to rest picks a range and moves the list to its first chapter; as the list scrolls, the bar
// follows the range of the last chapter on screen.
class NavigationScrollArea : public Engine::Component,
                             public Engine::UI::IPointerDownHandler,
                             public Engine::UI::IPointerUpHandler,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IEndDragHandler {
public:
    // Reads the "navigationScrollArea" component of a screen template onto `node` (the node of
    // the horizontal scroll view).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    NavigationScrollArea() = default;
    NavigationScrollArea(const NavigationScrollArea& other)
        : Component(other), content(other.content), itemTemplate(other.itemTemplate), chapterArea(other.chapterArea),
          itemWidth(other.itemWidth) {}

    static constexpr float itemAnimationDuration = 0.5f;
    static constexpr float itemMaxScale = 0.36f;
    // A released drag snaps once the bar is slower than this (units per second).
    static constexpr float snapSpeed = 400;

    void InitData(int levelCount, int unlockLevel, int currentLevel);
    // Hidden: transparent and without touches.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    void UpdateCurrent(int index, bool disableInteractable);
    // Picks range `index` as a tap would: the list moves to its first chapter.
    void ToCurrent(int index);
    int CurrentItemIndex() const { return currentItemIndex; }
    int Count() const { return static_cast<int>(navigationItemDatas.size()); }
    const std::vector<NavigationItemData>& Datas() const { return navigationItemDatas; }
    NavigationItem* Item(int index) const;
    float ItemWidth() const { return itemWidth; }
    void SetTouchSwitch(std::function<void(bool)> value) { touchSwitch = std::move(value); }

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    // The range nearest the bar's centre for the content's position.
    int NearestIndex() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::UI::ScrollView* Scroll() const { return GetComponent<Engine::UI::ScrollView>(); }
    void ScaleTexts();
    void FollowList();

    Engine::WeakRef<Engine::UI::RectTransform> content;
    Engine::WeakRef<Engine::GameObject> itemTemplate;
    Engine::WeakRef<ChapterScrollArea> chapterArea;
    float itemWidth = 200;

    std::vector<NavigationItemData> navigationItemDatas;
    std::vector<Engine::WeakRef<NavigationItem>> navigationItems;
    int currentItemIndex = 0;
    bool active = true;
    bool pressed = false;
    bool isDrag = false;
    bool watchInertia = false;
    bool moving = false;
    Engine::Tween::TweenHandle tween;
    std::function<void(bool)> touchSwitch;
};

}  // namespace Orvane::UI::Level
