/*
 * Checks the easing curves through Evaluate: fixed points from a table, the extremes of the back
 * curves by sampling, and the symmetry between each In curve and its Out partner.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using Engine::Tween::Ease;
using Engine::Tween::Evaluate;

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

// The midpoints follow from the formulas: InCubic gives 0.5 cubed = 0.125, OutCubic 1 - 0.125 =
// 0.875, and the InOut curves cross at 0.5. A new curve needs a row here to be covered.
const EaseCase easeCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1 - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
};

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMidpoint) {
    for (const auto& c : easeCases) {
        SCOPED_TRACE(Engine::Tween::ToString(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5);
        // Outside [0, 1] the time is clamped.
        EXPECT_NEAR(Evaluate(c.ease, -2), 0, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 3), 1, 1e-6);
    }
}

TEST(Ease, BackCurvesOvershootByAboutTenPercent) {
    float highest = 0;
    float lowest = 0;
    // The extremes lie between the end points and away from the midpoint, so the curves are
    // scanned in steps of 0.001.
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        highest = std::max(highest, Evaluate(Ease::OutBack, t));
        lowest = std::min(lowest, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 0.005f);
    EXPECT_NEAR(lowest, -0.1f, 0.005f);
    // No overshoot, no bump.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0), Evaluate(Ease::OutCubic, 0.5f), 1e-6);
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine}, {Ease::InQuad, Ease::OutQuad},
                             {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                             {Ease::InBack, Ease::OutBack}};
    for (const auto& pair : pairs) {
        for (float t : {0.1f, 0.3f, 0.77f}) {
            // For InQuad at 0.3 the value is 0.09; OutQuad at 0.7 is 0.91, and 1 - 0.91 gives the
            // same 0.09.
            EXPECT_NEAR(Evaluate(pair[0], t), 1 - Evaluate(pair[1], 1 - t), 1e-5) << Engine::Tween::ToString(pair[0]);
        }
    }
}

}  // namespace
