// The level table reader and collection builder on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/content/DataReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Each row handed back must hold at least one cell.
    for (const auto& row : Orvane::Game::DataReader::ParseCSV(text)) FUZZ_CHECK(!row.empty());

    const auto collection = Orvane::Game::BibleDataReader().Parse(text, 4);
    if (!collection) return 0;
    const auto& chapters = collection->Chapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const std::size_t levels = chapters[i].Levels().size();
        // Only the last chapter may be short: ten levels must give chapters of 4, 4 and 2, and no
        // chapter may be empty.
        FUZZ_CHECK(levels >= 1 && levels <= 4 && (i + 1 == chapters.size() || levels == 4));
        for (const auto& level : chapters[i].Levels()) {
            FUZZ_CHECK(!level.Questions().empty());
            for (const auto& question : level.Questions()) {
                const auto* common = dynamic_cast<const Orvane::Game::CommonQuestion*>(question.get());
                // The cast gives null for another question type, which fails the check before
                // Options is called. The answer must be the first of exactly four options.
                FUZZ_CHECK(common && common->Options().size() == 4 && common->FindAnswer() == common->Options()[0]);
            }
        }
    }
    return 0;
}
