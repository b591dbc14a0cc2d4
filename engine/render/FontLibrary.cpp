/*
 * Turns characters into open SDL_ttf fonts, with fontconfig choosing the font files. The
 * constructor puts the match for the requested family at index 0 and keeps fontconfig's sorted
 * list in reserve. FaceFor searches the faces in use first and turns to TryAddFallback only on a
 * miss, which may append a face. Faces are never removed or reordered, so an index stays valid and
 * can be cached. Fonts are opened only in Font, whose cache holds them until the destructor.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/Log.h"

namespace Engine::Render {
namespace {
bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}

// Copies the strings out, because fontconfig keeps ownership of them and they die with the
// pattern. Only a missing file is a failure; a missing index becomes 0 and a missing family
// becomes empty.
bool ReadFace(FcPattern* pattern, FontFace& face) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    face.index = FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
    FcChar8* family = nullptr;
    face.family = FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family ? reinterpret_cast<const char*>(family) : "";
    return true;
}

// Both substitution calls must run before the pattern goes to FcFontMatch or FcFontSort, which
// expect a completed pattern. The caller destroys the result.
FcPattern* RegularPattern(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The face fontconfig picks for a character, optionally for a language.
bool MatchForCharacter(const std::string& family, char32_t cp, const char* lang, FontFace& face) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    if (match) {
        FcCharSet* has = nullptr;
        // FcFontMatch returns the nearest font even when it lacks the character, so the coverage
        // is checked here. ReadFace comes last, which leaves face untouched unless the character
        // is covered.
        found = FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, cp) && ReadFace(match, face);
        FcPatternDestroy(match);
    }
    // The pattern holds its own reference to the charset, so both are released here.
    FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    return found;
}
}  // namespace

FontLibrary::FontLibrary(const std::string& primaryFamily) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL_ttf failed: ") + TTF_GetError());
        return;
    }
    if (!FcInit()) {
        Log::Error("Fonts: fontconfig failed");
        return;
    }
    FcPattern* pattern = RegularPattern(primaryFamily);
    FcResult result;
    FontFace primary;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        // This is the first AddFace call, so the primary gets index 0, the one Ascent, LineSkip
        // and FaceFor's last resort rely on.
        if (ReadFace(match, primary)) AddFace(primary);
        FcPatternDestroy(match);
    }
    if (faces.empty()) {
        Log::Error("Fonts: no font found for " + primaryFamily);
    } else if (primary.family != primaryFamily) {
        Log::Warning("Fonts: " + primaryFamily + " not installed, using " + primary.family);
    }
    // Fallbacks in fontconfig's order for the primary family, keeping only fonts that add coverage.
    FcCharSet* coverage = nullptr;
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, &coverage, &result)) {
        // The set is kept for the life of the library because the charset pointers collected below
        // belong to its patterns and are not copies.
        fallbackSet = sorted;
        for (int i = 0; i < sorted->nfont; ++i) {
            FontFace face;
            FcCharSet* charset = nullptr;
            if (!ReadFace(sorted->fonts[i], face) || FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch) continue;
            // The two vectors grow together, so one index serves both; an entry without a file or
            // a charset is skipped in both.
            fallbacks.push_back(face);
            fallbackCharsets.push_back(charset);
        }
    }
    if (coverage) FcCharSetDestroy(coverage);
    FcPatternDestroy(pattern);
    // Opening the primary once shows that SDL_ttf can really read the file fontconfig named.
    ready = !faces.empty() && Font(0, 16) != nullptr;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit. Null entries stand for faces that failed to open.
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (fallbackSet) FcFontSetDestroy(static_cast<FcFontSet*>(fallbackSet));
    TTF_Quit();
}

int FontLibrary::AddFace(const FontFace& face) {
    // The same file and index give back the existing entry, so a face found by several routes is
    // opened and searched once.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].face.file == face.file && faces[i].face.index == face.index) return static_cast<int>(i);
    }
    faces.push_back({face, false});
    return static_cast<int>(faces.size()) - 1;
}

// Coverage does not depend on size, so one fixed size serves for all checks and shares its cached
// font.
bool FontLibrary::Provides(int face, char32_t cp) {
    TTF_Font* font = Font(face, 16);
    return font && TTF_GlyphIsProvided32(font, cp);
}

bool FontLibrary::TryAddFallback(char32_t cp, int& face) {
    FontFace found;
    bool have = false;
    // Hangul asks for a Korean font first, ahead of the general list, where an earlier font might
    // hold the character without being meant for Korean.
    if (IsHangul(cp)) have = MatchForCharacter("", cp, "ko", found);
    for (std::size_t i = 0; !have && i < fallbacks.size(); ++i) {
        if (FcCharSetHasChar(static_cast<FcCharSet*>(fallbackCharsets[i]), cp)) {
            found = fallbacks[i];
            have = true;
        }
    }
    if (!have) have = MatchForCharacter("", cp, nullptr, found);
    if (!have) return false;
    int index = AddFace(found);
    // The charset is only fontconfig's word; the opened font has the last one. The output index is
    // set on success alone.
    if (!Provides(index, cp)) return false;
    face = index;
    return true;
}

int FontLibrary::FaceFor(char32_t cp) {
    if (auto it = faceByCodePoint.find(cp); it != faceByCodePoint.end()) return it->second;
    int face = 0;
    bool found = false;
    for (int i = 0; i < FaceCount() && !found; ++i) {
        if (Provides(i, cp)) {
            face = i;
            found = true;
        }
    }
    if (!found && !faces.empty() && !TryAddFallback(cp, face)) face = 0;
    // Misses are stored as 0 too, so a character no font has costs one full search and not one per
    // lookup.
    faceByCodePoint[cp] = face;
    return face;
}

TTF_Font* FontLibrary::Font(int face, int size, int outline) {
    if (face < 0 || face >= FaceCount()) return nullptr;
    // Clamping comes before the key is built, so sizes 600 and 512 share one cached font.
    size = std::clamp(size, 1, MaxSize);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_tuple(face, size, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    Entry& entry = faces[face];
    TTF_Font* font = nullptr;
    if (!entry.broken) {
        font = TTF_OpenFontIndex(entry.face.file.c_str(), size, entry.face.index);
        if (!font) {
            // The flag belongs to the face, not the size, so a bad file is tried and logged once;
            // the null is cached as well.
            entry.broken = true;
            Log::Error("Fonts: cannot open " + entry.face.file + ": " + TTF_GetError());
        } else if (outline > 0) {
            // The outline is state on the font object, which is why each outline width has its own
            // entry in the key.
            TTF_SetFontOutline(font, outline);
        }
    }
    fonts[key] = font;
    return font;
}

// Without a primary font the requested size stands in, here and in LineSkip, so callers still get
// a usable number.
int FontLibrary::Ascent(int size) {
    TTF_Font* font = Font(0, size);
    return font ? TTF_FontAscent(font) : size;
}

int FontLibrary::LineSkip(int size) {
    TTF_Font* font = Font(0, size);
    return font ? TTF_FontLineSkip(font) : size;
}

}  // namespace Engine::Render
