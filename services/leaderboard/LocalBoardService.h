#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/leaderboard/BoardService.h"

namespace Orvane::OnlineBoard {

// Desktop stand-in for the online leaderboard service. Sign-in needs no credentials; boards
// live in a JSON file in the data directory; every call is answered on a worker thread.
// Settings:
//   ORVANE_BOARD_SIGNIN  "success" (default), "network" (network error) or "error" (any other failure);
//   ORVANE_BOARD_PLAYER  the signed-in player's name (default "Player").
// The file: {"players": {id: name}, "boards": {boardId: {playerId:
//   {"allTime": n, "day": "YYYY-MM-DD", "daily": n, "week": "YYYY-MM-DD", "weekly": n}}}}
// with days and weeks (from Sunday) of UTC minus 7 hours. Each board keeps a player's best.
class LocalBoardService final : public BoardService {
public:
    static constexpr const char* BoardFileName = "leaderboards.json";
    static constexpr const char* PlayerId = "local-player";

    // Over the board file of the data directory.
    LocalBoardService();
    // Over the given board file (tests).
    explicit LocalBoardService(std::string boardFilePath);

    void Activate(bool debugLog) override;
    void Authenticate(bool allowPrompt, std::function<void(SignInStatus)> callback) override;
    void ReportScore(long long score, std::string boardId, std::function<void(bool success)> callback) override;
    void LoadScores(std::string boardId, ScoreStart start, int rowCount, ScoreCollection collection,
                    ScoreTimeSpan timeSpan, std::function<void(ScoreData)> callback) override;
    void LoadUsers(std::vector<std::string> userIds, std::function<void(std::vector<UserProfile>)> callback) override;

    // Tests choose the sign-in answer instead of the setting; empty reads the setting again.
    static void SetSignInOutcome(std::optional<SignInStatus> status);

private:
    struct State;
    const std::shared_ptr<State>& Ready();
    // Shared with the jobs still queued when the service goes.
    std::shared_ptr<State> state;
};

}  // namespace Orvane::OnlineBoard
