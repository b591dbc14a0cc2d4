#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildInfo.h"
#include "engine/LocalHttpServer.h"
#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::IsRealPicture;

constexpr const char* HomePath = "Canvas/GameLayer/ViewLayer/Home/Content/";
constexpr const char* PopupPath = "Canvas/GameLayer/PopupLayer/";

// The home screen and the popups reached from it, driven through the packaged game.
class HomeScreens : public OrvaneTest::HeadlessGame {
protected:
    // Theme 0 normal, 1 new; language by value. Nothing else is stored: a fresh install.
    void StoreChoices(int theme, int language) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
        store->SetString("Orvane_User_Settings", R"({"language":)" + std::to_string(language) +
                                                     R"(,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->Save();
    }
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--script script.txt");
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(dir / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // ORVANE_URL_OPENER: a script that writes each argument it gets on a line of opened.txt.
    void UseOpener() {
        {
            std::ofstream opener(dir / "opener.sh");
            opener << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/opened.txt\"\n";
        }
        fs::permissions(dir / "opener.sh", fs::perms::owner_all);
        environment += " ORVANE_URL_OPENER='" + (dir / "opener.sh").string() + "'";
    }
    // What the opener got, once it has written `lines` lines (the opener runs on its own).
    std::string Opened(std::size_t lines) const {
        std::string text;
        for (int i = 0; i < 300; ++i) {
            text = Read("opened.txt");
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    // The lines of a dumped tree under `prefix` that show a text.
    static std::vector<std::string> TextLines(const std::string& tree, const std::string& prefix) {
        std::vector<std::string> lines;
        std::istringstream in(tree);
        for (std::string line; std::getline(in, line);)
            if (line.find(prefix) != std::string::npos && line.find("[Text \"") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

// Every popup of home, in and out again, in both themes and in long and non-Latin scripts. A
// new player under the normal theme lands in level 1 and comes home through the pause popup.
TEST_F(HomeScreens, EveryPopupOfHomeOpensOnTopAndClosesBackToHome) {
    struct Case {
        int theme;
        int language;
        const char* name;
    };
    for (const Case& c : {Case{0, 7, "normal-russian"}, Case{1, 7, "new-russian"}, Case{0, 11, "normal-korean"}, Case{1, 11, "new-korean"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        StoreChoices(c.theme, c.language);
        std::string script;
        if (c.theme == 0)
            script += "await-view Game 20\nwait 1\nclose-guide\nkey back\nwait 1\nexpect-view Pause\nscreenshot pause.png\n"
                      "tap Canvas/GameLayer/PopupLayer/Pause/Box/ButtonHome\n"
                      // Home after the first play offers the day's reward first.
                      "await-view DailyReward 5\nwait 1\nkey back\nwait 1\n";
        script += std::string("await-view Home 20\nwait 1\nexpect-views Game 0\nscreenshot home.png\n") +
                  "tap " + HomePath + "ButtonSettings\nwait 1\nexpect-view Settings\nscreenshot settings.png\n" +
                  "tap " + PopupPath + "Settings/Box/ButtonLanguage\nwait 1\nexpect-view Language\nexpect-views Settings 0\nscreenshot language.png\n" +
                  "key back\nwait 1\nexpect-view Home\n" +
                  "tap " + HomePath + "ButtonTheme\nwait 1\nexpect-view Theme\nscreenshot theme.png\n" +
                  "key back\nwait 1\nexpect-view Home\n" +
                  "key back\nwait 1\nexpect-view Quit\nscreenshot quit.png\n" +
                  "key back\nwait 1\nexpect-view Home\nexpect-views Quit 0\n" +
                  // The daily challenge is locked for a new player: the toast names level 10.
                  "tap " + HomePath + "DailyChallengeButton\nwait 0.3\ndump-tree toast.txt\nquit\n";
        ASSERT_EQ(Play(script), 0) << output;
        std::vector<std::string> shots = {"home.png", "settings.png", "language.png", "theme.png", "quit.png"};
        if (c.theme == 0) shots.push_back("pause.png");
        for (const std::string& shot : shots) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
        const std::vector<std::string> toast = TextLines(Read("toast.txt"), "ToastLayer/Toast/Message");
        ASSERT_EQ(toast.size(), 1u);
        EXPECT_NE(toast[0].find("10"), std::string::npos) << toast[0];
    }
}

// Russian picked in the language popup: every word on home follows (the verse is Bible text,
// which follows the Bible the language plays with).
TEST_F(HomeScreens, PickingRussianInTheLanguagePopupTurnsEveryWordOnHomeIntoRussian) {
    StoreChoices(1, 0);
    ASSERT_EQ(Play(std::string("await-view Home 20\nwait 1\n") + "tap " + HomePath + "ButtonSettings\nwait 1\n" +
                   "tap " + PopupPath + "Settings/Box/ButtonLanguage\nwait 1\n" +
                   "tap " + PopupPath + "Language/Box/ScrollArea/Content/LanguageButtonRussian\nwait 1\n" +
                   "screenshot language.png\nkey back\nwait 1\nexpect-view Home\ndump-tree home.txt\nquit\n"),
              0)
        << output;
    EXPECT_EQ(Stored("Orvane_User_Settings")["language"], 7);
    const std::vector<std::string> lines = TextLines(Read("home.txt"), "ViewLayer/Home/");
    ASSERT_GE(lines.size(), 8u);
    for (const std::string& line : lines) {
        if (line.find("TextQuotes") != std::string::npos) continue;
        const std::string shown = line.substr(line.find("[Text \"") + 7);
        bool latin = false;
        for (char ch : shown.substr(0, shown.find('"'))) latin = latin || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        EXPECT_FALSE(latin) << line;
    }
    EXPECT_TRUE(IsRealPicture(dir / "language.png"));
}

// The other theme picked in the theme popup: one home, rebuilt from the new theme's template,
// over one background of the new theme; the popup is gone. Picking the current theme changes
// nothing.
TEST_F(HomeScreens, TheThemePickedInTheThemePopupRebuildsHomeAndTheBackgroundOnce) {
    StoreChoices(1, 0);
    ASSERT_EQ(Play(std::string("await-view Home 20\nwait 1\n") + "tap " + HomePath + "ButtonTheme\nwait 1\n" +
                   "tap " + PopupPath + "Theme/Box/Theme1\nwait 1\nexpect-view Theme\n" +
                   "tap " + PopupPath + "Theme/Box/Theme0\nwait 2\n" +
                   "expect-view Home\nexpect-views Home 1\nexpect-views Theme 0\ndump-tree tree.txt\nscreenshot home.png\nquit\n"),
              0)
        << output;
    EXPECT_EQ(Stored("Orvane_User_Theme")["currentTheme"], 0);
    const std::string tree = Read("tree.txt");
    std::istringstream in(tree);
    int backgrounds = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("BackgroundLayer/") != std::string::npos) {
            ++backgrounds;
            EXPECT_NE(line.find("Sprites/Normal/"), std::string::npos) << line;
        }
        if (line.find("ViewLayer/Home") != std::string::npos) EXPECT_EQ(line.find("Sprites/New/"), std::string::npos) << line;
    }
    EXPECT_EQ(backgrounds, 1);
    EXPECT_TRUE(IsRealPicture(dir / "home.png"));
}

// A forced update from the game server: the notice opens over home without its "later"
// button and stays on the back key; its button hands the store page to the desktop's opener as
// one argument.
TEST_F(HomeScreens, AForcedUpdateFromTheServerShowsTheNoticeWithoutLaterAndOpensTheStorePage) {
    const std::string version = std::to_string(Engine::BuildInfo::VersionCode);
    OrvaneTest::LocalHttpServer server(
        200, R"({"Update": {"NewAppID": "org.example.quiz two", "Type": [{"RemindTimes": 100, "Country": "", "RemindVersion": ")" + version +
                 R"("}]}})");
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        fs::remove_all(dir / "data");
        fs::remove(dir / "opened.txt");
        StoreChoices(theme, theme == 0 ? 11 : 7);
        // A player past the first launch's guide rule, so the normal theme stays home.
        {
            auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
            store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
            store->Save();
        }
        environment = "ORVANE_GAME_SERVER=" + server.Address() + " ORVANE_STORE_URL='https://store.example/app?id={0}'";
        UseOpener();
        ASSERT_EQ(Play(std::string("await-view AppUpdate 20\nwait 1\nscreenshot update.png\ndump-tree tree.txt\n") +
                       "key back\nwait 1\nexpect-view AppUpdate\n" + "tap " + PopupPath + "AppUpdate/Box/Buttons/ButtonUpdate\nwait 1\nquit\n"),
                  0)
            << output;
        EXPECT_TRUE(IsRealPicture(dir / "update.png"));
        const std::string tree = Read("tree.txt");
        EXPECT_NE(tree.find("AppUpdate/Box/Buttons/ButtonUpdate"), std::string::npos);
        const std::size_t later = tree.find("AppUpdate/Box/Buttons/ButtonLater ");
        ASSERT_NE(later, std::string::npos);
        EXPECT_LT(tree.find("inactive", later), tree.find('\n', later)) << "no later on a forced update";
        EXPECT_EQ(Opened(1), "https://store.example/app?id=org.example.quiz%20two\n");
        const nlohmann::json other = Stored("Orvane_User_Other");
        EXPECT_TRUE(other.is_null() || other.value("app update remind Count", 0) == 0) << "a forced update counts nothing: " << other;
    }
}

// The level buttons of settings and pause open the level list; leaving a daily challenge from
// the pause popup has home open the calendar after the day's reward.
TEST_F(HomeScreens, SettingsAndPauseOpenTheLevelListAndQuittingADailyChallengeAsksForTheCalendar) {
    StoreChoices(0, 0);
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->Save();
    }
    ASSERT_EQ(Play(std::string("await-view Home 20\nwait 1\n") + "tap " + HomePath + "ButtonSettings\nwait 1\n" +
                   "tap " + PopupPath + "Settings/Box/ButtonLevel\nwait 1\nexpect-view Level\nexpect-views Settings 0\n" +
                   "key back\nwait 1\nexpect-view Home\n" +
                   "key return\nwait 2\nexpect-view Game\nkey back\nwait 1\nexpect-view Pause\n" +
                   "tap " + PopupPath + "Pause/Box/ButtonLevel\nwait 1\nexpect-view Level\nexpect-views Pause 0\n" +
                   "play daily\nwait 2\nexpect-view Game\nkey back\nwait 1\nexpect-view Pause\n" +
                   "tap " + PopupPath + "Pause/Box/ButtonHome\nwait 2\nexpect-views Game 0\n" +
                   // The day's first reward comes before the calendar, which follows once it closes.
                   "await-view DailyReward 5\nwait 1\nkey back\nawait-view Calendar 5\nwait 1\nscreenshot calendar.png\n" +
                   "dump-tree tree.txt\nquit\n"),
              0)
        << output;
    EXPECT_FALSE(Read("tree.txt").empty());
    EXPECT_TRUE(IsRealPicture(dir / "calendar.png"));
}

// The feature buttons of home enter their screens on top of home; the new theme's level button
// opens the book onto the game; pause's Bible button opens the Bible over the game.
TEST_F(HomeScreens, TheFeatureButtonsOfHomeEnterTheirScreens) {
    StoreChoices(1, 11);
    {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->Save();
    }
    std::string script = "await-view Home 20\nwait 1\n";
    for (const auto& [button, view] : {std::pair{"ButtonLeaderboard", "Leaderboard"}, std::pair{"ButtonFavorite", "Favorite"},
                                      std::pair{"ButtonBible", "BibleList"}, std::pair{"ButtonDailyTask", "DailyTask"}})
        script += "tap " + std::string(HomePath) + button + "\nwait 1.5\nexpect-view " + view + "\nscreenshot " + view + ".png\n" +
                  "key back\nwait 1.5\nexpect-view Home\n";
    script += "tap " + std::string(HomePath) + "ButtonLevel\nwait 0.5\nexpect-view BookAnimation\nawait-view Game 10\nwait 1\n"
              "key back\nwait 1\nexpect-view Pause\ntap " + std::string(PopupPath) + "Pause/Box/ButtonBible\nwait 1.5\n"
              "expect-view BibleList\nexpect-views Game 1\nexpect-views Pause 0\nquit\n";
    ASSERT_EQ(Play(script), 0) << output;
    for (const char* shot : {"Leaderboard.png", "Favorite.png", "BibleList.png", "DailyTask.png"}) EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
}

// Support and privacy from the settings popup: the mail link (address from its setting, the
// player's level from 1 and the language by name) and the privacy page reach the desktop's
// opener as one argument each; an address that would add mail fields opens nothing.
TEST_F(HomeScreens, SupportAndPrivacyHandTheirLinksToTheDesktopOpener) {
    StoreChoices(1, 6);
    environment = "ORVANE_SUPPORT_MAIL=help@orvane.example ORVANE_PRIVACY_POLICY_URL='https://orvane.example/p?a=1&b=2'";
    UseOpener();
    const std::string script = std::string("await-view Home 20\nwait 1\n") + "tap " + HomePath + "ButtonSettings\nwait 1\n" +
                               "screenshot settings.png\n" + "tap " + PopupPath + "Settings/Box/ButtonSupport\nwait 0.5\n" +
                               "tap " + PopupPath + "Settings/Box/ButtonPrivacy\nwait 0.5\nexpect-view Settings\nquit\n";
    ASSERT_EQ(Play(script), 0) << output;
    // The two openers run side by side: their lines may come in either order.
    std::istringstream lines(Opened(2));
    std::string mail, page;
    for (std::string line; std::getline(lines, line);) (line.rfind("mailto:", 0) == 0 ? mail : page) = line;
    EXPECT_EQ(mail.rfind("mailto:help@orvane.example?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find("%20Support&body=%0d%0a"), std::string::npos) << mail;
    EXPECT_NE(mail.find("%0d%0aLevel%3A1%0d%0aLevel%20Language%3APolish%0d%0aAPP%20Version%3A"), std::string::npos) << mail;
    EXPECT_EQ(page, "https://orvane.example/p?a=1&b=2");
    EXPECT_TRUE(IsRealPicture(dir / "settings.png"));

    fs::remove(dir / "opened.txt");
    environment = "ORVANE_SUPPORT_MAIL='help@orvane.example?bcc=all@else.example'";
    UseOpener();
    ASSERT_EQ(Play(script), 0) << output;
    EXPECT_NE(output.find("is not a mail address; set ORVANE_SUPPORT_MAIL"), std::string::npos) << output;
    EXPECT_EQ(Opened(1), "https://orvane.example/privacy\n") << "only the privacy page";
}

}  // namespace
