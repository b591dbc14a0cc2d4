/*
 * Draws one level button from its data and passes taps on an unlocked level to the chapter list.
 * SetData sets whether the button reacts, its picture, number and colour; OnClick hands the level
 * index to the list given through SetArea. The click subscription lasts only while the component
 * is enabled.
 */
#include "ui/level/LevelItem.h"

#include "engine/ui/ScreenTemplate.h"
#include "ui/level/ChapterScrollArea.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Level {

// Moves the copied references from the source's nodes to the copy's.
void LevelItem::OnCopied(const Engine::CloneMap& map) {
    textLevel = map.Map(textLevel.Get());
    imageUnlock = map.Map(imageUnlock.Get());
}

void LevelItem::OnEnable() {
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

void LevelItem::OnDisable() { click.Unsubscribe(); }

void LevelItem::SetData(const LevelItemData& value) {
    data = value;
    const bool open = data.state != LevelState::Lock;
    if (auto* button = GetComponent<Engine::UI::Button>()) button->SetInteractable(open);
    // The state's number is the index into the pictures, so their order must follow LevelState.
    if (auto* image = imageUnlock.Get(); image && static_cast<std::size_t>(data.state) < unlockSprites.size())
        image->SetSpriteName(unlockSprites[static_cast<std::size_t>(data.state)]);
    if (auto* text = textLevel.Get()) {
        // Rows are reused while scrolling: the text is only looked up again when its number changes.
        if (shownNumber != data.index + 1) {
            // Levels count from 0 and are shown from 1. The initial 0 matches no level, so the
            // first call writes the text.
            shownNumber = data.index + 1;
            ShowLevel(text, shownNumber);
        }
        if (textColors.size() >= 2) text->SetColor(textColors[open ? 0 : 1]);
    }
}

void LevelItem::OnClick() {
    // Checked here too, because OnClick is public and can be called without the button.
    if (data.state == LevelState::Lock) return;
    if (auto* list = area.Get()) list->EnterToLevel(data.index);
}

void LevelItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<LevelItem>();
    item->unlockSprites = s.Strings("unlockSprites");
    if (item->unlockSprites.size() != 3) s.Fail("unlockSprites", "needs three pictures: locked, open, current");
    item->textColors = {s.Colour("openColor", Engine::Color::White()), s.Colour("lockedColor", Engine::Color::White())};
    build.Reference(s, "text", node, [item](Engine::GameObject& target) {
        item->textLevel = target.GetComponent<Engine::UI::Text>();
    });
    build.Reference(s, "image", node, [item](Engine::GameObject& target) {
        item->imageUnlock = target.GetComponent<Engine::UI::Image>();
    });
}

}  // namespace Orvane::UI::Level
