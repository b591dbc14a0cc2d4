#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildInfo.h"
#include "engine/DataDirectory.h"
#include "framework/platform/DesktopUtility.h"
#include "framework/platform/PlatformUtility.h"

using GameFramework::Localization::Language;
using GameFramework::Platform::DesktopUtility;
using GameFramework::Platform::PlatformUtility;

namespace {

class PlatformUtilityTest : public testing::Test {
protected:
    void SetUp() override { DesktopUtility::CurrentOverrides() = {}; }
    void TearDown() override { DesktopUtility::CurrentOverrides() = {}; }
};

}  // namespace

TEST_F(PlatformUtilityTest, SystemLanguageMapping) {
    const struct {
        const char* locale;
        bool mapped;
        Language expected;
    } cases[] = {
        {"nl_NL.UTF-8", true, Language::Dutch},     {"en_GB", true, Language::English},
        {"fr_CA", true, Language::French},          {"de_AT", true, Language::German},
        {"hu_HU", true, Language::Hungarian},       {"it_IT", true, Language::Italian},
        {"ko_KR", true, Language::Korean},          {"nb_NO", true, Language::Norwegian},
        {"pl_PL", true, Language::Polish},          {"pt_PT", true, Language::Portuguese},
        {"ro_RO", true, Language::Romanian},        {"ru_RU", true, Language::Russian},
        {"es_MX", true, Language::Spanish},         {"vi_VN", true, Language::Vietnamese},
        {"zh_CN.UTF-8", false, Language::English},  {"ja_JP", false, Language::English},
        {"ar_EG", false, Language::English},        {"C", false, Language::English},
        {"", false, Language::English},
    };
    for (const auto& c : cases) {
        DesktopUtility::CurrentOverrides().locale = c.locale;
        Language language = Language::Korean;
        EXPECT_EQ(PlatformUtility::TryGetLanguage(language), c.mapped) << c.locale;
        EXPECT_EQ(language, c.expected) << c.locale;
    }
}

TEST_F(PlatformUtilityTest, VersionCodeAndCountry) {
    EXPECT_EQ(PlatformUtility::GetVersionCode(), Engine::BuildInfo::VersionCode);

    DesktopUtility::CurrentOverrides().networkCountry = "";
    EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "");  // no SIM
    DesktopUtility::CurrentOverrides().networkCountry = "br";
    EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "BR");
    for (const char* bad : {"USA", "1A", "U", "'; drop"}) {
        DesktopUtility::CurrentOverrides().networkCountry = bad;
        EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "") << bad;
    }
}

TEST_F(PlatformUtilityTest, InternetCanBeForced) {
    DesktopUtility::CurrentOverrides().internet = false;
    EXPECT_FALSE(PlatformUtility::IsInternetAvailable());
    DesktopUtility::CurrentOverrides().internet = true;
    EXPECT_TRUE(PlatformUtility::IsInternetAvailable());
    DesktopUtility::CurrentOverrides().internet.reset();
    PlatformUtility::IsInternetAvailable();  // the real check answers without failing
}

TEST_F(PlatformUtilityTest, NotificationsGoToTheScheduleFile) {
    const std::string previous = Engine::DataDirectory::Path();
    const auto dir = std::filesystem::temp_directory_path() / ("orvane-notify-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Engine::DataDirectory::Set(dir.string());

    PlatformUtility::SendNotification(7, System::TimeSpan(1, 30, 0), "Daily \"reward\"", "Line\nbreak");
    PlatformUtility::ClearNotification();

    std::ifstream in(DesktopUtility::NotificationFilePath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["action"], "schedule");
    EXPECT_EQ(lines[0]["id"], 7);
    EXPECT_EQ(lines[0]["delaySeconds"], 5400.0);
    EXPECT_EQ(lines[0]["title"], "Daily \"reward\"");
    EXPECT_EQ(lines[0]["message"], "Line\nbreak");
    EXPECT_EQ(lines[1]["action"], "clear");

    Engine::DataDirectory::Set(previous);
    std::filesystem::remove_all(dir);
}
