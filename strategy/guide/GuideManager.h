#pragma once

#include <algorithm>
#include <vector>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "records/GameMode.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "records/GuideData.h"

namespace Orvane::Strategy::Guide {

// Decides which guide step is due, remembers the steps shown and opens the guide view.
class GuideManager {
public:
    void Initialize() {}

    bool IsGuideComplete(GuideType type) const {
        const auto& completed = SystemManager::Storage()->UserData().Guide().GuideCompltedView();
        return std::find(completed.begin(), completed.end(), type) != completed.end();
    }
    void GuideComplete(GuideType type) {
        if (IsGuideComplete(type)) return;
        SystemManager::Storage()->UserData().Guide().GuideComplted().push_back(type);
    }

    // The step due now on the game screen for this mode and question, if any.
    bool CheckGuide(::Orvane::Game::GameMode mode, int questionIndex, GuideType& type);
    // The Bible-tip group shows sources and its step has not been shown.
    bool CheckBibleTipGuide() const;
    // Marks the step shown and enters the guide view over the given screen parts.
    void ShowGuide(GuideType type, std::vector<Engine::WeakRef<Engine::GameObject>> guideTransforms);

    GuideType CurrentGuideType() const { return currentGuideType; }
    const std::vector<Engine::WeakRef<Engine::GameObject>>& GuideTransforms() const { return guideTransforms; }
    bool CancelNextGuide() const { return cancelNextGuide; }
    void SetCancelNextGuide(bool value) { cancelNextGuide = value; }

private:
    GuideType currentGuideType = GuideType::QuestionAndOptions;
    std::vector<Engine::WeakRef<Engine::GameObject>> guideTransforms;
    bool cancelNextGuide = false;
};

}  // namespace Orvane::Strategy::Guide
