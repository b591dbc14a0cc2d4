/*
 * Picks at most one guide step per request from the game mode, level and question, passing over
 * steps already recorded as shown. ShowGuide does the recording, so a due step is offered again
 * until it has been opened.
 */
#include "strategy/guide/GuideManager.h"

#include "app/view/Screens.h"
#include "core/player/PlayerManager.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::Guide {
using ::Orvane::Game::GameMode;

bool GuideManager::CheckGuide(GameMode mode, int questionIndex, GuideType& type) {
    // Writes type only for a step not yet shown, so the first such step in the || chains below
    // wins.
    auto due = [this, &type](GuideType candidate) {
        if (IsGuideComplete(candidate)) return false;
        type = candidate;
        return true;
    };
    bool found = false;
    if (mode == GameMode::DailyChallenge) {
        found = due(GuideType::DailyChallenge);
    } else if (mode == GameMode::Normal) {
        auto* player = SystemManager::Player();
        const int level = player ? player->GetCurrentLevel(GameMode::Normal) : 0;
        switch (level) {
            case 3: found = due(GuideType::AddTimeItem); break;
            case 2: found = due(GuideType::HintItem); break;
            case 1: found = due(GuideType::HintAnswerItem); break;
            case 0:
                if (questionIndex == 0) found = due(GuideType::QuestionAndOptions) || due(GuideType::Time);
                else if (questionIndex == 1) found = due(GuideType::Time) || due(GuideType::Question);
                break;
            default: break;
        }
    }
    // The cancel flag is spent only when a step was due. By then type is already set, so callers
    // must go by the result.
    if (found && cancelNextGuide) {
        cancelNextGuide = false;
        return false;
    }
    return found;
}

bool GuideManager::CheckBibleTipGuide() const {
    auto* strategy = SystemManager::Strategy();
    return strategy && strategy->Contrast().BibleTip().IsEnable() && !IsGuideComplete(GuideType::BibleTip);
}

void GuideManager::ShowGuide(GuideType type, std::vector<Engine::WeakRef<Engine::GameObject>> transforms) {
    // The parts and the type are stored before EnterView so that the guide view can read them on
    // opening.
    guideTransforms = std::move(transforms);
    GuideComplete(type);
    currentGuideType = type;
    if (auto* screens = SystemManager::Screens()) screens->EnterView(UI::View::ViewType::Guide);
}

}  // namespace Orvane::Strategy::Guide
