// Checks the themed sprites against their manifest: every entry exists, decodes through the
// engine's image decoder to a visible picture of the listed size, slices cleanly, and both
// themes offer the same names.
#include "tools/sprite-sheet/SpriteManifest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"
#include "records/ThemeType.h"

namespace {
namespace fs = std::filesystem;
using Engine::Render::ImageDecoder;
using Engine::Render::SurfacePtr;
using Tools::Sprites::SpriteEntry;
using Tools::Sprites::SpriteManifest;

const fs::path kResources = fs::path(ORVANE_SOURCE_DIR) / "resources";
const fs::path kSprites = kResources / "Orvane" / "Sprites";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Parsed once, on the first call, and shared by the tests. Parse errors are therefore reported as
// failures of whichever test asks first, and the entries that did parse are still returned.
const SpriteManifest& Manifest() {
    static const SpriteManifest manifest = [] {
        std::vector<std::string> errors;
        auto m = SpriteManifest::Parse(ReadFile(kSprites / "Manifest.json"), errors);
        for (const auto& error : errors) ADD_FAILURE() << error;
        return m;
    }();
    return manifest;
}

// The pitch is in bytes, so the row offset is added to a byte pointer before the cast to 32-bit
// pixels. The surface must have four bytes per pixel, and x and y must lie inside it, as neither
// is checked here. SDL_GetRGBA takes the channel order from the surface's format.
std::uint8_t AlphaAt(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return a;
}

// Entry paths are relative to the resources folder, not to the sprites folder. The string holding
// the file must outlive the decode call, because the span only points into it.
SurfacePtr Decode(const SpriteEntry& e) {
    std::string bytes = ReadFile(kResources / e.path);
    return ImageDecoder::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), e.path);
}
}  // namespace

TEST(SpriteManifest, ListsBothThemesWithTheSameNamesAndKinds) {
    const auto& sprites = Manifest().sprites;
    ASSERT_FALSE(sprites.empty());
    std::map<std::string, std::map<std::string, std::string>> kinds;  // theme -> name -> kind
    for (const auto& e : sprites) {
        // emplace leaves an existing name alone and returns false, so a repeated name within one
        // theme fails here while the first kind is kept. The same name under another theme goes
        // into a different inner map.
        EXPECT_TRUE(kinds[e.theme].emplace(e.name, e.kind).second) << "listed twice: " << e.theme << "/" << e.name;
    }
    std::set<std::string> themes;
    // The theme enum's member table is the reference: a theme added there without sprites fails
    // the comparison below, as does a manifest theme the enum lacks.
    for (const auto& member : Orvane::Strategy::Theme::ThemeTypeMembers) themes.emplace(member.name);
    std::set<std::string> listed;
    for (const auto& [theme, names] : kinds) listed.insert(theme);
    EXPECT_EQ(listed, themes) << "every theme and only themes have sprites";
    // operator[] would insert an empty Normal theme if the manifest had none. The set of listed
    // themes is built before this line, so such an insertion can't hide the missing theme.
    const auto& normal = kinds["Normal"];
    for (const auto& [theme, names] : kinds) {
        EXPECT_EQ(names, normal) << theme << " differs from Normal in names or kinds";
    }
}

TEST(SpriteManifest, EverySvgInTheThemeFoldersIsListed) {
    std::set<std::string> listed;
    for (const auto& e : Manifest().sprites) listed.insert(e.path);
    for (const auto& entry : fs::recursive_directory_iterator(kSprites)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // generic_string uses forward slashes on all platforms, which is how the manifest writes
        // its paths; native separators would break the lookup on Windows.
        std::string path = fs::relative(entry.path(), kResources).generic_string();
        EXPECT_TRUE(listed.count(path)) << path << " is not in the manifest";
    }
}

// The drawings keep to what the SVG reader renders: no text, filters, styles, masks, clipping,
// patterns, references or embedded images; object-space gradient coordinates are percentages
// (the reader takes plain numbers there as pixels and draws a flat colour).
TEST(SpriteManifest, DrawingsUseOnlyWhatTheSvgReaderRenders) {
    const std::vector<std::string> forbidden = {"<text", "<filter", "<style", "style=", "href", "<image", "<use",
                                                "<mask", "<clipPath", "<pattern", "<foreignObject", "class=", "@import"};
    // Matches just the opening tag, up to its first '>', so the numbers in the gradient's stops
    // are not examined.
    const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    // The closing quote must follow the number directly: x1="0.5" matches, while x1="50%" does not
    // because the percent sign stands between.
    const std::regex plainCoordinate(R"(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="-?[0-9.]+")");
    for (const auto& e : Manifest().sprites) {
        std::string svg = ReadFile(kResources / e.path);
        for (const auto& word : forbidden) EXPECT_EQ(svg.find(word), std::string::npos) << e.path << " uses " << word;
        for (std::sregex_iterator it(svg.begin(), svg.end(), gradient), end; it != end; ++it) {
            std::string tag = it->str();
            // Gradients in user space give their coordinates in drawing units, so plain numbers
            // are right there.
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(tag, plainCoordinate)) << e.path << ": " << tag;
        }
        // The search is for literal text, so a drawing must write both attributes side by side,
        // width first, with one space between: a 64 by 32 entry needs width="64" height="32".
        std::string size = "width=\"" + std::to_string(e.width) + "\" height=\"" + std::to_string(e.height) + "\"";
        EXPECT_NE(svg.find(size), std::string::npos) << e.path << " does not declare " << size;
    }
}

TEST(SpriteManifest, EverySpriteDecodesToAVisiblePictureOfItsSize) {
    for (const auto& e : Manifest().sprites) {
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(fs::is_regular_file(kResources / e.path));
        SurfacePtr image = Decode(e);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, e.width);
        EXPECT_EQ(image->h, e.height);
        long visible = 0;
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x) visible += AlphaAt(image.get(), x, y) > 16;
        // Even the faintest decoration covers a tenth of its picture.
        EXPECT_GT(visible * 10, static_cast<long>(image->w) * image->h) << visible << " visible pixels";
    }
}

// A sliced sprite stretches its centre band; the band must not cut through a rounded corner or
// shadow, so its outline (alpha) is the same along the stretched direction. Borders that fill a
// direction (a ribbon's height) leave nothing to stretch there.
TEST(SpriteManifest, SlicedSpritesStretchWithoutBendingTheirOutline) {
    // The largest difference in alpha, out of 255, that still counts as the same outline.
    constexpr int Tolerance = 6;
    for (const auto& e : Manifest().sprites) {
        if (!e.IsSliced()) continue;
        SCOPED_TRACE(e.path);
        SurfacePtr image = Decode(e);
        ASSERT_NE(image, nullptr);
        // The border is stored as left, top, right, bottom, each a width in pixels measured
        // inwards from its edge.
        const int l = e.border[0], t = e.border[1], r = e.border[2], b = e.border[3];
        std::string bent;
        // The band runs from column l to w - r - 1: a width of 20 with borders of 8 leaves columns
        // 8 to 11. Each pixel is compared with the band's first one rather than with its
        // neighbour, so a slow drift adds up and is caught. With no band the loop doesn't run. The
        // first mismatch fills bent, which ends this pass and skips the next, so the message names
        // one place.
        for (int y = 0; y < image->h && bent.empty() && l < image->w - r; ++y) {
            int first = AlphaAt(image.get(), l, y);
            for (int x = l + 1; x < image->w - r && bent.empty(); ++x)
                if (std::abs(AlphaAt(image.get(), x, y) - first) > Tolerance) bent = "row " + std::to_string(y) + " at x " + std::to_string(x);
        }
        // The same check turned by a quarter: for each column, alpha must hold steady from row t
        // down to row h - b - 1.
        for (int x = 0; x < image->w && bent.empty() && t < image->h - b; ++x) {
            int first = AlphaAt(image.get(), x, t);
            for (int y = t + 1; y < image->h - b && bent.empty(); ++y)
                if (std::abs(AlphaAt(image.get(), x, y) - first) > Tolerance) bent = "column " + std::to_string(x) + " at y " + std::to_string(y);
        }
        EXPECT_EQ(bent, "") << "the outline changes inside the stretched band";
    }
}

// Each bad entry is placed before a good one. Parsing must drop the first with exactly one error
// that gives its index and reason, and must still go on to keep the second.
TEST(SpriteManifest, MalformedEntriesAreNamedAndLeftOut) {
    struct Case {
        const char* entry;
        const char* error;
    };
    const Case cases[] = {
        {R"({"theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "icon", "size": [8, 8]})", "needs name"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "icon", "size": [0, 8]})", "size"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/New/A.svg", "kind": "icon", "size": [8, 8]})", "path must be"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "odd", "size": [8, 8]})", "unknown kind"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "sliced", "size": [8, 8]})", "border"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "icon", "size": [8, 8], "border": [1, 1, 1, 1]})", "border"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "sliced", "size": [8, 8], "border": [4, 1, 5, 1]})", "within"},
        {R"({"name": "A", "theme": "Normal", "path": "Orvane/Sprites/Normal/A.svg", "kind": "sliced", "size": [8, 8], "border": [1, 4, 1, 5]})", "within"},
    };
    // The borders use 4 + 4 = 8 of 9 pixels across, leaving one to stretch, and zero is accepted
    // at top and bottom. The "within" cases above fail because 4 + 5 = 9 exceeds their size of 8.
    const std::string good = R"({"name": "B", "theme": "New", "path": "Orvane/Sprites/New/B.svg", "kind": "sliced", "size": [9, 9], "border": [4, 0, 4, 0]})";
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        auto manifest = SpriteManifest::Parse(std::string(R"({"sprites": [)") + c.entry + ", " + good + "]}", errors);
        ASSERT_EQ(manifest.sprites.size(), 1u) << c.entry;
        EXPECT_EQ(manifest.sprites[0].name, "B");
        ASSERT_EQ(errors.size(), 1u) << c.entry;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("entry 0"), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    // A document whose top level is not an object yields an empty manifest and a single error, not
    // one for each element.
    EXPECT_TRUE(SpriteManifest::Parse("[1, 2]", errors).sprites.empty());
    EXPECT_EQ(errors.size(), 1u);
}
