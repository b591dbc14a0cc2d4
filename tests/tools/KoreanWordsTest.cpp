// Korean particles: which endings split off, which stems are nouns, and that every option of a
// built level takes the particle its blank keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/common/KoreanForms.h"
#include "tools/common/Text.h"
#include "tools/common/WordForms.h"
#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/KoreanWords.h"

using namespace Orvane::Tools;
namespace fs = std::filesystem;

TEST(KoreanForms, AParticleSplitsOffOnlyAfterTheSoundItFollows) {
    struct Case {
        const char* word;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"하나님이", {1}},  // 이 after a final consonant
        {"모세가", {1}},    // 가 after a vowel
        {"모세이", {}},     // 이 never follows a vowel
        {"사람을", {1}},
        {"사람를", {}},
        {"아론과", {1}},
        {"아론와", {}},
        {"하늘로", {1}},    // 로 after ㄹ
        {"광야로", {1}},
        {"땅으로", {2, 1}}, // 으로 after another consonant (and 로 after "땅으", never a noun)
        {"땅에서", {2}},
        {"예수께서", {2}},
        {"사람에게서", {3}},
        {"가라사대", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KoreanForms::ParticleLengths(Text::Decode(c.word)), c.lengths) << c.word;

    struct Sound {
        const char* word;
        const char* sound;
    } sounds[] = {{"하나님", "c"}, {"하늘", "l"}, {"모세", "v"}, {"Moses", ""}};
    for (const auto& s : sounds) EXPECT_EQ(KoreanForms::LastSound(Text::Decode(s.word)), s.sound) << s.word;
    // check-content holds options to the answer's sound, and knows the stems before particles.
    EXPECT_TRUE(WordForms::SameForm("Korean", "아론", "사람"));
    EXPECT_FALSE(WordForms::SameForm("Korean", "아론", "모세"));
    EXPECT_EQ(WordForms::JoinedStems("Korean", "하나님이"), std::vector<std::string>{"하나님"});
    EXPECT_TRUE(WordForms::JoinedStems("English", "god").empty());
}

namespace {

BibleText KoreanBible() {
    std::string error;
    auto bible = BibleText::FromJson(
        R"({"testaments": [{"name": "구약", "books": [{"name": "창세기", "chapters": [{"verses": [
        "사람이 땅에 있으니 사람의 아들이 사람에게 가니라",
        "좋은 땅을 보니 좋을 것이라 땅의 열매가 땅에서 나니라",
        "먹기를 원하며 먹기에 족하니 아기의 어미가 아기를 안으니라",
        "모세가 자시니라 하니 자의 말을 자가 들으니라"]}]}]}]})",
        error);
    EXPECT_TRUE(bible) << error;
    return bible ? *bible : BibleText{};
}

}  // namespace

TEST(KoreanWords, NounsAreTheStemsTheBibleJoinsParticlesTo) {
    const BibleText bible = KoreanBible();
    const KoreanWords words(bible, {"모세"});
    // 의, 에, 에게, 에서 are cases verbs never take.
    EXPECT_TRUE(words.IsNoun("사람"));
    EXPECT_TRUE(words.IsNoun("땅"));
    EXPECT_TRUE(words.IsNoun("모세"));  // a listed name
    // An adjective takes 은 and 을 as endings, never a noun's case.
    EXPECT_FALSE(words.IsNoun("좋"));
    // A verb made a noun by -기 lacks the genitive that a noun of that ending takes.
    EXPECT_FALSE(words.IsNoun("먹기"));
    EXPECT_TRUE(words.IsNoun("아기"));

    std::vector<std::string> split;
    for (const auto& t : words.Tokenize("사람이 좋은 땅에서 먹기를 원하니라")) split.push_back(t.word);
    EXPECT_EQ(split, (std::vector<std::string>{"사람", "이", "좋은", "땅", "에서", "먹기를", "원하니라"}));
    // Tokens keep their place in the text, so the particle stays beside the blank.
    const std::string text = "모세가 가니라";
    const auto tokens = words.Tokenize(text);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(text.substr(tokens[0].begin, tokens[0].end - tokens[0].begin), "모세");
    EXPECT_EQ(tokens[1].begin, tokens[0].end);

    struct Form {
        const char* word;
        const char* form;
    } forms[] = {{"사람", "n/c"}, {"모세", "n/v"}, {"가니라", "e/니라"}, {"원하니라", "e/니라"}, {"좋은", "e/은"}};
    for (const auto& f : forms) EXPECT_EQ(words.FormOf(f.word), f.form) << f.word;

    // Grammar words and a noun joined to the copula are never blanked.
    for (const char* word : {"하느니라", "있을", "것임", "자시니라"}) EXPECT_FALSE(words.Blankable(word)) << word;
    for (const char* word : {"사람", "원하니라", "가니라"}) EXPECT_TRUE(words.Blankable(word)) << word;
    EXPECT_EQ(KoreanWords::Head(Text::Decode("제자들")), Text::Decode("자"));
    EXPECT_EQ(KoreanWords::Head(Text::Decode("제자")), Text::Decode("자"));
}

TEST(KoreanWords, AVerseEndsASentenceByItsLastEnding) {
    EXPECT_TRUE(KoreanWords::EndsSentence("태초에 하나님이 천지를 창조하시니라"));
    EXPECT_TRUE(KoreanWords::EndsSentence("네 아우 아벨이 어디 있느냐"));
    EXPECT_TRUE(KoreanWords::EndsSentence("나를 보내소서"));
    EXPECT_FALSE(KoreanWords::EndsSentence("하나님이 가라사대 빛이 있으라 하시매"));
    EXPECT_FALSE(KoreanWords::EndsSentence("사랑과 희락과 화평과 오래 참음과 자비와 양선과 충성과"));
}

// Every wrong option of the built Korean levels takes the particle its blank keeps.
TEST(KoreanWords, EveryOptionOfTheBuiltLevelsTakesTheParticleTheTextKeeps) {
    const fs::path table = fs::path(ORVANE_TEST_BINARY_DIR) / "content/Korean/Level.csv";
    std::ifstream in(table);
    if (!in) GTEST_SKIP() << "the build has not made the Korean levels";
    // The particles whose form follows the last sound of the word before them.
    struct Pair {
        std::string consonant, vowel;
        bool rieulTakesVowel;
    };
    const std::vector<Pair> pairs{{"이", "가", false}, {"은", "는", false}, {"을", "를", false},
                                  {"과", "와", false}, {"으로", "로", true}};
    auto fields = [](const std::string& line) {
        std::vector<std::string> out;
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) out.push_back(field), field.clear();
            else field += c;
        }
        out.push_back(field);
        return out;
    };
    std::string line;
    std::getline(in, line);
    int checked = 0;
    while (std::getline(in, line)) {
        const auto f = fields(line);
        ASSERT_EQ(f.size(), 7u) << line;
        const std::string& text = f[2];
        const auto at = text.find("{0}");
        if (at == std::string::npos || f[3].find('|') != std::string::npos) continue;
        const std::string after = text.substr(at + 3);
        for (const auto& p : pairs) {
            const bool consonantForm = after.rfind(p.consonant, 0) == 0;
            const bool vowelForm = !consonantForm && after.rfind(p.vowel, 0) == 0;
            if (!consonantForm && !vowelForm) continue;
            // "이" also opens words ("이르되"): only a particle standing alone or before a space counts.
            const std::string& particle = consonantForm ? p.consonant : p.vowel;
            if (after.size() > particle.size() && after[particle.size()] != ' ') continue;
            for (std::size_t k = 3; k < 7; ++k) {
                const std::string sound = KoreanForms::LastSound(Text::Decode(f[k]));
                const bool takesConsonantForm = sound == "c" || (sound == "l" && !p.rieulTakesVowel);
                EXPECT_EQ(takesConsonantForm, consonantForm) << f[0] << " " << f[1] << ": " << f[k] << " before " << particle;
                ++checked;
            }
            break;
        }
    }
    EXPECT_GT(checked, 1000);
}
