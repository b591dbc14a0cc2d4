// The Bible JSON reader on arbitrary bytes; whatever it accepts must be JSON.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/bible/BibleReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bible = Orvane::Bible::BibleReader::Parse(std::string(text));
    if (!bible) return 0;
    std::size_t verses = 0, bytes = 0;
    for (const auto& testament : bible->Testaments())
        for (const auto& book : testament.Books())
            for (const auto& chapter : book.Chapters())
                for (std::string_view verse : chapter.Verses()) {
                    ++verses;
                    for (char c : verse) bytes += static_cast<unsigned char>(c) != 0;
                }
    FUZZ_CHECK(verses == bible->VerseCount() && bytes <= size);
    // Another parser must agree that this is JSON, except where it is stricter: it refuses lone
    // surrogate escapes (replaced here) and numbers past the double range (skipped here).
    try {
        (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const std::string_view message = e.what();
        FUZZ_CHECK(message.find("surrogate") != std::string_view::npos);
    } catch (const nlohmann::json::out_of_range& e) {
        FUZZ_CHECK(e.id == 406);  // number overflow
    }
    return 0;
}
