#pragma once

#include <string>
#include <string_view>

#include "services/ads/RequestSource.h"

// The group events of one experiment; `experiment` names it in the event ("BibleTip" gives
// "TestBibleTipPlayer" ...), `typeName` is the player's variant.
namespace Orvane::Strategy::Contrast::ContrastLog {

void LogPlayer(std::string_view experiment, const std::string& typeName);
void LogFullAds(std::string_view experiment, const std::string& typeName, ::Orvane::Ads::InterRequestSource source);
void LogVideoAds(std::string_view experiment, const std::string& typeName, ::Orvane::Ads::RewardRequestSource source);
void LogLevelPassed(std::string_view experiment, const std::string& typeName, int levelIndex);

}  // namespace Orvane::Strategy::Contrast::ContrastLog
