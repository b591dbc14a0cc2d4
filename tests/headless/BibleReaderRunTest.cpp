/*
 * Drives the Bible reader and the books of starred and missed questions through scripted plays.
 * The reader is entered once from a question's source button and once from the book list, and is
 * checked through the dumped tree in the output. The books are exercised in one long play whose
 * steps build on each other, and are checked through the record saved at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(BibleReaderRun, TheSourceButtonOpensTheQuestionsPassageWithTheAnswerHidden) {
    StorePageGroups();
    const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
    // The 16 s in Game give the source button's guide step time to appear, and the tap then goes
    // to the button's path under the guide layer, not to the one in the question area.
    ASSERT_EQ(Play("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 16\n"
                   // The source button's guide step has lifted the button over the screen.
                   "expect-view Guide\n"
                   "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                   "expect-view BibleContent\ndump-tree\n"
                   "tap Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ButtonClose\nwait 1\n"
                   "expect-view Game\nquit\n"),
              0)
        << output;
    EXPECT_NE(output.find(area + "TextQuestion  [Text \"Who built an ark"), std::string::npos) << output;
    // The node is listed but inactive, so this proves that the answer exists on the page and is
    // hidden, not merely that its text is missing.
    EXPECT_NE(output.find(area + "TextAnswer  [inactive"), std::string::npos) << "the answer stays hidden";
    EXPECT_NE(output.find("TextChapter  [Text \"Genesis 6\"]"), std::string::npos);
}

TEST_F(BibleReaderRun, PsalmOneHundredNineteenOpensFromTheListAndScrollsToItsLastVerse) {
    const std::string view = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/";
    // Indices start at 0, so BookItem[18] is the nineteenth book, Psalms, and ChapterButton[118]
    // is chapter 119. Each list is scrolled before the tap to bring its target into reach, and the
    // page is scrolled far enough to arrive at verse 176.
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

TEST_F(BibleReaderRun, TheBooksKeepAStarredAndAMissedQuestionGrowByAVideoChallengeAndDelete) {
    StorePageGroups();
    // Rewarded videos fill; no other advert comes between the steps.
    adverts = "banner=nofill,inter=nofill,reward=fill,rewardinter=nofill,native=nofill,delay=0.5";
    const std::string books = "Canvas/GameLayer/ViewLayer/Favorite/InteractableArea/";
    const std::string row = "Scroll/Viewport/Content/FavoriteItem/";
    // The first wrong answer fails the level and puts that question in the Wrong book. During the
    // retry the second question is starred, which puts it in the Favorite book. Tab1 then shows
    // the Wrong book, where the video raises the capacity, and Tab0 goes back to the starred one.
    // Its random challenge has a single question to draw on, so one right answer wins it, and only
    // after that is the question deleted.
    ASSERT_EQ(Play("await-view Game 20\nwait 1\n"
                   "answer wrong\nwait 2.5\nexpect-view Failed\n"
                   "tap Canvas/GameLayer/ViewLayer/Failed/ButtonTryAgain\nawait-view Game 5\nwait 1\n"
                   "answer right\nwait 2\n"
                   "close-guide\n"
                   "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/QuestionArea/FavoriteButton\nwait 0.5\n"
                   "answer right\nwait 2\nanswer right\nwait 3\nexpect-view Win\n"
                   "enter-view Favorite\nwait 1.5\nexpect-view Favorite\n"
                   // A row of the stretching group opens in place.
                   "tap " + books + "FavoriteArea/" + row + "ButtonCheck\nwait 1\nexpect-view Favorite\n"
                   "tap " + books + "Tab1\nwait 1\n"
                   "tap " + books + "WrongArea/ButtonAdd\nwait 1\nexpect-view AddFavoriteCapacity\n"
                   "tap Canvas/GameLayer/PopupLayer/AddFavoriteCapacity/Box/InteractableArea/ButtonVideo\nwait 20\n"
                   "tap Canvas/AdvertCard/Card/ButtonClose\nwait 2\nexpect-view Favorite\n"
                   "tap " + books + "Tab0\nwait 1\n"
                   "tap " + books + "FavoriteArea/ButtonRandom\nwait 2\nexpect-view Game\n"
                   "answer right\nwait 3\nexpect-view Win\n"
                   "enter-view Favorite\nwait 1.5\n"
                   "tap " + books + "FavoriteArea/" + row + "ButtonDelete\nwait 1\nexpect-view FavoriteDelete\n"
                   "tap Canvas/GameLayer/PopupLayer/FavoriteDelete/Box/ButtonDelete\nwait 1.5\n"
                   "expect-view Favorite\n"
                   "quit\n"),
              0)
        << output;
    const nlohmann::json stored = Stored("Orvane_User_Favorite");
    const auto& english = stored["languageDatas"]["English"]["favoriteDatas"];
    // Deleting empties `questions` but leaves the entry in `challenged`, so a won challenge
    // outlives the question's place in the book.
    EXPECT_TRUE(english["Favorite"]["questions"].empty()) << stored.dump();
    EXPECT_EQ(english["Favorite"]["challenged"].size(), 1u) << "the challenge was won";
    EXPECT_EQ(english["Wrong"]["questions"].size(), 1u) << "the mistake stays";
    // The capacity is kept per book: the video was started from the Wrong book, and 120 is the 100
    // it had plus 20.
    EXPECT_EQ(english["Wrong"]["capacity"], 120) << "the video added twenty";
}

}  // namespace
