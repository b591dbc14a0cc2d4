#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace Engine::UI {

GroupState GroupState::Of(const GameObject* object) {
    std::vector<const CanvasGroup*> groups;
    for (const GameObject* o = object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        groups.push_back(group);
        if (group->IgnoreParentGroups()) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Under(**it);
    return state;
}

}  // namespace Engine::UI
