/*
 * Runs a cycle of daily gem rewards read from the configuration. A day change raises the popup
 * flag; ShowDailyReward then advances the cycle, parks the day's gems in the player's gem cache
 * and opens the screen. CollectReward later marks the day collected and takes the gems out of the
 * cache. The reward day, the flags and the state of each day are kept in the saved record behind
 * Data(), while the reward table is rebuilt by Initialize, which has to run before rewards are
 * offered.
 */
#include "strategy/daily-reward/DailyRewardManager.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "app/configure/ConfigureManager.h"
#include "app/storage/StorageSystem.h"
#include "app/view/Screens.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::DailyReward {

namespace {

Storage::StorageDatas::UserDatas::DailyRewardData& Data() { return SystemManager::Storage()->UserData().DailyReward(); }

}  // namespace

void DailyRewardManager::Initialize() {
    dailyRewardMap.clear();
    resetDay = 0;
    const auto* configure = SystemManager::Configure();
    if (const auto* strategy = configure ? configure->Config().Strategy() : nullptr) {
        resetDay = strategy->DailyReward().ResetDay();
        // The map is keyed by type, and emplace keeps the first entry when a type occurs twice.
        for (const auto& info : strategy->DailyReward().DailyRewardInfos()) dailyRewardMap.emplace(info.Type(), info);
    }
    if (dailyRewardMap.empty()) Engine::Log::Info("Daily reward: the configuration has no reward table; no reward is offered.");

    // The player's start-up added the gem cache to the balance, so an offered day is paid.
    auto* player = SystemManager::Player();
    if (player && player->IsInitialize()) {
        // The read-only pass comes first, so the mutable map is requested only when some day
        // really changes.
        const auto& view = std::as_const(Data()).CollectMapView();
        if (std::any_of(view.begin(), view.end(), [](const auto& entry) { return entry.second == CollectState::CanCollect; }))
            for (auto& [day, state] : Data().CollectMap())
                if (state == CollectState::CanCollect) state = CollectState::Collected;
    }
    if (auto* strategy = SystemManager::Strategy())
        timeSubscription = strategy->OnTimeChanged().Subscribe([](const TimeChangedData& e) {
            // UpdateRewardData lowers this flag again once the new day has been offered.
            if (e.isDayChanged) Data().SetIsCanShowPopup(true);
        });
}

void DailyRewardManager::Enable() {
    if (auto* storage = SystemManager::Storage()) storage->UserData().DailyReward().SetIsEnable(true);
}

bool DailyRewardManager::IsCanShowPopup() const { return Data().IsCanShowPopup(); }

bool DailyRewardManager::CheckDailyReward() const { return Data().IsCanShowPopup() && Data().IsEnable(); }

void DailyRewardManager::ShowDailyReward() {
    // The offer comes before the screen, so the day is already collectable when the view is
    // entered.
    UpdateRewardData();
    if (auto* screens = SystemManager::Screens()) screens->EnterView(UI::View::ViewType::DailyReward);
}

void DailyRewardManager::UpdateRewardData() {
    auto& data = Data();
    // A cycle that reached its last day (or passed it, under a shorter table) starts again.
    if (data.RewardDay() >= resetDay) {
        // Clearing the map with the day stops collected states of the old cycle from blocking the
        // new one. With a reset day of 7, day 7 is followed by 0 here and by 1 below.
        data.SetRewardDay(0);
        data.CollectMap().clear();
    }
    data.SetRewardDay(data.RewardDay() + 1);
    data.SetIsCanShowPopup(false);
    bool offered = false;
    for (const auto& [type, info] : dailyRewardMap) {
        if (info.Day() != data.RewardDay()) continue;
        data.CollectMap()[data.RewardDay()] = CollectState::CanCollect;
        if (auto* player = SystemManager::Player()) player->SetGemCache(player->GemCache() + info.GemCount());
        offered = true;
    }
    if (!offered)
        Engine::Log::Warning("Daily reward: the configuration has no reward for day " + std::to_string(data.RewardDay()) + ".");
}

DailyRewardManager::CollectState DailyRewardManager::GetCollectState(int day) const {
    // Uses find on the read-only view, so asking about an unknown day adds no entry.
    const auto& view = std::as_const(Data()).CollectMapView();
    auto found = view.find(day);
    return found == view.end() ? CollectState::CanNotCollect : found->second;
}

bool DailyRewardManager::TryGetDailyReawrdInfo(DailyRewardType type, DailyRewardInfo& info) const {
    auto found = dailyRewardMap.find(type);
    // On a miss `info` is overwritten with a default value, so nothing from an earlier lookup
    // remains in it.
    info = found == dailyRewardMap.end() ? DailyRewardInfo{} : found->second;
    return found != dailyRewardMap.end();
}

bool DailyRewardManager::CollectReward(const DailyRewardInfo& info) {
    if (GetCollectState(info.Day()) != CollectState::CanCollect) return false;
    // Announced before the state changes, so the daily tasks can leave these gems out of their
    // diamond count if today's tasks are not enabled yet.
    if (auto* strategy = SystemManager::Strategy()) strategy->DailyTask().PreAddDiamonds(info.GemCount());
    Data().CollectMap()[info.Day()] = CollectState::Collected;
    // The floor of 0 covers a cache that holds less than the reward.
    if (auto* player = SystemManager::Player()) player->SetGemCache(std::max(0, player->GemCache() - info.GemCount()));
    return true;
}

}  // namespace Orvane::Strategy::DailyReward
