#pragma once

#include <string_view>

namespace Engine {

// The language the operating system is set to, as far as the game can tell.
enum class SystemLanguage {
    Unknown = 0,
    Arabic,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Other,
};

class SystemLocale {
public:
    // The locale text the process runs under: the first non-empty of LC_ALL, LC_MESSAGES
    // and LANG; empty when none is set.
    static std::string ReadEnvironment();
    // The language of a POSIX locale text ("pt_BR.UTF-8", "nb_NO", "de"). "C", "POSIX" and
    // empty text give Unknown; a language the table does not know gives Other.
    static SystemLanguage LanguageOf(std::string_view locale);
    // LanguageOf(ReadEnvironment()).
    static SystemLanguage Current();
};

}  // namespace Engine
