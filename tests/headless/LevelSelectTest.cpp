/*
 * Drives the level list from both of its entrances, Settings and Pause, and checks which level
 * ends up being played. StorePlayer writes a player's progress before the game starts, Play runs a
 * script against it with a fixed seed and clock, and StoredCurrentLevel reads the progress back
 * after the game has quit. Stored levels count from 0 while the labels on screen count from 1, so
 * stored 11 is shown as level 12.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::IsRealPicture;

// These prefixes end in a slash so that the scripts can append the rest of a node's path directly.
constexpr const char* View = "Canvas/GameLayer/ViewLayer/";
constexpr const char* Popup = "Canvas/GameLayer/PopupLayer/";
constexpr const char* Chapters = "Canvas/GameLayer/ViewLayer/Level/ChapterScrollArea/Content/";

// The level list reached from the settings and from the pause, through the packaged game.
class LevelSelect : public OrvaneTest::HeadlessGame {
protected:
    // A player at level 21 of English who has seen every guide, the rating prompt and today's
    // reward; theme 0 normal, 1 new.
    void StorePlayer(int theme, int language) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
        store->SetString("Orvane_User_Settings", R"({"language":)" + std::to_string(language) +
                                                     R"(,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->SetString("Orvane_User_Rate", R"({"isRateShown":true})");
        // Both times lie on the day that Play passes as --clock, one hour earlier. Move one date
        // and the other must follow, or the player no longer counts as having been here today.
        store->SetString("Orvane_User_Strategy", R"({"strategyTime":"2026-06-10T09:00:00","leaveTime":"2026-06-10T09:00:00"})");
        // Index 20 is the 21st level. The levels tapped in the tests come before it, so they are
        // already unlocked.
        const std::string levels = R"({"unlockLevel":20,"unlockQuestion":0,"currentLevel":20})";
        // The same progress is written for each language the cases use, under "Normal" even when
        // the theme is 1. A case in another language would need its own entry here.
        store->SetString("Orvane_User_Player", R"({"levelDatas":{"English":{"Normal":)" + levels + R"(},"Russian":{"Normal":)" + levels +
                                                   R"(},"Korean":{"Normal":)" + levels + "}}}");
        store->Save();
    }
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --clock 2026-06-10T10:00:00 --script script.txt");
    }
    // A missing "currentLevel" gives -1, which no real level index equals.
    int StoredCurrentLevel(const char* language) const {
        return Stored("Orvane_User_Player")["levelDatas"][language]["Normal"].value("currentLevel", -1);
    }
};

TEST_F(LevelSelect, SettingsAndPauseOpenTheListWhoseChaptersAndLevelsStartThatLevel) {
    struct Case {
        int theme, language;
        const char* name;
    };
    // Both themes are run in English, then each theme once with another language, since the list
    // and its labels depend on both.
    for (const Case& c : {Case{0, 0, "English"}, Case{1, 0, "English"}, Case{0, 7, "Russian"}, Case{1, 11, "Korean"}}) {
        SCOPED_TRACE(std::string(c.name) + " theme " + std::to_string(c.theme));
        // The previous case leaves its current level at 11; clearing the folder starts this one
        // from the stored 20 again.
        fs::remove_all(dir / "data");
        StorePlayer(c.theme, c.language);
        const std::string shot = "level-" + std::to_string(c.theme) + "-" + c.name + ".png";
        // Chapters are numbered from 1 and the levels inside them from 0. Chapter3/Levels/Level3
        // is therefore the fourth level of the third chapter; it is index 11 overall, as the first
        // two chapters hold 8 levels together. The expect-views counts check that starting a level
        // closes the list and the popup beneath it, and leaves one Game view rather than a second
        // on top.
        ASSERT_EQ(Play(std::string("await-view Home 20\nwait 1.5\n") +
                       // From the settings: the range bar brings the first chapters, the second
                       // chapter opens and its second level starts.
                       "tap " + View + "Home/Content/ButtonSettings\nwait 1\nexpect-view Settings\n"
                       "tap " + Popup + "Settings/Box/ButtonLevel\nwait 1\nexpect-view Level\n"
                       "screenshot " + shot + "\n"
                       "tap " + View + "Level/NavigationScrollArea/Content/Range1\nwait 1\n"
                       "tap " + Chapters + "Chapter2\nwait 1\n"
                       "tap " + Chapters + "Chapter2/Levels/Level1\nwait 1.5\n"
                       "expect-view Game\nexpect-views Settings 0\nexpect-views Level 0\n"
                       // From the pause: the open chapter is that level's; the next one opens.
                       "tap " + View + "Game/InteractableArea/ButtonPause\nwait 1\nexpect-view Pause\n"
                       "tap " + Popup + "Pause/Box/ButtonLevel\nwait 1\nexpect-view Level\n"
                       "tap " + Chapters + "Chapter3\nwait 1\n"
                       "tap " + Chapters + "Chapter3/Levels/Level3\nwait 1.5\n"
                       "expect-view Game\nexpect-views Game 1\nexpect-views Pause 0\nexpect-views Level 0\n"
                       "dump-tree tree.txt\nquit\n"),
                  0)
            << output;
        EXPECT_TRUE(IsRealPicture(dir / shot));
        const std::string tree = [&] {
            std::ifstream file(dir / "tree.txt");
            return std::string(std::istreambuf_iterator<char>(file), {});
        }();
        // The label is matched from its start without the closing quote, in the language of the
        // case.
        EXPECT_NE(tree.find("Game/TextLevel  [Text \"" + std::string(c.language == 7 ? "Уровень 12" : c.language == 11 ? "레벨 12" : "Level 12")),
                  std::string::npos);
        EXPECT_EQ(StoredCurrentLevel(c.name), 11);
    }
}

// Both entrances are left with the back key: the list opened from Settings gives way to Home, the
// one opened from Pause to the Game view already running.
TEST_F(LevelSelect, BackFromTheListReturnsToTheScreenBelowAndChangesNoLevel) {
    StorePlayer(0, 0);
    ASSERT_EQ(Play(std::string("await-view Home 20\nwait 1.5\n") + "tap " + View + "Home/Content/ButtonSettings\nwait 1\n" +
                   "tap " + Popup + "Settings/Box/ButtonLevel\nwait 1\nexpect-view Level\n"
                   "key back\nwait 1\nexpect-view Home\nexpect-views Level 0\n"
                   "tap " + View + "Home/Content/ButtonLevel\nwait 1.5\nexpect-view Game\n"
                   "tap " + View + "Game/InteractableArea/ButtonPause\nwait 1\n"
                   "tap " + Popup + "Pause/Box/ButtonLevel\nwait 1\nexpect-view Level\n"
                   "key back\nwait 1\nexpect-view Game\nexpect-views Level 0\nexpect-views Game 1\nquit\n"),
              0)
        << output;
    // 20 is the value StorePlayer wrote, so opening the list, or playing on from Home, has moved
    // nothing.
    EXPECT_EQ(StoredCurrentLevel("English"), 20);
}

}  // namespace
