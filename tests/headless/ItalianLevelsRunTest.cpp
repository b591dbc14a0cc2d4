#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// A new player who plays in Italian, through the real game.
class ItalianLevelsRun : public OrvaneTest::HeadlessGame {
protected:
    // Italian is language 5. The source button opens the Bible page free for the first passage.
    void StoreItalianPlayer() {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Settings",
                         R"({"language":5,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
};

// The first level asks the Italian opening question, and its source button shows the passage
// from the Italian Bible, in its book names and spelling.
TEST_F(ItalianLevelsRun, TheFirstQuestionAndItsSourceVerseComeFromTheItalianContent) {
    StoreItalianPlayer();
    const std::string bible = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/";
    WriteScript("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 1\ndump-tree\nwait 15\n"
                "expect-view Guide\n"
                "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                "expect-view BibleContent\ndump-tree\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    EXPECT_NE(output.find("[Text \"Chi fabbricò un’Arca per salvare la sua famiglia dal diluvio?\"]"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("/Text  [Text \"Noè\"]"), std::string::npos) << "the options are spelt as this Bible spells them";
    EXPECT_NE(output.find(bible + "NavigationArea/TextChapter  [Text \"Genesi 6\"]"), std::string::npos);
    EXPECT_NE(output.find("13. E Iddio disse a Noè: Appo me la fine di ogni carne è giunta"), std::string::npos)
        << "the source shows the Italian verse";
}

}  // namespace
