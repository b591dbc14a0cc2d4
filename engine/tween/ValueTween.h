/*
 * Turns a tween's local time into a value and hands it to the caller's setter, for plain values,
 * Bézier paths and shakes. Each class works in two steps: Startup reads the getter and prepares
 * what the motion needs, then RenderLocal maps time to a fraction, eases it and calls the setter.
 * Startup has to come first, because RenderLocal relies on the start value and on the tables built
 * there. Each render depends on the local time and not on the previous one, so frames may be
 * skipped or run backwards.
 */
#pragma once

#include "engine/Random.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <concepts>
#include <cmath>
#include <functional>
#include <numbers>
#include <type_traits>
#include <vector>

namespace Engine::Tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;
// Interpolation for a value type of the caller's own: t is the eased progress and may
// leave [0, 1] with an overshooting ease.
template <class T>
using LerpFunction = std::function<T(const T& from, const T& to, float t)>;

// Types the tweens interpolate without a lerp of the caller's.
template <class T>
concept Interpolable = std::is_arithmetic_v<T> || requires(const T& a, const T& b, float t) {
    { Lerp(a, b, t) } -> std::convertible_to<T>;
};

namespace Detail {

// Exact at both ends, so a completed tween leaves exactly its end value.
template <class T>
T DefaultLerp(const T& a, const T& b, float t) {
    if (t == 0) return a;
    // The formula can miss the end through rounding: from 1e8 to 1 in float, b - a rounds to -1e8
    // and the sum would be 0.
    if (t == 1) return b;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return a + (b - a) * t;
    } else if constexpr (std::is_same_v<T, int>) {
        // Worked out in double so that b - a cannot overflow an int and large values keep their
        // digits. Halves round away from zero: 0 to 5 at t 0.5 is 2.5, giving 3.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    } else if constexpr (Interpolable<T>) {
        return Lerp(a, b, t);
    } else {
        return t < 1 ? a : b;  // unreachable: such tweens are made with a lerp
    }
}

// A tween of one value from its value at the start to an end value.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(TweenManager* manager, Getter<T> getter, Setter<T> setter, T endValue, double length,
               LerpFunction<T> lerp = {})
        : TweenCore(manager), getter(std::move(getter)), setter(std::move(setter)), endValue(endValue),
          lerp(std::move(lerp)) {
        // duration is a member of the base class, so it cannot be set in the initializer list.
        duration = length;
    }

protected:
    void Startup() override {
        // Read when the tween starts and not when it is made, so changes to the value during the
        // delay are taken into account.
        from = getter ? getter() : T{};
        to = endValue;
        if constexpr (requires(T a, T b) { a + b; }) {
            // From 10 with an end value of 5 this gives 15. A type without operator+ compiles
            // without this branch and goes to endValue even when relative is set.
            if (relative) to = from + endValue;
        }
    }

    bool RenderLocal(double, double local, bool forward, bool) override {
        // With a duration of 2, local 0.5 gives 0.25. A tween without length shows its end when
        // moving forward and its start when moving back.
        const double fraction = duration > 0 ? local / duration : (forward ? 1.0 : 0.0);
        const float e = EasedFraction(fraction);
        // e is not clamped, so an overshooting ease carries the value past from or to.
        setter(lerp ? lerp(from, to, e) : DefaultLerp(from, to, e));
        return true;
    }

private:
    Getter<T> getter;
    Setter<T> setter;
    T endValue;
    LerpFunction<T> lerp;
    T from{};
    T to{};
};

// Moves a point along a Bézier path at an even speed (by length along the path).
template <class T>
class PathTween final : public TweenCore {
public:
    PathTween(TweenManager* manager, Getter<T> getter, Setter<T> setter, BezierPath<T> path, double length)
        : TweenCore(manager), getter(std::move(getter)), setter(std::move(setter)), path(std::move(path)) {
        duration = length;
    }

protected:
    // Builds a table of distance travelled against segment and t, which At() searches to keep the
    // speed even. The curve's own t does not advance evenly with distance. Two segments give 49
    // rows: the starting one and 24 for each segment.
    void Startup() override {
        from = getter ? getter() : T{};
        samples.clear();
        T p0 = from;
        double total = 0;
        T previous = from;
        samples.push_back({0, 0, 0});
        const auto& segments = path.Segments();
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const auto& seg = segments[s];
            for (int j = 1; j <= SamplesPerSegment; ++j) {
                const float t = static_cast<float>(j) / SamplesPerSegment;
                const T point = BezierPath<T>::Point(p0, seg.control1, seg.control2, seg.end, t);
                // Adds up straight lines between neighbouring points, so the length is a close
                // approximation that SamplesPerSegment refines.
                total += (point - previous).Length();
                samples.push_back({total, s, t});
                previous = point;
            }
            // Each segment begins where the previous one ended; only the first begins at the value
            // read from the getter.
            p0 = seg.end;
        }
    }

    bool RenderLocal(double, double local, bool forward, bool) override {
        const double fraction = duration > 0 ? local / duration : (forward ? 1.0 : 0.0);
        // Clamped because the table covers nothing outside the path: an overshooting ease waits at
        // the end instead of passing it.
        setter(At(std::clamp(EasedFraction(fraction), 0.0f, 1.0f)));
        return true;
    }

private:
    static constexpr int SamplesPerSegment = 24;
    struct Sample {
        double length;
        std::size_t segment;
        float t;
    };

    // Finds the point at the share e of the path's length: it looks up the two rows around that
    // distance, interpolates t between them and evaluates the curve there. An empty path stays at
    // the start value.
    T At(float e) const {
        const auto& segments = path.Segments();
        if (segments.empty() || e <= 0) return from;
        const double total = samples.back().length;
        // A total of 0 means that all sampled points coincide, and there is no distance to search
        // by.
        if (e >= 1 || total <= 0) return segments.back().end;
        const double wanted = e * total;
        // Starts at the second row so that the row before the one found always exists.
        auto it = std::lower_bound(samples.begin() + 1, samples.end(), wanted,
                                   [](const Sample& s, double d) { return s.length < d; });
        if (it == samples.end()) return segments.back().end;
        const Sample& hi = *it;
        const Sample& lo = *(it - 1);
        // Where a segment begins, the row before belongs to the previous segment and has t 1. The
        // same point is t 0 of this segment; using 1 would run t backwards across the joint.
        const float tLo = lo.segment == hi.segment ? lo.t : 0.0f;
        const double span = hi.length - lo.length;
        // With rows at lengths 4 and 6 and 4.5 wanted, k is 0.25; between t 0 and 1/24 that gives
        // 1/96. The fallback avoids dividing by a zero span.
        const float k = span > 0 ? static_cast<float>((wanted - lo.length) / span) : 1.0f;
        const float t = tLo + (hi.t - tLo) * k;
        const T& p0 = hi.segment == 0 ? from : segments[hi.segment - 1].end;
        const auto& seg = segments[hi.segment];
        return BezierPath<T>::Point(p0, seg.control1, seg.control2, seg.end, t);
    }

    Getter<T> getter;
    Setter<T> setter;
    BezierPath<T> path;
    T from{};
    std::vector<Sample> samples;
};

// Shakes a point around where it is at the start: vibrato turns per second, each a
// jump of up to `strength` in a direction roughly opposite the previous one (within
// `randomness` degrees), shrinking to nothing when fadeOut is set; ends where it began.
template <class T>
class ShakeTween final : public TweenCore {
public:
    // Keeps vibrato at 1 or more and randomness within 0 to 180, so the random range in Startup is
    // never reversed.
    ShakeTween(TweenManager* manager, Getter<T> getter, Setter<T> setter, double length, float strength,
               int vibrato, float randomness, bool fadeOut)
        : TweenCore(manager), getter(std::move(getter)), setter(std::move(setter)), strength(strength),
          vibrato(std::max(vibrato, 1)), randomness(std::clamp(randomness, 0.0f, 180.0f)), fadeOut(fadeOut) {
        duration = length;
    }

protected:
    void Startup() override {
        from = getter ? getter() : T{};
        // Vibrato 10 over 0.5 seconds gives n = 5, hence 6 points: the start, 4 offsets and the
        // start again. The minimum of 2 ensures at least one offset and keeps n - 1 from being 0
        // in the fade below.
        const int n = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
        points.assign(1, from);
        constexpr float degrees = std::numbers::pi_v<float> / 180;
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < n; ++i) {
            // The first direction is fully random. Later ones turn by half a circle plus the
            // random part, so randomness 0 swings back and forth along one line.
            if (i > 1) angle += 180 + Random::Range(-randomness, randomness);
            // With n = 5 the fade gives 4/4, 3/4, 2/4 and 1/4 of strength.
            const float reach = fadeOut ? strength * static_cast<float>(n - i) / (n - 1) : strength;
            // Only x and y are filled in below, so a Vector3 keeps its z throughout.
            T offset{};
            offset.x = std::cos(angle * degrees) * reach;
            offset.y = std::sin(angle * degrees) * reach;
            points.push_back(from + offset);
        }
        points.push_back(from);
    }

    bool RenderLocal(double, double local, bool forward, bool) override {
        const double fraction = duration > 0 ? local / duration : (forward ? 1.0 : 0.0);
        const float e = std::clamp(EasedFraction(fraction), 0.0f, 1.0f);
        // Sets the stored start value itself, so no rounding from the interpolation is left
        // behind.
        if (e >= 1) {
            setter(from);
            return true;
        }
        // Each stretch between points takes an equal share of the eased progress: with 6 points, e
        // 0.5 gives 2.5, halfway from points[2] to points[3].
        const float scaled = e * static_cast<float>(points.size() - 1);
        // The cap keeps i + 1 inside the list if rounding lifts scaled to the last index.
        const std::size_t i = std::min(static_cast<std::size_t>(scaled), points.size() - 2);
        setter(Lerp(points[i], points[i + 1], scaled - static_cast<float>(i)));
        return true;
    }

private:
    Getter<T> getter;
    Setter<T> setter;
    float strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    T from{};
    std::vector<T> points;
};

}  // namespace Detail
}  // namespace Engine::Tween
