/*
 * Builds a strip of advert tiles by copying one hidden template tile, and applies sizes to the
 * strip. BindTemplate has to run first: it stores weak references to the nodes and a snapshot of
 * the designed sizes. The other methods test those references, so on an unbound panel AddTile
 * returns null and Resize changes nothing.
 */
#include "services/push/PushPanelCtrl.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/push/PushManager.h"

namespace Orvane::PushUtil {

void PushPanelCtrl::BindTemplate(Engine::UI::TemplateBinding& binding) {
    rect = binding.Root().GetComponent<Engine::UI::RectTransform>();
    layout = binding.Require<Engine::UI::GridLayoutGroup>("Grid");
    grid = binding.Find("Grid");
    tile = binding.Find("Tile");
    if (!tile || !tile->GetComponent<Engine::UI::Button>() || !binding.Require<Engine::UI::Image>("Picture"))
        binding.Fail("the strip needs a 'Tile' node with a button and a 'Picture' image");
    // Copies start out inactive like their source, which is why AddTile activates the copy as its
    // last step.
    tile->SetActive(false);
    designed = std::make_shared<PanelSettingData>();
    // The snapshot is taken before Resize can overwrite these same values, so DesignedSizes keeps
    // giving the original ones.
    designed->panelHeight = rect->SizeDelta().y;
    designed->cellSize = layout->CellSize();
    designed->cellSpacing = layout->Spacing();
}

const PanelSettingData& PushPanelCtrl::DesignedSizes() const {
    // A static default gives the returned reference something that outlives the call when nothing
    // has been bound yet.
    static const PanelSettingData none;
    return designed ? *designed : none;
}

Engine::GameObject* PushPanelCtrl::AddTile(const std::string& packageName, const Engine::Render::Sprite& picture,
                                           std::function<void()> onClick) {
    if (!tile || !grid) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*tile.Get(), grid.Get());
    if (!copy) return nullptr;
    copy->SetName(packageName);
    // A copy without a picture node is still returned; it just keeps no sprite from here.
    if (auto* image = copy->FindChild("Picture") ? copy->FindChild("Picture")->GetComponent<Engine::UI::Image>() : nullptr)
        image->SetSprite(picture);
    if (auto* button = copy->GetComponent<Engine::UI::Button>()) button->OnClick().Add(std::move(onClick));
    copy->SetActive(true);
    return copy;
}

void PushPanelCtrl::MoveTile(Engine::GameObject& tile, int index) { tile.SetParent(tile.Parent(), index); }

void PushPanelCtrl::Resize(const PanelSettingData& data) {
    // The width is read back and kept, so only the height follows the data.
    if (auto* r = rect.Get()) r->SetSizeDelta({r->SizeDelta().x, data.panelHeight});
    if (auto* l = layout.Get()) {
        l->SetCellSize(data.cellSize);
        l->SetSpacing(data.cellSpacing);
    }
}

}  // namespace Orvane::PushUtil
