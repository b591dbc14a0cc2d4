#pragma once

#include <array>
#include <vector>

#include "engine/render/Math.h"

namespace Engine::Render {

// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Where the fill starts: Left/Right for horizontal, Bottom/Top for vertical, and the
// direction of the starting edge for radial fills.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;       // 0..1
    bool clockwise = true;  // radial only, as seen on screen
};

// A source rectangle (texture pixels) drawn into a destination rectangle.
struct QuadPiece {
    Rect source;
    Rect destination;
};

// Geometry of sliced and filled images, independent of any backend.
class ImageMesh {
public:
    // The up to nine pieces of a 9-slice image. Borders are scaled by borderScale and shrink
    // together when the destination is smaller than both borders; empty pieces are left out.
    static std::vector<QuadPiece> Sliced(const Rect& source, const Insets& border, const Rect& destination,
                                         float borderScale = 1, bool fillCenter = true);

    // The visible piece of a horizontal or vertical fill; empty destination when nothing shows.
    static QuadPiece LinearFill(const Rect& source, const Rect& destination, const FillSettings& fill);

    // The outline of a radial fill in unit coordinates ((0,0) top left, (1,1) bottom right):
    // the centre first, then the boundary points in sweep order. Empty when the amount is 0.
    // Angles run over the unit square, so an amount of 0.125 always reaches a corner.
    static std::vector<Vector2> RadialFill(const FillSettings& fill);
};

}  // namespace Engine::Render
