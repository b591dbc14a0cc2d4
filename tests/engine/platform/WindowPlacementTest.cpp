/*
 * Checks how a window's stored placement is read and written, and how a portrait layout is fitted
 * into a window. The placement tests go from JSON text in memory to a real file in a temporary
 * folder, covering good, refused, missing and cut-off input. The viewport test is plain arithmetic
 * on width and height and touches no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "engine/platform/WindowPlacement.h"

using Engine::PortraitViewport;
using Engine::Viewport;
using Engine::WindowPlacement;

namespace {

TEST(WindowPlacement, StoredTextRoundTripsAndBadTextIsRefusedWithTheMemberNamed) {
    WindowPlacement placement;
    placement.x = -40;
    placement.y = 30;
    placement.width = 700;
    placement.height = 1100;
    placement.fullscreen = true;
    WindowPlacement read;
    std::string error;
    ASSERT_TRUE(WindowPlacement::TryParse(placement.ToJson(), read, error)) << error;
    EXPECT_EQ(read.x, -40);
    EXPECT_EQ(read.y, 30);
    EXPECT_EQ(read.width, 700);
    EXPECT_EQ(read.height, 1100);
    EXPECT_TRUE(read.fullscreen);

    // Each text is refused for one reason, and named is a piece of text the error must contain.
    struct Case {
        const char* text;
        const char* named;
    } cases[] = {
        {"[1, 2]", "object"},
        {"{\"width\": 20, \"height\": 960}", "width"},
        {"{\"width\": 540, \"height\": 99999}", "height"},
        {"{\"width\": \"540\"}", "width"},
        {"{\"x\": 10}", "x and y"},
        {"{\"x\": 1e9, \"y\": 0}", "x"},
        {"{\"fullscreen\": 1}", "fullscreen"},
        {"{\"width\": 540", "object"},
    };
    for (const auto& c : cases) {
        // The copy starts at width 700. In the third case a valid width of 540 comes before the
        // bad height, so a parser that wrote members as it read them would leave 540 here.
        WindowPlacement kept = placement;
        EXPECT_FALSE(WindowPlacement::TryParse(c.text, kept, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(kept.width, 700) << "a refused text leaves the placement as it was";
    }
}

TEST(WindowPlacement, AMissingOrDamagedFileGivesTheDefaultsAndSavingReplacesTheFileWhole) {
    // The process id keeps test programs running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("orvane-placement-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "window.json").string();
    WindowPlacement defaults = WindowPlacement::Load(path);
    EXPECT_EQ(defaults.width, 540);
    EXPECT_FALSE(defaults.x.has_value());

    // The unnamed stream closes at the end of this statement, so the cut-off text is on disk
    // before Load opens the file.
    std::ofstream(path) << "{\"width\": 5";
    EXPECT_EQ(WindowPlacement::Load(path).width, 540);

    WindowPlacement placement;
    placement.width = 800;
    placement.height = 900;
    ASSERT_TRUE(placement.Save(path));
    EXPECT_EQ(WindowPlacement::Load(path).width, 800);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(dir);
}

TEST(PortraitViewport, TheLayoutKeepsItsShapeInAnyWindowWithBarsAtTheLongSides) {
    // Sizes round down. For 1920x1080 the width is 1080 * 9 / 16 = 607.5, so 607, and the left bar
    // is (1920 - 607) / 2 = 656. For 400x2000 the height stops at 400 * 21 / 9 = 933, with 533
    // above.
    struct Case {
        int w, h;
        Viewport expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exactly 9:16
        {1920, 1080, {656, 0, 607, 1080}},  // landscape: bars left and right
        {1000, 960, {230, 0, 540, 960}},
        {540, 1100, {0, 0, 540, 1100}},     // taller than 9:16 is the layout's to fill
        {400, 2000, {0, 533, 400, 933}},    // beyond 9:21: bars above and below
        {0, 960, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PortraitViewport(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

}  // namespace
