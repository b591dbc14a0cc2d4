// Every stored record's reader from arbitrary bytes (the first byte picks the record): the
// reading never fails on an object, and what it loads writes a text that reads back whole,
// with no value refused, to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "records/UserDataContainer.h"
#include "records/VersionData.h"

namespace {
using GameFramework::Storage::JsonSerializer;
using GameFramework::Storage::ReadProblem;
using namespace Orvane::Storage::StorageDatas::UserDatas;
using Orvane::Storage::StorageDatas::ApplicationDatas::VersionData;

// Loads the text as T, writes it, loads that result into a fresh T and writes again; the two
// written texts must match. The input itself is not compared, since it may hold values that
// loading refused.
template <class T>
void Check(std::string_view text) {
    std::vector<ReadProblem> problems;
    std::size_t count = 0;
    T loaded;
    if (!JsonSerializer::TryDeserializeRecord(text, loaded, problems, count)) return;
    // The list may be cut at MaxProblems, so count can be larger than the list but not smaller.
    FUZZ_CHECK(problems.size() <= JsonSerializer::MaxProblems && problems.size() <= count);
    const std::string written = JsonSerializer::Serialize(loaded);
    T again;
    // The same count goes in again, so the zero check below also needs the reader to reset it.
    FUZZ_CHECK(JsonSerializer::TryDeserializeRecord(written, again, problems, count));
    FUZZ_CHECK(count == 0);
    FUZZ_CHECK(JsonSerializer::Serialize(again) == written);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte is the selector, so an empty input has nothing to pick with. A single byte
    // selects a record and leaves it an empty text.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Cases 0 to 15 and the default make 17 records: byte 16 picks VersionData and byte 17 wraps
    // round to PlayerData. A new record needs both a case and a larger divisor.
    switch (data[0] % 17) {
        case 0: Check<PlayerData>(text); break;
        case 1: Check<SettingsData>(text); break;
        case 2: Check<StrategyData>(text); break;
        case 3: Check<DailyRewardData>(text); break;
        case 4: Check<RateData>(text); break;
        case 5: Check<GuideData>(text); break;
        case 6: Check<WinningStreakData>(text); break;
        case 7: Check<ContrastData>(text); break;
        case 8: Check<OtherData>(text); break;
        case 9: Check<DailyChallengeData>(text); break;
        case 10: Check<DailyTaskData>(text); break;
        case 11: Check<LeaderboardData>(text); break;
        case 12: Check<AdjustData>(text); break;
        case 13: Check<RatingData>(text); break;
        case 14: Check<ThemeData>(text); break;
        case 15: Check<FavoriteData>(text); break;
        default: Check<VersionData>(text); break;
    }
    return 0;
}
