/*
 * Starts the game once on prepared preferences and searches the printed view trees for Russian
 * text. The preferences are saved first, then the script is written, and Run plays it; the script
 * dumps the tree twice, once over the question and once over the opened passage, so a single
 * output serves all the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// A player who picked Russian plays the Russian levels, and the source button opens the
// passage of the Russian Bible.
class RussianContentRun : public OrvaneTest::HeadlessGame {};

TEST_F(RussianContentRun, TheFirstLevelAsksInRussianAndItsSourceIsTheSynodalText) {
    std::filesystem::create_directories(dir / "data");
    {
        // The inner block ends before Run, so this local store is gone by the time the game starts
        // on the same data.
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Settings", R"({"language":7,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        // The first passage opens without a video.
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
    WriteScript("await-view Guide 20\nclose-guide\nexpect-view Game\ndump-tree\nwait 16\n"
                "expect-view Guide\n"
                "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                "expect-view BibleContent\ndump-tree\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    const std::string game = "Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/";
    EXPECT_NE(output.find(game + "TextContent  [Text \"Кто построил ковчег, чтобы спасти свою семью от потопа?\"]"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("[Text \"Ной\"]"), std::string::npos) << "the options are the Russian ones";
    EXPECT_NE(output.find("TextChapter  [Text \"Бытие 6\"]"), std::string::npos) << "the book is named as the Synodal text names it";
    // The match stops inside verse 14, with no closing quote, so it does not depend on how the
    // label's text continues.
    EXPECT_NE(output.find("[Text \"14. Сделай себе ковчег из дерева гофер;"), std::string::npos)
        << "the passage is the Synodal text";
}

}  // namespace
