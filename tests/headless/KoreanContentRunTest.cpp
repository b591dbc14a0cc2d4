#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

constexpr int kKorean = 11;  // index of the language in the settings

// A first install in Korean plays the Korean levels and reads the Korean Bible.
class KoreanContentRun : public OrvaneTest::HeadlessGame {
protected:
    // Theme 0 normal, 1 new; the source button opens the Bible page after a free video.
    void StoreChoices(int theme) {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(theme) + "}");
        store->SetString("Orvane_User_Settings", R"({"language":)" + std::to_string(kKorean) +
                                                     R"(,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
    int Play(const std::string& script) {
        WriteScript(script);
        return Run("--seed 3 --script script.txt");
    }
};

TEST_F(KoreanContentRun, TheFirstLevelAsksInKoreanAndItsSourceIsTheKoreanVerse) {
    if (!fs::exists(fs::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Levels/Korean/Normal/Level.bytes"))
        GTEST_SKIP() << "the build has not made the Korean levels";
    StoreChoices(0);
    const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
    ASSERT_EQ(Play("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 1\ndump-tree\nwait 15\n"
                   "expect-view Guide\n"
                   "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                   "expect-view BibleContent\ndump-tree\n"
                   "tap Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ButtonClose\nwait 1\n"
                   "expect-view Game\nquit\n"),
              0)
        << output;
    // The hand-written opening of the Korean levels, and its passage from the Korean Bible
    // (Genesis 6:13-14 as this edition words it).
    EXPECT_NE(output.find("[Text \"홍수에서 가족을 구하려고 방주를 지은 사람은 누구입니까?\"]"), std::string::npos) << output;
    EXPECT_NE(output.find(area + "TextQuestion  [Text \"홍수에서 가족을"), std::string::npos) << output;
    EXPECT_NE(output.find("TextChapter  [Text \"창세기 6\"]"), std::string::npos) << output;
    EXPECT_NE(output.find("너는 잣나무로 너를 위하여 방주를 짓되"), std::string::npos) << "the verse of the Korean Bible";
    EXPECT_EQ(output.find("Who built an ark"), std::string::npos) << "no English question";
}

}  // namespace
