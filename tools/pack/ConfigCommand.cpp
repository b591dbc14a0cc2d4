// config: reads an enciphered game configuration and prints it as indented JSON.
#include <iostream>

#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "tools/pack/Arguments.h"
#include "tools/pack/CommandTable.h"

namespace OrvanePack {
namespace {

// Passes the file through three stages, cipher text to JSON text to a configuration object and
// back to JSON, so what is printed is what FromJson understood rather than the raw text. A failing
// stage returns 1 before anything reaches standard output.
int Run(const std::vector<std::string>& list) {
    Arguments arguments;
    if (!arguments.Parse(list, {}, {"--password"}, 1)) return UsageError("config", arguments.Error());
    std::string input, json;
    if (!ReadFile(arguments.Positional()[0], input)) return 1;
    if (!Orvane::Storage::SafetyUtils::TryDecryptText(input, Password(arguments), json)) return 1;
    const auto config = Orvane::Configure::ConfigureManager::FromJson(json);
    // This check must precede the dereference of config below.
    if (!config) return 1;
    std::cout << Orvane::Configure::ConfigureManager::ToJson(*config) << "\n";
    return 0;
}

const bool registered = CommandTable::Register(
    {"config", "config [--password PW] FILE", "Reads an enciphered configuration and prints it as indented JSON.", Run});

}  // namespace
}  // namespace OrvanePack
