/*
 * Presents one chapter of the level list as a row with its title, level range, lock or expand mark
 * and level buttons. The owning ChapterScrollArea hands it data through SetData, which fills the
 * row and applies the chapter's state at once. A tap goes the other way: the row asks the list to
 * expand or collapse the chapter and does not change its own state. SetState recolours the texts
 * and turns the arrow, either immediately or as a tween, and leaves the row's height alone.
 */
#include "ui/level/ChapterItem.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/level/ChapterScrollArea.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Level {
using Engine::Tween::Ease;

// Points the copy's references at the nodes of its own tree; otherwise it would write into the row
// it was copied from.
void ChapterItem::OnCopied(const Engine::CloneMap& map) {
    textChapter = map.Map(textChapter.Get());
    textLevel = map.Map(textLevel.Get());
    lockGroup = map.Map(lockGroup.Get());
    expandGroup = map.Map(expandGroup.Get());
    imageExpand = map.Map(imageExpand.Get());
    for (auto& item : levelItems) item = map.Map(item.Get());
}

// Pairs with OnDisable, so a row that is switched off does not react to its button and one
// switched on again does not subscribe twice.
void ChapterItem::OnEnable() {
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

void ChapterItem::OnDisable() { click.Unsubscribe(); }

void ChapterItem::OnDestroy() { GameFramework::GameFrameworkBehaviour::KillTween(sequence); }

void ChapterItem::SetData(const ChapterItemData& value, ChapterScrollArea* list) {
    data = value;
    area = list;
    if (auto* button = GetComponent<Engine::UI::Button>()) button->SetInteractable(data.isUnlock);
    if (auto* group = expandGroup.Get()) group->SetActive(data.isUnlock);
    if (auto* group = lockGroup.Get()) group->SetActive(!data.isUnlock);
    // The name and texts depend on the index alone, so they are rebuilt only when the row takes on
    // another chapter. The lock marks and level buttons are refreshed on each call, as they can
    // change within a chapter.
    if (shownChapter != data.index) {
        shownChapter = data.index;
        // Named by chapter, so that scripts and logs can point at a row.
        Owner()->SetName("Chapter" + std::to_string(data.index + 1));
        ShowLocalized(textChapter.Get(), "Chapter {index}", {std::to_string(data.index + 1)});
        // Levels are numbered from 1 across chapters: with four to a chapter, index 2 gives
        // "9-12".
        if (auto* text = textLevel.Get())
            text->SetText(std::to_string(data.index * ChapterLevelCount + 1) + "-" + std::to_string(data.index * ChapterLevelCount + ChapterLevelCount));
    }
    for (std::size_t k = 0; k < levelItems.size() && k < data.datas.size(); ++k)
        if (auto* item = levelItems[k].Get()) {
            item->SetArea(list);
            item->SetData(data.datas[k]);
        }
    // Zero duration applies the look at once, so a row that takes on another chapter does not
    // animate from the state of the one before.
    SetState(data.state, 0);
}

void ChapterItem::SetState(ChapterState state, float duration) {
    data.state = state;
    // Also needed on the immediate path, where a tween still running would overwrite the colours
    // and angle set below.
    GameFramework::GameFrameworkBehaviour::KillTween(sequence);
    // Slot 0 holds the expanded colours and slot 1 the collapsed ones, the order in which
    // ReadTemplate fills them.
    const std::size_t k = state == ChapterState::Expand ? 0 : 1;
    const float angle = state == ChapterState::Expand ? 0.0f : 180.0f;
    auto* arrow = imageExpand.Get();
    auto* arrowRect = arrow ? Engine::UI::RectTransform::Of(arrow->Owner()) : nullptr;
    if (duration <= 0) {
        if (auto* text = textChapter.Get()) text->SetColor(textColors[k]);
        if (auto* text = textLevel.Get()) text->SetColor(textColors[k]);
        if (arrow) arrow->SetColor(imageColors[k]);
        if (arrowRect) arrowRect->SetLocalRotation(angle);
        return;
    }
    // Join runs the tweens side by side, so texts and arrow change together and one handle stops
    // them all.
    sequence = Engine::Tween::Sequence();
    if (auto* text = textChapter.Get()) sequence.Join(Engine::UI::TweenColor(text, textColors[k], duration).SetEase(Ease::InOutSine));
    if (auto* text = textLevel.Get()) sequence.Join(Engine::UI::TweenColor(text, textColors[k], duration).SetEase(Ease::InOutSine));
    if (arrow) sequence.Join(Engine::UI::TweenColor(arrow, imageColors[k], duration).SetEase(Ease::InOutSine));
    if (arrowRect) sequence.Join(Engine::UI::TweenRotation(arrowRect, angle, duration).SetEase(Ease::InOutSine));
}

void ChapterItem::OnClick() {
    auto* list = area.Get();
    if (!list || !data.isUnlock) return;
    if (data.state == ChapterState::Expand)
        list->CollapseChapterItem(data.index);
    else
        list->ExpandChapterItem(data.index);
}

void ChapterItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<ChapterItem>();
    item->textColors = {s.Colour("expandedTextColor", Engine::Color::White()), s.Colour("collapsedTextColor", Engine::Color::White())};
    item->imageColors = {s.Colour("expandedArrowColor", Engine::Color::White()), s.Colour("collapsedArrowColor", Engine::Color::White())};
    // The order is the reverse of the colours above: here slot 0 is collapsed and slot 1 expanded.
    item->heights = {s.Float("collapsedHeight", 0), s.Float("expandedHeight", 0)};
    // Both heights default to 0, so leaving out collapsedHeight fails here. Writing the test as a
    // negated condition also rejects values that are not numbers.
    if (!(item->heights[0] > 0 && item->heights[1] >= item->heights[0]))
        s.Fail("collapsedHeight", "needs a collapsedHeight above 0 and an expandedHeight at least as large");
    build.Reference(s, "textChapter", node, [item](Engine::GameObject& t) { item->textChapter = t.GetComponent<Engine::UI::Text>(); });
    build.Reference(s, "textLevel", node, [item](Engine::GameObject& t) { item->textLevel = t.GetComponent<Engine::UI::Text>(); });
    build.Reference(s, "lockGroup", node, [item](Engine::GameObject& t) { item->lockGroup = &t; });
    build.Reference(s, "expandGroup", node, [item](Engine::GameObject& t) { item->expandGroup = &t; });
    build.Reference(s, "imageExpand", node, [item](Engine::GameObject& t) { item->imageExpand = t.GetComponent<Engine::UI::Image>(); });
    const std::vector<std::string> levels = s.Strings("levelItems");
    if (levels.size() != static_cast<std::size_t>(ChapterLevelCount)) s.Fail("levelItems", "needs the paths of four level buttons");
    // Sized up front, because the callbacks below write into their slots by index.
    item->levelItems.resize(levels.size());
    Engine::GameObject* self = &node;
    // The level buttons are looked up once the tree is built, when their LevelItem components can
    // be found. The path is captured by value since the local list is gone by then.
    for (std::size_t k = 0; k < levels.size(); ++k)
        build.AfterTree([item, self, &build, k, path = levels[k]] {
            auto* level = build.Find(*self, path).GetComponent<LevelItem>();
            if (!level) build.Fail("chapterItem: '" + path + "' has no levelItem");
            item->levelItems[k] = level;
        });
}

}  // namespace Orvane::UI::Level
