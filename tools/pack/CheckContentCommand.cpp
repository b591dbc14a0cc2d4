// check-content: checks every packaged language of a resource tree the way the game will
// read it, and prints one line per language.
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "core/bible/BibleReader.h"
#include "core/bible/BibleUtility.h"
#include "core/content/DataReader.h"
#include "engine/Resources.h"
#include "framework/localization/Language.h"
#include "tools/pack/Arguments.h"
#include "tools/pack/CommandTable.h"
#include "tools/pack/ContentFigures.h"

namespace OrvanePack {
namespace {

using GameFramework::Localization::AllLanguages;
using GameFramework::Localization::Language;
using GameFramework::Localization::ToString;

constexpr int chapterLevelCount = 4;
constexpr int questionsPerLevel = 3;
constexpr int dailyChallengeSize = 10;
constexpr std::size_t problemLinesShown = 20;  // per language; the count covers them all

// Problems found for one language (or for the tree as a whole).
class Report {
public:
    explicit Report(std::string name) : name(std::move(name)) {}
    void Problem(const std::string& text) {
        // The old count is compared, so problems 1 to 20 are printed in full; the 21st makes count
        // 21 and prints the closing line, and later ones are only counted.
        if (count++ < problemLinesShown) std::cout << name << ": " << text << "\n";
        else if (count == problemLinesShown + 1) std::cout << name << ": ... more problems\n";
    }
    std::size_t Count() const { return count; }
    const std::string& Name() const { return name; }

private:
    std::string name;
    std::size_t count = 0;
};

// Joins with single slashes, as in "Orvane/Bibles/English/Bible"; the separator is put before each
// segment but the first, so none trails.
std::string Path(std::initializer_list<std::string_view> segments) {
    std::string path;
    for (auto segment : segments) {
        if (!path.empty()) path += '/';
        path += segment;
    }
    return path;
}

// The numbered placeholders of a text: "{0}", "{1}", ...
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    // A multiset keeps repeats but not the order, so in CheckTable "{1} {0}" equals "{0} {1}",
    // while "{0} {0}" differs from "{0}".
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Number of blanks of a question text: placeholders {0}..{n-1}, each number at least once.
// -1 when the numbers have gaps or a brace stands alone.
int BlankCount(const std::string& text) {
    // "{0} and {1}" gives 2, "{0} and {0}" gives 1 because the set drops repeats, a text without
    // braces gives 0, and "{0} and {2}" gives -1.
    std::set<int> numbers;
    for (const auto& p : Placeholders(text)) numbers.insert(std::stoi(p.substr(1, p.size() - 2)));
    int expected = 0;
    for (int n : numbers)
        if (n != expected++) return -1;
    std::size_t braces = 0;
    for (char c : text) braces += c == '{' || c == '}';
    // Each well-formed placeholder, repeats included, brings two braces; "{0} {" has three against
    // two and is refused.
    if (braces != 2 * Placeholders(text).size()) return -1;
    return static_cast<int>(numbers.size());
}

std::optional<std::map<std::string, std::string>> ReadTable(const std::string& text, std::string& error) {
    // With exceptions turned off a syntax error comes back as a discarded value, which the next
    // line has to test before it looks inside.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("localization") || !json["localization"].is_object()) {
        error = "not a table ({\"localization\": {...}})";
        return std::nullopt;
    }
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : json["localization"].items()) {
        // One entry that is not a string rejects the table as a whole; get<std::string> would
        // throw on it.
        if (!value.is_string()) {
            error = "the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        table[key] = value.get<std::string>();
    }
    return table;
}

// Runs the checks over the resource folders and holds what they share: the configured level counts
// and the English table. Problems of the tree as a whole go to the tree report, and each language
// gets a report of its own, so one noisy language cannot use up another's printed lines.
class ContentCheck {
public:
    ContentCheck(std::string password, std::size_t bibleBooks, int levelsMinimum)
        : password(std::move(password)), tree("Content"), bibleBooks(bibleBooks), levelsMinimum(levelsMinimum) {}

    // The order matters: LoadConfiguration fills listed, LoadEnglishTable reads the table the
    // others are compared with, and CheckLanguage uses both. Returns 0 only with a configuration
    // and no problem at all.
    int Run() {
        LoadConfiguration();
        LoadEnglishTable();
        std::size_t problems = tree.Count();
        for (Language language : AllLanguages()) {
            // A configured language is offered to the player, so it needs its table at least.
            if (!IsPackaged(language) && !listed.count(language)) continue;
            problems += CheckLanguage(language);
        }
        // Without a configuration the run fails whatever the languages gave; their own lines are
        // printed by now, and the summary is left out.
        if (!configuration) return 1;
        std::cout << (problems == 0 ? "Content is sound\n" : std::to_string(problems) + " problems\n");
        return problems == 0 ? 0 : 1;
    }

private:
    // Each return below ends the loading at a step that the later ones build on; the language
    // checks run all the same, with whatever listed holds by then.
    void LoadConfiguration() {
        auto text = Engine::Resources::LoadText("Orvane/Configs/Config");
        std::string json, error;
        if (!text) return tree.Problem("no configuration (Orvane/Configs/Config)");
        // The configuration is opened with the same password as the level files, so a wrong
        // --password shows up here first.
        if (!Orvane::Storage::SafetyUtils::TryDecryptText(*text, password, json))
            return tree.Problem("the configuration does not decipher with this build's password");
        configuration = Orvane::Configure::ConfigureManager::FromJson(json, &error);
        if (!configuration) return tree.Problem("the configuration does not parse: " + error);
        const auto& localization = configuration->Localization();
        for (const auto& entry : localization.LanguageConfigures()) {
            // emplace keeps the first entry, so a language listed twice is told as a problem and
            // measured by its first level count.
            if (!listed.emplace(entry.LanguageInfo().Language(), entry.LevelCount()).second)
                tree.Problem("the configuration lists " + std::string(ToString(entry.LanguageInfo().Language())) + " twice");
        }
        if (!listed.count(localization.DefaultLanguage()))
            tree.Problem("the default language is not in the language list");
        if (!configuration->Strategy() || configuration->Strategy()->DailyReward().DailyRewardInfos().empty())
            return tree.Problem("the configuration has no daily reward table");
        CheckDailyReward(configuration->Strategy()->DailyReward());
    }

    // Every cycle day from 1 to the reset day pays something; a gap would offer nothing on that day.
    void CheckDailyReward(const Orvane::Configure::DailyRewardConfigure& reward) {
        // With a reset day below 1 there is no cycle to compare with, so the other reward checks
        // are skipped.
        if (reward.ResetDay() < 1) return tree.Problem("the daily reward \"reset day\" is " + std::to_string(reward.ResetDay()) + ", not a day");
        // A set, because several rewards may fall on one day; only whether a day is covered
        // counts.
        std::set<int> days;
        for (const auto& info : reward.DailyRewardInfos()) {
            if (info.Day() < 1 || info.Day() > reward.ResetDay())
                tree.Problem("the daily reward of " + std::string(Orvane::Strategy::DailyReward::ToString(info.Type())) + " is paid on day " +
                             std::to_string(info.Day()) + ", outside the cycle of " + std::to_string(reward.ResetDay()) + " days");
            if (info.GemCount() <= 0)
                tree.Problem("the daily reward of day " + std::to_string(info.Day()) + " pays " + std::to_string(info.GemCount()) + " gems");
            // Added even when the entry has a problem. With a reset day of 7 and rewards on days 1
            // to 6 and 8, day 8 is told as outside the cycle and day 7 as missing.
            days.insert(info.Day());
        }
        for (int day = 1; day <= reward.ResetDay(); ++day)
            if (!days.count(day)) tree.Problem("the daily reward table has no reward for day " + std::to_string(day));
    }

    // A failure is not told here: englishTable stays empty, CheckTable then says so for the other
    // languages, and the check of English, when it runs, reads the table again and gives the
    // reason.
    void LoadEnglishTable() {
        auto text = Engine::Resources::LoadText(TablePath(Language::English));
        std::string error;
        if (text) englishTable = ReadTable(*text, error);
    }

    // The language's quotes, as places of its own Bible; nothing (with the problem told) when
    // the file is missing or malformed.
    static std::optional<std::vector<Orvane::Bible::BibleSource::Source>> LoadQuotes(Language language, Report& report) {
        auto text = Engine::Resources::LoadText(QuotesPath(language));
        if (!text) {
            report.Problem("no quotes file (" + QuotesPath(language) + ")");
            return std::nullopt;
        }
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_array()) {
            report.Problem("the quotes file is not a JSON array");
            return std::nullopt;
        }
        std::vector<Orvane::Bible::BibleSource::Source> sources;
        for (const auto& item : json) {
            Orvane::Bible::BibleSource::Source source;
            // ok falls to false at the first problem and stays there, and the && chain then skips
            // the rest, so nothing is looked up in an item that is no object and no field is read
            // as a number unless it is one.
            bool ok = item.is_object();
            for (auto [name, field] : {std::pair{"testament", &source.testament}, std::pair{"book", &source.book},
                                       std::pair{"chapter", &source.chapter}, std::pair{"verse", &source.verse}}) {
                ok = ok && item.contains(name) && item[name].is_number_integer();
                if (ok) *field = item[name].get<int>();
            }
            if (!ok) {
                report.Problem("a quote is not {\"testament\", \"book\", \"chapter\", \"verse\"}");
                return std::nullopt;
            }
            sources.push_back(source);
        }
        // A short list is a problem but is still returned, so its verses get checked too.
        if (sources.size() < 2) report.Problem("the quotes file needs at least two verses");
        return sources;
    }

    static std::string TablePath(Language language) {
        return Path({"Orvane", "Localizations", "Texts", ToString(language)});
    }
    static std::string LevelPath(Language language) {
        return Path({"Orvane", "Levels", ToString(language), "Normal", "Level"});
    }
    static std::string BiblePath(Language language) { return Path({"Orvane", "Bibles", ToString(language), "Bible"}); }
    static std::string QuotesPath(Language language) {
        return Path({"Orvane", "BibleQuotes", ToString(language), "Quotes"});
    }
    static std::string DailyPath(Language language) {
        return Path({"Orvane", "DailyChallengLevels", ToString(language), "Level"});
    }

    static bool IsPackaged(Language language) {
        // One of these four files is enough. A quotes file alone does not make a language
        // packaged.
        for (const auto& path : {TablePath(language), LevelPath(language), BiblePath(language), DailyPath(language)})
            if (Engine::Resources::Find(path)) return true;
        return false;
    }

    // Goes from what stands alone to what builds on it: the table, then the Bible and the quotes
    // that point into it, then the levels, and last the daily indexes, which need the number of
    // questions. Returns the language's number of problems, those not printed included.
    std::size_t CheckLanguage(Language language) {
        Report report{std::string(ToString(language))};
        // Said only when a configuration was read; otherwise every language would be told as
        // unlisted on top of the real problem.
        if (configuration && !listed.count(language)) report.Problem("not listed in the configuration");
        CheckTable(language, report);
        // A language without a level file is a valid case and ends here; its configured level
        // count must then be 0.
        if (!Engine::Resources::Find(LevelPath(language))) {
            // The game does not read its Bible or daily file: it plays the English content.
            if (auto it = listed.find(language); it != listed.end() && it->second != 0)
                report.Problem("the configuration gives " + std::to_string(it->second) + " levels, but there is no level file");
            std::cout << report.Name() << ": plays the English levels (no level file of its own), " << report.Count()
                      << " problems\n";
            return report.Count();
        }
        // Romanian has no Bible text of clear status to build levels from.
        if (language == Language::Romanian)
            report.Problem("ships a level file, but there is no Romanian Bible of clear status: remove it (Romanian plays the English levels)");

        std::unique_ptr<Orvane::Bible::BibleCollection> bible;
        // A missing Bible file is not told here but below, once the levels parse and need it; a
        // Bible that does not parse is told here and again there.
        if (auto text = Engine::Resources::LoadText(BiblePath(language))) {
            std::string error;
            bible = Orvane::Bible::BibleReader::Parse(*text, &error);
            if (!bible) report.Problem("the Bible does not parse: " + error);
            else CheckBible(*bible, report);
        }
        // Quotes are places in this Bible, so without one the quotes file is not even read.
        if (bible)
            if (auto quotes = LoadQuotes(language, report)) CheckQuotes(*quotes, *bible, report);

        int levels = 0, questions = 0;
        std::optional<ContentFigures> figures;
        if (auto bytes = Engine::Resources::LoadBytes(LevelPath(language))) {
            std::string error;
            auto collection = Orvane::Game::BibleDataReader().Parse(std::move(*bytes), chapterLevelCount, password, &error);
            if (!collection) {
                report.Problem("the level file does not decipher and parse: " + error);
            } else {
                levels = collection->LevelCount();
                questions = collection->QuestionCount();
                if (levels < levelsMinimum)
                    report.Problem(std::to_string(levels) + " levels, fewer than " + std::to_string(levelsMinimum) +
                                   " (its LevelCount.txt, or lists that fill too few)");
                if (!bible) report.Problem("no Bible to resolve the references against");
                CheckLevels(*collection, bible.get(), report);
                if (bible) figures = ContentFigures::Measure(*collection, *bible, std::string(ToString(language)));
                if (auto it = listed.find(language); it != listed.end() && it->second != levels)
                    report.Problem("the configuration gives " + std::to_string(it->second) + " levels, the file has " +
                                   std::to_string(levels));
            }
            // Runs even after the level file failed to parse; questions is 0 then, so every entry
            // of the index falls out of range.
            auto daily = CheckDaily(language, questions, report);
            if (figures) {
                // The daily indexes go in before Lines and Broken are asked, and only when
                // CheckDaily found them whole. Lines only inform; each broken limit counts as a
                // problem.
                if (daily) figures->MeasureDaily(*daily);
                for (const auto& line : figures->Lines()) std::cout << report.Name() << ": " << line << "\n";
                for (const auto& broken : figures->Broken()) report.Problem(broken);
            }
        }
        std::cout << report.Name() << ": " << levels << " levels, " << questions << " questions, " << report.Count()
                  << " problems\n";
        return report.Count();
    }

    void CheckTable(Language language, Report& report) const {
        auto text = Engine::Resources::LoadText(TablePath(language));
        if (!text) return report.Problem("no localization table");
        std::string error;
        auto table = ReadTable(*text, error);
        if (!table) return report.Problem("the localization table: " + error);
        if (!englishTable) {
            if (language != Language::English) report.Problem("no English table to compare with");
            return;
        }
        // Goes by the English keys, so a key that only this language has raises no problem.
        // English itself passes here, as it is compared with its own text.
        for (const auto& [key, english] : *englishTable) {
            auto it = table->find(key);
            if (it == table->end()) report.Problem("the table has no text for \"" + key + "\"");
            else if (Placeholders(it->second) != Placeholders(english))
                report.Problem("the text of \"" + key + "\" has other placeholders than the English one");
        }
    }

    // A Bible holds the 66 books, each named and every chapter with text; single empty verses
    // are slots an edition numbers but merges into a neighbour.
    void CheckBible(const Orvane::Bible::BibleCollection& bible, Report& report) const {
        std::size_t books = 0, chapters = 0, verses = 0, empty = 0;
        for (const auto& testament : bible.Testaments()) {
            for (const auto& book : testament.Books()) {
                ++books;
                if (book.Name().empty()) report.Problem("book " + std::to_string(books) + " of the Bible has no name");
                if (book.Chapters().empty()) report.Problem("the Bible's " + book.Name() + " has no chapters");
                for (std::size_t c = 0; c < book.Chapters().size(); ++c) {
                    ++chapters;
                    std::size_t withText = 0;
                    // A bool adds 0 or 1, so withText counts the verses that hold text and the
                    // rest of the chapter goes to empty: 31 slots with 30 texts give 30 and 1.
                    for (auto verse : book.Chapters()[c].Verses()) withText += !verse.empty();
                    verses += withText;
                    empty += book.Chapters()[c].Verses().size() - withText;
                    // One empty verse is allowed, a chapter of nothing else is not; a chapter with
                    // no verses at all is told here too.
                    if (withText == 0) report.Problem("the Bible's " + book.Name() + " " + std::to_string(c + 1) + " has no text");
                }
            }
        }
        if (books != bibleBooks)
            report.Problem("the Bible has " + std::to_string(books) + " books, not " + std::to_string(bibleBooks) +
                           " (import all 66 books, in the Protestant order)");
        std::cout << report.Name() << ": Bible of " << books << " books, " << chapters << " chapters, " << verses
                  << " verses" << (empty ? " (" + std::to_string(empty) + " empty verse slots)" : "") << "\n";
    }

    static void CheckQuotes(const std::vector<Orvane::Bible::BibleSource::Source>& quotes,
                            const Orvane::Bible::BibleCollection& bible, Report& report) {
        for (std::size_t i = 0; i < quotes.size(); ++i) {
            std::string verse;
            // The same place serves as start and end, so the source spans one verse.
            Orvane::Bible::BibleSource source(quotes[i], quotes[i]);
            // Two cases share the message: the place is not found, or it is one of the empty slots
            // CheckBible allows.
            if (!Orvane::Bible::BibleUtility::TryGetVerse(source, bible, verse) || verse.empty())
                report.Problem("quote " + std::to_string(i + 1) + " has no verse text in this Bible");
        }
    }

    static void CheckLevels(const Orvane::Game::Collection& collection, const Orvane::Bible::BibleCollection* bible,
                            Report& report) {
        // Both run on through all chapters and count from 1, while the entries of the daily index
        // start at 0.
        int levelNumber = 0, questionNumber = 0;
        for (const auto& chapter : collection.Chapters()) {
            for (const auto& level : chapter.Levels()) {
                ++levelNumber;
                if (level.Questions().size() != questionsPerLevel)
                    report.Problem("level " + std::to_string(levelNumber) + " has " +
                                   std::to_string(level.Questions().size()) + " questions, not 3");
                for (const auto& base : level.Questions()) {
                    ++questionNumber;
                    auto question = std::dynamic_pointer_cast<Orvane::Game::CommonQuestion>(base);
                    std::string where = "question " + std::to_string(questionNumber) + " (level " +
                                        std::to_string(levelNumber) + "): ";
                    if (!question) {
                        report.Problem(where + "not a question with options");
                        continue;
                    }
                    CheckQuestion(*question, bible, where, report);
                }
            }
        }
    }

    static void CheckQuestion(const Orvane::Game::CommonQuestion& question, const Orvane::Bible::BibleCollection* bible,
                              const std::string& where, Report& report) {
        const auto& options = question.Options();
        if (options.size() != 4) report.Problem(where + std::to_string(options.size()) + " options, not 4");
        // Options are compared by all their parts, so two may share a word in one blank and still
        // be distinct: (Paul, Rome) and (Paul, Corinth).
        std::set<std::vector<std::string>> distinct;
        for (const auto& option : options) distinct.insert(option->Items());
        if (distinct.size() != options.size()) report.Problem(where + "two options are the same");
        int blanks = BlankCount(std::string(question.Text()));
        if (question.Text().empty()) report.Problem(where + "no question text");
        if (blanks < 0) {
            report.Problem(where + "its blanks are not {0}, {1}, ... in order");
        } else {
            // A text without blanks takes one part, the whole answer: 0 blanks give 1 part, 2
            // blanks give 2.
            std::size_t parts = static_cast<std::size_t>(std::max(blanks, 1));
            for (const auto& option : options) {
                if (option->Items().size() != parts) {
                    report.Problem(where + "an option has " + std::to_string(option->Items().size()) +
                                   " parts for " + std::to_string(parts) + (blanks ? " blanks" : " (no blank)"));
                    break;
                }
                bool empty = false;
                for (const auto& part : option->Items()) empty = empty || part.empty();
                if (empty) {
                    report.Problem(where + "an option has an empty part");
                    break;
                }
            }
        }
        // FindAnswer is asked first, so front() is read only once an answer has been found. The
        // right option must also stand first in the list.
        if (!question.FindAnswer() || !options.front()->IsAnswer()) report.Problem(where + "no answer first");
        Orvane::Bible::BibleSource source;
        std::string verse;
        // The question's image text serves as its Bible reference. It has to parse against this
        // Bible, and a verse that is found must not be empty.
        if (bible) {
            if (!Orvane::Bible::BibleUtility::TryParseSource(question.Image(), *bible, source))
                report.Problem(where + "the reference \"" + std::string(question.Image()) + "\" does not resolve");
            else if (Orvane::Bible::BibleUtility::TryGetVerse(source, *bible, verse) && verse.empty())
                report.Problem(where + "the reference \"" + std::string(question.Image()) + "\" names an empty verse");
        }
    }

    // The daily challenge indexes, when the file reads as a list of questions.
    static std::optional<std::vector<long long>> CheckDaily(Language language, int questions, Report& report) {
        auto text = Engine::Resources::LoadText(DailyPath(language));
        if (!text) {
            report.Problem("no daily challenge index file");
            return std::nullopt;
        }
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_array()) {
            report.Problem("the daily challenge index is not a JSON array");
            return std::nullopt;
        }
        std::size_t outOfRange = 0;
        std::vector<long long> indexes;
        for (const auto& item : json) {
            // The type is tested first, as get would throw on a string. With 300 questions, 0 to
            // 299 are kept, while 300 or -1 is only counted.
            if (!item.is_number_integer() || item.get<long long>() < 0 || item.get<long long>() >= questions) ++outOfRange;
            else indexes.push_back(item.get<long long>());
        }
        if (outOfRange)
            report.Problem("the daily challenge index has " + std::to_string(outOfRange) + " entries that are no question");
        // The size of the whole array counts, bad entries included, so a wrong index does not also
        // upset this test: 300 entries make 30 challenges, 305 fail.
        if (json.size() % dailyChallengeSize)
            report.Problem("the daily challenge index does not hold whole challenges of ten");
        // Both problems are told before giving up, and the caller measures a complete list or
        // none.
        if (outOfRange || json.size() % dailyChallengeSize) return std::nullopt;
        return indexes;
    }

    std::string password;
    Report tree;
    std::optional<Orvane::Configure::GameConfigure> configuration;
    std::size_t bibleBooks;
    int levelsMinimum;
    std::map<Language, int> listed;  // language -> configured level count
    std::optional<std::map<std::string, std::string>> englishTable;
};

int Run(const std::vector<std::string>& list) {
    // Arguments::Parse wants an exact number of files, but this command takes one folder or more,
    // so they are counted beforehand. The loop steps over the value after each option, or the 66
    // of "--books 66" would count as a folder.
    std::size_t positional = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == "--password" || list[i] == "--books" || list[i] == "--levels") ++i;
        else if (!list[i].starts_with("--")) ++positional;
    }
    Arguments arguments;
    // At least one folder is required: with none, Parse expects 1, finds 0 and gives its message.
    if (!arguments.Parse(list, {}, {"--password", "--books", "--levels"}, std::max<std::size_t>(positional, 1)))
        return UsageError("check-content", arguments.Error());
    std::size_t books = 66;
    if (auto value = arguments.Option("--books")) {
        if (value->empty() || value->size() > 3 || value->find_first_not_of("0123456789") != std::string::npos || *value == "0")
            return UsageError("check-content", "--books needs a number of books from 1");
        books = std::stoul(*value);
    }
    int levels = 0;
    if (auto value = arguments.Option("--levels")) {
        // Six digits at most keep the value, 999999 at the highest, inside an int. Here 0 is
        // allowed and means no minimum.
        if (value->empty() || value->size() > 6 || value->find_first_not_of("0123456789") != std::string::npos)
            return UsageError("check-content", "--levels needs a whole number of levels");
        levels = std::stoi(*value);
    }
    // The roots belong to the whole process, so old ones are cleared before the folders are added;
    // they go in as given on the command line, since the search follows that order.
    Engine::Resources::ClearRoots();
    for (const auto& root : arguments.Positional()) Engine::Resources::AddRoot(root);
    return ContentCheck(Password(arguments), books, levels).Run();
}

// The initialiser runs at program start and puts the command into the table by which it is then
// found; nothing here reads registered itself.
const bool registered = CommandTable::Register(
    {"check-content", "check-content [--password PW] [--books N] [--levels M] RESOURCES_DIR...",
     "Checks the packaged content of the folders that hold Orvane/ (searched in order, as the game does): "
     "configuration and localization tables; for each language with a level file, its levels, Bible (N books, "
     "66 unless told; at least M levels, none unless told), daily challenge index and quotes, with its Bible counts and "
     "content figures (fact questions, answer and option repetition, book coverage, wrong options "
     "failing the form checks, the least-seen-as-wrong guesser, daily challenges); it fails where one breaks "
     "its limit. A language without a level file gets one line saying it plays the English levels.",
     Run});

}  // namespace
}  // namespace OrvanePack
