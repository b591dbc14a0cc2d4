#pragma once

#include "framework/localization/Language.h"
#include "strategy/leaderboard/ScoreList.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The simulated board of one language as a screen shows it; loads at once.
class FakeScoreList final : public ScoreListBase {
public:
    explicit FakeScoreList(GameFramework::Localization::Language language) : language(language) {}

    Engine::Routine LoadScoreInfos() override;
    // What LoadScoreInfos does, without a routine.
    void Load();

private:
    GameFramework::Localization::Language language;
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
