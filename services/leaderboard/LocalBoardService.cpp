/*
 * Keeps leaderboards in a JSON file and answers each request from a worker-pool job. Each job
 * holds a shared pointer to State, so it can finish after the service object is gone. A successful
 * sign-in sets the signedIn flag that the score and user calls check; without it they answer with
 * failure or no data. Every file access reads the whole file under State's mutex, and a change
 * rewrites it whole. Callbacks run on the worker thread after that mutex is released, so they may
 * call the service again.
 */
#include "services/leaderboard/LocalBoardService.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/WorkerPool.h"
#include "framework/tools/DateTime.h"

namespace Orvane::OnlineBoard {
namespace {

using nlohmann::json;

// Shared by all service objects of the process; read and written under ForcedMutex.
std::optional<SignInStatus>& ForcedStatus() {
    static std::optional<SignInStatus> forced;
    return forced;
}
std::mutex& ForcedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Day and week (from Sunday) of the board clock, UTC minus 7 hours, as "YYYY-MM-DD".
std::string DateKey(const System::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}
// The board day starts at 07:00 UTC: 03:00 UTC on a Monday is still 20:00 on Sunday here, so it
// belongs to Sunday's key.
std::string DayKey() { return DateKey(System::DateTime::UtcNow().AddHours(-7).Date()); }
// Steps back to the Sunday that opens the week. DayOfWeek counts from Sunday as 0, so a Wednesday
// (3) goes back three days and a Sunday stays where it is.
std::string WeekKey() {
    const auto day = System::DateTime::UtcNow().AddHours(-7).Date();
    return DateKey(day.AddDays(-static_cast<int>(day.DayOfWeek())));
}

// A missing member, a fraction or any other type reads as 0, so a hand-edited file does not make
// the job throw.
long long Number(const json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<long long>() : 0;
}
std::string Text(const json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string_view ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::NetworkError: return "NetworkError";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    return "InternalError";
}

// What the jobs share. The mutex covers a whole read-change-write of the file, so two reports
// cannot overwrite each other's rows; the two flags are atomic because they are used outside it.
struct LocalBoardService::State {
    std::string path;
    std::mutex mutex;
    std::atomic<bool> signedIn{false};
    std::atomic<bool> debugLog{false};

    void Debug(const std::string& text) const {
        if (debugLog) Engine::Log::Debug("Local leaderboard service: " + text);
    }

    // The file's content; a damaged file is set aside (nothing is lost) and an empty one begins.
    json Read() {
        // Callers hold the mutex. A file that cannot be opened, as on the first run, simply gives
        // an empty object and no warning.
        json boards = json::object();
        std::ifstream in(path, std::ios::binary);
        if (!in) return boards;
        std::stringstream text;
        text << in.rdbuf();
        // Closed before the rename below, because Windows refuses to rename a file that is still
        // open.
        in.close();
        // With exceptions turned off, bad text gives a discarded value, which is not an object.
        // Broken JSON, an empty file and a valid array or number thus all take the same path.
        json parsed = json::parse(text.str(), nullptr, false);
        if (parsed.is_object()) return parsed;
        const std::string aside = path + ".damaged";
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        Engine::Log::Warning("Leaderboard file " + path + " is not a JSON object; moved to " + aside + " and started empty");
        return boards;
    }

    // Callers hold the mutex. The new text goes to a temporary file that then replaces the old one
    // by rename, so a failed write leaves the previous boards in place.
    bool Write(const json& boards) {
        std::error_code error;
        // The error is not checked here because a folder that could not be made shows up as a
        // failed write just below.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        const std::string temporary = path + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << boards.dump();
            if (!out) {
                Engine::Log::Error("Leaderboard file " + temporary + " cannot be written");
                return false;
            }
        }
        std::filesystem::rename(temporary, path, error);
        if (error) {
            Engine::Log::Error("Leaderboard file " + path + " cannot be replaced: " + error.message());
            return false;
        }
        return true;
    }
};

LocalBoardService::LocalBoardService() : state(std::make_shared<State>()) {}

LocalBoardService::LocalBoardService(std::string boardFilePath) : state(std::make_shared<State>()) {
    state->path = std::move(boardFilePath);
}

// Called on the caller's thread while a job is being submitted, so the path is settled before any
// worker reads it.
const std::shared_ptr<LocalBoardService::State>& LocalBoardService::Ready() {
    // The data directory is looked up (and made) only when the board file is first needed.
    if (state->path.empty()) state->path = Engine::DataDirectory::Path() + "/" + BoardFileName;
    return state;
}

void LocalBoardService::SetSignInOutcome(std::optional<SignInStatus> status) {
    std::lock_guard lock(ForcedMutex());
    ForcedStatus() = status;
}

void LocalBoardService::Activate(bool debugLog) { state->debugLog = debugLog; }

void LocalBoardService::Authenticate(bool allowPrompt, std::function<void(SignInStatus)> callback) {
    SignInStatus status = SignInStatus::Success;
    {
        // The answer is chosen here, before the job is queued, so changing the forced status or
        // the setting afterwards affects only later sign-ins. Canceled can come only from
        // SetSignInOutcome.
        std::lock_guard lock(ForcedMutex());
        if (ForcedStatus()) {
            status = *ForcedStatus();
        } else {
            const std::string setting = Setting("ORVANE_BOARD_SIGNIN");
            if (setting == "network") status = SignInStatus::NetworkError;
            else if (setting == "error") status = SignInStatus::InternalError;
            else if (!setting.empty() && setting != "success")
                Engine::Log::Warning("ORVANE_BOARD_SIGNIN is not success/network/error; signing in");
        }
    }
    Engine::WorkerPool::Submit([state = Ready(), status, callback = std::move(callback)] {
        if (status == SignInStatus::Success) {
            std::lock_guard lock(state->mutex);
            json boards = state->Read();
            std::string name = Setting("ORVANE_BOARD_PLAYER");
            if (name.empty()) name = "Player";
            // Indexing a missing member inserts null, so this one test covers both an absent
            // "players" and one of the wrong type.
            if (!boards["players"].is_object()) boards["players"] = json::object();
            // The file is rewritten only when the stored name differs, so repeated sign-ins under
            // one name leave it untouched.
            if (Text(boards["players"], PlayerId) != name) {
                boards["players"][PlayerId] = name;
                state->Write(boards);
            }
            state->signedIn = true;
        }
        state->Debug("sign-in " + std::string(ToString(status)));
        if (callback) callback(status);
    });
}

// Updates the player's all-time, daily and weekly bests in one write. Without a sign-in or with an
// empty board id nothing is touched and the callback gets false.
void LocalBoardService::ReportScore(long long score, std::string boardId, std::function<void(bool)> callback) {
    Engine::WorkerPool::Submit([state = Ready(), score, boardId = std::move(boardId), callback = std::move(callback)] {
        bool success = false;
        if (state->signedIn && !boardId.empty()) {
            std::lock_guard lock(state->mutex);
            json boards = state->Read();
            if (!boards["boards"].is_object()) boards["boards"] = json::object();
            json& board = boards["boards"][boardId];
            if (!board.is_object()) board = json::object();
            json& row = board[PlayerId];
            if (!row.is_object()) row = json::object();
            // A lower score never replaces the best. A row without one counts as 0.
            row["allTime"] = std::max(Number(row, "allTime"), score);
            const std::string day = DayKey(), week = WeekKey();
            // The stored key tells whether the old best still counts. With 50 stored, a score of
            // 30 leaves 50 on the same day but becomes the new daily best on the next. The old key
            // must be compared before the line below overwrites it; the week works the same way.
            row["daily"] = Text(row, "day") == day ? std::max(Number(row, "daily"), score) : score;
            row["day"] = day;
            row["weekly"] = Text(row, "week") == week ? std::max(Number(row, "weekly"), score) : score;
            row["week"] = week;
            success = state->Write(boards);
        }
        state->Debug("report " + std::to_string(score) + " to '" + boardId + "': " + (success ? "done" : "failed"));
        if (callback) callback(success);
    });
}

// Builds the full ranking first and cuts the requested window out of it afterwards, so ranks and
// the player's own row refer to the whole board even when that row is outside the window.
void LocalBoardService::LoadScores(std::string boardId, ScoreStart start, int rowCount, ScoreCollection collection,
                                   ScoreTimeSpan timeSpan, std::function<void(ScoreData)> callback) {
    Engine::WorkerPool::Submit([state = Ready(), boardId = std::move(boardId), start, rowCount, timeSpan,
                                callback = std::move(callback)] {
        ScoreData data;
        if (!state->signedIn) {
            data.status = "NotAuthorized";
        } else if (boardId.empty()) {
            data.status = "InvalidLeaderboardId";
        } else {
            std::lock_guard lock(state->mutex);
            const json boards = state->Read();
            std::vector<Score> rows;
            const auto boardsIt = boards.find("boards");
            if (boardsIt != boards.end() && boardsIt->is_object()) {
                const auto board = boardsIt->find(boardId);
                if (board != boardsIt->end() && board->is_object()) {
                    const std::string day = DayKey(), week = WeekKey();
                    for (const auto& [player, row] : board->items()) {
                        if (!row.is_object()) continue;
                        // Bests from an earlier day or week stay in the file until the next
                        // report, so they are filtered out here rather than shown as current.
                        if (timeSpan == ScoreTimeSpan::Daily && Text(row, "day") != day) continue;
                        if (timeSpan == ScoreTimeSpan::Weekly && Text(row, "week") != week) continue;
                        const char* member = timeSpan == ScoreTimeSpan::Daily    ? "daily"
                                             : timeSpan == ScoreTimeSpan::Weekly ? "weekly"
                                                                                 : "allTime";
                        rows.push_back({player, 0, Number(row, member)});
                    }
                }
            }
            // Equal scores keep the order of the JSON object, which is sorted by player id, and
            // still get different ranks.
            std::stable_sort(rows.begin(), rows.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
            // The row count serves as "not found", which the checks below test with own <
            // rows.size().
            std::size_t own = rows.size();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                rows[i].rank = static_cast<int>(i) + 1;
                if (rows[i].userId == PlayerId) own = i;
            }
            if (own < rows.size()) data.playerScore = rows[own];
            // A negative row count becomes 0 before the unsigned conversion; the answer is then
            // valid with no rows, though it may still carry the player's own row.
            const std::size_t count = static_cast<std::size_t>(std::max(rowCount, 0));
            std::size_t first = 0;
            // Centres the window on the player and keeps it inside the board. With 10 rows and a
            // count of 5, the player at index 4 gives first = 2, ranks 3 to 7; at index 9 the
            // result 7 is limited to 5, ranks 6 to 10. The comparison with count / 2 keeps the
            // unsigned subtraction from wrapping near the top.
            if (start == ScoreStart::PlayerCentered && own < rows.size() && rows.size() > count)
                first = std::min(own > count / 2 ? own - count / 2 : 0, rows.size() - count);
            for (std::size_t i = first; i < rows.size() && i < first + count; ++i) data.scores.push_back(rows[i]);
            data.valid = true;
            data.status = "Valid";
        }
        state->Debug("load '" + boardId + "': " + data.status);
        if (callback) callback(std::move(data));
    });
}

void LocalBoardService::LoadUsers(std::vector<std::string> userIds, std::function<void(std::vector<UserProfile>)> callback) {
    Engine::WorkerPool::Submit([state = Ready(), userIds = std::move(userIds), callback = std::move(callback)] {
        std::vector<UserProfile> profiles;
        if (state->signedIn) {
            std::lock_guard lock(state->mutex);
            const json boards = state->Read();
            const auto players = boards.find("players");
            if (players != boards.end() && players->is_object()) {
                for (const auto& id : userIds) {
                    // Ids that are unknown or have an empty name are left out, so the answer can
                    // be shorter than the request and must be matched by id, not by position.
                    const std::string name = Text(*players, id.c_str());
                    if (!name.empty()) profiles.push_back({id, name, {}});
                }
            }
        }
        if (callback) callback(std::move(profiles));
    });
}

}  // namespace Orvane::OnlineBoard
