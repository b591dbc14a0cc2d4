// The declared size of an image from arbitrary bytes (a PNG header, an SVG root element): never
// crashes, and a size it accepts is within the decoder's limit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/ImageDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::Render::ImageDecoder;
    int width = -1, height = -1;
    std::string error;
    const auto bytes = std::as_bytes(std::span(data, size));
    if (ImageDecoder::TryReadDeclaredSize(bytes, width, height, error)) {
        FUZZ_CHECK(width >= 1 && width <= ImageDecoder::MaxSide && height >= 1 && height <= ImageDecoder::MaxSide);
    } else {
        FUZZ_CHECK(width == 0 && height == 0 && !error.empty());
    }
    return 0;
}
