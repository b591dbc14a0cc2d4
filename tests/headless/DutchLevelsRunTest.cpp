#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// A new player who plays in Dutch, through the real game.
class DutchLevelsRun : public OrvaneTest::HeadlessGame {
protected:
    // Dutch is language 9; the source button opens the Bible page free for the first passage.
    void StoreDutchPlayer() {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Settings",
                         R"({"language":9,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
};

// The first level asks the Dutch opening question with options spelt as the Statenvertaling
// spells them, and its source button shows the passage from the Dutch Bible.
TEST_F(DutchLevelsRun, TheFirstQuestionAndItsSourceVerseComeFromTheDutchContent) {
    StoreDutchPlayer();
    const std::string bible = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/";
    WriteScript("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 1\ndump-tree\nwait 15\n"
                "expect-view Guide\n"
                "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                "expect-view BibleContent\ndump-tree\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    EXPECT_NE(output.find("[Text \"Wie maakte een ark om zijn huisgezin te behouden voor de zondvloed?\"]"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("/Text  [Text \"Mozes\"]"), std::string::npos) << "the options are spelt as this Bible spells them";
    EXPECT_NE(output.find(bible + "NavigationArea/TextChapter  [Text \"Genesis 6\"]"), std::string::npos);
    EXPECT_NE(output.find("13. Daarom zeide God tot Noach: Het einde van alle vlees is voor Mijn aangezicht gekomen"),
              std::string::npos)
        << "the source shows the Dutch verse";
}

}  // namespace
