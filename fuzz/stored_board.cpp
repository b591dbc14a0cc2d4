// A stored simulated board from arbitrary bytes: whatever the record holds, loading gives a
// complete ranked board with the player on it once, and storing it again keeps 24 entries at most.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/storage/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane::Strategy::Leaderboard::FakeScore;
    FakeScoreSaveData::LanguageData stored;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!GameFramework::Storage::JsonSerializer::TryDeserialize(text, stored)) return 0;
    const auto board = FakeScoreUtility::GetLanguageData(stored, GameFramework::Localization::Language::English);
    FUZZ_CHECK(board.scoreInfos.size() == FakeScoreUtility::scoreListUserCount);
    int players = 0;
    for (std::size_t i = 0; i < board.scoreInfos.size(); ++i) {
        const auto& info = board.scoreInfos[i];
        FUZZ_CHECK(info.rank == static_cast<int>(i) + 1);
        if (i > 0) FUZZ_CHECK(board.scoreInfos[i - 1].value >= info.value);
        if (info.id == FakeScoreUtility::localUserId) ++players;
    }
    FUZZ_CHECK(players == 1);
    FakeScoreLanguageData copy = board;
    FUZZ_CHECK(FakeScoreUtility::SetLanguageData(copy).scoreInfos.size() <= 24);
    return 0;
}
