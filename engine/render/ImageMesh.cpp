/*
 * Computes rectangles and outlines for sliced and filled images without drawing anything. Sliced
 * and LinearFill pair each destination area with the source area it shows, while RadialFill
 * returns only an outline in unit coordinates, built from BorderPoint. The functions share no
 * state, so calls can come in any order.
 */
#include "engine/render/ImageMesh.h"

#include <cmath>

namespace Engine::Render {
namespace {
constexpr float Pi = 3.14159265358979f;

// The point of the unit square's border seen from its centre at angle deg, measured
// clockwise from straight up.
Vector2 BorderPoint(float deg) {
    float rad = deg * Pi / 180.0f;
    float dx = std::sin(rad), dy = -std::cos(rad);
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (1, 0), the top right corner. Sine and cosine are never both zero, so m is positive.
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Top: return 0;
        case FillOrigin::Right: return 90;
        case FillOrigin::Bottom: return 180;
        case FillOrigin::Left: return 270;
    }
    return 180;
}
}  // namespace

std::vector<QuadPiece> ImageMesh::Sliced(const Rect& source, const Insets& border, const Rect& destination,
                                         float borderScale, bool fillCenter) {
    std::vector<QuadPiece> pieces;
    if (destination.IsEmpty() || source.IsEmpty()) return pieces;
    float l = border.left * borderScale, r = border.right * borderScale;
    float t = border.top * borderScale, b = border.bottom * borderScale;
    // Both borders shrink by one factor and keep their ratio: 30 + 30 in a width of 40 gives 20
    // each, leaving no middle.
    if (l + r > destination.width && l + r > 0) {
        float k = destination.width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > destination.height && t + b > 0) {
        float k = destination.height / (t + b);
        t *= k;
        b *= k;
    }
    // The source is cut at the unscaled borders and the destination at the scaled ones, which is
    // what resizes the corners.
    const float sx[4] = {source.Left(), source.Left() + border.left, source.Right() - border.right, source.Right()};
    const float sy[4] = {source.Top(), source.Top() + border.top, source.Bottom() - border.bottom, source.Bottom()};
    const float dx[4] = {destination.Left(), destination.Left() + l, destination.Right() - r, destination.Right()};
    const float dy[4] = {destination.Top(), destination.Top() + t, destination.Bottom() - b, destination.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            QuadPiece piece{Rect::FromEdges(sx[col], sy[row], sx[col + 1], sy[row + 1]),
                            Rect::FromEdges(dx[col], dy[row], dx[col + 1], dy[row + 1])};
            // A border of zero produces empty pieces, which are dropped here.
            if (piece.source.IsEmpty() || piece.destination.IsEmpty()) continue;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Source and destination are cut by the same fraction, so the image is uncovered, not squeezed.
// With amount 0.25, a destination 100 high from y 0 keeps height 25 at y 75 when filled from the
// bottom.
QuadPiece ImageMesh::LinearFill(const Rect& source, const Rect& destination, const FillSettings& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    QuadPiece piece{source, destination};
    if (fill.method == FillMethod::Vertical) {
        piece.destination.height = destination.height * amount;
        piece.source.height = source.height * amount;
        if (fill.origin != FillOrigin::Top) {  // grows from the bottom up
            piece.destination.y = destination.Bottom() - piece.destination.height;
            piece.source.y = source.Bottom() - piece.source.height;
        }
    } else {
        piece.destination.width = destination.width * amount;
        piece.source.width = source.width * amount;
        // Any origin other than Right fills from the left.
        if (fill.origin == FillOrigin::Right) {
            piece.destination.x = destination.Right() - piece.destination.width;
            piece.source.x = source.Right() - piece.source.width;
        }
    }
    return piece;
}

std::vector<Vector2> ImageMesh::RadialFill(const FillSettings& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    std::vector<Vector2> points;
    // The negated test also catches NaN, which clamp passes through.
    if (!(amount > 0)) return points;
    float start = StartAngle(fill.origin);
    float sweep = 360.0f * amount;
    points.push_back({0.5f, 0.5f});
    points.push_back(BorderPoint(start));
    // Corners lie at 45 + 90k degrees; add those strictly inside the sweep, in order.
    for (int k = 0; k < 8; ++k) {
        float corner;
        if (fill.clockwise) {
            // From start 0 clockwise this gives 45, 135 and so on; the other branch gives -45,
            // -135. With amount 0.3 the sweep is 108, so 45 is added and 135 stops the loop.
            corner = std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f + 90.0f * (k + 1);
            if (corner - start >= sweep) break;
        } else {
            corner = std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f - 90.0f * (k + 1);
            if (start - corner >= sweep) break;
        }
        points.push_back(BorderPoint(corner));
    }
    // A corner exactly at the end of the sweep was left out above, so it is added once, here.
    points.push_back(BorderPoint(fill.clockwise ? start + sweep : start - sweep));
    return points;
}

}  // namespace Engine::Render
