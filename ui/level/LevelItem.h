#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "ui/level/LevelSelection.h"

namespace Orvane::UI::Level {

class ChapterScrollArea;

// One level button of an expanded chapter: "Level n", a picture per state (locked, open,
// current) and a text colour for open and locked. A tap starts the level.
class LevelItem : public Engine::Component {
public:
    // Reads the "levelItem" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LevelItem() = default;
    LevelItem(const LevelItem& other)
        : Component(other), textLevel(other.textLevel), imageUnlock(other.imageUnlock), unlockSprites(other.unlockSprites),
          textColors(other.textColors) {}

    void SetData(const LevelItemData& value);
    const LevelItemData& Data() const { return data; }
    void SetArea(ChapterScrollArea* value) { area = value; }

    // Taps as the player would.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::WeakRef<Engine::UI::Text> textLevel;
    Engine::WeakRef<Engine::UI::Image> imageUnlock;
    std::vector<std::string> unlockSprites;  // by LevelState
    std::vector<Engine::Color> textColors;   // 0 open, 1 locked
    Engine::WeakRef<ChapterScrollArea> area;
    LevelItemData data;
    int shownNumber = 0;
    Engine::Event<>::Subscription click;
};

}  // namespace Orvane::UI::Level
