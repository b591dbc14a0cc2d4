#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateReader.h"
#include "ui/level/ChapterItem.h"
#include "ui/level/LevelSelection.h"

namespace Orvane::UI::Level {

// The chapter list: a vertical scroll view whose content is as tall as every row, with rows
// built only for the chapters on screen (copies of an inactive row template, kept for reuse
// when they scroll off). One chapter is expanded at a time; expanding, collapsing and moving
// to a chapter animate the rows' heights and the scroll position together.
class ChapterScrollArea : public Engine::Component {
public:
    // Reads the "chapterScrollArea" component of a screen template onto `node` (the node of the
    // scroll view, which is also the viewport).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ChapterScrollArea() = default;
    ChapterScrollArea(const ChapterScrollArea& other)
        : Component(other), content(other.content), itemTemplate(other.itemTemplate), metrics(other.metrics),
          topWithoutRangeBar(other.topWithoutRangeBar) {}

    static constexpr float itemAnimationDuration = 0.5f;

    void InitData(int chapterCount, int unlockLevel, int currentLevel);
    void ExpandChapterItem(int index);
    void CollapseChapterItem(int index);
    // Scrolls so that chapter `index` is at the top (as far as the list's end allows).
    void MoveToChapter(int index);
    // Stops scrolling and hands the level to whoever starts it.
    void EnterToLevel(int levelIndex);
    Engine::Event<int>& OnEnterLevel() { return onEnterLevel; }
    // Switches the view's touches while the list moves by itself (true: touches on).
    void SetTouchSwitch(std::function<void(bool)> value) { touchSwitch = std::move(value); }
    // Moves the list's top edge to where the template puts it when the range bar is hidden.
    void UseTopWithoutRangeBar();

    int ChapterCount() const { return static_cast<int>(chapterItemDatas.size()); }
    const std::vector<ChapterItemData>& Datas() const { return chapterItemDatas; }
    // -1 when none.
    int ExpandChapterIndex() const { return expandChapterIndex; }
    bool IsMoving() const { return motion.active; }
    // The chapters on screen, and the row drawn for one of them (empty when off screen).
    int FirstVisibleChapter() const;
    int LastVisibleChapter() const;
    ChapterItem* VisibleItem(int chapter) const;
    std::size_t VisibleItemCount() const { return chapterItems.size(); }
    // Rows made so far (visible and spare).
    std::size_t CreatedItemCount() const { return chapterItems.size() + chapterItemPool.size(); }
    float ContentPosition() const;
    float ViewportHeight() const;
    ChapterListGeometry Geometry() const;

    // Brings the rows in line with the scroll position (runs every frame after the scroll view).
    void Refresh();
    // One frame of the running animation.
    void Step(float dt);

protected:
    void LateUpdate() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    struct HeightChange {
        int index = 0;
        float from = 0, to = 0;
    };
    struct Motion {
        bool active = false;
        float from = 0, to = 0, elapsed = 0, duration = 0;
        std::vector<HeightChange> heights;
    };

    // Plays the list towards `expanded` (-1: none) with row `anchor` at the top.
    void PlayTo(int expanded, int anchor, bool anchorIsFirstVisible);
    void FinishMotion();
    void SetContentPosition(float position);
    ChapterItem* GetObject();
    void ReturnObject(ChapterItem* item);
    Engine::UI::ScrollView* Scroll() const { return GetComponent<Engine::UI::ScrollView>(); }

    Engine::WeakRef<Engine::UI::RectTransform> content;
    Engine::WeakRef<Engine::GameObject> itemTemplate;
    ChapterListMetrics metrics;
    float topWithoutRangeBar = -1;

    std::vector<ChapterItemData> chapterItemDatas;
    std::map<int, Engine::WeakRef<ChapterItem>> chapterItems;
    std::vector<Engine::WeakRef<ChapterItem>> chapterItemPool;
    int expandChapterIndex = -1;
    // Rows taller than collapsed, with their height above it.
    std::vector<ChapterListGeometry::Extra> extras;
    Motion motion;
    Engine::Event<int> onEnterLevel;
    std::function<void(bool)> touchSwitch;
};

}  // namespace Orvane::UI::Level
