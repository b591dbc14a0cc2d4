#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Strategy::Update {

enum class UpdateType : int { None = 0, SuggestUpdate = 1, ForceUpdate = 2, NoRemindUpdate = 3 };

const char* ToString(UpdateType type);

// One rule of the remote document: which versions and countries are reminded, how often.
struct UpdateRule {
    int RemindTimes = 0;
    std::string Country;
    std::string RemindVersion;
};

struct UpdateInfo {
    std::vector<UpdateRule> Type;
    std::string NewAppID;
};

// The remote update configuration as the game server sends it.
struct UpdateConfig {
    UpdateInfo Update;

    // Reads the document; false (with a log line naming the fault) when it is not JSON of this
    // shape. Unknown members are ignored.
    static bool TryParse(std::string_view text, UpdateConfig& config);
};

}  // namespace Orvane::Strategy::Update
