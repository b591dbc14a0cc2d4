/*
 * Checks the update rules without a game: reading the configuration document, matching its lists,
 * and turning the first fitting rule into an update type. The matching and type functions are
 * static, so plain tests call them with a hand-built UpdateConfig. A rule fits when its country
 * list and its version list both match.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "strategy/update/UpdateConfig.h"
#include "strategy/update/UpdateManager.h"

namespace {
using Orvane::Strategy::Update::UpdateConfig;
using Orvane::Strategy::Update::UpdateManager;
using Orvane::Strategy::Update::UpdateRule;
using Orvane::Strategy::Update::UpdateType;

// The unknown key "Extra" does not spoil the document, and a rule without "Country" gets an empty
// one.
TEST(UpdateConfigTest, ADocumentOfTheServersShapeIsRead) {
    UpdateConfig config;
    ASSERT_TRUE(UpdateConfig::TryParse(R"({"Update": {"NewAppID": "org.example.quiz", "Type": [
        {"RemindTimes": 3, "Country": "us, GB", "RemindVersion": "100,101"},
        {"RemindTimes": 100, "RemindVersion": "99", "Extra": true}]}})", config));
    EXPECT_EQ(config.Update.NewAppID, "org.example.quiz");
    ASSERT_EQ(config.Update.Type.size(), 2u);
    EXPECT_EQ(config.Update.Type[0].RemindTimes, 3);
    EXPECT_EQ(config.Update.Type[0].Country, "us, GB");
    EXPECT_EQ(config.Update.Type[1].RemindTimes, 100);
    EXPECT_EQ(config.Update.Type[1].Country, "");
}

TEST(UpdateConfigTest, MalformedDocumentsAreRejectedWithALogLineAndLeaveNoRules) {
    std::string lines;
    // The sink holds a reference to lines, so the previous one has to be put back before this test
    // returns. The loop uses EXPECT and not ASSERT, so a failed check cannot leave early and skip
    // that.
    auto previous = Engine::Log::SetSink([&lines](Engine::LogLevel, std::string_view text) { lines += std::string(text) + "\n"; });
    for (const char* text : {"", "not json", "[1, 2]", R"({"Other": 1})", R"({"Update": []})",
                             R"({"Update": {"Type": {"RemindTimes": 1}}})", R"({"Update": {"Type": [1]}})",
                             R"({"Update": {"Type": [{"RemindTimes": "3"}]}})", R"({"Update": {"NewAppID": 5}})",
                             R"({"Update": {"Type": [{"RemindTimes": 1, "Country": ["us"]}]}})"}) {
        UpdateConfig config;
        // A rule put in beforehand shows that a rejected document empties the list and does not
        // merely add nothing.
        config.Update.Type.push_back({});
        lines.clear();
        EXPECT_FALSE(UpdateConfig::TryParse(text, config)) << text;
        EXPECT_TRUE(config.Update.Type.empty()) << text;
        EXPECT_NE(lines.find("AppUpdate: configuration rejected"), std::string::npos) << text;
    }
    Engine::Log::SetSink(previous);
}

// Whole entries are compared, so "1000" does not match "100". Empty entries, as in ",,us,", are
// skipped, and a list without text gives the default passed in.
TEST(UpdateManagerTest, ListsMatchIgnoringCaseAndSpacesAroundEntries) {
    struct Case {
        const char* text;
        const char* target;
        bool defaultMatch;
        bool expected;
    } cases[] = {
        {"us, GB", "US", false, true}, {"us, GB", "gb", false, true}, {"us, GB", " us ", false, true},
        {"us, GB", "FR", false, false}, {"", "FR", true, true},        {"", "FR", false, false},
        {",,us,", "us", false, true},   {"us", "", false, false},      {"100,101", "101", false, true},
        {"1000", "100", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateManager::IsMatch(c.text, c.target, c.defaultMatch), c.expected) << c.text << " / " << c.target;
}

TEST(UpdateManagerTest, TheFirstMatchingRuleGivesTheRemindTimesAndTheType) {
    UpdateConfig config;
    // Order decides: for "fr" and version 100 the first two rules both fit and the first gives 5,
    // while another country falls through to 3.
    config.Update.Type = {UpdateRule{5, "FR", "100"}, UpdateRule{3, "", "100"}, UpdateRule{100, "", "99"},
                          UpdateRule{7, "", ""}};
    EXPECT_EQ(UpdateManager::GetRemindTime(config, "fr", "100"), 5);
    EXPECT_EQ(UpdateManager::GetRemindTime(config, "", "100"), 3);  // no network country
    EXPECT_EQ(UpdateManager::GetRemindTime(config, "US", "99"), 100);
    EXPECT_EQ(UpdateManager::GetRemindTime(config, "US", "98"), 0);  // empty version lists never match

    // With 3 reminders allowed, a count of 2 still suggests and a count of 3 no longer reminds. A
    // rule with 100 forces the update even after 50 reminders.
    struct Case {
        int versionCode;
        int remindCount;
        UpdateType expected;
        int remindTime;
    } cases[] = {
        {100, 2, UpdateType::SuggestUpdate, 3}, {100, 3, UpdateType::NoRemindUpdate, 3},
        {99, 50, UpdateType::ForceUpdate, 100}, {98, 0, UpdateType::None, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the 0 expected for version 98 is really written by the call.
        int remindTime = -1;
        EXPECT_EQ(UpdateManager::GetUpdateType(config, c.versionCode, c.remindCount, remindTime), c.expected) << c.versionCode;
        EXPECT_EQ(remindTime, c.remindTime) << c.versionCode;
    }
}

}  // namespace
