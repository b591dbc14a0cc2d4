// Checks the packaged text tables of every interface language against the English one.
#include "framework/localization/Format.h"
#include "framework/localization/Language.h"
#include "framework/localization/PluralForms.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Every interface language has a table, named by its member name.
std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const auto& member : GameFramework::Localization::LanguageMembers) names.emplace_back(member.name);
    return names;
}
// The tests loop over this list, so a language added to LanguageMembers is checked at once and
// fails until its table exists.
const std::vector<std::string> kLanguages = Languages();

// Points into the source tree, so the tests read the tables as they are kept there and not a copy
// made by the build.
fs::path TablePath(const std::string& language) {
    return fs::path(ORVANE_SOURCE_DIR) / "resources" / "Orvane" / "Localizations" / "Texts" / (language + ".json");
}

// Reads a table; on any problem records a failure and returns an empty map.
std::map<std::string, std::string> LoadTable(const std::string& language) {
    std::map<std::string, std::string> table;
    std::ifstream in(TablePath(language), std::ios::binary);
    // A failure is recorded without ending the run. The table stays empty, and the key test then
    // reports each English key as lacking for this language.
    if (!in) {
        ADD_FAILURE() << language << ": table file missing";
        return table;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    json doc;
    try {
        doc = json::parse(buffer.str());
    } catch (const json::parse_error& e) {
        ADD_FAILURE() << language << ": not valid JSON (" << e.what() << ")";
        return table;
    }
    // The size check comes with the name check, so a second top-level member is refused even when
    // "localization" is present.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("localization") || !doc["localization"].is_object()) {
        ADD_FAILURE() << language << ": expected one object member \"localization\"";
        return table;
    }
    for (const auto& [key, value] : doc["localization"].items()) {
        // Only this entry is dropped. The rest of the table still loads, so one run can report
        // several bad texts.
        if (!value.is_string()) {
            ADD_FAILURE() << language << ": text of \"" << key << "\" is not a string";
            continue;
        }
        table[key] = value.get<std::string>();
    }
    return table;
}

// The {n} format items of a text, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
    // The brace must close right after the digits, so "{0}" matches and "{0:plural:level|levels}"
    // does not. Repeated items are kept: a text that shows {0} twice gives two entries.
    static const std::regex item(R"(\{\d+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting lets a translation change the word order: "{1} of {0}" and "{0} of {1}" give the
    // same list. It also puts equal items side by side, which the callers that use std::unique
    // rely on.
    std::sort(found.begin(), found.end());
    return found;
}

// The {n:plural:forms} items of a text: the value they count and their forms.
struct PluralItem {
    // Written with its braces, as "{0}", so it can be compared directly with the results of
    // Placeholders.
    std::string placeholder;
    std::vector<std::string> forms;
};
// Group 1 is the argument number and group 2 the forms, still joined by bars. The forms may not
// contain braces, which keeps a match from running into the next item.
const std::regex kPluralItem(R"(\{(\d+):plural:([^{}]*)\})");

// The text "{0} {0:plural:level|levels}" gives one item with the placeholder "{0}" and the forms
// "level" and "levels". The plain {0} before it is not a plural item and is passed over.
std::vector<PluralItem> PluralItems(const std::string& text) {
    std::vector<PluralItem> items;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPluralItem); it != std::sregex_iterator(); ++it) {
        PluralItem item{"{" + (*it)[1].str() + "}", {}};
        std::stringstream forms((*it)[2].str());
        // An empty form between two bars is kept, but one after the last bar is not: "a||b" gives
        // three forms and "a|" gives one. The count of forms is then too small, and the plural
        // test reports it.
        for (std::string form; std::getline(forms, form, '|');) item.forms.push_back(form);
        items.push_back(item);
    }
    return items;
}

// A brace outside a {n} or plural item would break formatting (for example a leftover "{count}").
bool HasStrayBrace(const std::string& text) {
    static const std::regex item(R"(\{\d+\})");
    // Takes out the plural items and the plain items; a brace that remains belongs to neither.
    // From "{0} of {count}" the text " of {count}" is left, which counts as stray.
    const std::string rest = std::regex_replace(std::regex_replace(text, kPluralItem, ""), item, "");
    return rest.find_first_of("{}") != std::string::npos;
}

// Counts occurrences that do not overlap, going on after the end of each match. The part must not
// be empty, or the search would stay at the same place for ever.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class LocalizationTables : public ::testing::Test {
protected:
    // Runs once before the tests of this suite, so the files are read a single time. The tables
    // are static for that reason, and the tests only read their texts.
    static void SetUpTestSuite() {
        for (const auto& language : kLanguages) tables[language] = LoadTable(language);
    }
    static const std::map<std::string, std::string>& English() { return tables["English"]; }
    static std::map<std::string, std::map<std::string, std::string>> tables;
};
std::map<std::string, std::map<std::string, std::string>> LocalizationTables::tables;

TEST_F(LocalizationTables, EveryTableHasExactlyTheEnglishKeys) {
    // With an empty English table the first loop below would have nothing to look for.
    ASSERT_FALSE(English().empty());
    for (const auto& language : kLanguages) {
        const auto& table = tables[language];
        // Two passes, one for keys that are missing and one for keys that are extra. Together they
        // prove the two key sets equal, which lets later tests look at English alone where only
        // the keys matter.
        for (const auto& [key, text] : English())
            EXPECT_TRUE(table.count(key)) << language << " lacks \"" << key << "\"";
        for (const auto& [key, text] : table)
            EXPECT_TRUE(English().count(key)) << language << " has extra key \"" << key << "\"";
    }
}

TEST_F(LocalizationTables, TextsAreNonEmptyAndKeepPlaceholdersAndTags) {
    for (const auto& language : kLanguages) {
        for (const auto& [key, text] : tables[language]) {
            auto english = English().find(key);
            // An extra key has no English text to compare with, and the key test reports it
            // already.
            if (english == English().end()) continue;
            // A text made up of spaces, tabs or line breaks counts as empty too.
            EXPECT_NE(text.find_first_not_of(" \t\r\n"), std::string::npos) << language << " \"" << key << "\" is empty";
            // Repeats count here: if English shows {0} twice, a translation that shows it once
            // fails.
            EXPECT_EQ(Placeholders(text), Placeholders(english->second)) << language << " \"" << key << "\": " << text;
            EXPECT_FALSE(HasStrayBrace(text)) << language << " \"" << key << "\": " << text;
            // The numbers of opening and closing tags are compared with the English ones. Their
            // colours and positions are not.
            EXPECT_EQ(Count(text, "<color="), Count(english->second, "<color=")) << language << " \"" << key << "\"";
            EXPECT_EQ(Count(text, "</color>"), Count(english->second, "</color>")) << language << " \"" << key << "\"";
        }
    }
}

TEST_F(LocalizationTables, TranslationsAreNotCopiesOfEnglish) {
    for (const auto& language : kLanguages) {
        if (language == "English") continue;
        size_t same = 0;
        for (const auto& [key, text] : tables[language]) {
            auto english = English().find(key);
            if (english != English().end() && english->second == text) ++same;
        }
        // Fewer than a quarter of the texts may equal the English ones. With 100 keys, 24 equal
        // texts pass because 96 is below 100, and 25 fail. Multiplying avoids the rounding of an
        // integer division.
        EXPECT_LT(same * 4, English().size()) << language << ": " << same << " texts equal the English ones";
    }
}

// Keys the game formats with a fixed number of arguments: the text must use {0} to {n-1}.
TEST_F(LocalizationTables, FormattedKeysTakeTheirArguments) {
    // The names in braces are part of the key, which is used only for the lookup. The text found
    // under it must have numbered items: "{Level}: Get at least {value} scores." takes two
    // arguments, so its text needs {0} and {1}.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Loading", 0},
        {"Unlocked after completing level {0}.", 1},
        {"The video is loading, Please try again later.", 0},
        {"Collection success", 0},
        {"Network Error", 0},
        {"Login exception", 0},
        {"Level {index}", 1},
        {"Chapter {index}", 1},
        {"Message Reward", 0},
        {"Message Hint", 1},
        {"Message Leaderboard_1", 0},
        {"Message Leaderboard_2", 0},
        {"You", 0},
        {"Player", 0},
        {"Extra Scores include four categories, which are NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), "
         "WINNING STREAK(20).",
         2},
        {"Complete the level within 25s.", 1},
        {"The more winning streaks, the more scores you get, and you can get up to 20 scores.", 1},
        {"{Level}: Get at least {value} scores.", 2},
        {"Complete {count} levels", 1},
        {"Clear level {index}", 1},
        {"Complete {count} questions", 1},
        {"Total online {count} minutes today", 1},
        {"{count} wins in a row", 1},
        {"Get a total of {count} diamonds", 1},
        {"Use the props {count} times", 1},
        {"Open the gift box after completing {count} tasks", 1},
        {"{count} chapters", 1},
        {"Final page1", 0},
        {"Final page2", 0},
    };
    for (const auto& [key, arguments] : cases) {
        auto english = English().find(key);
        ASSERT_NE(english, English().end()) << "missing \"" << key << "\"";
        std::vector<std::string> expected;
        for (int i = 0; i < arguments; ++i) expected.push_back("{" + std::to_string(i) + "}");
        auto used = Placeholders(english->second);
        // std::unique removes only neighbours that are equal, which works because Placeholders
        // sorts. A text may therefore repeat {0} and still count as taking one argument.
        used.erase(std::unique(used.begin(), used.end()), used.end());
        // Comparing the items and not just their number catches gaps: a text with {0} and {2}
        // fails for two arguments. English is enough here, as the placeholder test holds the
        // translations to it.
        EXPECT_EQ(used, expected) << "\"" << key << "\": " << english->second;
    }
}

GameFramework::Localization::Language LanguageNamed(const std::string& name) {
    GameFramework::Localization::Language language;
    // An EXPECT, because the ASSERT macros of GoogleTest work only in functions that return void.
    EXPECT_TRUE(GameFramework::Localization::TryParseLanguage(name, language)) << name;
    return language;
}

TEST_F(LocalizationTables, PluralItemsCountAPlaceholderInTheFormsOfTheirLanguage) {
    for (const auto& language : kLanguages) {
        const int forms = GameFramework::Localization::PluralFormCount(LanguageNamed(language));
        for (const auto& [key, text] : tables[language]) {
            const auto placeholders = Placeholders(text);
            for (const auto& item : PluralItems(text)) {
                // A plural item yields just the noun, so the number has to be shown by a plain
                // item. "{0} {0:plural:level|levels}" passes, and the same text without its first
                // {0} fails.
                EXPECT_TRUE(std::count(placeholders.begin(), placeholders.end(), item.placeholder))
                    << language << " \"" << key << "\" counts " << item.placeholder << ", which it does not show: " << text;
                // The number of forms must match the language exactly. One too many fails just as
                // one too few does.
                EXPECT_EQ(item.forms.size(), static_cast<size_t>(forms)) << language << " \"" << key << "\": " << text;
            }
        }
    }
}

// Keys where a number meets a noun, with the placeholder of the number. A language with more
// than one plural form says the noun through a plural item, unless its words there do not
// change with the number (listed below).
const std::vector<std::pair<std::string, std::string>> kCountedKeys = {
    {"Complete {count} levels", "{0}"},
    {"Complete {count} questions", "{0}"},
    {"Get a total of {count} diamonds", "{0}"},
    {"Total online {count} minutes today", "{0}"},
    {"Use the props {count} times", "{0}"},
    {"{count} wins in a row", "{0}"},
    {"Open the gift box after completing {count} tasks", "{0}"},
    {"{Level}: Get at least {value} scores.", "{1}"},
    {"The more winning streaks, the more scores you get, and you can get up to 20 scores.", "{0}"},
    {"{count} chapters", "{0}"},
};

TEST_F(LocalizationTables, NumbersMeetNounsThroughPluralItems) {
    // Exceptions by language and key, where the translated words stay the same for any number.
    // They are exact pairs, so an entry for German leaves the same key in Dutch under the normal
    // rule.
    const std::set<std::pair<std::string, std::string>> unchanging = {
        {"French", "Use the props {count} times"},      // "{0} bonus"
        {"German", "Complete {count} levels"},          // "{0} Level"
        {"German", "{count} wins in a row"},            // "{0} Level"
        {"German", "Use the props {count} times"},      // "{0}-mal"
        {"German", "{count} chapters"},                 // "{0} Kapitel"
        {"Italian", "Open the gift box after completing {count} tasks"},  // "{0} attività"
        {"Dutch", "Use the props {count} times"},       // "{0} keer"
        {"Norwegian", "Complete {count} questions"},    // "{0} spørsmål"
        {"Norwegian", "{Level}: Get at least {value} scores."},  // "{1} poeng"
        {"Norwegian", "The more winning streaks, the more scores you get, and you can get up to 20 scores."},
    };
    for (const auto& language : kLanguages) {
        // A language with a single form has nothing to choose between, so its texts need no plural
        // item.
        if (GameFramework::Localization::PluralFormCount(LanguageNamed(language)) == 1) continue;
        for (const auto& entry : kCountedKeys) {
            const std::string& key = entry.first;
            // Named references instead of a structured binding, which a lambda could not capture
            // before C++20; the one below captures this.
            const std::string& placeholder = entry.second;
            const auto found = tables[language].find(key);
            ASSERT_NE(found, tables[language].end()) << language << " lacks \"" << key << "\"";
            const auto items = PluralItems(found->second);
            const bool counted = std::any_of(items.begin(), items.end(), [&](const PluralItem& item) { return item.placeholder == placeholder; });
            // Works in both directions. An unlisted text without a plural item for its number
            // fails, and so does a listed text that has one, so the list of exceptions cannot go
            // stale unnoticed.
            EXPECT_EQ(counted, !unchanging.count({language, key}))
                << language << " \"" << key << "\": " << found->second << (counted ? " (listed as unchanging)" : "");
        }
    }
}

// The real texts read right for the numbers that take each form.
TEST_F(LocalizationTables, RussianAndPolishCountsTakeTheirForms) {
    // The four numbers tell the rules of the two languages apart. In Russian 21 takes the form of
    // 1, as in "21 уровень", while in Polish it takes the form of 5, as in "21 poziomów". In both,
    // 2 and 5 can differ.
    const struct {
        const char* language;
        const char* key;
        std::vector<const char*> phrases;  // for 1, 2, 5 and 21
    } cases[] = {
        {"Russian", "Complete {count} levels", {"1 уровень", "2 уровня", "5 уровней", "21 уровень"}},
        {"Russian", "Complete {count} questions", {"1 вопрос", "2 вопроса", "5 вопросов", "21 вопрос"}},
        {"Russian", "Get a total of {count} diamonds", {"1 кристалл", "2 кристалла", "5 кристаллов", "21 кристалл"}},
        {"Russian", "Total online {count} minutes today", {"1 минуту", "2 минуты", "5 минут", "21 минуту"}},
        {"Russian", "Use the props {count} times", {"1 раз", "2 раза", "5 раз", "21 раз"}},
        {"Russian", "{count} wins in a row", {"1 победу", "2 победы", "5 побед", "21 победу"}},
        {"Russian", "Open the gift box after completing {count} tasks", {"1 задание", "2 задания", "5 заданий", "21 задание"}},
        {"Russian", "{Level}: Get at least {value} scores.", {"не менее 1 очка", "не менее 2 очков", "не менее 5 очков", "не менее 21 очка"}},
        {"Russian", "The more winning streaks, the more scores you get, and you can get up to 20 scores.",
         {"не более 1 очка", "не более 2 очков", "не более 5 очков", "не более 21 очка"}},
        {"Russian", "{count} chapters", {"1 глава", "2 главы", "5 глав", "21 глава"}},
        {"Polish", "{count} chapters", {"1 rozdział", "2 rozdziały", "5 rozdziałów", "21 rozdziałów"}},
        {"Polish", "Complete {count} levels", {"1 poziom", "2 poziomy", "5 poziomów", "21 poziomów"}},
        {"Polish", "Complete {count} questions", {"1 pytanie", "2 pytania", "5 pytań", "21 pytań"}},
        {"Polish", "Get a total of {count} diamonds", {"1 klejnot", "2 klejnoty", "5 klejnotów", "21 klejnotów"}},
        {"Polish", "Total online {count} minutes today", {"1 minutę", "2 minuty", "5 minut", "21 minut"}},
        {"Polish", "Use the props {count} times", {"1 raz", "2 razy", "5 razy", "21 razy"}},
        {"Polish", "{count} wins in a row", {"1 poziom", "2 poziomy", "5 poziomów", "21 poziomów"}},
        {"Polish", "Open the gift box after completing {count} tasks", {"1 zadanie", "2 zadania", "5 zadań", "21 zadań"}},
        {"Polish", "{Level}: Get at least {value} scores.", {"1 punkt", "2 punkty", "5 punktów", "21 punktów"}},
        {"Polish", "The more winning streaks, the more scores you get, and you can get up to 20 scores.",
         {"1 punkt", "2 punkty", "5 punktów", "21 punktów"}},
    };
    // Runs parallel to the phrases: phrases[i] is what the text must contain for numbers[i].
    const char* numbers[] = {"1", "2", "5", "21"};
    for (const auto& c : cases) {
        const auto found = tables[c.language].find(c.key);
        ASSERT_NE(found, tables[c.language].end()) << c.language << " lacks \"" << c.key << "\"";
        // Finds out which placeholder holds the number, so the value can be put in the right
        // position. A key used in the cases above must therefore be listed in kCountedKeys as
        // well.
        const auto counted = std::find_if(kCountedKeys.begin(), kCountedKeys.end(), [&](const auto& k) { return k.first == c.key; });
        ASSERT_NE(counted, kCountedKeys.end()) << c.key;
        for (size_t i = 0; i < 4; ++i) {
            // The number goes into the counted placeholder; any other takes a grade name.
            std::vector<std::string> values = counted->second == "{1}" ? std::vector<std::string>{"S", numbers[i]}
                                                                         : std::vector<std::string>{numbers[i]};
            // The language is passed along because it decides which form a number selects. The
            // phrase looked for includes the number, so number and noun must also stand next to
            // each other.
            const std::string text = GameFramework::Localization::Format(found->second, values, LanguageNamed(c.language));
            EXPECT_NE(text.find(c.phrases[i]), std::string::npos) << c.language << " \"" << c.key << "\" for " << numbers[i] << ": " << text;
        }
    }
}

// Every localizationText of every packaged screen template, with its file and insert values.
struct TemplateKey {
    // Path below the prefab folder, used in failure messages to lead to the template.
    std::string file;
    std::string key;
    // Length of the insertValues list, or 0 when the template has none.
    size_t values = 0;
};

// Walks the whole JSON tree, since text nodes can sit at any depth. A matching object is recorded
// and then searched as well, so texts nested inside it are found too. Strings, numbers and other
// plain values end the descent.
void CollectTemplateKeys(const json& node, const std::string& file, std::vector<TemplateKey>& keys) {
    if (node.is_object()) {
        if (node.value("type", "") == "localizationText" && node.contains("key") && node["key"].is_string())
            keys.push_back({file, node["key"].get<std::string>(), node.contains("insertValues") ? node["insertValues"].size() : 0});
        for (const auto& [name, value] : node.items()) CollectTemplateKeys(value, file, keys);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTemplateKeys(value, file, keys);
    }
}

TEST_F(LocalizationTables, EveryKeyOfTheScreenTemplatesIsInTheTablesWithItsArguments) {
    std::vector<TemplateKey> keys;
    const fs::path prefabs = fs::path(ORVANE_SOURCE_DIR) / "resources" / "Orvane" / "Prefabs";
    for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // With exceptions turned off, a bad file gives a discarded value instead of throwing, and
        // the next line can then name the file.
        const json doc = json::parse(buffer.str(), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path().filename();
        CollectTemplateKeys(doc, fs::relative(entry.path(), prefabs).string(), keys);
    }
    // If the scan found no text nodes, the loop below would pass without checking anything.
    ASSERT_FALSE(keys.empty());
    for (const auto& k : keys) {
        auto english = English().find(k.key);
        ASSERT_NE(english, English().end()) << k.file << ": no table has \"" << k.key << "\"";
        auto used = Placeholders(english->second);
        used.erase(std::unique(used.begin(), used.end()), used.end());
        // Counts different placeholders, not occurrences. A text with {0} twice takes one value,
        // so its template must supply exactly one.
        EXPECT_EQ(k.values, used.size()) << k.file << ": \"" << k.key << "\" takes " << used.size() << " values";
    }
}

// Keys the game's code names as literals: Localized("…"), ShowLocalized(text, "…"),
// TryGetText("…"), a toast's Show("…") and the two branches of Localized(c ? "…" : "…").
TEST_F(LocalizationTables, EveryKeyTheCodeNamesIsInTheTables) {
    // In the first three patterns the literal is group 1; the fourth has a group for each branch.
    // Localized(won ? "A" : "B") escapes the first pattern, which wants the quote right after the
    // bracket, and gives A and B through the last. The word boundary keeps the first pattern from
    // matching inside ShowLocalized.
    const std::vector<std::regex> patterns = {
        std::regex(R"re((?:\bLocalized|TryGetText)\(\s*"([^"]+)")re"),
        std::regex(R"re(ShowLocalized\([^,;]+,\s*"([^"]+)")re"),
        std::regex(R"re(toast->Show\(\s*"([^"]+)")re"),
        std::regex(R"re(Localized\([^;"]*\?\s*"([^"]+)"\s*:\s*"([^"]+)")re"),
    };
    size_t found = 0;
    for (const char* folder : {"app", "core", "services", "strategy", "ui", "game"}) {
        const fs::path root = fs::path(ORVANE_SOURCE_DIR) / folder;
        // A folder that does not exist is passed over, as the directory iterator would throw on
        // it.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string source = buffer.str();
            for (const auto& pattern : patterns) {
                for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern); it != std::sregex_iterator(); ++it) {
                    // Group 0 is the whole match, so the keys start at group 1.
                    for (size_t group = 1; group < it->size(); ++group) {
                        if (!(*it)[group].matched) continue;
                        ++found;
                        // Looking in the English table is enough, because the key test demands the
                        // same keys of the other languages.
                        EXPECT_TRUE(English().count((*it)[group].str()))
                            << fs::relative(entry.path(), ORVANE_SOURCE_DIR).string() << ": no table has \"" << (*it)[group].str() << "\"";
                    }
                }
            }
        }
    }
    // Guards the search itself. If the calls were renamed or the folders moved, the patterns would
    // match nothing and the test would otherwise pass without having checked a key.
    EXPECT_GT(found, 5u);
}

}  // namespace
