// levels: reads an enciphered level file and prints its shape as one JSON line.
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/content/DataReader.h"
#include "tools/pack/Arguments.h"
#include "tools/pack/CommandTable.h"

namespace OrvanePack {
namespace {

// Parse takes this value with the file, and make-config holds its own copy of it. The two must
// stay equal for both commands to read a level file alike.
constexpr int chapterLevelCount = 4;

int Run(const std::vector<std::string>& list) {
    Arguments arguments;
    if (!arguments.Parse(list, {}, {"--password"}, 1)) return UsageError("levels", arguments.Error());
    std::string input;
    if (!ReadFile(arguments.Positional()[0], input)) return 1;
    std::string error;
    const auto collection = Orvane::Game::BibleDataReader().Parse(std::vector<unsigned char>(input.begin(), input.end()),
                                                                   chapterLevelCount, Password(arguments), &error);
    if (!collection) return 1;  // the reader has logged why

    nlohmann::ordered_json shape;
    // Set to an array up front so that a collection without chapters still prints "chapters":[]
    // instead of dropping the key. Chapters of 4, 4 and 2 levels print [4,4,2].
    shape["chapters"] = nlohmann::ordered_json::array();
    for (const auto& chapter : collection->Chapters()) shape["chapters"].push_back(chapter.Levels().size());
    shape["levels"] = collection->LevelCount();
    shape["questions"] = collection->QuestionCount();
    std::cout << shape.dump() << "\n";
    return 0;
}

// Initialised for its side effect: static initialisation puts the command in the table, so
// main.cpp finds it without naming it.
const bool registered = CommandTable::Register(
    {"levels", "levels [--password PW] FILE",
     "Reads an enciphered level file; prints {\"chapters\":[sizes...],\"levels\":N,\"questions\":M}.", Run});

}  // namespace
}  // namespace OrvanePack
