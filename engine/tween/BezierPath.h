#pragma once

#include "engine/tween/Vector2.h"
#include "engine/tween/Vector3.h"

#include <vector>

namespace Engine::Tween {

// One cubic Bézier piece of a path: two control points and the point it ends at.
template <class T>
struct BezierSegment {
    T control1{};
    T control2{};
    T end{};
};

// A path of cubic Bézier pieces. It begins where the tweened value is when the path
// tween starts; each piece begins where the one before it ends.
template <class T>
class BezierPath {
public:
    BezierPath() = default;

    BezierPath& CurveTo(const T& control1, const T& control2, const T& end) {
        segments.push_back({control1, control2, end});
        return *this;
    }

    const std::vector<BezierSegment<T>>& Segments() const { return segments; }
    bool Empty() const { return segments.empty(); }

    // The point at t (0 to 1) of the cubic curve from p0 through c1, c2 to p1.
    static T Point(const T& p0, const T& c1, const T& c2, const T& p1, float t) {
        const float u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
    }

private:
    std::vector<BezierSegment<T>> segments;
};

}  // namespace Engine::Tween
