#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/bible/BibleReader.h"
#include "core/bible/BibleUtility.h"

using namespace Orvane::Bible;

namespace {

std::unique_ptr<BibleCollection> LoadBuiltBible(const std::string& language) {
    std::ifstream in(std::string(ORVANE_TEST_BINARY_DIR) + "/resources/Orvane/Bibles/" + language + "/Bible.json",
                     std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return BibleReader::Parse(text.str());
}

}  // namespace

// Each Bible the build imports loads with the game's reader, holds the counts of its edition
// and resolves references in the edition's own numbering and book names.
TEST(ImportedBibles, LoadWithTheirCountsAndResolveTheirOwnReferences) {
    struct Case {
        const char* language;
        std::size_t chapters;
        std::size_t verses;  // verse slots, empty ones included
        const char* reference;
        const char* contains;
    } cases[] = {
        // The Russian Psalms follow the Greek numbering: its Psalm 22 is the Hebrew 23.
        {"Russian", 1189, 31237, "Псалтирь 22:1", "Господь - Пастырь мой"},
        {"Russian", 1189, 31237, "От Иоанна 3:16", "так возлюбил Бог мир"},
        {"Portuguese", 1189, 31101, "2 Coríntios 13:13", "graça"},
        {"French", 1189, 31102, "Jean 3:16", "Dieu a tant aimé le monde"},
        // German numbering: Malachi has three chapters and Joel four.
        {"German", 1189, 31171, "Joel 4:1", ""},
        {"German", 1189, 31171, "Psalm 23:1", "Der HERR ist mein Hirte"},
        {"Italian", 1189, 31102, "Giovanni 3:16", "amato il mondo"},
        {"Polish", 1189, 31102, "Jana 3:16", "Bóg umiłował świat"},
        {"Dutch", 1189, 31102, "Johannes 3:16", "lief heeft God de wereld"},
        {"Hungarian", 1189, 31170, "János 3:16", "szerette Isten e világot"},
        {"Korean", 1189, 31104, "요한복음 3:16", "하나님이 세상을 이처럼 사랑하사"},
        {"Norwegian", 1189, 31102, "Johannes 3:16", "Gud elsket verden"},
        // The edition's Ð (U+00D0) is mended to the Vietnamese Đ.
        {"Vietnamese", 1189, 31102, "Giăng 3:16", "Vì Đức Chúa Trời yêu thương thế gian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto bible = LoadBuiltBible(c.language);
        ASSERT_NE(bible, nullptr) << "build the content first";
        ASSERT_EQ(bible->Testaments().size(), 2u);
        EXPECT_EQ(bible->Testaments()[0].Books().size(), 39u);
        EXPECT_EQ(bible->Testaments()[1].Books().size(), 27u);
        std::size_t chapters = 0;
        for (const auto& testament : bible->Testaments())
            for (const auto& book : testament.Books()) chapters += book.Chapters().size();
        EXPECT_EQ(chapters, c.chapters);
        EXPECT_EQ(bible->VerseCount(), c.verses);

        BibleSource source;
        std::string verse;
        ASSERT_TRUE(BibleUtility::TryParseSource(c.reference, *bible, source)) << c.reference;
        ASSERT_TRUE(BibleUtility::TryGetVerse(source, *bible, verse)) << c.reference;
        EXPECT_FALSE(verse.empty()) << c.reference;
        EXPECT_NE(verse.find(c.contains), std::string::npos) << c.reference << ": " << verse;
        EXPECT_EQ(verse.find("\xC3\x90"), std::string::npos) << "an unmended Ð in " << c.reference;
    }
    // Numbering kept as each edition has it.
    EXPECT_EQ(LoadBuiltBible("German")->Testaments()[0].Books()[38].Chapters().size(), 3u);
    EXPECT_EQ(LoadBuiltBible("Russian")->Testaments()[0].Books()[18].Chapters().size(), 150u);
    EXPECT_EQ(LoadBuiltBible("Portuguese")->Testaments()[1].Books()[7].Chapters()[12].Verses().size(), 13u);
}
