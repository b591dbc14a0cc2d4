#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/tools/EnumName.h"

namespace GameFramework::Localization {

// Interface languages; member names double as resource folder names.
enum class Language : int {
    English = 0,
    Spanish = 1,
    Portuguese = 2,
    French = 3,
    German = 4,
    Italian = 5,
    Polish = 6,
    Russian = 7,
    Romanian = 8,
    Dutch = 9,
    Hungarian = 10,
    Korean = 11,
    Norwegian = 12,
    Vietnamese = 13,
};

inline constexpr int LanguageCount = 14;

inline constexpr FrameworkTools::EnumMember<Language> LanguageMembers[] = {
    {Language::English, "English"},     {Language::Spanish, "Spanish"},     {Language::Portuguese, "Portuguese"},
    {Language::French, "French"},       {Language::German, "German"},       {Language::Italian, "Italian"},
    {Language::Polish, "Polish"},       {Language::Russian, "Russian"},     {Language::Romanian, "Romanian"},
    {Language::Dutch, "Dutch"},         {Language::Hungarian, "Hungarian"}, {Language::Korean, "Korean"},
    {Language::Norwegian, "Norwegian"}, {Language::Vietnamese, "Vietnamese"},
};

constexpr std::span<const FrameworkTools::EnumMember<Language>> EnumMembers(Language) { return LanguageMembers; }

// The member name ("English"); a value outside the enumeration gives its number.
inline std::string ToString(Language language) { return FrameworkTools::EnumName(language); }

// Reads a member name; false (and English) for anything else.
inline bool TryParseLanguage(std::string_view name, Language& language) {
    for (const auto& member : LanguageMembers) {
        if (member.name == name) {
            language = member.value;
            return true;
        }
    }
    language = Language::English;
    return false;
}

}  // namespace GameFramework::Localization
