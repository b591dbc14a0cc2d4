#pragma once

#include <algorithm>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "strategy/guide/GuideData.h"

namespace Orvane::Strategy::Guide {

// Decides which guide step is due and remembers the steps shown.
class GuideManager {
public:
    // The guide feature fills the rest (CheckGuide, ShowGuide ...).
    void Initialize() {}

    bool IsGuideComplete(GuideType type) const {
        const auto& completed = SystemManager::Storage()->UserData().Guide().GuideComplted();
        return std::find(completed.begin(), completed.end(), type) != completed.end();
    }
    void GuideComplete(GuideType type) {
        if (IsGuideComplete(type)) return;
        SystemManager::Storage()->UserData().Guide().GuideComplted().push_back(type);
    }
};

}  // namespace Orvane::Strategy::Guide
