/*
 * Answers whether the rating prompt may be offered, opens it and records that it was seen, with
 * the flag kept in the user's stored data and no state here. ShowRate leaves that flag alone, so
 * CheckRate can go on answering true until RateShown is called.
 */
#include "strategy/rating/RateManager.h"

#include "app/SystemManager.h"
#include "app/view/Screens.h"
#include "app/storage/StorageSystem.h"
#include "core/player/PlayerManager.h"

namespace Orvane::Strategy::Rating {

Storage::StorageDatas::UserDatas::RateData& RateManager::Data() { return SystemManager::Storage()->UserData().Rate(); }

bool RateManager::IsRateShown() { return Data().IsRateShown(); }

bool RateManager::CheckRate(::Orvane::Game::GameMode mode) {
    if (mode != ::Orvane::Game::GameMode::Normal || IsRateShown()) return false;
    auto* player = SystemManager::Player();
    return player && player->GetCurrentLevel(::Orvane::Game::GameMode::Normal) >= 3;
}

void RateManager::ShowRate() {
    if (auto* screens = SystemManager::Screens()) screens->EnterView(UI::View::ViewType::Rate);
}

void RateManager::RateShown() { Data().SetIsRateShown(true); }

}  // namespace Orvane::Strategy::Rating
