// Imports an installed SWORD Bible module into the game's Bible JSON:
// {"testaments":[{"name":...,"books":[{"name":...,"chapters":[{"verses":[...]}]}]}]}
// Verse text is plain: markup, Strong's numbers, notes and headings are dropped.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

namespace {

void Usage() {
    std::cerr << "usage: orvane-bible-import --module NAME --output FILE [--locale NAME]\n"
                 "         [--names FILE] [--testaments OLD,NEW] [--sword-path DIR]\n"
                 "       orvane-bible-import --list [--sword-path DIR]\n"
                 "  --locale      SWORD locale for book names (default: the module's language)\n"
                 "  --names       lines OSIS=Name that override book names (# starts a comment)\n"
                 "  --testaments  testament names (default: Old Testament,New Testament)\n";
}

// Collapses runs of white space into one space and trims both ends.
std::string Tidy(const char* text) {
    std::string out;
    bool space = false;
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !out.empty();
            continue;
        }
        // The pilcrow some modules put at paragraph starts is not verse text.
        if (c == 0xC2 && static_cast<unsigned char>(p[1]) == 0xB6) {
            ++p;
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += static_cast<char>(c);
    }
    return out;
}

bool ReadNames(const std::string& path, std::map<std::string, std::string>& names) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read names file " << path << "\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::string tidy = Tidy(line.c_str());
        if (tidy.empty()) continue;
        auto eq = tidy.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 >= tidy.size()) {
            std::cerr << path << ":" << number << ": expected OSIS=Name\n";
            return false;
        }
        names[Tidy(tidy.substr(0, eq).c_str())] = Tidy(tidy.substr(eq + 1).c_str());
    }
    return true;
}

std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(Tidy(part.c_str()));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(Tidy(part.c_str()));
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    std::string moduleName, output, locale, namesFile, swordPath;
    std::vector<std::string> testamentNames{"Old Testament", "New Testament"};
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string testaments;
        bool ok = true;
        if (arg == "--module") ok = value(moduleName);
        else if (arg == "--output") ok = value(output);
        else if (arg == "--locale") ok = value(locale);
        else if (arg == "--names") ok = value(namesFile);
        else if (arg == "--sword-path") ok = value(swordPath);
        else if (arg == "--list") list = true;
        else if (arg == "--testaments") {
            ok = value(testaments);
            if (ok) testamentNames = SplitComma(testaments);
            ok = ok && testamentNames.size() == 2 && !testamentNames[0].empty() && !testamentNames[1].empty();
        } else ok = false;
        if (!ok) {
            Usage();
            return 2;
        }
    }
    if (!list && (moduleName.empty() || output.empty())) {
        Usage();
        return 2;
    }

    std::map<std::string, std::string> names;
    if (!namesFile.empty() && !ReadNames(namesFile, names)) return 1;

    auto* filters = new sword::MarkupFilterMgr(sword::FMT_PLAIN);
    std::unique_ptr<sword::SWMgr> manager =
        swordPath.empty() ? std::make_unique<sword::SWMgr>(filters)
                          : std::make_unique<sword::SWMgr>(swordPath.c_str(), true, filters);
    for (const char* option : {"Strong's Numbers", "Morphological Tags", "Footnotes", "Cross-references",
                               "Headings", "Words of Christ in Red", "Lemmas", "Morpheme Segmentation",
                               "Hebrew Cantillation"}) {
        manager->setGlobalOption(option, "Off");
    }

    if (list) {
        for (auto& [name, module] : manager->getModules()) {
            if (std::strcmp(module->getType(), "Biblical Texts") == 0) {
                std::cout << name.c_str() << "\t" << module->getLanguage() << "\t" << module->getDescription() << "\n";
            }
        }
        return 0;
    }

    sword::SWModule* module = manager->getModule(moduleName.c_str());
    if (!module || std::strcmp(module->getType(), "Biblical Texts") != 0) {
        std::cerr << "no installed Bible module named " << moduleName << " (try --list)\n";
        return 1;
    }
    if (locale.empty()) locale = module->getLanguage();
    bool knownLocale = false;
    for (auto& name : sword::LocaleMgr::getSystemLocaleMgr()->getAvailableLocales()) {
        knownLocale = knownLocale || locale == name.c_str();
    }
    if (!knownLocale) {
        if (locale != "en") std::cerr << "no SWORD locale " << locale << "; book names stay English\n";
        locale = "en";
    }

    std::unique_ptr<sword::SWKey> keyOwner(module->createKey());
    auto* key = dynamic_cast<sword::VerseKey*>(keyOwner.get());
    if (!key) {
        std::cerr << "module " << moduleName << " has no verse keys\n";
        return 1;
    }
    key->setLocale(locale.c_str());
    key->setIntros(false);
    key->setAutoNormalize(false);

    nlohmann::json bible;
    bible["testaments"] = nlohmann::json::array();
    long verseCount = 0, chapterCount = 0, bookCount = 0;
    for (int testament = 1; testament <= key->getTestamentMax(); ++testament) {
        key->setTestament(static_cast<char>(testament));
        nlohmann::json books = nlohmann::json::array();
        int bookMax = key->getBookMax();
        for (int book = 1; book <= bookMax; ++book) {
            key->setTestament(static_cast<char>(testament));
            key->setBook(static_cast<char>(book));
            std::string osis = key->getOSISBookName();
            std::string bookName = Tidy(key->getBookName());
            if (auto it = names.find(osis); it != names.end()) bookName = it->second;
            nlohmann::json chapters = nlohmann::json::array();
            bool anyText = false;
            int chapterMax = key->getChapterMax();
            for (int chapter = 1; chapter <= chapterMax; ++chapter) {
                key->setChapter(chapter);
                nlohmann::json verses = nlohmann::json::array();
                int verseMax = key->getVerseMax();
                for (int verse = 1; verse <= verseMax; ++verse) {
                    key->setVerse(verse);
                    module->setKey(key);
                    std::string text = Tidy(module->stripText());
                    anyText = anyText || !text.empty();
                    verses.push_back(std::move(text));
                }
                chapters.push_back({{"verses", std::move(verses)}});
            }
            // A module without this book (for example a New Testament only) leaves it out.
            if (!anyText) continue;
            if (bookName.empty()) bookName = osis;
            ++bookCount;
            chapterCount += static_cast<long>(chapters.size());
            for (auto& chapter : chapters) verseCount += static_cast<long>(chapter["verses"].size());
            books.push_back({{"name", bookName}, {"chapters", std::move(chapters)}});
        }
        if (books.empty()) continue;
        bible["testaments"].push_back({{"name", testamentNames[testament - 1]}, {"books", std::move(books)}});
    }
    if (bookCount == 0) {
        std::cerr << "module " << moduleName << " gave no verse text\n";
        return 1;
    }

    std::string tmp = output + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
        out << bible.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out.flush()) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), output.c_str()) != 0) {
        std::cerr << "cannot replace " << output << "\n";
        return 1;
    }
    std::cout << moduleName << ": " << bookCount << " books, " << chapterCount << " chapters, " << verseCount
              << " verses\n";
    return 0;
}
