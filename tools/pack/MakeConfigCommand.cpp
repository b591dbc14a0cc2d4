// make-config: the packaged game configuration, written from its source with every listed
// language's "level count" taken from the level file that was built for it.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "core/content/DataReader.h"
#include "engine/Resources.h"
#include "framework/localization/Language.h"
#include "tools/pack/Arguments.h"
#include "tools/pack/CommandTable.h"

namespace OrvanePack {
namespace {

constexpr int chapterLevelCount = 4;

// Returns the exit status 1, so a check in Run can report and leave in one statement. The argument
// where is the file or resource path at fault.
int Fail(const std::string& where, const std::string& message) {
    std::cerr << "orvane-pack make-config: " << where << ": " << message << "\n";
    return 1;
}

// Works on the parsed source in memory and writes OUT as the last step, so a failure in any
// earlier step leaves an existing OUT as it was.
int Run(const std::vector<std::string>& list) {
    Arguments arguments;
    if (!arguments.Parse(list, {}, {"--password"}, 3)) return UsageError("make-config", arguments.Error());
    const std::string& source = arguments.Positional()[0];
    const std::string password = Password(arguments);
    std::string text;
    if (!ReadFile(source, text)) return 1;
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests. The ordered type keeps the source's key order in the output.
    auto config = nlohmann::ordered_json::parse(text, nullptr, false);
    if (config.is_discarded() || !config.is_object()) return Fail(source, "not a JSON object");
    auto localization = config.find("localization");
    if (localization == config.end() || !localization->is_object() || !localization->contains("language list") ||
        !(*localization)["language list"].is_array())
        return Fail(source, "no \"localization\": {\"language list\": [...]}");

    // Leaves RESOURCES_DIR as the one root, so that no level file is picked up from another
    // resource folder.
    Engine::Resources::ClearRoots();
    Engine::Resources::AddRoot(arguments.Positional()[1]);
    std::string summary;
    // Taken by reference, so the counts land in config itself, which is dumped after the loop.
    for (auto& entry : (*localization)["language list"]) {
        // A copy: adding the count below moves the entry's members.
        const std::optional<std::string> name =
            entry.is_object() && entry.contains("language info") && entry["language info"].is_object() &&
                    entry["language info"].contains("language") && entry["language info"]["language"].is_string()
                ? std::optional(entry["language info"]["language"].get<std::string>())
                : std::nullopt;
        // Only whether the name parses matters here. The path below is built from the name as the
        // source spells it, so the level folder must have the same spelling.
        GameFramework::Localization::Language language;
        if (!name || !GameFramework::Localization::TryParseLanguage(*name, language))
            return Fail(source, "a language list entry names no known \"language info\": {\"language\": ...}");
        if (entry.contains("level count"))
            return Fail(source, "the \"level count\" of " + *name +
                                    " is written at build time from the built levels; remove it from the source");
        // Stays 0 when no level file loads: a listed language may have no levels yet. A file that
        // loads but does not parse stops the whole command instead.
        int count = 0;
        const std::string path = "Orvane/Levels/" + *name + "/Normal/Level";
        if (auto bytes = Engine::Resources::LoadBytes(path)) {
            std::string error;
            auto collection = Orvane::Game::BibleDataReader().Parse(std::move(*bytes), chapterLevelCount, password, &error);
            if (!collection) return Fail(path, "the level file does not decipher and parse: " + error);
            count = collection->LevelCount();
        }
        entry["level count"] = count;
        // For names A and B with 120 and 0 levels the summary reads "A 120, B 0".
        summary += (summary.empty() ? "" : ", ") + *name + " " + std::to_string(count);
    }

    const std::string json = config.dump(2) + "\n";
    std::string error;
    // Reads the finished text, counts included, through the game's own configuration reader, so
    // that text it rejects is neither enciphered nor written.
    if (!Orvane::Configure::ConfigureManager::FromJson(json, &error)) return Fail(source, "the configuration does not read: " + error);
    std::string enciphered;
    // Uses the password that opened the level files, so one --password serves both the input
    // levels and the output. There is no message here because the cipher logs its own.
    if (!Orvane::Storage::SafetyUtils::TryEncryptText(json, password, enciphered)) return 1;
    if (!WriteFile(arguments.Positional()[2], enciphered)) return 1;
    std::cout << arguments.Positional()[2] << ": level counts " << summary << "\n";
    return 0;
}

const bool registered = CommandTable::Register(
    {"make-config", "make-config [--password PW] CONFIG.json RESOURCES_DIR OUT",
     "Writes the packaged configuration OUT (enciphered text): CONFIG.json with the \"level count\" of each "
     "listed language read from its level file under RESOURCES_DIR/Orvane/Levels (0 without one).",
     Run});

}  // namespace
}  // namespace OrvanePack
