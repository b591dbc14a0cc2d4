/*
 * Turns the process's locale variables into a SystemLanguage. Current passes the text from
 * ReadEnvironment to LanguageOf, which cuts it down to the language code, lowers its case and
 * looks it up in the table.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Engine {
namespace {

// ISO 639 codes (two- and three-letter forms) of the languages we name.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 40> codes{{
    {"ar", SystemLanguage::Arabic},     {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},      {"hu", SystemLanguage::Hungarian},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese}, {"eng", SystemLanguage::English},
    {"spa", SystemLanguage::Spanish},   {"por", SystemLanguage::Portuguese}, {"fra", SystemLanguage::French},
    {"deu", SystemLanguage::German},    {"ita", SystemLanguage::Italian},   {"rus", SystemLanguage::Russian},
    {"kor", SystemLanguage::Korean},
}};

}  // namespace

std::string SystemLocale::ReadEnvironment() {
    // This is POSIX's precedence: LC_ALL overrides the category's own variable, and LANG fills in
    // for both. A variable set to empty text counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

SystemLanguage SystemLocale::LanguageOf(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and substr takes the whole text. pt_BR.UTF-8 gives pt.
    std::string code(locale.substr(0, end));
    // tolower is undefined for negative values other than EOF, which a plain char can hold; hence
    // the unsigned char.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // C.UTF-8 has been cut to c by now, so it counts as neutral too.
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::Unknown;
    for (const auto& [name, language] : codes) {
        // A code has to match a row in full, which is why eng has a row beside en.
        if (name == code) return language;
    }
    return SystemLanguage::Other;
}

SystemLanguage SystemLocale::Current() { return LanguageOf(ReadEnvironment()); }

}  // namespace Engine
