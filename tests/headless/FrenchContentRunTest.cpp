#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// A first play in French: the level's question and its source come from the French content.
class FrenchContentRun : public OrvaneTest::HeadlessGame {
protected:
    int Play(const std::string& script, int theme = 0) {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Settings",
                         R"({"language":3,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
        // The source button's page opens without its video on the first passage.
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
};

TEST_F(FrenchContentRun, TheFirstQuestionAndItsSourceVerseAreTheFrenchOnes) {
    const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
    ASSERT_EQ(Play("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 16\n"
                   "expect-view Guide\n"
                   "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                   "expect-view BibleContent\ndump-tree\n"
                   "tap Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ButtonClose\nwait 1\n"
                   "expect-view Game\nquit\n"),
              0)
        << output;
    // The hand-written opening of the French levels, and the chapter and verse of Louis Segond.
    EXPECT_NE(output.find(area + "TextQuestion  [Text \"Qui fit une arche"), std::string::npos) << output;
    EXPECT_NE(output.find("TextChapter  [Text \"Genèse 6\"]"), std::string::npos) << output;
    EXPECT_NE(output.find("Fais-toi une arche de bois de gopher"), std::string::npos) << output;
    EXPECT_EQ(output.find("Who built an ark"), std::string::npos) << "no English question in a French game";
}

}  // namespace
