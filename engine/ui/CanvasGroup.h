#pragma once

#include "engine/Component.h"
#include "engine/ui/TemplateReader.h"

namespace Engine::UI {

// Settings shared by a subtree: its opacity (multiplied down the tree), whether its controls
// take input, and whether it catches pointer hits at all. A group that ignores its parent
// groups starts the products afresh.
class CanvasGroup : public Component {
public:
    // Reads the "canvasGroup" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups on and above an object allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state below `group` (an enabled group on a child of the object this state is for).
    GroupState Under(const CanvasGroup& group) const {
        if (group.IgnoreParentGroups()) return {group.Alpha(), group.Interactable(), group.BlocksRaycasts()};
        return {alpha * group.Alpha(), interactable && group.Interactable(), blocksRaycasts && group.BlocksRaycasts()};
    }
    // The state of an object from its enabled groups, walking up the tree.
    static GroupState Of(const GameObject* object);
};

}  // namespace Engine::UI
