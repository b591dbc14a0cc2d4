// Runs orvane-pack and the openssl command line on files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/configure/ConfigureManager.h"
#include "engine/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// Eight characters is the length the tool asks for. In UTF-16LE they fill 16 bytes, which is both
// the key size and the block size of AES-128, so the one string can serve as key and IV. Changing
// it means changing keyHex as well.
constexpr const char* password = "Test1234";
// UTF-16LE bytes of the password, as openssl wants key and IV.
constexpr const char* keyHex = "54006500730074003100320033003400";

// Gives each test its own temporary folder and the helpers to run both programs there. Every Pack
// call overwrites the same two capture files, so Out() and Err() tell of the latest run only and
// must be read before the next one.
class PackTool : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here returns from SetUp before dir is set and keeps the test body from running,
        // but gtest still calls TearDown.
        if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl not installed";
        // The random number keeps apart tests that run at the same time in separate processes and
        // share the system's temporary folder.
        dir = fs::temp_directory_path() / ("orvane-pack-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // dir is still empty after a skip, and then there is no folder to remove.
        if (!dir.empty()) fs::remove_all(dir);
    }

    std::string Path(const char* name) const { return (dir / name).string(); }

    // Binary mode keeps CRLF and cipher bytes as they are. A file that cannot be opened reads as
    // an empty string, so a missing output shows up as a failed comparison and not as an error
    // here.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    static void Write(const std::string& path, const std::string& content) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a command started afterwards opens the file.
        std::ofstream(path, std::ios::binary) << content;
    }
    // Exchanges bytes 0 and n-2 of a file.
    static void ExchangeBytes(const std::string& from, const std::string& to) {
        // The exchange is its own inverse, so the same helper turns openssl output into a packaged
        // file and back. In a file of 16 bytes it swaps bytes 0 and 14.
        std::string content = Read(from);
        // Below two bytes the index n-2 would wrap around. ASSERT_GE returns from this helper
        // only; the calling test is marked as failed but goes on.
        ASSERT_GE(content.size(), 2u);
        std::swap(content[0], content[content.size() - 2]);
        Write(to, content);
    }
    static int Shell(const std::string& command) {
        // std::system returns a wait status, not the exit code. A command ended by a signal gives
        // -1, which matches none of the codes 0, 1 and 2 that the tests expect.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Runs orvane-pack with stdout and stderr captured in files of the temp folder.
    int Pack(const std::string& arguments) {
        const std::string tool = std::string(ORVANE_TEST_BINARY_DIR) + "/tools/pack/orvane-pack";
        // The arguments go to the shell as they stand, so callers put paths in single quotes
        // themselves. Some tests use folder names with spaces, which would otherwise split into
        // several arguments.
        return Shell("'" + tool + "' " + arguments + " >'" + Path("stdout") + "' 2>'" + Path("stderr") + "'");
    }
    int Openssl(const std::string& arguments) {
        // With -K and -iv openssl takes the raw key and derives nothing from a password, so its
        // output has no salt header and holds cipher blocks only. It enciphers unless the
        // arguments contain -d. Its stderr has a file of its own, so Err() still shows what the
        // tool wrote.
        return Shell(std::string("openssl enc -aes-128-cbc -K ") + keyHex + " -iv " + keyHex + " " + arguments +
                     " 2>'" + Path("openssl-stderr") + "'");
    }
    std::string Out() { return Read(Path("stdout")); }
    std::string Err() { return Read(Path("stderr")); }

    static std::string Table(int levels) {
        // The rows give the CSV reader its harder cases: a quoted field with doubled quotes, an
        // empty quoted field at the end and CRLF line ends. With three rows a level, Table(10)
        // holds 30 questions.
        std::string text = "level,source,question,answer,wrong1,wrong2,wrong3\r\n";
        for (int level = 1; level <= levels; ++level)
            for (int q = 0; q < 3; ++q)
                text += std::to_string(level) + ",John 3:16,\"Who \"\"said\"\" {0}?\",Jesus|Christ,Paul,Peter,\"\"\r\n";
        return text;
    }

    fs::path dir;
};

}  // namespace

// openssl writes and the tool reads, so a mistake that the tool made alike in enciphering and
// deciphering would still be found. The next test goes the other way.
TEST_F(PackTool, ReadsALevelFileEncipheredByOpenssl) {
    Write(Path("table.csv"), Table(10));
    ASSERT_EQ(Openssl("-in '" + Path("table.csv") + "' -out '" + Path("raw.bin") + "'"), 0);
    ExchangeBytes(Path("raw.bin"), Path("Level.bytes"));
    ASSERT_EQ(Pack(std::string("levels --password ") + password + " '" + Path("Level.bytes") + "'"), 0) << Err();
    // Levels are grouped in chapters of four and the last chapter takes the rest: 10 levels give
    // 4, 4 and 2.
    EXPECT_EQ(Out(), "{\"chapters\":[4,4,2],\"levels\":10,\"questions\":30}\n");

    // Without the exchange the file is damaged.
    EXPECT_EQ(Pack(std::string("levels --password ") + password + " '" + Path("raw.bin") + "'"), 1);
    // Byte n-2 lies in the last cipher block, the one that carries the padding. Key, IV and table
    // are all fixed, so the outcome is the same on every run.
    EXPECT_NE(Err().find("could not be deciphered"), std::string::npos) << Err();
}

TEST_F(PackTool, EncryptedFilesDecipherWithOpenssl) {
    const std::string table = Table(3);
    Write(Path("table.csv"), table);
    ASSERT_EQ(Pack(std::string("encrypt --password ") + password + " '" + Path("table.csv") + "' '" + Path("packed") + "'"), 0)
        << Err();
    ExchangeBytes(Path("packed"), Path("raw.bin"));
    ASSERT_EQ(Openssl("-d -in '" + Path("raw.bin") + "' -out '" + Path("back.csv") + "'"), 0);
    // The comparison is byte for byte, so the CRLF ends and the quoting of the table must come
    // back unchanged.
    EXPECT_EQ(Read(Path("back.csv")), table);

    // And back through decrypt.
    ASSERT_EQ(Pack(std::string("decrypt --password ") + password + " '" + Path("packed") + "' '" + Path("plain") + "'"), 0);
    EXPECT_EQ(Read(Path("plain")), table);
}

TEST_F(PackTool, ConfigurationTextForm) {
    // The raw string contains a line break and indentation. They matter below, where the
    // deciphered text is compared with this string and not with a parsed form.
    const std::string json = R"({"localization": {"default language": "Spanish", "language list": []},
        "": {"daily reward": {"reset day": 7, "daily reward list": [{"type": "Day1", "day": 1, "gem count": 5}]}}})";
    Write(Path("config.json"), json);
    ASSERT_EQ(Pack(std::string("encrypt --text --password ") + password + " '" + Path("config.json") + "' '" +
                   Path("Config.txt") + "'"),
              0)
        << Err();
    // Base64 of the packaged bytes; openssl reads them once decoded and exchanged back.
    const auto packed = Engine::TextCodec::FromBase64(Read(Path("Config.txt")));
    ASSERT_TRUE(packed);
    std::string raw(packed->begin(), packed->end());
    // The same exchange as in ExchangeBytes, done in memory because the bytes come out of Base64
    // and not straight from a file.
    std::swap(raw[0], raw[raw.size() - 2]);
    Write(Path("raw.bin"), raw);
    ASSERT_EQ(Openssl("-d -in '" + Path("raw.bin") + "' -out '" + Path("back.json") + "'"), 0);
    EXPECT_EQ(Read(Path("back.json")), json);

    ASSERT_EQ(Pack(std::string("config --password ") + password + " '" + Path("Config.txt") + "'"), 0) << Err();
    const auto config = Orvane::Configure::ConfigureManager::FromJson(json);
    ASSERT_TRUE(config);
    // The command prints the parsed configuration written out again, not the source text. The
    // expected value therefore takes the same way through FromJson and ToJson, and the command
    // adds the final newline.
    EXPECT_EQ(Out(), Orvane::Configure::ConfigureManager::ToJson(*config) + "\n");

    ASSERT_EQ(Pack(std::string("decrypt --text --password ") + password + " '" + Path("Config.txt") + "' '" +
                   Path("plain.json") + "'"),
              0);
    EXPECT_EQ(Read(Path("plain.json")), json);
}

// The packaged configuration takes each language's level count from the level file built for
// it; a count written by hand in the source, or a level file that does not read, stops the build.
TEST_F(PackTool, MakeConfigCountsTheBuiltLevels) {
    // `extra` lands after the closing brace of "language info" and before that of the entry, so it
    // has to begin with a comma, as the "level count" case below does.
    const auto entry = [](const char* language, const char* extra = "") {
        return std::string(R"({"language info": {"language": ")") + language + R"(", "english name": ")" + language +
               R"(", "display name": "x", "two letter ISO language name": "xx", "is right to left": false})" + extra + "}";
    };
    const auto source = [](const std::string& entries) {
        return R"({"localization": {"default language": "English", "language list": [)" + entries +
               R"(]}, "": {"daily reward": {"reset day": 1, "daily reward list": [{"type": "Day1", "day": 1, "gem count": 5}]}}})";
    };
    const std::string pw = std::string(" --password ") + password + " ";
    // Write creates no folders, so the French one is made here too, although its level file only
    // appears for the refused cases.
    fs::create_directories(dir / "res/Orvane/Levels/English/Normal");
    fs::create_directories(dir / "res/Orvane/Levels/French/Normal");
    Write(Path("table.csv"), Table(6));
    ASSERT_EQ(Pack("encrypt" + pw + "'" + Path("table.csv") + "' '" + Path("res/Orvane/Levels/English/Normal/Level.bytes") + "'"), 0)
        << Err();

    // Only English has a level file at this point. The other two languages must be accepted
    // without one and get the count 0.
    Write(Path("config.json"), source(entry("English") + ", " + entry("Romanian") + ", " + entry("Korean")));
    ASSERT_EQ(Pack("make-config" + pw + "'" + Path("config.json") + "' '" + Path("res") + "' '" + Path("Config.txt") + "'"), 0)
        << Err();
    ASSERT_EQ(Pack("config" + pw + "'" + Path("Config.txt") + "'"), 0) << Err();
    // Reading the printed configuration back checks the counts as the parser sees them, whatever
    // the layout of the output.
    const auto config = Orvane::Configure::ConfigureManager::FromJson(Out());
    ASSERT_TRUE(config) << Out();
    std::map<std::string, int> counts;
    for (const auto& language : config->Localization().LanguageConfigures())
        counts[language.LanguageInfo().EnglishName()] = language.LevelCount();
    // Comparing whole maps also fails on a language too many or too few. The 6 comes from
    // Table(6); the order of the list plays no part, since a map sorts its keys.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"English", 6}, {"Romanian", 0}, {"Korean", 0}}));

    // The text is 16 bytes long, one whole AES block, so its length alone does not give it away
    // and the refusal has to come from deciphering it.
    Write(Path("res/Orvane/Levels/French/Normal/Level.bytes"), "not a level file");
    // Each entry list has a single reason to be refused. English keeps its sound level file from
    // above, so the first case fails for the handwritten count alone and the second for French
    // alone.
    const struct {
        std::string entries;
        const char* message;
    } refused[] = {
        {entry("English", R"(, "level count": 1200)"), "\"level count\" of English is written at build time"},
        {entry("English") + ", " + entry("French"), "Orvane/Levels/French/Normal/Level: the level file does not decipher"},
        {entry("Klingon"), "names no known"},
    };
    for (const auto& c : refused) {
        Write(Path("config.json"), source(c.entries));
        EXPECT_EQ(Pack("make-config" + pw + "'" + Path("config.json") + "' '" + Path("res") + "' '" + Path("Bad.txt") + "'"), 1)
            << c.message;
        EXPECT_NE(Err().find(c.message), std::string::npos) << Err();
        // No successful run writes Bad.txt, so its absence shows that a refused build leaves no
        // output behind, not even a partial one.
        EXPECT_FALSE(fs::exists(Path("Bad.txt"))) << c.message;
    }
}

TEST_F(PackTool, DefaultPasswordIsTheBuildSetting) {
    Write(Path("table.csv"), Table(5));
    // Neither this call nor the next passes --password, so both must fall back on the same
    // built-in value for the file to be read again.
    ASSERT_EQ(Pack("encrypt '" + Path("table.csv") + "' '" + Path("Level.bytes") + "'"), 0) << Err();
    ASSERT_EQ(Pack("levels '" + Path("Level.bytes") + "'"), 0) << Err();
    EXPECT_EQ(Out(), "{\"chapters\":[4,1],\"levels\":5,\"questions\":15}\n");
    // A different password cannot read it, and the error names no password.
    EXPECT_EQ(Pack(std::string("levels --password ") + password + " '" + Path("Level.bytes") + "'"), 1);
    EXPECT_NE(Err().find("bad padding or wrong password"), std::string::npos) << Err();
    EXPECT_EQ(Err().find(password), std::string::npos);
}

// The exit code tells two kinds of failure apart: 2 for a command line that cannot be understood,
// 1 for input that was understood but refused. A password of the wrong length belongs to the
// second kind.
TEST_F(PackTool, BadInputAndUsage) {
    Write(Path("short"), "x");
    // Level numbers start at 1. `encrypt` does not look at the content, so this table can be
    // packaged and the fault is only reported when `levels` reads it.
    Write(Path("table.csv"), "header\n0,r,q,a,b,c,d\n");
    ASSERT_EQ(Pack(std::string("encrypt --password ") + password + " '" + Path("table.csv") + "' '" + Path("bad.bytes") + "'"), 0);
    Write(Path("notbase64"), "***");
    struct Case {
        std::string arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"levels '" + Path("short") + "'", 1, "shorter than two bytes"},
        {std::string("levels --password ") + password + " '" + Path("bad.bytes") + "'", 1, "level number 0"},
        {"levels '" + Path("missing") + "'", 1, "cannot read"},
        {"config '" + Path("notbase64") + "'", 1, "not valid Base64"},
        {"levels", 2, "usage: orvane-pack levels"},
        {"levels --frobnicate x", 2, "unknown option --frobnicate"},
        {"encrypt --password", 2, "--password needs a value"},
        {"encrypt --password short '" + Path("short") + "' '" + Path("out") + "'", 1, "must be 8 characters"},
        {"nosuchcommand", 2, "unknown command"},
        {"", 2, "usage: orvane-pack COMMAND"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pack(c.arguments), c.exitCode) << c.arguments;
        // Messages are looked for as parts of stderr, so the wording around them may change.
        // EXPECT lets the remaining cases run after one has failed.
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.arguments << ": " << Err();
    }
}

namespace {

// A daily reward table of `days` days paying 5 gems each, with the cycle length given.
std::string RewardTable(int resetDay, const std::vector<int>& days) {
    // Cycle length and paid days are independent, so a caller can build a table that does not fit.
    // RewardTable(7, {1, 2, 4, 5, 6}) leaves days 3 and 7 unpaid, and RewardTable(4, {1, 2, 3, 4,
    // 5}) pays day 5 outside the cycle.
    std::string list;
    for (int day : days)
        list += std::string(list.empty() ? "" : ", ") + R"({"type": "Day)" + std::to_string(day) + R"(", "day": )" +
                std::to_string(day) + R"(, "gem count": 5})";
    return R"({"reset day": )" + std::to_string(resetDay) + R"(, "daily reward list": [)" + list + "]}";
}

// A Bible of Genesis 1 in three verses, then `books` - 1 books of one verse each
// (`lastChapter`, default one verse, is the last book's only chapter). The tree is checked
// with --books 1.
std::string FixtureBible(int books = 1, const std::string& lastChapter = R"(["Amen."])") {
    // The verses contain the words that the sound verse questions offer as options: "created",
    // "moved", "formed" and "filled", and "earth", "heaven", "water" and "light". Rewording a
    // verse can therefore make a sound tree unsound.
    std::string json = R"({"testaments": [{"name": "Old", "books": [{"name": "Genesis", "chapters": [{"verses":
          ["In the beginning God created the heaven and the earth.", "And the earth was without form.",
          "He moved and formed and filled the water and the light."]}]})";
    // With one book the loop does not run and lastChapter is ignored. With FixtureBible(2, x) the
    // first pass is already the last book, so "Book 2" gets x as its chapter.
    for (int book = 2; book <= books; ++book)
        json += R"(, {"name": "Book )" + std::to_string(book) + R"(", "chapters": [{"verses": )" +
                (book == books ? lastChapter : std::string(R"(["Amen."])")) + "}]}";
    return json + "]}]}";
}

// A one-language resource tree: configuration (with the daily reward table given), table,
// Bible, quotes, the daily challenge index given and a level file of one level whose rows are
// given.
void WriteTree(const fs::path& root, const std::string& rows, const std::string& daily, const std::string& reward,
               const std::string& bible = FixtureBible()) {
    auto write = [&](const std::string& relative, const std::string& content) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << content;
    };
    // The files under plain/ are sources only. The tests encrypt them to the places where
    // check-content looks, and may edit them before that.
    write("plain/Config.json",
          R"({"localization": {"default language": "English", "language list": [{"language info": {"language": "English",
          "english name": "English", "display name": "English", "two letter ISO language name": "en",
          "is right to left": false}, "level count": 1}]},
          "": {"daily reward": )" + reward + "}}");
    write("Orvane/Localizations/Texts/English.json", R"({"localization": {"Level {index}": "Level {0}"}})");
    write("Orvane/Bibles/English/Bible.json", bible);
    // The positions count from 0, so these two quotes are Genesis 1:1 and 1:2, which FixtureBible
    // has in every variant.
    write("Orvane/BibleQuotes/English/Quotes.json",
          R"([{"testament": 0, "book": 0, "chapter": 0, "verse": 0}, {"testament": 0, "book": 0, "chapter": 0, "verse": 1}])");
    write("Orvane/DailyChallengLevels/English/Level.json", daily);
    write("plain/Level.csv", "level,source,question,answer,wrong1,wrong2,wrong3\n" + rows);
    // The packaged configuration and level file are written by orvane-pack later; their folders
    // have to exist by then.
    fs::create_directories(root / "Orvane/Configs");
    fs::create_directories(root / "Orvane/Levels/English/Normal");
}

// The answer comes first, then the three wrong options, here all past forms in -ed. The row ends
// with a newline so that rows can simply be joined.
constexpr const char* soundRow = "1,Genesis 1:1,In the beginning God {0} the heaven.,created,moved,formed,filled\n";
// A fact question and a verse question that share no option with soundRow.
constexpr const char* soundRows = "1,Genesis 1:1,Who created the heaven and the earth?,God,Moses,Adam,Noah\n"
                                  "1,Genesis 1:2,And the {0} was without form.,earth,heaven,water,light\n";

}  // namespace

TEST_F(PackTool, CheckContentPassesASoundTreeAndNamesEveryProblem) {
    // The cases are filled by position, so one that sets a later field must also spell out those
    // before it. That is why the cases with a levelsMinimum repeat the default reward table and
    // Bible.
    struct Case {
        const char* name;
        // Three rows of level 1 in each case, hence the "3 questions" in the reports. In the
        // damaged case the option "g" has one part for two blanks, and Exodus is missing from a
        // Bible that holds Genesis alone.
        std::string rows;
        // A JSON list of question numbers counted from 0. With three questions only 0 to 2 exist,
        // so 99 is the one entry that is no question. In the unfair case ten entries name three
        // different questions, which makes 7 repeats.
        std::string daily;
        std::vector<std::string> problems;  // empty: the tree is sound
        std::string reward = RewardTable(7, {1, 2, 3, 4, 5, 6, 7});
        std::string bible = FixtureBible();
        int levelsMinimum = 0;  // --levels
    } cases[] = {
        {"sound", std::string(soundRow) + soundRows, "[]", {}},
        {"sound at its minimum", std::string(soundRow) + soundRows, "[]", {}, RewardTable(7, {1, 2, 3, 4, 5, 6, 7}), FixtureBible(), 1},
        {"fewer levels than asked", std::string(soundRow) + soundRows, "[]",
         {"English: 1 levels, fewer than 2 (its LevelCount.txt, or lists that fill too few)"}, RewardTable(7, {1, 2, 3, 4, 5, 6, 7}),
         FixtureBible(), 2},
        {"a Bible with a book too many", std::string(soundRow) + soundRows, "[]",
         {"the Bible has 2 books, not 1", "English: Bible of 2 books"}, RewardTable(7, {1, 2, 3, 4, 5, 6, 7}),
         FixtureBible(2)},
        {"a Bible with a chapter of empty verses", std::string(soundRow) + soundRows, "[]",
         {"the Bible's Book 2 1 has no text", "(2 empty verse slots)"}, RewardTable(7, {1, 2, 3, 4, 5, 6, 7}),
         FixtureBible(2, R"(["", ""])")},
        {"a reward table with a gap", std::string(soundRow) + soundRows, "[]",
         {"the daily reward table has no reward for day 3", "the daily reward table has no reward for day 7"},
         RewardTable(7, {1, 2, 4, 5, 6})},
        {"a reward paid outside its cycle", std::string(soundRow) + soundRows, "[]",
         {"the daily reward of Day5 is paid on day 5, outside the cycle of 4 days"}, RewardTable(4, {1, 2, 3, 4, 5})},
        {"damaged",
         std::string(soundRow) + "1,Genesis 1:1,God {0} the heaven.,created,made,made,built\n" +
             "1,Exodus 1:1,Who {0} {1}?,a|b,c|d,e|f,g\n",
         "[0,1,2,0,1,2,0,1,2,99]",
         {"two options are the same", "an option has 1 parts for 2 blanks", "\"Exodus 1:1\" does not resolve",
          "1 entries that are no question", "English: 1 levels, 3 questions, 7 problems"}},
        // Sound questions, but content a player would find unfair.
        {"unfair", std::string(soundRow) + soundRow + "1,Genesis 1:2,And the {0} was without form.,earth,heaven,waters,light\n",
         "[0,1,2,0,1,2,0,1,2,0]",
         {"fewer than half of the levels hold a fact question", "1 levels hold one answer twice",
          "fail the word class and form checks", "guesser scores", "the daily challenges repeat 7 questions",
          "English: 1 levels, 3 questions, 5 problems"}},
    };
    for (const auto& c : cases) {
        // Each case gets a tree of its own, so no file of an earlier case can hide or cause a
        // problem in a later one.
        const fs::path root = dir / c.name;
        WriteTree(root, c.rows, c.daily, c.reward, c.bible);
        const std::string passwordArgument = std::string(" --password ") + password + " ";
        ASSERT_EQ(Pack("encrypt --text" + passwordArgument + "'" + (root / "plain/Config.json").string() + "' '" +
                       (root / "Orvane/Configs/Config.txt").string() + "'"),
                  0)
            << Err();
        ASSERT_EQ(Pack("encrypt" + passwordArgument + "'" + (root / "plain/Level.csv").string() + "' '" +
                       (root / "Orvane/Levels/English/Normal/Level.bytes").string() + "'"),
                  0)
            << Err();
        // --books 1 matches the default FixtureBible, so only the cases with two books break it. A
        // minimum of 0 levels cannot be missed.
        const int code = Pack("check-content --books 1 --levels " + std::to_string(c.levelsMinimum) + passwordArgument + "'" +
                              root.string() + "'");
        if (c.problems.empty()) {
            EXPECT_EQ(code, 0) << Out();
            EXPECT_NE(Out().find("English: 1 levels, 3 questions, 0 problems"), std::string::npos) << Out();
        } else {
            EXPECT_EQ(code, 1) << Out();
            // Problems are reported on stdout and matched as parts of it. A case lists the ones it
            // is about; the report may contain more.
            for (const auto& problem : c.problems) EXPECT_NE(Out().find(problem), std::string::npos) << problem << "\n" << Out();
        }
    }
}

// Every configured language gets its line: the full report for one with a level file, one line
// for one that plays the English levels; Romanian never ships levels of its own.
TEST_F(PackTool, CheckContentGivesEachLanguageWithoutLevelsOneLine) {
    // The entry starts with a comma because it is appended to a list that already holds English.
    const auto entry = [](const char* language, int count) {
        return std::string(R"(, {"language info": {"language": ")") + language + R"(", "english name": ")" + language +
               R"(", "display name": "x", "two letter ISO language name": "xx", "is right to left": false}, "level count": )" +
               std::to_string(count) + "}";
    };
    struct Case {
        const char* name;
        int frenchCount;        // the configuration's count for French
        bool romanianLevels;    // Romanian ships the English level file
        std::vector<std::string> lines;
        bool sound;
    } cases[] = {
        {"sound", 0, false,
         {"English: 1 levels, 3 questions, 0 problems", "French: plays the English levels (no level file of its own), 0 problems",
          "Romanian: plays the English levels (no level file of its own), 0 problems"},
         true},
        {"a count without levels", 40, false,
         {"French: the configuration gives 40 levels, but there is no level file", "French: plays the English levels (no level file of its own), 1 problems"},
         false},
        {"Romanian levels", 0, true, {"Romanian: ships a level file, but there is no Romanian Bible of clear status"}, false},
    };
    const std::string pw = std::string(" --password ") + password + " ";
    for (const auto& c : cases) {
        const fs::path root = dir / c.name;
        WriteTree(root, std::string(soundRow) + soundRows, "[]", RewardTable(7, {1, 2, 3, 4, 5, 6, 7}));
        std::string config = Read((root / "plain/Config.json").string());
        // The first "]}" closes the language list, since WriteTree puts "localization" ahead of
        // the reward table, whose list ends in the same two characters. Inserting at that point
        // appends to the languages.
        const auto listEnd = config.find("]}");
        // When Romanian ships the level file its count is 1, the number of levels in that file, so
        // the two agree and the count adds no problem of its own.
        config.insert(listEnd, entry("French", c.frenchCount) + entry("Romanian", c.romanianLevels ? 1 : 0));
        Write((root / "plain/Config.json").string(), config);
        for (const char* language : {"French", "Romanian"})
            Write((root / "Orvane/Localizations/Texts" / (std::string(language) + ".json")).string(),
                  R"({"localization": {"Level {index}": "Niveau {0}"}})");
        // This has to come after the edit above, because check-content reads the encrypted copy
        // and not the plain file.
        ASSERT_EQ(Pack("encrypt --text" + pw + "'" + (root / "plain/Config.json").string() + "' '" +
                       (root / "Orvane/Configs/Config.txt").string() + "'"),
                  0)
            << Err();
        std::vector<std::string> levelFiles{"English"};
        if (c.romanianLevels) levelFiles.push_back("Romanian");
        for (const auto& language : levelFiles) {
            fs::create_directories(root / "Orvane/Levels" / language / "Normal");
            ASSERT_EQ(Pack("encrypt" + pw + "'" + (root / "plain/Level.csv").string() + "' '" +
                           (root / "Orvane/Levels" / language / "Normal/Level.bytes").string() + "'"),
                      0)
                << Err();
        }
        // Romanian gets a Bible and daily challenges as well, so its tree is as complete as the
        // English one. The report must refuse its levels all the same.
        if (c.romanianLevels) {
            fs::create_directories(root / "Orvane/Bibles/Romanian");
            fs::copy_file(root / "Orvane/Bibles/English/Bible.json", root / "Orvane/Bibles/Romanian/Bible.json");
            fs::create_directories(root / "Orvane/DailyChallengLevels/Romanian");
            fs::copy_file(root / "Orvane/DailyChallengLevels/English/Level.json", root / "Orvane/DailyChallengLevels/Romanian/Level.json");
        }
        EXPECT_EQ(Pack("check-content --books 1" + pw + "'" + root.string() + "'"), c.sound ? 0 : 1) << c.name << "\n" << Out();
        for (const auto& line : c.lines) EXPECT_NE(Out().find(line), std::string::npos) << c.name << ": " << line << "\n" << Out();
        EXPECT_EQ(Out().find("French: Bible"), std::string::npos) << "a Bible the game does not read is not reported";
    }
}
