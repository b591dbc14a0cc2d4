#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::OnlineBoard {

// The answer to a sign-in.
enum class SignInStatus { Success = 0, NetworkError = 1, InternalError = 2, Canceled = 3 };
std::string_view ToString(SignInStatus status);

enum class ScoreTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
enum class ScoreStart { TopScores = 0, PlayerCentered = 1 };
enum class ScoreCollection { Public = 0 };

// One row of a board.
struct Score {
    std::string userId;
    int rank = 0;
    long long value = 0;
};

// The answer to a score load.
struct ScoreData {
    bool valid = false;
    std::string status;
    std::vector<Score> scores;
    // The signed-in player's own row, when the player is on the board.
    std::optional<Score> playerScore;
};

// A player's public profile.
struct UserProfile {
    std::string id;
    std::string userName;
    // Resource path of the picture; empty until it has arrived.
    std::string image;
};

// The online leaderboard service as the game uses it. Every callback may arrive on another
// thread; callers move the work they do onto the main thread.
class BoardService {
public:
    virtual ~BoardService() = default;

    // Once, before any other call.
    virtual void Activate(bool debugLog) = 0;
    // allowPrompt: the service may ask the player once.
    virtual void Authenticate(bool allowPrompt, std::function<void(SignInStatus)> callback) = 0;
    virtual void ReportScore(long long score, std::string boardId, std::function<void(bool success)> callback) = 0;
    virtual void LoadScores(std::string boardId, ScoreStart start, int rowCount, ScoreCollection collection,
                            ScoreTimeSpan timeSpan, std::function<void(ScoreData)> callback) = 0;
    virtual void LoadUsers(std::vector<std::string> userIds, std::function<void(std::vector<UserProfile>)> callback) = 0;
};

}  // namespace Orvane::OnlineBoard
