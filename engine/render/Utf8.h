#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Render {

// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per bad byte.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace Engine::Render
