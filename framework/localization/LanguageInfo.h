/*
 * Holds the language value, names, two-letter code and writing direction of one configured
 * language. It is filled by its constructor and then read through const accessors.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/localization/Language.h"

namespace GameFramework::Localization {

// One configured interface language; read-only once made.
class LanguageInfo {
public:
    // Yields English with empty names, written left to right.
    LanguageInfo() = default;
    // The strings are taken by value and moved into the members, so a caller can hand over
    // temporaries without a copy.
    LanguageInfo(Localization::Language language, std::string englishName, std::string displayName,
                 std::string twoLetterISOLanguageName, bool isRightToLeft)
        : language(language),
          englishName(std::move(englishName)),
          displayName(std::move(displayName)),
          twoLetterISOLanguageName(std::move(twoLetterISOLanguageName)),
          isRightToLeft(isRightToLeft) {}

    // The accessor hides the enum's name inside this class, hence the Localization:: qualifier on
    // the type.
    Localization::Language Language() const { return language; }
    const std::string& EnglishName() const { return englishName; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& TwoLetterISOLanguageName() const { return twoLetterISOLanguageName; }
    bool IsRightToLeft() const { return isRightToLeft; }

    bool operator==(const LanguageInfo&) const = default;

private:
    Localization::Language language = Localization::Language::English;
    std::string englishName;
    std::string displayName;
    std::string twoLetterISOLanguageName;
    bool isRightToLeft = false;
};

}  // namespace GameFramework::Localization
