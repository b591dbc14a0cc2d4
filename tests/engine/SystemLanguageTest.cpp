/*
 * Checks how locale names map to a language and which environment variable supplies the name. The
 * first test is a plain table; the second changes the environment of the whole process and puts it
 * back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/SystemLanguage.h"

using Engine::SystemLanguage;
using Engine::SystemLocale;

TEST(SystemLocaleTest, LanguageOfLocaleTexts) {
    // The part before '_', '.' or '@' decides, in either case. No real language gives Unknown,
    // while a code that is not recognised gives Other.
    const struct {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"", SystemLanguage::Unknown},           {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},    {"POSIX", SystemLanguage::Unknown},
        {"en_US.UTF-8", SystemLanguage::English}, {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
        {"no_NO", SystemLanguage::Norwegian},    {"de_DE@euro", SystemLanguage::German},
        {"VI", SystemLanguage::Vietnamese},      {"zh_CN.GB2312", SystemLanguage::Chinese},
        {"xx_YY", SystemLanguage::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLocale::LanguageOf(c.locale), c.expected) << c.locale;
}

TEST(SystemLocaleTest, FirstNonEmptyVariableWins) {
    // The text is copied because setenv may invalidate what getenv returned; the flag tells an
    // empty variable from an unset one.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    } saved[] = {{"LC_ALL", "", false}, {"LC_MESSAGES", "", false}, {"LANG", "", false}};
    for (auto& s : saved) {
        if (const char* v = std::getenv(s.name)) s = {s.name, v, true};
    }
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    setenv("LANG", "ko_KR.UTF-8", 1);
    // LC_ALL is set but empty, so it is passed over.
    EXPECT_EQ(SystemLocale::Current(), SystemLanguage::French);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(SystemLocale::Current(), SystemLanguage::Korean);
    setenv("LANG", "C", 1);
    EXPECT_EQ(SystemLocale::Current(), SystemLanguage::Unknown);
    // The checks above use EXPECT, which does not return early, so this restore is reached when
    // one fails.
    for (auto& s : saved) {
        if (s.set) setenv(s.name, s.value.c_str(), 1);
        else unsetenv(s.name);
    }
}
