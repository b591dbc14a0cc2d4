// orvane-icon SVG OUT_DIR SIZE...: writes OUT_DIR/<SIZE>x<SIZE>/apps/orvane.png for each size,
// the icon theme's layout.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/ImageDecoder.h"

// Draws one SVG as PNG icons at several pixel sizes. The source is read into memory once; each
// size argument is then parsed, decoded afresh and saved before the next is looked at, so a bad
// size late in the list leaves the earlier icons on disk. The exit code is 2 for wrong arguments
// and 1 when reading, drawing or saving fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: orvane-icon SVG OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without end of file, so it shares the message
    // of an empty one.
    if (!file.good() && !file.eof()) bytes.clear();
    if (bytes.empty()) {
        std::fprintf(stderr, "orvane-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        std::string_view text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // Parsing stops at the first character that does not fit, so "48px" would pass as 48
        // without the comparison with the end.
        if (ec != std::errc{} || end != text.data() + text.size() || size < 8 || size > 1024) {
            std::fprintf(stderr, "orvane-icon: '%s' is not an icon size (8 to 1024)\n", argv[i]);
            return 2;
        }
        auto surface = Engine::Render::ImageDecoder::Decode(std::span<const unsigned char>(bytes), argv[1], size, size);
        if (!surface || surface->w != size || surface->h != size) {
            std::fprintf(stderr, "orvane-icon: %s does not draw at %dx%d\n", argv[1], size, size);
            return 1;
        }
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path dir = std::filesystem::path(argv[2]) / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (!Engine::Render::ImageDecoder::SavePng(surface.get(), (dir / "orvane.png").string().c_str())) return 1;
    }
    return 0;
}
