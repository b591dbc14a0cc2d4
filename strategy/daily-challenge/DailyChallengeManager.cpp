#include "strategy/daily-challenge/DailyChallengeManager.h"

#include <algorithm>
#include <string>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/Log.h"

namespace Orvane::Strategy::DailyChallenge {

std::pair<ChallengeInfo, Game::Level> DailyChallengeManager::GetTodayChallenge(bool recovery) {
    auto& data = SystemManager::Storage()->UserData().DailyChallenge();
    if (recovery && challengeInfoCache) {
        data.SetChallengeInfo(challengeInfoCache);
        data.ChallengeInfo()->time = 25.0f;
    }
    Game::Level level;
    auto& stored = data.ChallengeInfo();
    if (!stored) return {ChallengeInfo{}, level};

    // Question indexes count every question of the collection in file order.
    std::vector<std::shared_ptr<Game::Question>> all;
    const Game::Collection* collection = nullptr;
    if (SystemManager::GameSystem()->Level().TryGetLevelCollection(collection) && collection != nullptr) {
        for (const auto& chapter : collection->Chapters())
            for (const auto& each : chapter.Levels())
                for (const auto& question : each.Questions()) all.push_back(question);
    }
    // Indexes with no question are left out; the position moves over the kept ones to the
    // question it pointed at (the next kept one when that is gone) and stays on the level.
    ChallengeInfo kept = *stored;
    kept.questions.clear();
    int position = 0;
    for (std::size_t at = 0; at < stored->questions.size(); ++at) {
        const int index = stored->questions[at];
        if (index < 0 || index >= static_cast<int>(all.size())) continue;
        if (static_cast<int>(at) < stored->currentQuestion) ++position;
        kept.questions.push_back(index);
        level.Questions().push_back(all[static_cast<std::size_t>(index)]);
    }
    if (kept.questions.empty()) {
        Engine::Log::Warning("The stored daily challenge has no question left; it is discarded.");
        data.SetChallengeInfo(std::nullopt);
        return {ChallengeInfo{}, Game::Level{}};
    }
    kept.currentQuestion = std::clamp(position, 0, static_cast<int>(kept.questions.size()) - 1);
    kept.correctCount = std::clamp(kept.correctCount, 0, kept.currentQuestion);
    if (kept.questions != stored->questions || kept.currentQuestion != stored->currentQuestion ||
        kept.correctCount != stored->correctCount) {
        Engine::Log::Warning("The stored daily challenge pointed past its questions; it goes on at question " +
                             std::to_string(kept.currentQuestion + 1) + " of " + std::to_string(kept.questions.size()) + ".");
        *stored = kept;
    }
    return {kept, level};
}

void DailyChallengeManager::ChallengeFail() {
    auto& data = SystemManager::Storage()->UserData().DailyChallenge();
    challengeInfoCache = data.ChallengeInfo();
    data.SetChallengeInfo(std::nullopt);
}

void DailyChallengeManager::CompleteChallenge(const System::DateTime& time) {
    auto& month = SystemManager::Storage()->UserData().DailyChallenge().MonthInfo();
    if (month.time.Year() != time.Year() || month.time.Month() != time.Month()) return;
    const auto day = static_cast<std::size_t>(time.Day() - 1);
    if (day >= month.dayInfos.size()) return;
    month.dayInfos[day].isCompleted = true;
    int completed = 0;
    for (const auto& info : month.dayInfos) completed += info.isCompleted ? 1 : 0;
    for (auto& box : month.collectInfos)
        if (box.day <= completed && box.state == MonthInfo::CollectInfo::State::NeedCollect)
            box.state = MonthInfo::CollectInfo::State::CanCollect;
}

}  // namespace Orvane::Strategy::DailyChallenge
