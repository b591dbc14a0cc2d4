/*
 * Plays whole sessions of the packaged game in one language after another and searches the dumped
 * view tree for text that only that language's levels or Bible would show. The language enters by
 * a different route in each test: the LC_ALL locale, a stored setting, or a tap in the popup. Each
 * session prepares the preferences under dir / "data", writes a script of taps and waits, calls
 * Run, and then inspects output, the dump files or the stored settings. Looped cases share one
 * dir, so the data folder has to be cleared before the preferences are stored, and both come
 * before Run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/localization/Language.h"
#include "headless/HeadlessGame.h"

namespace {

// A first install with the machine's language set: the game picks that language, plays its own
// levels and opens their passages in its own Bible.
class LanguageContentRun : public OrvaneTest::HeadlessGame {};

// No language is stored before the run, so the locale alone decides it; the stored setting is read
// back at the end to show which language the game settled on.
TEST_F(LanguageContentRun, AFirstInstallPlaysTheLanguagesOwnLevelsAndShowsItsOwnVerse) {
    // Question and verse are matched as beginnings, without a closing quote, so the rest of the
    // text may change freely. Chapter and option are matched up to the closing quote: German
    // "Mose" would not be satisfied by a label reading "Moses".
    const struct {
        const char* locale;
        const char* language;
        const char* question;  // the opening question, as the level file holds it
        const char* chapter;   // the reader's title over its passage
        const char* verse;     // the passage's last verse on the page
        const char* option;    // a wrong option, spelt as this Bible spells the name
    } cases[] = {
        {"es_ES.UTF-8", "Spanish", "¿Quién construyó un arca", "Génesis 6", "14. Hazte un arca de madera de Gopher", "Moisés"},
        {"pt_BR.UTF-8", "Portuguese", "Quem fez uma arca para salvar", "Gênesis 6", "14. Faze para ti uma arca da madeira de Gopher", "Moysés"},
        {"ko_KR.UTF-8", "Korean", "홍수에서 가족을 구하려고", "창세기 6", "14. 너는 잣나무로 너를 위하여 방주를 짓되", "모세"},
        {"de_DE.UTF-8", "German", "Wer machte einen Kasten", "1 Mose 6", "14. Mache dir einen Kasten von Tannenholz", "Mose"},
        {"nb_NO.UTF-8", "Norwegian", "Hvem bygget en ark", "1. Mosebok 6", "14. Gjør dig en ark av gofertre", "Moses"},
        {"pl_PL.UTF-8", "Polish", "Kto zbudował korab", "Rodzaju 6", "14. Uczyń sobie korab z drzewa Gofer", "Mojżesz"},
        {"fr_FR.UTF-8", "French", "Qui fit une arche", "Genèse 6", "14. Fais-toi une arche de bois de gopher", "Moïse"},
        {"it_IT.UTF-8", "Italian", "Chi fabbricò un’Arca", "Genesi 6", "14. Fatti un’Arca di legno di Gofer", "Mosè"},
        {"nl_NL.UTF-8", "Dutch", "Wie maakte een ark", "Genesis 6", "14. Maak u een ark van goferhout", "Mozes"},
        {"ru_RU.UTF-8", "Russian", "Кто построил ковчег", "Бытие 6", "14. Сделай себе ковчег из дерева гофер", "Моисей"},
        {"vi_VN.UTF-8", "Vietnamese", "Ai đóng một chiếc tàu", "Sáng Thế Ký 6", "14. Ngươi hãy đóng một chiếc tàu bằng cây gô-phe", "Môi-se"},
    };
    // The script dumps the tree once, with the Bible page open. This path ties the question to
    // that page, so the same question found elsewhere in the tree does not count.
    const std::string area = "Canvas/GameLayer/ViewLayer/BibleContent/InteractableArea/ContentArea/QuestionArea/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The game stores the language it picks, so data left by the previous case would make the
        // next one something other than a first install.
        std::filesystem::remove_all(dir / "data");
        StorePageGroups();
        environment = std::string("LC_ALL=") + c.locale;
        // Nothing is tapped between closing the first guide and expecting the second: the 16
        // second wait is what lets the guide with the source button come up by itself.
        WriteScript("await-view Guide 20\nclose-guide\nexpect-view Game\nwait 16\n"
                    "expect-view Guide\n"
                    "tap Canvas/GameLayer/GuideLayer/Guide/GuideContent/SourceButton\nwait 1.5\n"
                    "expect-view BibleContent\ndump-tree\nquit\n");
        // ASSERT ends the whole test, so a failed run also skips the languages after it. The
        // EXPECT lines below let the loop go on, and SCOPED_TRACE names the language that failed.
        ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
        EXPECT_NE(output.find(area + "TextQuestion  [Text \"" + c.question), std::string::npos) << output;
        EXPECT_NE(output.find(std::string("TextChapter  [Text \"") + c.chapter + "\"]"), std::string::npos) << output;
        EXPECT_NE(output.find(c.verse), std::string::npos) << output;
        EXPECT_NE(output.find(std::string("[Text \"") + c.option + "\"]"), std::string::npos) << output;
        EXPECT_EQ(output.find("Who built an ark"), std::string::npos) << "no English question";
        // This text in the output would mean the game found no levels for the language it was told
        // to play.
        EXPECT_EQ(output.find(std::string(c.language) + " has no levels of its own"), std::string::npos) << output;
        // Only the language played is read: no other language is looked at.
        EXPECT_EQ(output.find("Romanian has no levels of its own"), std::string::npos) << output;
        // The variable holds no value until TryParseLanguage fills it, hence the ASSERT before it
        // is compared. The default of -1 makes a missing "language" key show up as a mismatch.
        GameFramework::Localization::Language language;
        ASSERT_TRUE(GameFramework::Localization::TryParseLanguage(c.language, language));
        EXPECT_EQ(Stored("Orvane_User_Settings").value("language", -1), static_cast<int>(language));
    }
}

// A language without levels plays the English ones with the English Bible, but the reader
// opened from home shows the edition it ships; pause's reader keeps the one played (its own
// once the language has levels).
TEST_F(LanguageContentRun, TheReaderFromHomeShowsTheLanguagesOwnEditionAndPauseTheOnePlayed) {
    // ownBook is the first row of the book list, number included, as the language's own edition
    // names it. The themes are mixed so that the reader is opened under both 0 and 1.
    const struct {
        const char* language;
        const char* ownBook;
        int theme;
    } cases[] = {{"French", "1. Genèse", 0}, {"Russian", "1. Бытие", 1}, {"Korean", "1. 창세기", 0}};
    const std::string home = "Canvas/GameLayer/ViewLayer/Home/Content/";
    const std::string list = "Canvas/GameLayer/ViewLayer/BibleList/InteractableArea/OldTestament/Viewport/Content/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        std::filesystem::remove_all(dir / "data");
        StoreGuidesDone();
        GameFramework::Localization::Language language;
        ASSERT_TRUE(GameFramework::Localization::TryParseLanguage(c.language, language));
        {
            // The block lets go of the store before Run starts the game on the same file.
            auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
            store->SetString("Orvane_User_Theme", R"({"isInitialized":true,"currentTheme":)" + std::to_string(c.theme) + "}");
            store->SetString("Orvane_User_Settings", R"({"language":)" + std::to_string(static_cast<int>(language)) + "}");
            store->Save();
        }
        const std::string shot = std::string(c.language) + "-list.png";
        // One session opens the book list twice, first from Home and then from Pause. Each list is
        // dumped to its own file, because in a single output a match could not be traced to one of
        // the two. The two back keys leave the page and then the list, which the script needs
        // before it can tap ButtonLevel on Home.
        WriteScript("await-view Home 20\nwait 1\n"
                    "tap " + home + "ButtonBible\nwait 1.5\nexpect-view BibleList\ndump-tree home.txt\nscreenshot " + shot + "\n"
                    "tap " + list + "BookItem[0]\nwait 1.5\nexpect-view BibleContent\nscreenshot " + c.language + "-page.png\n"
                    "key back\nwait 1\nkey back\nwait 1.5\nexpect-view Home\n"
                    "tap " + home + "ButtonLevel\nwait 0.5\nawait-view Game 10\nwait 1\n"
                    "key back\nwait 1\nexpect-view Pause\ntap Canvas/GameLayer/PopupLayer/Pause/Box/ButtonBible\nwait 1.5\n"
                    "expect-view BibleList\ndump-tree game.txt\nquit\n");
        ASSERT_EQ(Run("--script script.txt"), 0) << output;
        // A dump that was never written reads as an empty string, so the searches below fail
        // instead of throwing.
        const auto read = [this](const char* name) {
            std::ifstream file(dir / name);
            return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        };
        EXPECT_NE(read("home.txt").find(c.ownBook), std::string::npos) << read("home.txt");
        // The expected edition follows what the build made. With French levels present, Pause must
        // list "1. Genèse"; without them the English levels are played and it must list "1.
        // Genesis".
        const bool ownLevels = std::filesystem::exists(std::filesystem::path(ORVANE_TEST_BINARY_DIR) / "resources/Orvane/Levels" /
                                                       c.language / "Normal/Level.bytes");
        EXPECT_NE(read("game.txt").find(ownLevels ? c.ownBook : "1. Genesis"), std::string::npos) << read("game.txt");
        EXPECT_TRUE(OrvaneTest::IsRealPicture(dir / shot));
    }
}

// A language picked in the Language popup is read then (start-up read only English) and its
// own levels are the ones played next.
TEST_F(LanguageContentRun, ALanguagePickedInThePopupIsReadThenAndItsLevelsPlayed) {
    StoreGuidesDone();
    const std::string popups = "Canvas/GameLayer/PopupLayer/";
    // The read runs on workers in real time: frames and sleeps in turn until it has ended.
    const std::string settle = "wait 0.1\nsleep 0.5\nwait 0.1\nsleep 0.5\nwait 0.1\nsleep 0.5\nwait 1\n";
    // The settle steps stand between picking Spanish and leaving the popup, giving the read 1.5
    // seconds of sleep in all. Starting the level sooner could find the Spanish levels not yet
    // loaded.
    WriteScript("await-view Home 20\nwait 1\n"
                "tap Canvas/GameLayer/ViewLayer/Home/Content/ButtonSettings\nwait 1\n"
                "tap " + popups + "Settings/Box/ButtonLanguage\nwait 1\nexpect-view Language\n"
                "tap " + popups + "Language/Box/ScrollArea/Content/LanguageButtonSpanish\n" + settle +
                "key back\nwait 1\nexpect-view Home\n"
                "tap Canvas/GameLayer/ViewLayer/Home/Content/ButtonLevel\nwait 0.5\nawait-view Game 10\nwait 1\n"
                "dump-tree\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    GameFramework::Localization::Language spanish;
    ASSERT_TRUE(GameFramework::Localization::TryParseLanguage("Spanish", spanish));
    // The choice must reach the stored settings as well as the running game, or the next start
    // would not know of it.
    EXPECT_EQ(Stored("Orvane_User_Settings").value("language", -1), static_cast<int>(spanish));
    // The question and its reference are looked for under the Game view, so Spanish text in a
    // popup or on Home cannot satisfy them.
    EXPECT_NE(output.find("Game/InteractableArea/QuestionArea/TextContent  [Text \"¿Quién construyó un arca"), std::string::npos) << output;
    EXPECT_NE(output.find("Game/InteractableArea/QuestionArea/TextReference  [Text \"Génesis 6:13-14\"]"), std::string::npos) << output;
}

}  // namespace
