/*
 * Checks how resource paths are built and which file a load ends up with when the player belongs
 * to a test group. Path functions return a list of parts, which GetResourcePath joins with slashes
 * and without a file extension. The fixture adds an empty folder as the only resource root, so a
 * load finds just the files a test has put there. The group is read from the stored contrast
 * record at each lookup, so a test can change it and ask again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/StorageFixture.h"
#include "app/storage/ResourcePath.h"
#include "engine/Resources.h"
#include "framework/FinishLoad.h"

namespace {
namespace fs = std::filesystem;
using GameFramework::Localization::Language;
using GameFramework::Storage::Path;
using Orvane::Game::GameMode;
using Orvane::Storage::ResourcePath;
using Orvane::Storage::StorageSystem;
using Orvane::Strategy::Contrast::BibleTip::BibleTipType;
using Orvane::Strategy::Contrast::Collect::CollectType;
using Orvane::Strategy::Theme::ThemeType;

TEST(ResourcePath, FixedAndPerLanguagePaths) {
    struct Case {
        GameFramework::Storage::PathArray path;
        const char* expected;
    };
    // A style is joined to the view name with a hyphen, so Win with Leaderboard becomes
    // Win-Leaderboard in the same folder. The theme is a folder of its own, for views and
    // backgrounds alike.
    const Case cases[] = {
        {ResourcePath::ConfigPath(), "Orvane/Configs/Config"},
        {ResourcePath::TestViewPath(), "Orvane/Prefabs/Test/TestView"},
        {ResourcePath::GetLevelPath(Language::Spanish, GameMode::Normal, false), "Orvane/Levels/Spanish/Normal/Level"},
        {ResourcePath::GetLevelPath(Language::English, GameMode::DailyChallenge, true), "Orvane/Levels/English/DailyChallenge/Level"},
        {ResourcePath::GetLocalizationTextPath(Language::Vietnamese), "Orvane/Localizations/Texts/Vietnamese"},
        {ResourcePath::GetLocalizationSpritePath(Language::Korean), "Orvane/Localizations/Sprites/Korean"},
        {ResourcePath::GetBackgroundPath("Game", ThemeType::New), "Orvane/Prefabs/Background/New/Game"},
        {ResourcePath::GetViewPath("Home", ThemeType::Normal, ""), "Orvane/Prefabs/View/Normal/Home"},
        {ResourcePath::GetViewPath("Win", ThemeType::Normal, "Leaderboard"), "Orvane/Prefabs/View/Normal/Win-Leaderboard"},
        {ResourcePath::GetBiblePath(Language::Portuguese), "Orvane/Bibles/Portuguese/Bible"},
        {ResourcePath::GetDailyChallengeLevelPath(Language::French), "Orvane/DailyChallengLevels/French/Level"},
        {ResourcePath::GetBibleQuotesPath(Language::Korean), "Orvane/BibleQuotes/Korean/Quotes"},
    };
    for (const auto& c : cases) EXPECT_EQ(Path::GetResourcePath(c.path), c.expected);
}

class ContrastPathTest : public OrvaneTest::StorageFixture {
protected:
    // The base comes first because Group needs its storage. Unlike GameFixture, this adds no
    // packaged resources, which would otherwise satisfy loads that are meant to fail.
    void SetUp() override {
        StorageFixture::SetUp();
        root = fs::temp_directory_path() /
               ("orvane-contrast-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(root.string());
    }
    void TearDown() override {
        Engine::Resources::ClearRoots();
        fs::remove_all(root);
        StorageFixture::TearDown();
    }
    void Put(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Sets both groups each time, so that nothing from the case before remains to decide the
    // folder.
    void Group(BibleTipType bibleTip, CollectType collect) {
        storage->UserData().Contrast().SetBibleTipType(bibleTip);
        storage->UserData().Contrast().SetCollectType(collect);
    }
    std::string LoadedView(const char* view, const char* style = "") {
        StorageSystem::TextAsset asset;
        return StorageSystem::TryLoadView(view, ThemeType::Normal, style, asset) ? asset.text : "<none>";
    }
    fs::path root;
};

TEST_F(ContrastPathTest, VariantFolderComesFromTheBibleTipGroupFirst) {
    struct Case {
        BibleTipType bibleTip;
        CollectType collect;
        const char* home;
    };
    // The third row has both groups set, and the Bible tip decides. The collect group counts only
    // while the tip group is Normal, as in the last row.
    const Case cases[] = {
        {BibleTipType::Normal, CollectType::Normal, "Orvane/Prefabs/View/Normal/Home"},
        {BibleTipType::PageFull, CollectType::Normal, "OrvaneContrast/BibleTipType/PageFull/Prefabs/View/Normal/Home"},
        {BibleTipType::PopupsVideo, CollectType::Page, "OrvaneContrast/BibleTipType/PopupsVideo/Prefabs/View/Normal/Home"},
        {BibleTipType::Normal, CollectType::Stretch, "OrvaneContrast/CollectType/Stretch/Prefabs/View/Normal/Home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        Group(c.bibleTip, c.collect);
        EXPECT_EQ(Path::GetResourcePath(ResourcePath::GetContrastViewPath("Home", ThemeType::Normal, "")), c.home);
        // Level files never take a variant folder.
        EXPECT_EQ(Path::GetResourcePath(ResourcePath::GetLevelPath(Language::English, GameMode::Normal, true)),
                  "Orvane/Levels/English/Normal/Level");
    }
    // Backgrounds take the variant folder by the same rule as views and keep their theme folder
    // inside it.
    Group(BibleTipType::PageVideo, CollectType::Normal);
    EXPECT_EQ(Path::GetResourcePath(ResourcePath::GetContrastBackgroundPath("Loading", ThemeType::New)),
              "OrvaneContrast/BibleTipType/PageVideo/Prefabs/Background/New/Loading");
}

TEST_F(ContrastPathTest, TemplatesFallBackToTheOrdinaryFolder) {
    Put("Orvane/Prefabs/View/Normal/Home.json", "home");
    Put("Orvane/Prefabs/View/Normal/Win-Leaderboard.json", "win board");
    Put("OrvaneContrast/BibleTipType/PageFull/Prefabs/View/Normal/Home.json", "page full home");
    Put("OrvaneContrast/CollectType/Stretch/Prefabs/View/Normal/Win.json", "stretch win");

    // Home has a PageFull template; Win-Leaderboard has none and comes from the ordinary folder.
    Group(BibleTipType::PageFull, CollectType::Normal);
    EXPECT_EQ(LoadedView("Home"), "page full home");
    EXPECT_EQ(LoadedView("Win", "Leaderboard"), "win board");
    // The fallback changes the folder, never the name: the ordinary folder holds just
    // Win-Leaderboard, and the Win template of the Stretch group is not looked at for this player.
    EXPECT_EQ(LoadedView("Win"), "<none>");

    Group(BibleTipType::Normal, CollectType::Stretch);
    // Stretch has no Home, so the ordinary one is used and not the PageFull one, which belongs to
    // a group this player has left.
    EXPECT_EQ(LoadedView("Home"), "home");
    EXPECT_EQ(LoadedView("Win"), "stretch win");

    // The participant flag does not matter, only the variant.
    storage->UserData().Contrast().SetIsCollectContrastUser(false);
    EXPECT_EQ(LoadedView("Win"), "stretch win");
}

TEST_F(ContrastPathTest, LoadersReadTheirResources) {
    // The files carry different extensions, .json and .bytes, while the paths asked for have none.
    Put("Orvane/BibleQuotes/English/Quotes.json", "quotes");
    Put("Orvane/Levels/English/Normal/Level.bytes", "level");
    Put("Orvane/Localizations/Texts/German.json", "texts");
    StorageSystem::TextAsset asset;
    ASSERT_TRUE(StorageSystem::TryLoadBibleQuotes(Language::English, asset));
    EXPECT_EQ(asset.text, "quotes");
    ASSERT_TRUE(StorageSystem::TryLoadLocalizationText(Language::German, asset));
    EXPECT_EQ(asset.text, "texts");
    // No such file was written for German, and the loader reports that by returning false.
    EXPECT_FALSE(StorageSystem::TryLoadDailyChallengeLevel(Language::German, asset));
    auto level = StorageSystem::LoadLevel(Language::English, GameMode::Normal);
    auto bible = StorageSystem::LoadBible(Language::English);
    // Levels and Bibles load through a request object, which has to be finished before its asset
    // is read.
    OrvaneTest::FinishLoad(*level);
    OrvaneTest::FinishLoad(*bible);
    ASSERT_NE(level->Asset(), nullptr);
    EXPECT_EQ(level->Asset()->text, "level");
    // The Bible file is missing, yet its request still ends as done, with a null asset. Callers
    // must therefore test the asset: IsDone does not mean that something was found.
    EXPECT_TRUE(bible->IsDone());
    EXPECT_EQ(bible->Asset(), nullptr);
}

}  // namespace
