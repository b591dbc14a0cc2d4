#include <gtest/gtest.h>

#include <string>

#include "headless/HeadlessGame.h"

namespace {

// The reader and the books reached through the real game.
class BibleReaderRun : public OrvaneTest::HeadlessGame {
protected:
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
};

TEST_F(BibleReaderRun, PsalmOneHundredNineteenOpensFromTheListAndScrollsToItsLastVerse) {
    const std::string view = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/";
    ASSERT_EQ(Play("await-view Game 20\nwait 1\n"
                   "enter-view BibleList\nwait 1.5\nexpect-view BibleList\n"
                   "scroll Canvas/GameLayer/ViewLayer/BibleList/InteractableArea/OldTestament 30\nwait 0.5\n"
                   "tap Canvas/GameLayer/ViewLayer/BibleList/InteractableArea/OldTestament/Viewport/Content/BookItem[18]\nwait 1.5\n"
                   "expect-view BibleContent\n"
                   "tap " + view + "NavigationArea\nwait 1\n"
                   "scroll " + view + "NavigationList/List 222\nwait 0.5\n"
                   "tap " + view + "NavigationList/List/Viewport/Content/ChapterButton[118]\nwait 1.5\n"
                   "scroll " + view + "ContentArea/Mask/Pager/Page1 2000\nwait 1\n"
                   "dump-tree\n"
                   "key back\nwait 1\nexpect-view BibleList\n"
                   "quit\n"),
              0)
        << output;
    EXPECT_NE(output.find("Psalms 119"), std::string::npos) << output;
    EXPECT_NE(output.find("176. I have gone astray"), std::string::npos) << "the last verse is on the page";
}

TEST_F(BibleReaderRun, AStarredAndAMissedQuestionShowInTheirBooksAndTheStarredOneLeavesWhenDeleted) {
    const std::string books = "Canvas/GameLayer/ViewLayer/Favorite/InteractableArea/";
    ASSERT_EQ(Play("await-view Game 20\n"
                   "answer right\nwait 2\n"
                   "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n"
                   "answer wrong\nwait 3\n"
                   "enter-view Favorite\nwait 1\nexpect-view Favorite\n"
                   "tap " + books + "Tab1\nwait 1\n"
                   "tap " + books + "Tab0\nwait 1\n"
                   "tap " + books + "FavoriteArea/Scroll/Viewport/Content/FavoriteItem/ButtonCheck\nwait 1\n"
                   "expect-view FavoritePreview\n"
                   "key back\nwait 1\nexpect-view Favorite\n"
                   "tap " + books + "FavoriteArea/Scroll/Viewport/Content/FavoriteItem/ButtonDelete\nwait 1\n"
                   "expect-view FavoriteDelete\n"
                   "tap Canvas/GameLayer/PopupLayer/FavoriteDelete/Box/ButtonDelete\nwait 1.5\n"
                   "expect-view Favorite\n"
                   "quit\n"),
              0)
        << output;
    const nlohmann::json stored = Stored("Orvane_User_Favorite");
    const auto& english = stored["languageDatas"]["English"]["favoriteDatas"];
    EXPECT_TRUE(english["Favorite"]["questions"].empty()) << stored.dump();
}

}  // namespace
