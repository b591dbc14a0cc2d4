// Rich-text tags and UTF-8 from arbitrary bytes: never crash, every character accounted for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

// Parses the same bytes twice from a base size of 20: the plain parse must give one entry per
// decoded character, and the default parse no more than that.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto chars = Engine::Render::RichText::Parse(text, Engine::Render::Color::White(), 20);
    auto plain = Engine::Render::RichText::Parse(text, Engine::Render::Color::White(), 20, false);
    if (chars.size() > plain.size() || plain.size() != Engine::Render::Utf8::Decode(text).size()) std::abort();
    for (const auto& c : chars) {
        // The size must stay within 1 to 512, both ends allowed.
        if (c.size < 1 || c.size > 512) std::abort();
    }
    return 0;
}
