/*
 * Names country codes in the same two-letter upper-case form that
 * DesktopUtility::NormalizeCountryCode returns.
 */
#pragma once

namespace GameFramework::Platform {

// Two-letter upper-case country codes the game compares against.
struct CountryCode {
    // These are plain pointers: compare them with a std::string, since == between two pointers
    // compares addresses, not text.
    static constexpr const char* UnitedStates = "US";
    static constexpr const char* China = "CN";
    static constexpr const char* Canada = "CA";
    // The ISO code is GB, not UK.
    static constexpr const char* UnitedKingdom = "GB";
    static constexpr const char* India = "IN";
    static constexpr const char* Brazil = "BR";
    static constexpr const char* France = "FR";
    static constexpr const char* Germany = "DE";
    static constexpr const char* Portugal = "PT";
    static constexpr const char* Spain = "ES";
    static constexpr const char* ThePhilippines = "PH";
    static constexpr const char* Pakistan = "PK";
};

}  // namespace GameFramework::Platform
