#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Render {

// A font file (and face index inside a collection).
struct FontFace {
    std::string file;
    int index = 0;
    std::string family;
};

// The fonts text is drawn with: a primary family found through fontconfig, and fallback
// faces picked per character from fontconfig's sorted fallback list when the faces already
// in use lack a glyph. Sizes are in pixels. Made on any one thread, then used on the main
// thread only.
class FontLibrary {
public:
    explicit FontLibrary(const std::string& primaryFamily = "Noto Sans");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when not even the primary face could be found or opened (text then draws nothing).
    bool IsReady() const { return ready; }

    // Index of the face that draws a character: the first face in use that provides it, else
    // a newly added fallback, else 0 (the primary; it shows its missing-glyph box).
    int FaceFor(char32_t codePoint);
    // Whether the face provides the glyph itself.
    bool Provides(int face, char32_t codePoint);
    const FontFace& Face(int face) const { return faces[face].face; }
    int FaceCount() const { return static_cast<int>(faces.size()); }

    // A face opened at a size (clamped to 1..MaxSize) with an optional outline width; null when
    // the face cannot be opened.
    TTF_Font* Font(int face, int size, int outline = 0);
    // Vertical metrics of the primary face at a size, in pixels.
    int Ascent(int size);
    int LineSkip(int size);

    static constexpr int MaxSize = 512;

private:
    struct Entry {
        FontFace face;
        bool broken = false;
    };
    bool TryAddFallback(char32_t codePoint, int& face);
    int AddFace(const FontFace& face);

    std::vector<Entry> faces;
    std::vector<FontFace> fallbacks;  // fontconfig's sorted list, not yet opened
    std::vector<void*> fallbackCharsets;
    void* fallbackSet = nullptr;
    std::unordered_map<char32_t, int> faceByCodePoint;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;
    bool ready = false;
};

}  // namespace Engine::Render
