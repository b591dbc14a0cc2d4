/*
 * Works out the combined opacity, interactability and raycast blocking for an object by collecting
 * the enabled groups from it upwards and then applying them from the top down.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenTemplate.h"

#include <vector>

namespace Engine::UI {

GroupState GroupState::Of(const GameObject* object) {
    std::vector<const CanvasGroup*> groups;
    for (const GameObject* o = object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignore-parents flag does not end the
        // walk either.
        if (!group || !group->Enabled()) continue;
        groups.push_back(group);
        if (group->IgnoreParentGroups()) break;
    }
    GroupState state;
    // Outermost first, as each group builds on the state above it: alpha 0.5 over 0.8 gives 0.4.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Under(**it);
    return state;
}

void CanvasGroup::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* group = node.AddComponent<CanvasGroup>();
    group->SetAlpha(s.Float("alpha", 1));
    group->SetInteractable(s.Bool("interactable", true));
    group->SetBlocksRaycasts(s.Bool("blocksRaycasts", true));
    group->SetIgnoreParentGroups(s.Bool("ignoreParentGroups", false));
}

}  // namespace Engine::UI
