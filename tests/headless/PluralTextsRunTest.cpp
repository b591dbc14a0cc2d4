// Counted texts as a Russian or Polish player reads them on the daily tasks, the win screen's
// rating rules, home and the daily reward, in both themes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;
using OrvaneTest::IsRealPicture;

// Each case runs the game twice on the same data folder, on two consecutive dates: the first run
// covers home, win, rules and tasks, the second the daily reward. The phrases are then searched in
// the tree dumps.
class PluralTexts : public OrvaneTest::HeadlessGame {
protected:
    // A player past the guide, earlier today, with three tasks of 1, 2 and 5 to do (and the
    // day's reward taken).
    void StorePlayer(int theme, int language) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        // With these guide steps completed and a leave time earlier on the first run's date, that
        // run goes straight to Home, which its script waits for.
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->SetString("Orvane_User_Strategy", R"({"strategyTime":"2026-06-10T09:00:00","leaveTime":"2026-06-10T09:00:00"})");
        // The number is spliced between two string pieces, so theme 1 gives
        // {"isInitialized":true,"currentTheme":1}.
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
        store->SetString("Orvane_User_Settings", R"({"language":)" + std::to_string(language) +
                                                     R"(,"musicEnable":false,"soundEnable":false,"noticationEnable":false})");
        // Marks the reward as taken, otherwise it could come up over Home in the first run. The
        // second run's later date brings it back.
        store->SetString("Orvane_User_DailyReward", R"({"strategyTime":true,"isCanShowPopup":false})");
        store->SetString("Orvane_User_DailyTask",
                         R"({"isInitialize":true,"todayEnable":true,"todayComplete":false,"todayTasks":[)"
                         R"({"type":0,"progress":0,"target":1,"isCompleted":false},)"
                         R"({"type":2,"progress":0,"target":2,"isCompleted":false},)"
                         R"({"type":3,"progress":0,"target":5,"isCompleted":false}]})");
        store->Save();
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(dir / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

// The numbers cover the three forms of both languages: 1 takes the singular, 2 and 3 the form for
// a few, 5 and 10 the form for many. In Russian that is уровень for 1, вопроса for 2 and минут for
// 5.
TEST_F(PluralTexts, RussianAndPolishTasksAndRatingRulesSayTheirNounsInTheFormOfEachNumber) {
    // The value is the language's number in the settings record and has to match the phrases
    // beside it.
    const struct {
        const char* language;
        int value;
        std::vector<const char*> tasks;  // the three tasks (1, 2, 5) and the gift box (3)
        const char* rules;               // the lowest grade's line of the rating rules
    } cases[] = {
        {"Russian", 7, {"Пройдите 1 уровень", "Ответьте на 2 вопроса", "Играйте сегодня 5 минут", "Выполните 3 задания"}, "не менее 10 очков."},
        {"Polish", 6, {"Ukończ 1 poziom", "Odpowiedz na 2 pytania", "Graj dziś przez 5 minut", "Wykonaj 3 zadania"}, "co najmniej 10 punktów."},
    };
    const std::string tip = "Canvas/GameLayer/ViewLayer/Win/RatingWidget/ButtonTip";
    for (const auto& c : cases) {
        for (const int theme : {0, 1}) {
            SCOPED_TRACE(std::string(c.language) + " theme " + std::to_string(theme));
            // Clears the records of the previous round, whose second run has already moved on to
            // the next day. Dumps and pictures lie outside this folder and are overwritten.
            fs::remove_all(dir / "data");
            StorePlayer(theme, c.value);
            // The tasks are dumped after a level with three right answers, so the phrase with 2
            // must name the task's target and not what is left to do.
            WriteScript("await-view Home 20\nwait 1\nscreenshot home.png\nkey return\nwait 3\nexpect-view Game\n"
                        "answer right\nwait 3\nanswer right\nwait 3\nanswer right\nwait 3\nexpect-view Win\nscreenshot win.png\n"
                        "tap " + tip + "\nwait 1\nexpect-view RatingTip\ndump-tree rules.txt\nscreenshot rules.png\n"
                        "key back\nwait 1\nkey back\nwait 2\nexpect-view Home\n"
                        "show daily-task\nwait 2\nexpect-view DailyTask\ndump-tree tasks.txt\nscreenshot tasks.png\nquit\n");
            ASSERT_EQ(Run("--seed 3 --script script.txt --clock 2026-06-10T10:00:00"), 0) << output;
            // The next day opens with its reward.
            WriteScript("await-view DailyReward 20\nwait 1\nscreenshot reward.png\nquit\n");
            // The data folder is kept between the two runs, because the new day is recognised
            // against the times already stored there.
            ASSERT_EQ(Run("--seed 3 --script script.txt --clock 2026-06-11T10:00:00"), 0) << output;
            const std::string tasks = Read("tasks.txt");
            for (const char* phrase : c.tasks) EXPECT_NE(tasks.find(phrase), std::string::npos) << phrase << "\n" << tasks;
            EXPECT_NE(Read("rules.txt").find(c.rules), std::string::npos) << Read("rules.txt");
            for (const char* shot : {"home.png", "reward.png", "tasks.png", "win.png", "rules.png"})
                EXPECT_TRUE(IsRealPicture(dir / shot)) << shot;
        }
    }
}

}  // namespace
