/*
 * Turns marked-up UTF-8 into a list of code points that each carry a colour and size. Parse
 * decodes the text first, then walks it with two independent stacks whose tops style the next
 * character. An accepted tag changes one stack and leaves no output; everything else is copied.
 */
#include "engine/render/RichText.h"

#include <charconv>

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

namespace Engine::Render {
namespace {
// The view points into `buffer` and lasts until that changes. A code point beyond ASCII gives an
// empty view, which matches no tag.
std::string_view Ascii(const std::u32string& text, std::size_t from, std::size_t to, std::string& buffer) {
    buffer.clear();
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] > 0x7F) return {};
        buffer.push_back(static_cast<char>(text[i]));
    }
    return buffer;
}
}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view utf8, Color color, int size, bool tags) {
    std::u32string text = Utf8::Decode(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The base style stays at the bottom: closing tags pop only above it, so back() is valid
    // throughout.
    std::vector<Color> colors{color};
    std::vector<int> sizes{size};
    std::string buffer;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (tags && text[i] == U'<') {
            std::size_t close = text.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string_view tag = Ascii(text, i + 1, close, buffer);
                bool taken = false;
                if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
                    if (auto c = Color::FromHex(value); c && value.starts_with('#')) {
                        colors.push_back(*c);
                        taken = true;
                    }
                } else if (tag.starts_with("size=")) {
                    std::string_view value = tag.substr(5);
                    int n = 0;
                    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                    // The number must fill the whole value: "12px" stops at the p and is refused,
                    // as is a number too large for int. Sizes above the font limit are lowered to
                    // it.
                    if (ec == std::errc() && end == value.data() + value.size() && n > 0) {
                        sizes.push_back(std::min(n, FontLibrary::MaxSize));
                        taken = true;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                    taken = true;
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                    taken = true;
                }
                if (taken) {
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // For a refused tag only the '<' is copied and scanning goes on behind it, so in
        // "<<size=5>" the second '<' still opens a tag.
        out.push_back({text[i], colors.back(), sizes.back()});
    }
    return out;
}

}  // namespace Engine::Render
