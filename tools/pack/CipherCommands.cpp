// encrypt and decrypt: the packaging direction of the asset cipher and its reverse.
#include <vector>

#include "app/storage/SafetyUtils.h"
#include "tools/pack/Arguments.h"
#include "tools/pack/CommandTable.h"

namespace OrvanePack {
namespace {

using Orvane::Storage::SafetyUtils;

std::vector<unsigned char> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }
// The view points into bytes and owns nothing, so it must not outlive the vector.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Both directions share this body and differ only in the encrypt flag. The file names are taken
// from Positional() without a size check, so nothing may read them before Parse has accepted the
// list.
int Run(std::string_view name, bool encrypt, const std::vector<std::string>& list) {
    Arguments arguments;
    if (!arguments.Parse(list, {"--text"}, {"--password"}, 2)) return UsageError(name, arguments.Error());
    const std::string password = Password(arguments);
    std::string input;
    if (!ReadFile(arguments.Positional()[0], input)) return 1;

    std::string output;
    if (arguments.Has("--text")) {
        // Each arm carries its own negation, so the condition is true when the chosen operation
        // fails. Returning here leaves OUT unwritten.
        if (encrypt ? !SafetyUtils::TryEncryptText(input, password, output)
                    : !SafetyUtils::TryDecryptText(input, password, output))
            return 1;
    } else {
        std::vector<unsigned char> bytes = AsBytes(input), result;
        if (encrypt ? !SafetyUtils::TryEncrypt(bytes, password, result) : !SafetyUtils::TryDecrypt(bytes, password, result))
            return 1;
        // Copies the bytes, because result ends with this block while output is still needed for
        // WriteFile.
        output.assign(AsText(result));
    }
    return WriteFile(arguments.Positional()[1], output) ? 0 : 1;
}

// Register is called while the program's static objects are set up. The && runs the second call
// only after the first returns true, which Register does. The lambdas capture nothing, so they
// convert to the plain function pointer in Command.
const bool registered =
    CommandTable::Register({"encrypt", "encrypt [--text] [--password PW] IN OUT",
                            "Enciphers IN into the packaged form (--text: Base64 text, as the configuration uses).",
                            [](const std::vector<std::string>& list) { return Run("encrypt", true, list); }}) &&
    CommandTable::Register({"decrypt", "decrypt [--text] [--password PW] IN OUT",
                            "Deciphers a packaged file IN into OUT (--text: IN is Base64 text).",
                            [](const std::vector<std::string>& list) { return Run("decrypt", false, list); }});

}  // namespace
}  // namespace OrvanePack
