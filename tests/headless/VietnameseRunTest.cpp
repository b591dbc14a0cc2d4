#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// A first install set to Vietnamese plays the Vietnamese levels and shows their verses from
// the Vietnamese Bible.
class VietnameseRun : public OrvaneTest::HeadlessGame {
protected:
    void StoreVietnamese() {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Settings",
                         R"({"language":13,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        // The source button opens the Bible page without a video first.
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
};

TEST_F(VietnameseRun, TheFirstQuestionAndItsSourceVerseComeFromTheVietnameseContent) {
    StoreVietnamese();
    const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
    WriteScript("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 16\nexpect-view Guide\n"
                "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                "expect-view BibleContent\ndump-tree\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    // The hand-written opening question of the Vietnamese levels, and its passage's chapter as
    // this Bible names it.
    EXPECT_NE(output.find(area + "TextQuestion  [Text \"Ai đóng một chiếc tàu"), std::string::npos) << output;
    EXPECT_NE(output.find("TextChapter  [Text \"Sáng Thế Ký 6\"]"), std::string::npos) << output;
    EXPECT_NE(output.find("[Text \"13. Đức Chúa Trời bèn phán cùng Nô-ê rằng"), std::string::npos)
        << "the chapter is the Vietnamese Bible's";

}

}  // namespace
