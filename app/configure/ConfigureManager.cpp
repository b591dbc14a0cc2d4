/*
 * Converts the game configuration between JSON text and its tree of read-only sections. Reading
 * descends through one function per section, built on typed member readers that share Find() and
 * carry the path of the value being read. A missing or null member gives a default, while a wrong
 * type throws ReadError and abandons the whole document; FromJson() turns that into a log line and
 * an empty result. Writing mirrors the same member names, so a member renamed on one side must be
 * renamed on the other.
 */
#include "app/configure/ConfigureManager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Orvane::Configure {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using GameFramework::Localization::TryParseLanguage;
using Strategy::DailyReward::DailyRewardType;
using Strategy::DailyReward::TryParseDailyRewardType;

// A conversion failure with the member path it happened at.
struct ReadError {
    // Not derived from std::exception, so FromJson() needs a separate catch for it.
    std::string message;
};

// Being [[noreturn]] lets the readers end on a call to it without returning a value. An empty path
// stands for the document itself and is reported as "configuration".
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw ReadError{(path.empty() ? std::string("configuration") : path) + ": " + what};
}

// Extends a path by one quoted name: path "localization" (in quotes) and name default language
// give "localization"."default language". The quotes keep names containing spaces readable.
std::string Member(const std::string& path, const char* name) {
    return path + (path.empty() ? "" : ".") + "\"" + name + "\"";
}

// The member's value, or null when it is missing or null.
const Json* Find(const Json& object, const std::string& path, const char* name) {
    // Checks the container on behalf of the readers, so a section that is, say, a number fails
    // here on its first member lookup.
    if (!object.is_object()) Fail(path, "expected an object");
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    // Points into the parsed document, so it is valid only while FromJson() keeps `root` alive.
    return &*it;
}

int ReadInt(const Json& object, const std::string& path, const char* name, int fallback) {
    const Json* value = Find(object, path, name);
    if (!value) return fallback;
    const std::string at = Member(path, name);
    // The unsigned test comes first because is_number_integer() is true for unsigned values too.
    // Read as signed, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Fail(at, "integer out of range");
        return static_cast<int>(value->get<std::uint64_t>());
    }
    // Negative numbers arrive here: -5 is returned, -3000000000 is out of range. A number written
    // as 3.0 is stored as floating point, matches neither branch and is rejected.
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            Fail(at, "integer out of range");
        return static_cast<int>(number);
    }
    Fail(at, "expected an integer");
}

bool ReadBool(const Json& object, const std::string& path, const char* name, bool fallback) {
    const Json* value = Find(object, path, name);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(Member(path, name), "expected true or false");
    return value->get<bool>();
}

std::string ReadString(const Json& object, const std::string& path, const char* name) {
    const Json* value = Find(object, path, name);
    // A missing string and an empty one look the same to the caller.
    if (!value) return {};
    if (!value->is_string()) Fail(Member(path, name), "expected a string");
    return value->get<std::string>();
}

Language ReadLanguage(const Json& object, const std::string& path, const char* name) {
    const Json* value = Find(object, path, name);
    if (!value) return Language::English;
    Language language;
    // The type test must stay on the left: get_ref() throws on a value that is not a string, which
    // would lose the member path. Since Fail() never returns, `language` is returned only after a
    // successful parse.
    if (!value->is_string() || !TryParseLanguage(value->get_ref<const std::string&>(), language))
        Fail(Member(path, name), "expected a language name");
    return language;
}

DailyRewardType ReadRewardType(const Json& object, const std::string& path, const char* name) {
    const Json* value = Find(object, path, name);
    // Only an absent or null member falls back to Day1; a misspelt name such as "day1" is an
    // error, since names match by case.
    if (!value) return DailyRewardType::Day1;
    DailyRewardType type;
    if (!value->is_string() || !TryParseDailyRewardType(value->get_ref<const std::string&>(), type))
        Fail(Member(path, name), "expected a daily reward type name (Day1 to Day7)");
    return type;
}

// Calls read(element, elementPath) for every element of an array member.
template <typename T, typename Read>
std::vector<T> ReadList(const Json& object, const std::string& path, const char* name, Read read) {
    std::vector<T> list;
    const Json* value = Find(object, path, name);
    // An absent list is the same as an empty one.
    if (!value) return list;
    const std::string at = Member(path, name);
    if (!value->is_array()) Fail(at, "expected an array");
    list.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        // Indexes count from 0, so the second language is reported as "localization"."language
        // list"[1].
        const std::string elementPath = at + "[" + std::to_string(i) + "]";
        // A null element is an error, unlike a null member: skipping it would silently shorten the
        // list.
        if (!element.is_object()) Fail(elementPath, "expected an object");
        list.push_back(read(element, elementPath));
    }
    return list;
}

LanguageInfo ReadLanguageInfo(const Json& object, const std::string& path) {
    // The order in which these arguments are evaluated is unspecified, so with several bad members
    // the one reported may vary.
    return LanguageInfo(ReadLanguage(object, path, "language"), ReadString(object, path, "english name"),
                        ReadString(object, path, "display name"),
                        ReadString(object, path, "two letter ISO language name"),
                        ReadBool(object, path, "is right to left", false));
}

LanguageConfigure ReadLanguageConfigure(const Json& object, const std::string& path) {
    LanguageInfo info;
    // Without the member, the default-constructed info is kept and the entry still counts.
    if (const Json* value = Find(object, path, "language info")) info = ReadLanguageInfo(*value, Member(path, "language info"));
    return LanguageConfigure(std::move(info), ReadInt(object, path, "level count", 0));
}

LocalizationConfigure ReadLocalization(const Json& object, const std::string& path) {
    return LocalizationConfigure(ReadLanguage(object, path, "default language"),
                                 ReadList<LanguageConfigure>(object, path, "language list", ReadLanguageConfigure));
}

DailyRewardInfo ReadDailyRewardInfo(const Json& object, const std::string& path) {
    return DailyRewardInfo(ReadRewardType(object, path, "type"), ReadInt(object, path, "day", 0),
                           ReadInt(object, path, "gem count", 0));
}

DailyRewardConfigure ReadDailyReward(const Json& object, const std::string& path) {
    return DailyRewardConfigure(ReadInt(object, path, "reset day", 0),
                                ReadList<DailyRewardInfo>(object, path, "daily reward list", ReadDailyRewardInfo));
}

StrategyConfigure ReadStrategy(const Json& object, const std::string& path) {
    // If the section is present but lacks "daily reward", the result has reset day 0 and no
    // rewards.
    DailyRewardConfigure dailyReward;
    if (const Json* value = Find(object, path, "daily reward")) dailyReward = ReadDailyReward(*value, Member(path, "daily reward"));
    return StrategyConfigure(std::move(dailyReward));
}

GameConfigure ReadGameConfigure(const Json& root) {
    if (!root.is_object()) Fail("", "expected an object");
    LocalizationConfigure localization;
    if (const Json* value = Find(root, "", "localization")) localization = ReadLocalization(*value, "\"localization\"");
    // Left empty rather than defaulted, so GameConfigure::Strategy() can return null and callers
    // can tell an absent section from one without rewards.
    std::optional<StrategyConfigure> strategy;
    if (const Json* value = Find(root, "", "")) strategy = ReadStrategy(*value, "\"\"");
    return GameConfigure(std::move(localization), std::move(strategy));
}

}  // namespace

// Lets no parsing or reading failure escape as an exception. `error` is written only on failure,
// so a caller's string keeps its old content on success.
std::optional<GameConfigure> ConfigureManager::FromJson(std::string_view json, std::string* error) {
    std::string message;
    try {
        const Json root = Json::parse(json.begin(), json.end());
        return ReadGameConfigure(root);
    } catch (const Json::parse_error& e) {
        message = std::string("not valid JSON (") + e.what() + ")";
    } catch (const ReadError& e) {
        message = e.message;
    } catch (const std::exception& e) {
        // Catches what the library throws besides syntax errors, such as a number too large for a
        // double. It must follow the parse_error handler, whose type also derives from
        // std::exception.
        message = e.what();
    }
    message = "Game configuration unreadable: " + message;
    Engine::Log::Error(message);
    if (error) *error = message;
    return std::nullopt;
}

std::string ConfigureManager::ToJson(const GameConfigure& configure) {
    const auto& localization = configure.Localization();
    // The ordered variant keeps members as inserted, so the assignments below fix the order in the
    // output; plain Json would sort them by name.
    OrderedJson languages = OrderedJson::array();
    for (const auto& entry : localization.LanguageConfigures()) {
        const auto& info = entry.LanguageInfo();
        OrderedJson infoJson;
        infoJson["language"] = ToString(info.Language());
        infoJson["english name"] = info.EnglishName();
        infoJson["display name"] = info.DisplayName();
        infoJson["two letter ISO language name"] = info.TwoLetterISOLanguageName();
        infoJson["is right to left"] = info.IsRightToLeft();
        OrderedJson entryJson;
        entryJson["language info"] = std::move(infoJson);
        entryJson["level count"] = entry.LevelCount();
        languages.push_back(std::move(entryJson));
    }
    OrderedJson root;
    // Each inner pair starts with a string, so the library takes the braces for an object of two
    // members, not an array of arrays.
    root["localization"] = {{"default language", ToString(localization.DefaultLanguage())},
                            {"language list", std::move(languages)}};
    // With no strategy the section is left out altogether, so reading the text back gives null
    // again.
    if (const auto* strategy = configure.Strategy()) {
        const auto& dailyReward = strategy->DailyReward();
        OrderedJson rewards = OrderedJson::array();
        for (const auto& info : dailyReward.DailyRewardInfos()) {
            OrderedJson rewardJson;
            rewardJson["type"] = Strategy::DailyReward::ToString(info.Type());
            rewardJson["day"] = info.Day();
            rewardJson["gem count"] = info.GemCount();
            rewards.push_back(std::move(rewardJson));
        }
        OrderedJson dailyRewardJson;
        dailyRewardJson["reset day"] = dailyReward.ResetDay();
        dailyRewardJson["daily reward list"] = std::move(rewards);
        root[""] = {{"daily reward", std::move(dailyRewardJson)}};
    }
    // Indents by two spaces. dump() throws if a string is not valid UTF-8, and nothing here
    // catches it.
    return root.dump(2);
}

}  // namespace Orvane::Configure
