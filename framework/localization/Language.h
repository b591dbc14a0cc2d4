#pragma once

#include <array>
#include <span>
#include <string_view>

#include "framework/tools/EnumName.h"

namespace GameFramework::Localization {

// Interface languages. Member names double as resource folder names.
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

inline constexpr std::array<std::string_view, LanguageCount> LanguageNames = {
    "English", "Spanish",   "Portuguese", "French",  "German",    "Italian",   "Polish",
    "Russian", "Romanian",  "Dutch",      "Hungarian", "Korean",  "Norwegian", "Vietnamese",
};

// The name table used by the record serializer and resource paths.
inline constexpr FrameworkTools::EnumMember<Language> LanguageMembers[] = {
    {Language::English, "English"},     {Language::Spanish, "Spanish"},     {Language::Portuguese, "Portuguese"},
    {Language::French, "French"},       {Language::German, "German"},       {Language::Italian, "Italian"},
    {Language::Polish, "Polish"},       {Language::Russian, "Russian"},     {Language::Romanian, "Romanian"},
    {Language::Dutch, "Dutch"},         {Language::Hungarian, "Hungarian"}, {Language::Korean, "Korean"},
    {Language::Norwegian, "Norwegian"}, {Language::Vietnamese, "Vietnamese"},
};

constexpr std::span<const FrameworkTools::EnumMember<Language>> EnumMembers(Language) { return LanguageMembers; }

// Every language in value order.
constexpr std::array<Language, LanguageCount> AllLanguages() {
    std::array<Language, LanguageCount> all{};
    for (int i = 0; i < LanguageCount; ++i) all[i] = static_cast<Language>(i);
    return all;
}

constexpr bool IsDefined(Language language) {
    const int value = static_cast<int>(language);
    return value >= 0 && value < LanguageCount;
}

// The member name; the decimal value for a value that names no member.
std::string_view ToString(Language language);

// Member name (exact, case-sensitive) -> language.
constexpr bool TryParseLanguage(std::string_view name, Language& language) {
    for (int i = 0; i < LanguageCount; ++i) {
        if (LanguageNames[i] == name) {
            language = static_cast<Language>(i);
            return true;
        }
    }
    language = Language::English;
    return false;
}

}  // namespace GameFramework::Localization
