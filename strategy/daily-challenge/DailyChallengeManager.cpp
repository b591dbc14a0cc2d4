#include "strategy/daily-challenge/DailyChallengeManager.h"

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"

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
    if (SystemManager::GameSystem()->Level()->TryGetLevelCollection(collection) && collection != nullptr) {
        for (const auto& chapter : collection->Chapters())
            for (const auto& each : chapter.Levels())
                for (const auto& question : each.Questions()) all.push_back(question);
    }
    for (int index : stored->questions) {
        if (index >= 0 && index < static_cast<int>(all.size())) level.Questions().push_back(all[static_cast<std::size_t>(index)]);
    }
    return {*stored, level};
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
