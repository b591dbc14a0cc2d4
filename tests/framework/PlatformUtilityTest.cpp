/*
 * Tests the platform queries and the reminder schedule through PlatformUtility, with
 * DesktopUtility's overrides standing in for the machine's locale, network country and connection.
 * The overrides are shared state, so the fixture empties them around each test. The notification
 * test also redirects the data folder, the clock and the log sink, then compares the JSON on disk
 * with what DesktopUtility reads back from it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildInfo.h"
#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "ClockScope.h"
#include "framework/platform/DesktopUtility.h"
#include "framework/platform/PlatformUtility.h"

using GameFramework::Localization::Language;
using GameFramework::Platform::DesktopUtility;
using GameFramework::Platform::PlatformUtility;

namespace {

class PlatformUtilityTest : public testing::Test {
protected:
    // Reset before as well as after, so a test neither inherits an override nor leaves one behind.
    void SetUp() override { DesktopUtility::CurrentOverrides() = {}; }
    void TearDown() override { DesktopUtility::CurrentOverrides() = {}; }
};

}  // namespace

// The part before the underscore decides, so fr_CA maps to French and de_AT to German whatever the
// region, and an encoding suffix does no harm. A locale without a match returns false but still
// sets the output to English, which callers can use as it is.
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
        // Starts as a language that only the ko_KR row expects, so the other rows fail if the call
        // leaves the output untouched.
        Language language = Language::Korean;
        EXPECT_EQ(PlatformUtility::TryGetLanguage(language), c.mapped) << c.locale;
        EXPECT_EQ(language, c.expected) << c.locale;
    }
}

TEST_F(PlatformUtilityTest, VersionCodeAndCountry) {
    EXPECT_EQ(PlatformUtility::GetVersionCode(), Engine::BuildInfo::VersionCode);

    DesktopUtility::CurrentOverrides().networkCountry = "";
    EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "");  // no SIM
    // Two letters are accepted and returned in upper case.
    DesktopUtility::CurrentOverrides().networkCountry = "br";
    EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "BR");
    // Anything but exactly two letters is answered like a missing country: three letters, a digit,
    // a single letter and punctuation all give an empty string.
    for (const char* bad : {"USA", "1A", "U", "'; drop"}) {
        DesktopUtility::CurrentOverrides().networkCountry = bad;
        EXPECT_EQ(PlatformUtility::GetISOCountryCode(), "") << bad;
    }
}

TEST_F(PlatformUtilityTest, InternetCanBeForced) {
    // The override has three states: forced off, forced on, and unset, which leaves the answer to
    // the real check.
    DesktopUtility::CurrentOverrides().internet = false;
    EXPECT_FALSE(PlatformUtility::IsInternetAvailable());
    DesktopUtility::CurrentOverrides().internet = true;
    EXPECT_TRUE(PlatformUtility::IsInternetAvailable());
    DesktopUtility::CurrentOverrides().internet.reset();
    // The result depends on the machine running the test, so it is not compared with anything.
    PlatformUtility::IsInternetAvailable();  // the real check answers without failing
}

// The schedule is one JSON document, rewritten whole: a posted id replaces its reminder, a
// clear empties it, and a damaged file is reported and written over.
TEST_F(PlatformUtilityTest, NotificationsKeepOneScheduleFile) {
    namespace fs = std::filesystem;
    const std::string previous = Engine::DataDirectory::Path();
    const auto dir = fs::temp_directory_path() / ("orvane-notify-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Engine::DataDirectory::Set(dir.string());
    OrvaneTest::ClockScope clock(0);
    // The clock counts in microseconds. The LL suffix makes the product 64-bit; about 1.77e15
    // would not fit in a 32-bit int.
    clock.SetLocal(1767225600LL * 1000000);  // 2026-01-01T00:00:00Z
    std::vector<std::string> warnings;
    auto sink = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        // Lines below Warning are ignored so that ordinary messages cannot upset the exact count
        // checked later.
        if (level >= Engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    // Parses the file directly, so the stored format is checked apart from DesktopUtility's own
    // reader. Malformed JSON would throw here and fail the test.
    const auto read = [] { return nlohmann::json::parse(std::ifstream(DesktopUtility::NotificationFilePath())); };

    // The quotes and the line break would damage the document if they were written without
    // escaping.
    PlatformUtility::SendNotification(7, System::TimeSpan(1, 30, 0), "Daily \"reward\"", "Line\nbreak");
    PlatformUtility::SendNotification(8, System::TimeSpan(0, 0, 10), "Title", "Eight");
    // Id 7 is posted again with another delay and message. The list stays at two entries and 7
    // keeps its first place, ahead of 8.
    PlatformUtility::SendNotification(7, System::TimeSpan(2, 0, 0), "Daily \"reward\"", "Again");
    nlohmann::json document = read();
    ASSERT_EQ(document["notifications"].size(), 2u);
    const auto& first = document["notifications"][0];
    EXPECT_EQ(first["id"], 7);
    EXPECT_EQ(first["message"], "Again");
    EXPECT_EQ(first["title"], "Daily \"reward\"");
    // Two hours are 7200 seconds, and the due time is the posting time plus that delay: 00:00
    // becomes 02:00 on the fixed clock.
    EXPECT_EQ(first["delaySeconds"], 7200.0);
    EXPECT_EQ(first["postedAt"], "2026-01-01T00:00:00Z");
    EXPECT_EQ(first["dueAt"], "2026-01-01T02:00:00Z");
    EXPECT_EQ(document["notifications"][1]["id"], 8);
    const auto scheduled = DesktopUtility::ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[1].message, "Eight");
    EXPECT_EQ(scheduled[1].dueAt, "2026-01-01T00:00:10Z");

    PlatformUtility::ClearNotification();
    EXPECT_TRUE(read()["notifications"].empty());
    EXPECT_TRUE(DesktopUtility::ScheduledNotifications().empty());

    // The text breaks off before its closing brackets, so the document as a whole cannot be
    // parsed. Reading it gives an empty list and one warning.
    std::ofstream(DesktopUtility::NotificationFilePath(), std::ios::trunc) << "{\"notifications\": [{\"id\": \"x\"}";
    EXPECT_TRUE(DesktopUtility::ScheduledNotifications().empty());
    // Checked before the next post, which has to deal with the damaged file itself.
    EXPECT_EQ(warnings.size(), 1u);
    PlatformUtility::SendNotification(1, System::TimeSpan(0, 1, 0), "T", "M");
    EXPECT_EQ(read()["notifications"].size(), 1u);

    // Only the schedule is left: the temporary files were renamed over it.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{DesktopUtility::NotificationFileName});

    // The sink refers to the local warnings list, so it is replaced before that list goes away.
    Engine::Log::SetSink(sink);
    Engine::DataDirectory::Set(previous);
    fs::remove_all(dir);
}
