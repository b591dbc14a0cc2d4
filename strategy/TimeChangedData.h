#pragma once

#include "engine/Event.h"
#include "framework/tools/DateTime.h"

namespace Orvane::Strategy {

// What a strategy clock event reports; each flag compares the old and new time.
struct TimeChangedData {
    System::DateTime time;
    // Only the first clock move of a run.
    bool isLaunch = false;
    bool isMinuteChanged = false;
    bool isDayChanged = false;
    bool isWeekChanged = false;
    bool isMonthChanged = false;
};

using TimeChangedEvent = Engine::Event<const TimeChangedData&>;

}  // namespace Orvane::Strategy
