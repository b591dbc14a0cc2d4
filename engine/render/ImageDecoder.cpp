/*
 * Reads the size an image declares, refuses what is too large, and only then lets SDL_image decode
 * it. Decode calls TryReadDeclaredSize, which reads the PNG header or scans the SVG root tag by
 * hand through TrySvgSize. For an SVG that size also fixes the raster, either directly or as the
 * aspect for a side the caller left open. Surfaces come back in one pixel format, and each refusal
 * in Decode is logged through Reject.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace Engine::Render {
namespace {
constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void Reject(std::string_view name, std::string_view why) {
    Log::Warning("Image rejected: " + std::string(name) + ": " + std::string(why));
}

// Sides round up, so 99.2 prints as 100. Values from 1e9 up, infinity included, print as a word
// because converting them to an integer could overflow.
std::string SizeText(double w, double h) {
    auto side = [](double v) { return v < 1e9 ? std::to_string(static_cast<long long>(std::ceil(v))) : std::string("huge"); };
    return side(w) + "x" + side(h);
}


// The caller must make sure that four bytes exist from `at` on; nothing is checked here.
std::uint32_t BigEndian32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint32_t>(bytes[at + i]);
    return v;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The attributes of an SVG's root element, as written; empty when the text does not start
// (after a prolog of declarations, comments and a doctype) with an <svg> element.
std::optional<std::string_view> RootSvgAttributes(std::string_view text) {
    // A UTF-8 byte order mark may come before the markup and would hide the first '<'.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsXmlSpace(text[i])) ++i;
        std::string_view rest = text.substr(i);
        std::size_t end = std::string_view::npos;
        if (rest.starts_with("<?")) {
            end = rest.find("?>");
            if (end != std::string_view::npos) end += 2;
        } else if (rest.starts_with("<!--")) {
            // The search starts after the opening four characters, so the dashes of "<!--" cannot
            // also count as the end of the comment.
            end = rest.find("-->", 4);
            if (end != std::string_view::npos) end += 3;
        } else if (rest.starts_with("<!")) {  // a doctype, with or without an internal subset
            std::size_t subset = rest.find('[');
            std::size_t close = rest.find('>');
            // Declarations inside a subset have their own '>', as in <!DOCTYPE svg [<!ENTITY a
            // "b">]>, so the end is then "]>". A '[' after the first '>' belongs to later content
            // and is ignored.
            if (subset != std::string_view::npos && subset < close) close = rest.find("]>", subset);
            if (close != std::string_view::npos) end = close + (rest[close] == ']' ? 2 : 1);
        } else if (rest.starts_with("<svg") && rest.size() > 4 &&
                   (IsXmlSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            std::size_t close = rest.find('>');
            if (close == std::string_view::npos) return std::nullopt;
            // For <svg width="10"> this yields the text ' width="10"'. It is a view into the
            // caller's text and lives no longer than that.
            return rest.substr(4, close - 4);
        } else {
            return std::nullopt;
        }
        if (end == std::string_view::npos) return std::nullopt;
        // Moves past one complete prolog item; an item with no end has already returned above, so
        // the loop always advances.
        i += end;
    }
}

// The value of attribute `name` (quoted with ' or "), if present.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
    // Names and quoted values are stepped over whole, so a search for "width" matches neither
    // "stroke-width" nor text inside another value. The first match wins, and malformed syntax
    // ends the search as if the attribute were absent.
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (IsXmlSpace(attributes[i]) || attributes[i] == '/')) ++i;
        std::size_t nameStart = i;
        while (i < attributes.size() && attributes[i] != '=' && !IsXmlSpace(attributes[i])) ++i;
        std::string_view found = attributes.substr(nameStart, i - nameStart);
        while (i < attributes.size() && IsXmlSpace(attributes[i])) ++i;
        if (i >= attributes.size() || attributes[i] != '=') return std::nullopt;
        ++i;
        while (i < attributes.size() && IsXmlSpace(attributes[i])) ++i;
        if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) return std::nullopt;
        char quote = attributes[i++];
        std::size_t close = attributes.find(quote, i);
        if (close == std::string_view::npos) return std::nullopt;
        if (found == name) return attributes.substr(i, close - i);
        i = close + 1;
    }
    return std::nullopt;
}

// A length in CSS pixels (96 per inch); empty for a relative length (%, em, ex) or no number.
std::optional<double> Length(std::string_view value) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    std::string text(value);
    const char* begin = text.c_str();
    while (IsXmlSpace(*begin)) ++begin;
    char* end = nullptr;
    double v = std::strtod(begin, &end);  // an overflow gives infinity, refused as too large
    if (end == begin || std::isnan(v)) return std::nullopt;
    // What follows the number must be exactly a known unit, or nothing. "1em" parses as 1 with
    // unit "em" and is refused.
    std::string_view unit(end);
    while (!unit.empty() && IsXmlSpace(unit.back())) unit.remove_suffix(1);
    struct Unit {
        std::string_view name;
        double pixels, per;
    };
    // Pixels are v * pixels / per: 72pt gives 72 * 96 / 72 = 96, and 25.4mm also gives 96.
    static constexpr Unit Units[] = {{"", 1, 1},      {"px", 1, 1},      {"pt", 96, 72}, {"pc", 96, 6},
                                     {"mm", 96, 25.4}, {"cm", 96, 2.54}, {"in", 96, 1}};
    for (const Unit& u : Units)
        if (unit == u.name) return v * u.pixels / u.per;
    return std::nullopt;
}

// The viewBox's width and height.
std::optional<std::pair<double, double>> ViewBoxSize(std::string_view value) {
    std::string text(value);
    // Commas and spaces both separate the numbers, and strtod skips leading spaces by itself.
    for (char& c : text)
        if (c == ',') c = ' ';
    double numbers[4];
    const char* p = text.c_str();
    // All four numbers must parse and be finite, though only the last two are used: "0 0 24 32"
    // gives 24 by 32.
    for (double& n : numbers) {
        char* end = nullptr;
        n = std::strtod(p, &end);
        if (end == p || !std::isfinite(n)) return std::nullopt;
        p = end;
    }
    return std::pair(numbers[2], numbers[3]);
}

bool TrySvgSize(std::string_view text, double& width, double& height, std::string& error) {
    auto attributes = RootSvgAttributes(text);
    if (!attributes) {
        error = "no <svg> root element";
        return false;
    }
    auto length = [&](std::string_view name) -> std::optional<double> {
        auto value = Attribute(*attributes, name);
        return value ? Length(*value) : std::nullopt;
    };
    auto w = length("width"), h = length("height");
    // Each side falls back on its own: width="48" with viewBox="0 0 24 24" gives 48 by 24. A
    // relative length such as 100% counts as missing.
    if (!w || !h) {
        auto viewBox = Attribute(*attributes, "viewBox");
        if (auto box = viewBox ? ViewBoxSize(*viewBox) : std::nullopt) {
            if (!w) w = box->first;
            if (!h) h = box->second;
        }
    }
    if (!w || !h) {
        error = "the SVG declares no width and height (nor a viewBox)";
        return false;
    }
    width = *w;
    height = *h;
    return true;
}
}  // namespace

bool ImageDecoder::IsPng(std::span<const std::byte> bytes) {
    return bytes.size() >= sizeof PngSignature &&
           std::equal(PngSignature, PngSignature + sizeof PngSignature, bytes.begin(),
                      [](unsigned char a, std::byte b) { return a == static_cast<unsigned char>(b); });
}

bool ImageDecoder::TryReadDeclaredSize(std::span<const std::byte> bytes, int& width, int& height, std::string& error) {
    width = height = 0;
    double w = 0, h = 0;
    // The IHDR type sits at byte 12, width at 16 and height at 20, so 24 bytes are needed before
    // any of them is read.
    if (IsPng(bytes)) {
        // The signature, then the IHDR chunk: length, type, width, height (big-endian).
        if (bytes.size() < 24 || BigEndian32(bytes, 12) != 0x49484452u) {
            error = "a PNG without its header";
            return false;
        }
        w = BigEndian32(bytes, 16);
        h = BigEndian32(bytes, 20);
    } else {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A quick test before parsing: the root tag must begin within the first 4096 bytes, so a
        // longer prolog is refused.
        if (text.substr(0, 4096).find("<svg") == std::string_view::npos) {
            error = "not a PNG or SVG image";
            return false;
        }
        if (!TrySvgSize(text, w, h, error)) return false;
    }
    // Written as !(w > 0) so that NaN fails along with zero and negatives; infinity fails the
    // upper bound. This must precede the integer casts below.
    if (!(w > 0) || !(h > 0) || w > MaxSide || h > MaxSide) {
        error = "declared size " + SizeText(w, h) + " is beyond the limit of " + std::to_string(MaxSide) + " pixels a side";
        return false;
    }
    // Rounding up keeps fractions from becoming 0: 0.2 gives 1 and 23.5 gives 24.
    width = static_cast<int>(std::ceil(w));
    height = static_cast<int>(std::ceil(h));
    return true;
}

SurfacePtr ImageDecoder::Decode(std::span<const std::byte> bytes, std::string_view name, int svgWidth, int svgHeight) {
    // The upper bound is there because SDL_RWFromConstMem takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Reject(name, "no data");
        return {};
    }
    int declaredWidth = 0, declaredHeight = 0;
    std::string error;
    if (!TryReadDeclaredSize(bytes, declaredWidth, declaredHeight, error)) {
        Reject(name, error);
        return {};
    }
    const bool svg = !IsPng(bytes);
    // An SVG is always rasterised at a size given here, so the drawing's own (possibly nested)
    // size declarations never choose how much memory the raster takes.
    int w = declaredWidth, h = declaredHeight;
    if (svg && (svgWidth > 0 || svgHeight > 0)) {
        // Both declared sides are at least 1 by now, so neither division can be by zero.
        const double aspect = static_cast<double>(declaredWidth) / declaredHeight;
        // A side that is not given follows the aspect: a 200 by 100 drawing asked for at height 50
        // becomes 100 wide. The cap of 1e9 keeps the conversion to int in range, and the floor of
        // 1 keeps very thin drawings visible.
        w = svgWidth > 0 ? svgWidth : std::max(1, static_cast<int>(std::lround(std::min(svgHeight * aspect, 1e9))));
        h = svgHeight > 0 ? svgHeight : std::max(1, static_cast<int>(std::lround(std::min(svgWidth / aspect, 1e9))));
        // A derived side can pass the limit even when the given one does not, so both are checked.
        if (w > MaxSide || h > MaxSide) {
            Reject(name, "size asked " + SizeText(w, h) + " is beyond the limit of " + std::to_string(MaxSide) + " pixels a side");
            return {};
        }
    }
    // SDL reads straight from the caller's memory, so the bytes must stay alive until the close
    // below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Reject(name, SDL_GetError());
        return {};
    }
    SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadTyped_RW(rw, 0, "PNG");
    // The loaders leave the stream open (the 0 for PNG says so), so it is closed here whether or
    // not decoding worked.
    SDL_RWclose(rw);
    if (!loaded) {
        Reject(name, IMG_GetError());
        return {};
    }
    SurfacePtr surface(loaded);
    // The header was only a claim; this checks the surface that was actually made.
    if (surface->w <= 0 || surface->h <= 0 || surface->w > MaxSide || surface->h > MaxSide) {
        Reject(name, "size " + std::to_string(surface->w) + "x" + std::to_string(surface->h));
        return {};
    }
    // Callers get ARGB8888 whatever the file held, so a palette or 24-bit PNG is converted.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            Reject(name, SDL_GetError());
            return {};
        }
        surface = std::move(converted);
    }
    return surface;
}

// A null surface is reported as "no image" and never reaches SDL_image; path must not be null, as
// it goes into the message.
bool ImageDecoder::SavePng(SDL_Surface* surface, const char* path) {
    if (!surface || IMG_SavePNG(surface, path) != 0) {
        Log::Error(std::string("Could not write PNG ") + path + ": " + (surface ? IMG_GetError() : "no image"));
        return false;
    }
    return true;
}

}  // namespace Engine::Render
