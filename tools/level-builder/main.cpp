// Content builder: level tables and daily challenge indexes from a Bible, and the Bible
// quotes list.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/level-builder/BibleText.h"
#include "tools/level-builder/FactQuestions.h"
#include "tools/level-builder/LevelBuilder.h"
#include "tools/level-builder/Quotes.h"
#include "tools/level-builder/Versification.h"
#include "tools/common/Text.h"
#include "tools/level-builder/WordLists.h"

using namespace Orvane::Tools;

namespace {

// Returns 2, so that a wrong command line can be told from a build that failed, which returns 1.
int Usage() {
    std::cerr << "usage: orvane-level-builder levels --bible BIBLE.json --lists DIR [--hand-written FILE.json]\n"
                 "           [--levels N] [--seed N] --output LEVEL.csv [--daily DAILY.json]\n"
                 "       (fact questions are read from FactsOld.json and FactsNew.json of the lists folder;\n"
                 "        a LevelCount.txt there lowers N for that language)\n"
                 "       orvane-level-builder quotes --bible ENGLISH.json --list QUOTES.txt [--edition BIBLE.json\n"
                 "           [--versification TABLE.txt]] --output QUOTES.json\n";
    return 2;
}

// False only when the file cannot be opened; text is then left unchanged. An empty file gives an
// empty text.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes through a temporary file so that a failed run leaves no half-written output.
bool WriteFile(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename below, and the flush brings out a
        // failed write while the old output is still in place.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            std::cerr << "cannot write " << tmp << "\n";
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::cerr << "cannot replace " << path << "\n";
        return false;
    }
    return true;
}

// Loads everything first and writes last, so an input that cannot be read or parsed leaves the old
// outputs alone. The map is not const because args[...] may insert; each key is tested with count
// before it is read.
int Levels(std::map<std::string, std::string>& args) {
    if (!args.count("bible") || !args.count("lists") || !args.count("output")) return Usage();
    std::string error;
    auto bible = BibleText::Load(args["bible"], error);
    if (!bible) {
        std::cerr << args["bible"] << ": " << error << "\n";
        return 1;
    }
    auto lists = WordLists::Load(args["lists"], error);
    if (!lists) {
        std::cerr << error << "\n";
        return 1;
    }
    std::vector<QuizQuestion> handWritten;
    if (args.count("hand-written")) {
        std::string json;
        if (!ReadFile(args["hand-written"], json)) {
            std::cerr << "cannot read " << args["hand-written"] << "\n";
            return 1;
        }
        auto parsed = LevelBuilder::ParseHandWritten(json, error);
        if (!parsed) {
            std::cerr << args["hand-written"] << ": " << error << "\n";
            return 1;
        }
        handWritten = std::move(*parsed);
    }
    // Fact questions: a bad entry is left out with a warning; a file that is not a JSON array
    // stops the build.
    std::vector<QuizQuestion> facts;
    // Counts the fact problems of both files for the closing line.
    int rejected = 0;
    for (const char* name : {"FactsOld.json", "FactsNew.json"}) {
        const std::string path = (std::filesystem::path(args["lists"]) / name).string();
        std::string json;
        // Either file may be absent, but one that exists must be readable.
        if (!std::filesystem::exists(path)) continue;
        if (!ReadFile(path, json)) {
            std::cerr << "cannot read " << path << "\n";
            return 1;
        }
        // Parse and the check against the Bible share this list, so both kinds of problem are
        // warned of and counted together.
        std::vector<std::string> problems;
        auto parsed = FactQuestion::Parse(json, problems, error);
        if (!parsed) {
            std::cerr << path << ": " << error << "\n";
            return 1;
        }
        for (const auto& fact : *parsed) {
            auto found = fact.Check(*bible);
            // Only a fact without any finding goes on to the builder; for the others the first
            // finding alone is told, so each adds one to the count.
            if (found.empty()) facts.push_back(fact.ToQuiz());
            else problems.push_back(fact.id + " " + found.front());
        }
        for (const auto& problem : problems) std::cerr << "warning: " << name << ": " << problem << "; left out\n";
        rejected += static_cast<int>(problems.size());
    }

    LevelBuilder::Settings settings;
    // stoi and stoull throw on text that is no number and on a number out of range; both end in
    // the usage message.
    try {
        if (args.count("levels")) settings.levelCount = std::stoi(args["levels"]);
        if (args.count("seed")) settings.seed = std::stoull(args["seed"]);
    } catch (const std::exception&) {
        return Usage();
    }
    // Zero or fewer levels is refused before the lists' own cap comes in, which can only lower the
    // number: 500 asked with a cap of 320 builds for 320.
    if (settings.levelCount <= 0) return Usage();
    // A language whose lists fill fewer levels says so in its LevelCount.txt.
    if (lists->levelCount) settings.levelCount = std::min(settings.levelCount, *lists->levelCount);
    auto questions = LevelBuilder::Build(*bible, *lists, handWritten, facts, settings, error);
    if (!questions) {
        std::cerr << args["output"] << ": " << error << "\n";
        return 1;
    }
    if (!WriteFile(args["output"], LevelBuilder::WriteTable(*questions))) return 1;
    std::size_t factsPlaced = 0;
    for (const auto& q : *questions) factsPlaced += q.IsFact();
    // Three questions make a level, so 960 questions are told as 320 levels.
    std::cout << args["output"] << ": " << questions->size() / 3 << " levels, " << questions->size()
              << " questions, " << factsPlaced << " of them fact questions (" << rejected
              << " fact questions left out)\n";

    if (args.count("daily")) {
        // Made from the number of questions placed and the same seed, so the file belongs to this
        // table and has to be made anew with it. The table is already written by now and stays
        // even when this write fails.
        auto indexes = LevelBuilder::DailyIndexes(static_cast<int>(questions->size()), settings.seed);
        if (!WriteFile(args["daily"], nlohmann::json(indexes).dump() + "\n")) return 1;
        std::cout << args["daily"] << ": " << indexes.size() / 10 << " daily challenges\n";
    }
    return 0;
}

int Quotes(std::map<std::string, std::string>& args) {
    if (!args.count("bible") || !args.count("list") || !args.count("output")) return Usage();
    std::string error, list;
    auto english = BibleText::Load(args["bible"], error);
    if (!english) {
        std::cerr << args["bible"] << ": " << error << "\n";
        return 1;
    }
    const std::string editionPath = args.count("edition") ? args["edition"] : args["bible"];
    // Without --edition the English Bible also stands as the edition, and no second file is
    // loaded.
    auto edition = args.count("edition") ? BibleText::Load(editionPath, error) : english;
    if (!edition) {
        std::cerr << editionPath << ": " << error << "\n";
        return 1;
    }
    // Stays default-made when no --versification is given.
    Versification table;
    if (args.count("versification")) {
        std::string text;
        if (!ReadFile(args["versification"], text)) {
            std::cerr << "cannot read " << args["versification"] << "\n";
            return 1;
        }
        auto parsed = Versification::Parse(text, error);
        if (!parsed) {
            std::cerr << args["versification"] << ": " << error << "\n";
            return 1;
        }
        const auto problems = parsed->Check(*english, *edition);
        for (const auto& problem : problems) std::cerr << args["versification"] << ": " << problem << "\n";
        // A table with even one problem stops the run; all of them are printed first, so they can
        // be mended in one go.
        if (!problems.empty()) return 1;
        table = std::move(*parsed);
    }
    if (!ReadFile(args["list"], list)) {
        std::cerr << "cannot read " << args["list"] << "\n";
        return 1;
    }
    // The edition is named by its folder (Bibles/<Language>/Bible.json).
    const std::string editionName = std::filesystem::path(editionPath).parent_path().filename().string();
    // With Bibles/Spanish/Bible.json the name passed here is "Spanish"; a bare file name has no
    // folder and gives an empty one.
    auto quotes = QuotesFile(list, *english, *edition, table, editionName, error);
    if (!quotes) {
        std::cerr << args["list"] << ": " << error << "\n";
        return 1;
    }
    if (!WriteFile(args["output"], *quotes)) return 1;
    std::cout << args["output"] << ": quotes in the " << editionName << " numbering\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    std::map<std::string, std::string> args;
    // Options come in pairs of name and value, so the step is two and a name at the end without a
    // value is refused. The map is keyed without the dashes, and a name given twice keeps its last
    // value.
    for (int i = 2; i < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
        args[key.substr(2)] = argv[i + 1];
    }
    if (command == "levels") return Levels(args);
    if (command == "quotes") return Quotes(args);
    return Usage();
}
