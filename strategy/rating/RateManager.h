#pragma once

#include "records/GameMode.h"
#include "records/RateData.h"

namespace Orvane::Strategy::Rating {

// The one-time store-rating prompt.
class RateManager {
public:
    Storage::StorageDatas::UserDatas::RateData& Data();

    bool IsRateShown();
    // Offered once, in the normal mode, from the fourth level on.
    bool CheckRate(::Orvane::Game::GameMode mode);
    // Opens the prompt; it is spent once it is on screen (RateShown).
    void ShowRate();
    void RateShown();
};

}  // namespace Orvane::Strategy::Rating
