/*
 * Checks the geometry behind drawing without any renderer: colour parsing, rectangle and transform
 * maths, and how a picture is cut into nine pieces or partly filled. Sliced and linear fills are
 * compared as exact source and destination rectangles. Radial fills come back as a polygon in the
 * unit square with y pointing down, so they are judged by area and by the corners they contain.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageMesh.h"
#include "engine/render/Math.h"

using namespace Engine::Render;

namespace {
// Shoelace formula: the cross products of neighbouring points add up to twice the signed area. The
// sign depends on the winding, which differs between clockwise and counter-clockwise fills, so
// fabs drops it. An empty polygon gives 0.
float PolygonArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        // The remainder joins the last point back to the first; without it the closing edge would
        // be missing from the sum.
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

bool HasPoint(const std::vector<Vector2>& p, Vector2 q) {
    for (auto v : p)
        if (std::fabs(v.x - q.x) < 1e-4f && std::fabs(v.y - q.y) < 1e-4f) return true;
    return false;
}
}  // namespace

TEST(RenderMath, ColorFromHexAcceptsSixOrEightDigitsOnly) {
    struct Case {
        const char* text;
        bool valid;
        Color expected;
    };
    // The leading # is optional, and a fourth pair of digits is alpha: 80 in hex is 128. The
    // #12345g text has the right length but a digit outside hex.
    const Case cases[] = {
        {"#ff8000", true, Color::FromRgba8(255, 128, 0)},
        {"FF800080", true, Color::FromRgba8(255, 128, 0, 128)},
        {"#fff", false, {}},
        {"#12345g", false, {}},
        {"", false, {}},
        {"#1234567", false, {}},
    };
    for (const auto& c : cases) {
        auto color = Color::FromHex(c.text);
        EXPECT_EQ(color.has_value(), c.valid) << c.text;
        // A text accepted by mistake has already been reported above, so the colour is compared
        // only where one was expected.
        if (color && c.valid) {
            EXPECT_EQ(*color, c.expected) << c.text;
        }
    }
}

TEST(RenderMath, RectIntersectionAndRotationAboutPivot) {
    EXPECT_EQ(Rect(0, 0, 10, 10).Intersect({5, 5, 10, 10}), Rect(5, 5, 5, 5));
    EXPECT_TRUE(Rect(0, 0, 10, 10).Intersect({20, 0, 5, 5}).IsEmpty());

    // The pivot is the one point a rotation must leave where it is, which shows that the
    // translation part is right.
    Affine2D turn = Affine2D::RotationAbout({50, 50}, 90);
    Vector2 pivot = turn.Apply({50, 50});
    EXPECT_NEAR(pivot.x, 50, 1e-4);
    EXPECT_NEAR(pivot.y, 50, 1e-4);
    // Clockwise on screen: a point to the right of the pivot goes below it.
    Vector2 right = turn.Apply({60, 50});
    EXPECT_NEAR(right.x, 50, 1e-4);
    EXPECT_NEAR(right.y, 60, 1e-4);
    EXPECT_FALSE(turn.IsAxisAligned());
    EXPECT_TRUE((Affine2D::Translation({3, 4}) * Affine2D::Scale({2, 2})).IsAxisAligned());
}

TEST(ImageMesh, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    // Source 30x30 with 10 px borders into 100x60: corners stay 10x10.
    auto pieces = ImageMesh::Sliced({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 100, 60});
    // Pieces run row by row: 0 is the top left corner, 4 the centre and 8 the bottom right corner.
    // The centre takes what the borders leave, 100 - 20 = 80 by 60 - 20 = 40.
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].destination, Rect(0, 0, 10, 10));
    EXPECT_EQ(pieces[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(pieces[4].destination, Rect(10, 10, 80, 40));
    EXPECT_EQ(pieces[4].source, Rect(10, 10, 10, 10));
    EXPECT_EQ(pieces[8].destination, Rect(90, 50, 10, 10));

    // 12 px wide: left and right borders share the width, the middle column vanishes.
    auto narrow = ImageMesh::Sliced({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 12, 60});
    // Borders of 10 + 10 do not fit into 12, so both shrink by 12 / 20 to 6. Nothing is left for
    // the middle column, and three rows of two pieces remain.
    EXPECT_EQ(narrow.size(), 6u);
    EXPECT_FLOAT_EQ(narrow[0].destination.width, 6);

    // The 2 scales the borders on the destination, so 10 px become 20, and false leaves out the
    // centre piece.
    auto hollow = ImageMesh::Sliced({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 100, 60}, 2, false);
    EXPECT_EQ(hollow.size(), 8u);
    EXPECT_EQ(hollow[0].destination, Rect(0, 0, 20, 20));
}

TEST(ImageMesh, LinearFillGrowsFromItsOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect destination;
        Rect source;
    };
    const Rect src{0, 0, 40, 20}, dst{100, 100, 200, 50};
    // A quarter of the 200 wide destination is 50, and of the 40 wide source 10. From the right
    // both start at the far end less that width: 300 - 50 = 250 and 40 - 10 = 30. Source and
    // destination must shrink together, or the picture would be squeezed instead of uncovered.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {100, 100, 50, 50}, {0, 0, 10, 20}},
        {FillMethod::Horizontal, FillOrigin::Right, {250, 100, 50, 50}, {30, 0, 10, 20}},
        {FillMethod::Vertical, FillOrigin::Bottom, {100, 137.5f, 200, 12.5f}, {0, 15, 40, 5}},
        {FillMethod::Vertical, FillOrigin::Top, {100, 100, 200, 12.5f}, {0, 0, 40, 5}},
    };
    for (const auto& c : cases) {
        QuadPiece piece = ImageMesh::LinearFill(src, dst, {c.method, c.origin, 0.25f});
        EXPECT_EQ(piece.destination, c.destination) << static_cast<int>(c.origin);
        EXPECT_EQ(piece.source, c.source) << static_cast<int>(c.origin);
    }
    // An amount below zero gives an empty piece, not one of negative width.
    EXPECT_TRUE(ImageMesh::LinearFill(src, dst, {FillMethod::Horizontal, FillOrigin::Left, -1}).destination.IsEmpty());
}

TEST(ImageMesh, RadialFillSweepsFromItsOriginInTheGivenDirection) {
    // A quarter from the top, clockwise: the top right quadrant.
    auto quarter = ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
    // The quadrant runs from the middle of the top edge through the corner (1, 0) to the middle of
    // the right edge, a square of 0.5 by 0.5.
    EXPECT_NEAR(PolygonArea(quarter), 0.25f, 1e-4);
    EXPECT_TRUE(HasPoint(quarter, {1, 0}));
    EXPECT_TRUE(HasPoint(quarter, {1, 0.5f}));
    // Counter-clockwise: the top left quadrant.
    auto left = ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Top, 0.25f, false});
    EXPECT_NEAR(PolygonArea(left), 0.25f, 1e-4);
    EXPECT_TRUE(HasPoint(left, {0, 0}));
    // From the bottom, clockwise on screen, the sweep goes left first.
    auto bottom = ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Bottom, 0.125f, true});
    EXPECT_TRUE(HasPoint(bottom, {0, 1}));
    // An eighth always reaches the corner, whatever the aspect; the whole is the whole square.
    EXPECT_NEAR(PolygonArea(ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Right, 1, true})), 1, 1e-4);
    // Equal angles do not cover equal areas in a square except at multiples of an eighth, so the
    // tolerance is wide. Past the half, 0.1 of a turn is 36 degrees and covers about 0.09, which
    // gives roughly 0.59.
    EXPECT_NEAR(PolygonArea(ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Left, 0.6f, false})), 0.6f, 0.06f);
    EXPECT_TRUE(ImageMesh::RadialFill({FillMethod::Radial360, FillOrigin::Top, 0, true}).empty());
}
