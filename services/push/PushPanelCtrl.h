#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenTemplate.h"

namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Orvane::PushUtil {

struct PanelSettingData;

// The strip panel: a row ("Grid") of tiles copied from the hidden "Tile" node, whose "Picture"
// shows the advertised app's picture and whose button opens its store page.
class PushPanelCtrl : public Engine::Component, public Engine::UI::ITemplateController {
public:
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    // A tile for `packageName` at the end of the row.
    Engine::GameObject* AddTile(const std::string& packageName, const Engine::Render::Sprite& picture, std::function<void()> onClick);
    // Moves a tile to `index` in the row.
    static void MoveTile(Engine::GameObject& tile, int index);
    // The sizes the template was designed with.
    const PanelSettingData& DesignedSizes() const;
    // Panel height, cell size and spacing.
    void Resize(const PanelSettingData& data);

private:
    Engine::WeakRef<Engine::GameObject> grid;
    Engine::WeakRef<Engine::GameObject> tile;
    Engine::WeakRef<Engine::UI::RectTransform> rect;
    Engine::WeakRef<Engine::UI::GridLayoutGroup> layout;
    std::shared_ptr<PanelSettingData> designed;
};

}  // namespace Orvane::PushUtil
