#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "strategy/update/UpdateConfig.h"

namespace Orvane::Strategy::Update {

// The remote update configuration and the decision, once a run, whether to show the update
// notice. The loading screen hands it the configuration.
class UpdateManager {
public:
    UpdateType GetUpdateType() const { return updateType; }
    const std::optional<UpdateConfig>& GetUpdateConfig() const { return updateConfig; }
    void SetConfig(UpdateConfig config) { updateConfig = std::move(config); }
    bool IsShowUpdate() const { return isShowUpdate; }
    void SetShowUpdate() { isShowUpdate = true; }

    // True when the update notice should be shown now (at most one check a run).
    bool CheckUpdate();

    static UpdateType GetUpdateType(const UpdateConfig& config, int versionCode, int currentRemindCount, int& remindTime);
    static int GetRemindTime(const UpdateConfig& config, std::string_view region, std::string_view version);
    static bool IsMatch(std::string_view text, std::string_view target, bool defaultMatch);

private:
    UpdateType updateType = UpdateType::None;
    std::optional<UpdateConfig> updateConfig;
    bool isChecked = false;
    bool isShowUpdate = false;
};

}  // namespace Orvane::Strategy::Update
