#pragma once

#include <array>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "ui/level/LevelItem.h"
#include "ui/level/LevelSelection.h"

namespace Orvane::UI::Level {

class ChapterScrollArea;

// One row of the chapter list: "Chapter n" with its level numbers, a lock or an expand arrow,
// and the four level buttons that show while expanded. Its list places and sizes it; the row
// draws its data and animates its colours and arrow. A tap expands or collapses it.
class ChapterItem : public Engine::Component {
public:
    // Reads the "chapterItem" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    ChapterItem() = default;
    ChapterItem(const ChapterItem& other)
        : Component(other), textChapter(other.textChapter), textLevel(other.textLevel), lockGroup(other.lockGroup),
          expandGroup(other.expandGroup), imageExpand(other.imageExpand), levelItems(other.levelItems),
          textColors(other.textColors), imageColors(other.imageColors), heights(other.heights) {}

    // The row's two heights: collapsed and expanded.
    float CollapsedHeight() const { return heights[0]; }
    float ExpandedHeight() const { return heights[1]; }

    // Draws `value` at once (a row brought on screen, or its data rewritten).
    void SetData(const ChapterItemData& value, ChapterScrollArea* list);
    const ChapterItemData& Data() const { return data; }
    // Takes `state`: colours and arrow move over `duration` seconds (at once for 0).
    void SetState(ChapterState state, float duration);

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::WeakRef<Engine::UI::Text> textChapter, textLevel;
    Engine::WeakRef<Engine::GameObject> lockGroup, expandGroup;
    Engine::WeakRef<Engine::UI::Image> imageExpand;
    std::vector<Engine::WeakRef<LevelItem>> levelItems;
    std::array<Engine::Color, 2> textColors{};   // 0 expanded, 1 collapsed
    std::array<Engine::Color, 2> imageColors{};  // 0 expanded, 1 collapsed
    std::array<float, 2> heights{};              // 0 collapsed, 1 expanded
    Engine::WeakRef<ChapterScrollArea> area;
    ChapterItemData data;
    int shownChapter = -1;
    Engine::Tween::SequenceHandle sequence;
    Engine::Event<>::Subscription click;
};

}  // namespace Orvane::UI::Level
