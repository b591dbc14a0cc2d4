/*
 * Reads the update configuration from JSON text, strictly: one member of the wrong kind rejects
 * the whole document. TryParse walks the structure, Read takes the optional members, and both
 * report through Reject, which logs the reason. Unknown members are ignored.
 */
#include "strategy/update/UpdateConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Orvane::Strategy::Update {
namespace {
using nlohmann::json;

// Returns false in every case, so a caller can log and fail in one statement.
bool Reject(const std::string& why) {
    Engine::Log::Error("AppUpdate: configuration rejected: " + why);
    return false;
}

// An optional member of the given kind; false when present with another kind.
template <typename T>
bool Read(const json& object, const char* name, T& value, const std::string& where) {
    auto it = object.find(name);
    // An absent or null member counts as success and leaves the value as the caller initialized
    // it.
    if (it == object.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, int>) {
        // A number written as 3.0 is a floating-point value to the parser and is refused here.
        if (!it->is_number_integer()) return Reject(where + "." + name + " is not an integer");
        const auto number = it->get<long long>();
        // Limits the number before narrowing it to int: 5000000 becomes 1000000.
        value = number > 1000000 ? 1000000 : number < -1000000 ? -1000000 : static_cast<int>(number);
    } else {
        if (!it->is_string()) return Reject(where + "." + name + " is not text");
        value = it->get<std::string>();
    }
    return true;
}
}  // namespace

const char* ToString(UpdateType type) {
    switch (type) {
        case UpdateType::None: return "None";
        case UpdateType::SuggestUpdate: return "SuggestUpdate";
        case UpdateType::ForceUpdate: return "ForceUpdate";
        case UpdateType::NoRemindUpdate: return "NoRemindUpdate";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

bool UpdateConfig::TryParse(std::string_view text, UpdateConfig& config) {
    // Cleared first, so after a failure the caller holds a default configuration and not the
    // previous one.
    config = {};
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return Reject("not JSON");
    if (!document.is_object()) return Reject("not an object");
    // Filled separately and moved out at the end, so rules read before a bad entry never reach the
    // caller.
    UpdateConfig result;
    auto update = document.find("Update");
    if (update == document.end() || !update->is_object()) return Reject("\"Update\" is missing or not an object");
    if (!Read(*update, "NewAppID", result.Update.NewAppID, "Update")) return false;
    // A missing or null list is accepted and adds no rules.
    if (auto rules = update->find("Type"); rules != update->end() && !rules->is_null()) {
        if (!rules->is_array()) return Reject("Update.Type is not an array");
        for (std::size_t i = 0; i < rules->size(); ++i) {
            const json& entry = (*rules)[i];
            // Names the entry in the log, as in "Update.Type[2].Country is not text".
            const std::string where = "Update.Type[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Reject(where + " is not an object");
            UpdateRule rule;
            // Stops at the first bad member, so a rejected document logs a single reason.
            if (!Read(entry, "RemindTimes", rule.RemindTimes, where) || !Read(entry, "Country", rule.Country, where) ||
                !Read(entry, "RemindVersion", rule.RemindVersion, where))
                return false;
            result.Update.Type.push_back(std::move(rule));
        }
    }
    config = std::move(result);
    return true;
}

}  // namespace Orvane::Strategy::Update
