/*
 * Turns the remote rules into one decision for this run. The first rule whose version list and
 * country list both match gives a number of reminders, and that number, compared with the
 * reminders already shown, gives the update type. CheckUpdate feeds in the stored region, the
 * running version code and the stored reminder count, and keeps the resulting type for the getter.
 * The configuration has to be set first: a call without one returns false but does not use up the
 * run's single check.
 */
#include "strategy/update/UpdateManager.h"

#include <cctype>
#include <string>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "framework/platform/PlatformUtility.h"

namespace Orvane::Strategy::Update {
namespace {
// The casts matter: std::isspace is undefined for a negative char, which bytes of UTF-8 text can
// be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

// The text is a comma list and the target must equal a whole piece, with blanks around it and
// letter case ignored: "us, DE" matches "de", but "12" does not match "120". An empty list gives
// the caller's default.
bool UpdateManager::IsMatch(std::string_view text, std::string_view target, bool defaultMatch) {
    if (text.empty()) return defaultMatch;
    target = Trim(target);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        // A piece with no characters is skipped, so the double comma in "US,,DE" does not match an
        // empty region.
        if (!piece.empty() && EqualsIgnoreCase(Trim(piece), target)) return true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return false;
}

// The order of the rules counts, as the first match wins. A rule without versions matches nothing,
// while one without countries holds for every region.
int UpdateManager::GetRemindTime(const UpdateConfig& config, std::string_view region, std::string_view version) {
    for (const UpdateRule& rule : config.Update.Type)
        if (IsMatch(rule.RemindVersion, version, false) && IsMatch(rule.Country, region, true)) return rule.RemindTimes;
    return 0;
}

// With a remind time of 3, counts 0, 1 and 2 suggest the update and count 3 stays quiet. From 100
// on the count no longer matters and the update is forced.
UpdateType UpdateManager::GetUpdateType(const UpdateConfig& config, int versionCode, int currentRemindCount, int& remindTime) {
    std::string region;
    if (auto* storage = SystemManager::Storage()) region = storage->Application().Version().Region();
    remindTime = GetRemindTime(config, region, std::to_string(versionCode));
    if (remindTime <= 0) return UpdateType::None;
    if (remindTime >= 100) return UpdateType::ForceUpdate;
    return currentRemindCount < remindTime ? UpdateType::SuggestUpdate : UpdateType::NoRemindUpdate;
}

bool UpdateManager::CheckUpdate() {
    if (isChecked || isShowUpdate || !updateConfig) return false;
    // Set before the storage is looked up, so a call that finds no storage uses up the check as
    // well.
    isChecked = true;
    auto* storage = SystemManager::Storage();
    if (!storage) return false;
    auto& other = storage->UserData().Other();
    const int versionCode = GameFramework::Platform::PlatformUtility::GetVersionCode();
    int remindTime = 0;
    updateType = GetUpdateType(*updateConfig, versionCode, other.AppUpdateRemindCount(), remindTime);
    Engine::Log::Info("AppUpdate: { Remind time: " + std::to_string(remindTime) + " }");
    Engine::Log::Info("AppUpdate: { Region name: " + storage->Application().Version().Region() + " }");
    Engine::Log::Info("AppUpdate: { Version code: " + std::to_string(versionCode) + " }");
    Engine::Log::Info("AppUpdate: { Show remind: " + std::to_string(other.AppUpdateRemindCount()) + " }");
    Engine::Log::Info(std::string("AppUpdate: { Update type: ") + ToString(updateType) + " }");
    switch (updateType) {
        // With no update to remind of, the count goes back to zero, so a later rule starts with
        // its full number of reminders.
        case UpdateType::None: other.SetAppUpdateRemindCount(0); return false;
        case UpdateType::SuggestUpdate:
        case UpdateType::ForceUpdate: return true;
        case UpdateType::NoRemindUpdate: return false;
    }
    return false;
}

}  // namespace Orvane::Strategy::Update
