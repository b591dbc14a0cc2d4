// One save point with every record dirty, against the same record texts committed one key
// at a time, both on a SQLite preference store in a temporary folder; and a save point after a
// level when the books hold 1,000 favourites (aim: 1 ms), with the size the log reaches.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/storage/JsonSerializer.h"

namespace {
namespace fs = std::filesystem;
using GameFramework::Localization::Language;
using GameFramework::Storage::JsonSerializer;

// A storage system on its own SQLite file, filled with a player's data and saved once before
// timing starts. The process id in the folder name keeps two runs at the same time apart.
struct SaveFixture {
    fs::path dir = fs::temp_directory_path() / ("orvane-bench-storage-" + std::to_string(::getpid()));
    std::unique_ptr<Orvane::Storage::StorageSystem> storage;

    explicit SaveFixture(int favorites = 60) {
        // Clears what an earlier fixture may have left, so each one starts with an empty database.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        // The store is made current before the storage system is created, so the system works on
        // this file from the start.
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::OpenSqlite((dir / "prefs.sqlite3").string()));
        storage = std::make_unique<Orvane::Storage::StorageSystem>(dir.string());
        Fill(favorites);
        // Saves the filled records now, so the first timed save is not also the first write into
        // an empty database.
        storage->LeaveHandler();
    }
    // The order matters: the storage system goes while its store is still current, then the store
    // is let go, and only then is the folder holding its file deleted.
    ~SaveFixture() {
        storage.reset();
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }

    // A player some weeks into the game.
    void Fill(int favorites) {
        auto& user = storage->UserData();
        for (int i = 0; i < 3; ++i) {
            auto language = static_cast<Language>(i);
            auto& level = user.Player().LevelDatas()[language][Orvane::Game::GameMode::Normal];
            level.unlockLevel = 240;
            level.unlockQuestionFailCount = {{0, 2}, {1, 1}};
            auto& ratings = user.Rating().RatingDatas()[language];
            // Ratings repeat through 10 to 34: level 239 gets 10 + 14 = 24.
            for (int l = 0; l < 240; ++l) ratings[l] = 10 + l % 25;
            auto& board = user.Leaderboard().FakeScoreSaveData().languageDatas[language];
            for (int r = 0; r < 40; ++r) board.scoreInfos.push_back({"AB12C" + std::to_string(r % 10), r + 1, 900 - r, r % 6});
            auto& book = user.Favorite().LanguageDatas()[language].favoriteDatas[Orvane::Strategy::Favorite::FavoriteType::Wrong];
            // Only the first language takes the requested number; the other two keep 60. With
            // 1,000 asked for, the three books hold 1,120 questions. Keys go up in steps of three
            // (0, 3, 6 and so on), so they have gaps.
            for (int q = 0; q < (i == 0 ? favorites : 60); ++q) book.questions[q * 3] = {q * 3, {2, 0, 3, 1}, 2, System::DateTime(2024, 3, 1, 10, 0, 0)};
            user.WinningStreak().WinningStreakInfos()[language] = {7, 1, {6, 9, 12, 15}};
        }
        for (int d = 0; d < 31; ++d) user.DailyChallenge().MonthInfo().dayInfos.push_back({d % 2 == 0, d % 3 == 0});
        user.DailyChallenge().ChallengedQueue().assign(200, 17);
        // The results of these calls are dropped. They reach the records not filled above, so that
        // any work done on first access happens here and not in a timed loop.
        storage->Application().Version();
        user.Settings();
        user.Strategy();
        user.DailyReward();
        user.Rate();
        user.Guide();
        user.Contrast();
        user.Other();
        user.DailyTask();
        user.Adjust();
        user.Theme();
    }

    // Calls f(key, record) for the seventeen records.
    template <class F>
    void ForEachRecord(F&& f) {
        // The records have different types, so f must be a generic callable, compiled once for
        // each type. A new record has to be added here to be marked, serialized and committed by
        // the benchmarks.
        auto& user = storage->UserData();
        f("Orvane_User_Player", user.Player());
        f("Orvane_User_Settings", user.Settings());
        f("Orvane_User_Strategy", user.Strategy());
        f("Orvane_User_DailyReward", user.DailyReward());
        f("Orvane_User_Rate", user.Rate());
        f("Orvane_User_Guide", user.Guide());
        f("Orvane_User_WinningStreak", user.WinningStreak());
        f("Orvane_User_Contrast", user.Contrast());
        f("Orvane_User_Other", user.Other());
        f("Orvane_User_DailyChallenge", user.DailyChallenge());
        f("Orvane_User_DailyTask", user.DailyTask());
        f("Orvane_User_leaderboard", user.Leaderboard());
        f("Orvane_User_Adjust", user.Adjust());
        f("Orvane_User_Rating", user.Rating());
        f("Orvane_User_Theme", user.Theme());
        f("Orvane_User_Favorite", user.Favorite());
        f("Orvane_Application_Version", storage->Application().Version());
    }

    void MarkEverythingDirty() {
        // Only the flags change. The values stay as Fill left them, so each save handles the same
        // amount of data.
        ForEachRecord([](const char*, auto& record) { record.SetIsDirty(true); });
    }

    // The same seventeen texts, each committed on its own.
    void CommitEachKey() {
        auto& store = Engine::PreferenceStore::Current();
        ForEachRecord([&](const char* key, const auto& record) {
            store.SetString(key, JsonSerializer::Serialize(record));
            // Saving inside the callback gives one commit per key, seventeen in a pass, where a
            // save point handles all the records in one call.
            store.Save();
        });
    }
};

void BM_SavePointEveryRecordDirty(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        // The flags are raised again before each save, so no pass depends on what the last one
        // left dirty. Raising them is timed too.
        fixture.MarkEverythingDirty();
        fixture.storage->LeaveHandler();
    }
}
BENCHMARK(BM_SavePointEveryRecordDirty)->Unit(benchmark::kMicrosecond);

// What a level's end changes: the player, ratings, board, streak and the favourites books.
void BM_SavePointAfterLevelWith1000Favorites(benchmark::State& state) {
    SaveFixture fixture(1000);
    auto& user = fixture.storage->UserData();
    for (auto _ : state) {
        // The five records have different types but share the DirtyFlag base, so one loop over
        // base pointers can mark them all.
        for (auto* record : std::initializer_list<GameFramework::Storage::DirtyFlag*>{
                 &user.Player(), &user.Rating(), &user.Leaderboard(), &user.WinningStreak(), &user.Favorite()})
            record->SetIsDirty(true);
        fixture.storage->LeaveHandler();
    }
    // SQLite keeps its write-ahead log beside the database and may remove it on closing, so the
    // size is read while the fixture is alive. With the error code, a missing file gives a counter
    // of 0 and no exception.
    std::error_code ec;
    const auto wal = fs::file_size(fixture.dir / "prefs.sqlite3-wal", ec);
    state.counters["wal_kB"] = ec ? 0 : static_cast<double>(wal) / 1e3;
    state.counters["aim_us_max"] = 1000;
}
BENCHMARK(BM_SavePointAfterLevelWith1000Favorites)->Unit(benchmark::kMicrosecond);

void BM_CommitEachKeyOnItsOwn(benchmark::State& state) {
    SaveFixture fixture;
    // This path does not look at the dirty flags, so nothing needs marking between passes. It
    // serializes and writes all seventeen records each time.
    for (auto _ : state) fixture.CommitEachKey();
}
BENCHMARK(BM_CommitEachKeyOnItsOwn)->Unit(benchmark::kMicrosecond);

// The serializing share of a save point.
void BM_SerializeEveryRecord(benchmark::State& state) {
    SaveFixture fixture;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Set back to zero in each pass, so the counter reports the size of one full set of
        // records and not a sum over the iterations.
        bytes = 0;
        // The text is dropped once its length is taken; nothing reaches the store, which leaves
        // only the serializing cost.
        fixture.ForEachRecord([&](const char*, const auto& record) { bytes += JsonSerializer::Serialize(record).size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeEveryRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
