/*
 * Checks a folder on disk that keeps rasterised drawings, so that a later run can skip the
 * rasterising. Keep stores a surface under the drawing's bytes and the size asked for, and Find
 * returns it only when both match. The tests damage the file, block the folder and fill it past
 * its limit, then put a store behind a TextureCache to check that the cache both reads and fills
 * it. Each test works in its own folder, which the fixture removes before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RasterStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

using namespace Engine::Render;
using namespace RenderTest;
namespace fs = std::filesystem;

namespace {
std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

const std::string Circle =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><circle cx='5' cy='5' r='5' fill='#ff0000'/></svg>";
// Unlike the circle, the square covers its corners, so a corner pixel tells which of the two was
// drawn.
const std::string Square =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='#0000ff'/></svg>";

// SetUp removes the folder but does not create it, so a store has to make its own on the first
// Keep. The test's name is part of the path, which keeps the tests apart.
struct RasterStoreTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("orvane-rasters-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // Returns the last entry listed, so it means something only while the folder holds a single
    // file. The folder must exist, because directory_iterator throws otherwise.
    fs::path OnlyFile() const {
        fs::path found;
        for (const auto& entry : fs::directory_iterator(folder)) found = entry.path();
        return found;
    }
};
}  // namespace

TEST_F(RasterStoreTest, AKeptRasterComesBackOnlyForTheSameBytesAndSize) {
    RasterStore store(folder.string());
    auto circle = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 24, 24);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(store.Find(Bytes(Circle), 24, 24), nullptr) << "nothing kept yet";
    ASSERT_TRUE(store.Keep(Bytes(Circle), 24, 24, circle.get()));
    auto found = store.Find(Bytes(Circle), 24, 24);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->w, 24);
    ASSERT_EQ(found->h, 24);
    // The three points are the solid middle, the transparent corner and a spot near the rim, about
    // 12 px from the centre, where edge smoothing shows. They are compared exactly, alpha
    // included, because a kept raster must not lose anything.
    for (auto [x, y] : {std::pair{12, 12}, std::pair{0, 0}, std::pair{20, 3}}) {
        Rgba a = PixelAt(circle.get(), x, y), b = PixelAt(found.get(), x, y);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
    EXPECT_EQ(store.Find(Bytes(Circle), 32, 32), nullptr) << "another size";
    EXPECT_EQ(store.Find(Bytes(Square), 24, 24), nullptr) << "other bytes";
    // The hash has to tell the two drawings apart, or one could be returned for the other.
    EXPECT_NE(RasterStore::Hash(Bytes(Circle)), RasterStore::Hash(Bytes(Square)));
}

TEST_F(RasterStoreTest, ADamagedFileIsAMissNeverAPicture) {
    auto circle = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 16, 16);
    ASSERT_NE(circle, nullptr);
    // Each entry spoils the file in one way. Find must answer with a miss, so that the caller can
    // rasterise the drawing again.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 1); },  // torn
        [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) + 4); },  // longer than its header says
        [](const fs::path& p) { fs::resize_file(p, 20); },                    // header cut short
        [](const fs::path& p) {                                               // another version
            // Opening for both reading and writing keeps the contents; opening for output alone
            // would empty the file.
            std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(7);
            f.put('9');
        },
        [](const fs::path& p) {  // a huge width
            std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(32);
            // 1 << 20 is 1048576, far more than the 16 px that were kept, while the length of the
            // file stays the same.
            const std::int32_t huge = 1 << 20;
            f.write(reinterpret_cast<const char*>(&huge), sizeof huge);
        },
    };
    int index = 0;
    for (const auto& damage : damages) {
        // Adds the number of the damage to a failure message, since the lambdas have no names.
        SCOPED_TRACE(index++);
        RasterStore store(folder.string());
        ASSERT_TRUE(store.Keep(Bytes(Circle), 16, 16, circle.get()));
        damage(OnlyFile());
        EXPECT_EQ(store.Find(Bytes(Circle), 16, 16), nullptr);
    }
}

TEST_F(RasterStoreTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "in the way";
    // A plain file stands where a folder is needed, so creating the path fails whatever rights the
    // user running the tests has.
    RasterStore store((folder / "file" / "rasters").string());
    auto circle = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 8, 8);
    LogCapture log;
    EXPECT_FALSE(store.Keep(Bytes(Circle), 8, 8, circle.get()));
    EXPECT_FALSE(store.Keep(Bytes(Circle), 8, 8, circle.get()));
    // Two failed calls leave one line, so a folder that cannot be written does not fill the log
    // with one message per image.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("cannot be written"));
}

// A texture cache with a store draws a kept raster instead of rasterising the drawing again,
// and keeps what it rasterises; bitmaps are never kept.
TEST_F(RasterStoreTest, TheTextureCacheReadsAndFillsTheStore) {
    auto renderer = SdlRenderer::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    auto store = std::make_shared<RasterStore>(folder.string());
    {
        // This cache ends with the block, so the later one starts without textures and can only
        // get the raster from the store or from rasterising.
        TextureCache cache(*renderer);
        cache.UseStore(store);
        ASSERT_NE(cache.GetOrLoad("circle.svg", Bytes(Circle), 12, 12), nullptr);
        ASSERT_NE(store->Find(Bytes(Circle), 12, 12), nullptr) << "what it rasterised is kept";
    }
    // A kept raster of a blue square under the circle's hash: a later cache draws it as is.
    auto square = ImageDecoder::Decode(Bytes(Square), "square.svg", 12, 12);
    // Keeping under the same bytes and size replaces the circle's raster. The store does not
    // compare the surface with the drawing, which lets the test plant a recognisable picture.
    ASSERT_TRUE(store->Keep(Bytes(Circle), 12, 12, square.get()));
    TextureCache later(*renderer);
    later.UseStore(store);
    auto texture = later.GetOrLoad("circle.svg", Bytes(Circle), 12, 12);
    ASSERT_NE(texture, nullptr);
    renderer->BeginFrame(Color::Black());
    renderer->DrawTexture(*texture, {0, 0, 12, 12}, {0, 0, 12, 12});
    auto px = renderer->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(px.get(), 0, 0), 0, 0, 255)) << "the corner is the kept square's, not the circle's";

    auto png = MakeSurface(4, 4, [](int, int) { return Rgba{0, 255, 0, 255}; });
    const fs::path pngPath = folder / "green.png";
    ASSERT_TRUE(ImageDecoder::SavePng(png.get(), pngPath.string().c_str()));
    std::ifstream file(pngPath, std::ios::binary);
    // The extra parentheses stop the line from being read as a function declaration; the empty
    // braces stand for the end of the stream.
    const std::string pngBytes((std::istreambuf_iterator<char>(file)), {});
    // Counted after green.png was saved into the same folder, so a change can only come from the
    // cache.
    const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    ASSERT_NE(later.GetOrLoad("green.png", Bytes(pngBytes)), nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before) << "a bitmap is not kept";
}

TEST_F(RasterStoreTest, TheFolderStaysWithinItsLimitAndKeepsTheNewest) {
    auto circle = ImageDecoder::Decode(Bytes(Circle), "circle.svg", 32, 32);  // about 4 KB a raster
    ASSERT_NE(circle, nullptr);
    // One raster holds 32 * 32 * 4 = 4096 bytes of pixels, so five would use up the 20480 byte
    // limit before any header is counted.
    RasterStore store(folder.string(), 20 * 1024);
    // Every size is a new key for the same surface, so twenty rasters pass through and older ones
    // have to go.
    for (int size = 20; size < 40; ++size) {
        ASSERT_TRUE(store.Keep(Bytes(Circle), size, size, circle.get()));
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(folder)) total += entry.file_size();
        EXPECT_LE(total, 20u * 1024) << size;
        // Making room must not remove the raster that was just written.
        EXPECT_NE(store.Find(Bytes(Circle), size, size), nullptr) << "the newest stays: " << size;
    }
}
