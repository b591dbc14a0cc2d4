/*
 * Drives single tweens through known amounts of time and checks the values they write, the order
 * of their callbacks and what their handles answer. Nothing moves until Update is called, through
 * Run or directly, so each expected number follows from the summed frame lengths, the ease and the
 * start value. Start values are read when a tween really starts, and a finished tween is killed
 * unless auto kill is turned off, which decides what a handle can still do after the end.
 */
#include "TweenTestSupport.h"

#include "engine/Random.h"

#include <cmath>

namespace TweenTest {
namespace {

using Tweens = TweenFixture;

TEST_F(Tweens, StartValueIsTakenWhenTheTweenStartsNotWhenMade) {
    float x = 0;
    Move(x, 10, 1).SetDelay(0.5f);
    x = 4;  // moved before the first update
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 4);  // still in its delay
    x = 6;  // moved during the delay
    // The delay of 0.5 ends exactly here. The tween reads 6 as its start and writes it back
    // unchanged, having no time of its own yet.
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 6);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 8);  // halfway from 6 to 10
}

// Half way through a linear second each channel must be the mean of its two ends, also where the
// end is lower than the start: for the z of the Vector3, from 1 to -1, that is 0.
TEST_F(Tweens, ValueTypesInterpolateEveryChannel) {
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Color color{1, 0, 0, 0};
    int count = 0;
    manager.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{10, -10}, 1).SetEase(Ease::Linear);
    manager.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1).SetEase(Ease::Linear);
    manager.To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 1, 0, 1}, 1).SetEase(Ease::Linear);
    manager.To([&] { return count; }, [&](int c) { count = c; }, 7, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(v2, (Vector2{5, -5}));
    EXPECT_EQ(v3, (Vector3{2, 3, 0}));
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0, 0.5f}));
    // Cutting off the fraction would give 3.
    EXPECT_EQ(count, 4);  // 3.5 rounded
}

// Size has no arithmetic of its own, so ToValue is given a function that mixes two of them. Value
// has no getter either and starts from the 10 it is passed.
TEST_F(Tweens, CustomTypesAndValueTweensAndCustomCurves) {
    struct Size {
        double w, h;
    };
    Size size{0, 0};
    manager
        .ToValue<Size>([&] { return size; }, [&](Size s) { size = s; }, Size{100, 50}, 1,
                       [](const Size& a, const Size& b, float t) { return Size{a.w + (b.w - a.w) * t, a.h + (b.h - a.h) * t}; })
        .SetEase(Ease::Linear);
    std::vector<float> seen;
    manager.Value(10, 20, 1, [&](float v) { seen.push_back(v); }).SetEase([](float t) { return t * t; });
    Run(0.5f);
    EXPECT_DOUBLE_EQ(size.w, 50);
    EXPECT_DOUBLE_EQ(size.h, 25);
    // Making the tween does not call the setter; the one entry comes from the single frame.
    ASSERT_EQ(seen.size(), 1u);
    // The curve gives 0.5 * 0.5 = 0.25, so the value is 10 + 0.25 * 10.
    EXPECT_FLOAT_EQ(seen.back(), 12.5f);
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndOvershootReachesTheValue) {
    float a = 0;
    float b = 0;
    manager.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1);
    manager.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1).SetEase(Ease::OutBack);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_NEAR(b, 1.0876975f, 1e-5);
}

TEST_F(Tweens, RelativeEndIsAnOffsetFromTheStart) {
    float x = 5;
    // Relative turns the 3 into 5 + 3 = 8. Taken as a plain end value, it would have moved x down
    // to 3.
    Move(x, 3, 1).SetRelative();
    Run(1);
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(Tweens, CallbacksOfAPlainRunComeOnceInOrder) {
    float x = 0;
    auto h = Move(x, 1, 1);
    h.OnStart(Note("start")).OnPlay(Note("play")).OnUpdate(Note("update")).OnStepComplete(Note("step"))
        .OnComplete(Note("complete")).OnKill(Note("kill"));
    // The first frame gives start, play and update. The second passes the end and gives update,
    // step, complete and kill. The third finds the tween dead and must add nothing.
    Run(0.6f, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "play", "update", "update", "step", "complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(x, 1);
}

// During the delay the tween counts as playing but reports neither callback. Resuming later
// reports the play within the call, without waiting for a frame, and does not repeat the start.
TEST_F(Tweens, PlayIsReportedAfterTheDelayAndAtOnceWhenResumed) {
    float x = 0;
    auto h = Move(x, 1, 1).SetDelay(0.5f).OnStart(Note("start")).OnPlay(Note("play"));
    Run(0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(h.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "play"}));
    h.Pause();
    h.Play();
    EXPECT_EQ(events.back(), "play");
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Tweens, CompleteJumpsToTheEndAndKillDoesNot) {
    float a = 0, b = 0, c = 0;
    auto completed = Move(a, 10, 4).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    auto killed = Move(b, 10, 4).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    auto killedCompleting = Move(c, 10, 4).OnComplete(Note("c complete")).OnKill(Note("c kill"));
    Run(1);
    completed.Complete();
    killed.Kill();
    // Kill with true writes the end value and reports completion before it kills; the plain Kill
    // above leaves b at 10 / 4 = 2.5.
    killedCompleting.Kill(true);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_FLOAT_EQ(c, 10);
    // Read before the next Run, so outside an update these callbacks must come from within the
    // calls themselves.
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "a kill", "b kill", "c complete", "c kill"}));
    Run(1);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// Skips the 2 s delay as well. The tween still has to start on the way to its end, so "start" is
// reported before "complete".
TEST_F(Tweens, CompleteBeforeTheFirstUpdateStartsAndEnds) {
    float x = 3;
    auto h = Move(x, 10, 1).SetDelay(2).OnStart(Note("start")).OnComplete(Note("complete"));
    h.Complete();
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(Tweens, WithoutAutoKillACompletedTweenStaysAndCanBeRewoundOrRestarted) {
    float x = 2;
    // Without this the Complete below would kill the tween, and the later calls on h would do
    // nothing.
    auto h = Move(x, 10, 1).SetAutoKill(false).OnRewind(Note("rewind")).OnPlay(Note("play"));
    Run(0.5f);
    h.Complete();
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();  // a completed tween does not play again
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 10);

    h.Rewind();
    EXPECT_FLOAT_EQ(x, 2);  // start value back
    EXPECT_FALSE(h.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2);  // rewound tweens wait

    h.Restart();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 4);  // from the first start value, not from where it was
    // The first "play" is from the first run and the second from Restart. Play on the completed
    // tween adds none, and Restart adds no "rewind".
    EXPECT_EQ(events, (std::vector<std::string>{"play", "rewind", "play"}));
}

// The tween moves by 1 each second. The five paused seconds must change neither the value nor
// Elapsed, and the last second carries on from 1 without a jump.
TEST_F(Tweens, PauseAndPlayHoldTheValue) {
    float x = 0;
    auto h = Move(x, 4, 4).OnPause(Note("pause")).OnPlay(Note("play"));
    Run(1);
    h.Pause();
    Run(1, 5);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(h.Elapsed(), 1);
    h.TogglePause();
    Run(1);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(Tweens, RestartIncludesTheDelayUnlessAskedNot) {
    float x = 0;
    auto h = Move(x, 10, 1).SetDelay(1).SetAutoKill(false);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 5);
    // Goes back to before the 1 s delay, so half a second later x is still at its start. Passing
    // false below skips the delay, and the same half second brings x to 5.
    h.Restart();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0);
    h.Restart(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 5);
}

// At 1.25 a quarter of the second loop is done: Restart gives 0.25 * 4 = 1 and Yoyo gives 0.75 * 4
// = 3. With Yoyo the end value depends on the number of loops, as an even count finishes with a
// backward one at 0.
TEST_F(Tweens, RestartLoopsBeginAgainAndYoyoLoopsTurnBack) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25;  // value after 1.25 s of 1 s loops from 0 to 4
        float end;
    };
    for (const Case& c : {Case{LoopType::Restart, 3, 1, 4}, Case{LoopType::Yoyo, 3, 3, 4},
                          Case{LoopType::Yoyo, 2, 3, 0}}) {
        // Puts type and loop count into one number, which stays unambiguous as long as the count
        // is below 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TweenManager m;
        float x = 0;
        int steps = 0, completes = 0;
        auto h = m.To([&] { return x; }, [&](float v) { x = v; }, 4.0f, 1)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
        m.Update(1.25f, 1.25f);
        EXPECT_FLOAT_EQ(x, c.at1_25);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(h.CompletedLoops(), 1);
        // Crosses all remaining loops in one frame. Each must still report its own step, while
        // completion is reported once.
        m.Update(10, 10);
        EXPECT_FLOAT_EQ(x, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

// 10.6 / 0.5 = 21.2, so 21 loops are done and the next runs backward from 2: 2 - 0.2 * 2 = 1.6.
// The tolerance takes up the rounding of 106 added frames.
TEST_F(Tweens, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    float x = 0;
    int steps = 0;
    auto h = Move(x, 2, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Run(0.1f, 106);  // 10.6 s: 21 loops, now a fifth into a backward loop
    EXPECT_EQ(steps, 21);
    EXPECT_NEAR(x, 1.6f, 1e-3);
    EXPECT_TRUE(std::isinf(h.Duration()));
    // There is no last loop whose end value could be taken, so the call changes nothing and the
    // tween lives on.
    h.Complete();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsComplete());
    // Covers 2000 loops of half a second at once.
    Run(1000);  // a huge frame does not stall the loop
    EXPECT_TRUE(h.IsActive());
}

// Update takes the scaled time first and the real time second. SetUpdate(true) makes a tween
// follow the second, while a tween's own time scale multiplies the first: twice nothing is
// nothing, then 2 * 0.25 = 0.5.
TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsStopped) {
    float scaled = 0, real = 0, fast = 0;
    Move(scaled, 1, 1);
    Move(real, 1, 1).SetUpdate(true);
    Move(fast, 1, 1).SetTimeScale(2);
    manager.Update(0, 0.25f);  // time scale 0
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
}

// After the end at 1 s the handle still exists but its tween does not. Setters must still chain,
// controls must do nothing and questions must answer false or 0. The id is no longer found either.
TEST_F(Tweens, DeadHandlesAnswerEmptyAndDoNothing) {
    float x = 0;
    auto h = Move(x, 1, 1).SetId("intro");
    Run(2);
    ASSERT_FALSE(h.IsActive());
    auto copy = h;
    EXPECT_TRUE(copy == h);
    h.SetDelay(3).SetLoops(-1).OnComplete(Note("never"));
    h.Play();
    h.Restart();
    h.Rewind();
    h.Complete();
    h.Kill(true);
    Run(1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(h.IsComplete());
    EXPECT_EQ(h.Duration(), 0);
    EXPECT_EQ(h.Elapsed(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager.Kill("intro"), 0);
    // A handle that never had a tween follows the same rules.
    TweenHandle empty;
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(Tweens, TweenOutlivesTheCodeThatStartedIt) {
    float x = 0;
    {
        // The manager keeps the tween, so the end of the handle's life does not stop it. Stopping
        // it takes a Kill.
        auto h = Move(x, 1, 1);
    }  // handle gone
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(Tweens, KillByIdAndByTarget) {
    float a = 0, b = 0, c = 0;
    int owner = 0, other = 0;
    auto ha = Move(a, 1, 1).SetId("fade");
    auto hb = Move(b, 1, 1).SetTarget(&owner);
    auto hc = Move(c, 1, 1).SetTarget(&other);
    EXPECT_TRUE(manager.IsTweening(&owner));
    EXPECT_EQ(manager.Kill("fade"), 1);
    // With true the tween is completed before it dies, so b jumps to 1. The return values count
    // the tweens hit, which leaves one for KillAll at the end.
    EXPECT_EQ(manager.KillTarget(&owner, true), 1);
    EXPECT_FALSE(manager.IsTweening(&owner));
    Run(0.5f);
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 1);  // completed on the way out
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(manager.KillAll(), 1);
    EXPECT_FALSE(hc.IsActive());
}

// The list of tweens changes while the manager walks through it. A kill must take effect at once,
// so second does not move in this frame, and a new tween must wait for the next frame.
TEST_F(Tweens, KillingAndMakingTweensFromCallbacksDuringUpdateIsSafe) {
    float a = 0, b = 0, made = 0;
    TweenHandle second;
    TweenHandle madeHandle;
    auto first = Move(a, 1, 1);
    second = Move(b, 1, 1);
    first.OnUpdate([&] {
        second.Kill();    // a tween later in this update
        first.Kill();     // itself, from its own callback
        madeHandle = Move(made, 1, 1);
        manager.KillAll();  // also marks the new one
        // Made after KillAll, so it is the only survivor. Had it joined the running update, made
        // would already be 0.5 after this frame.
        madeHandle = Move(made, 1, 1);
    });
    Run(0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(made, 0);  // made during the update: moves from the next one
    Run(0.5f);
    EXPECT_FLOAT_EQ(made, 0.5f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(Tweens, CompleteFromItsOwnUpdateCallbackRunsOnce) {
    float x = 0;
    int completes = 0;
    TweenHandle h = Move(x, 1, 1).OnComplete([&] { ++completes; });
    // Set in a separate statement because the callback uses h, which must hold the tween before
    // the first update. Completing from inside must not let the same update finish the tween
    // again.
    h.OnUpdate([&] { h.Complete(); });
    Run(0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweens, MissingSetterMakesNoTween) {
    // Both functions are empty. The result is a dead handle, and the log line names the setter, so
    // the caller can go on without a check.
    auto h = manager.To(Getter<float>{}, Setter<float>{}, 1.0f, 1);
    EXPECT_FALSE(h.IsActive());
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("setter"), std::string::npos);
}

// Time is spread over length, not over pieces. After 1 s the point has gone 10 of 40 units and
// stands at the joint; giving both pieces equal time would put it at (5, 0), half way through the
// first.
TEST_F(Tweens, PathFollowsTheBezierAtEvenSpeed) {
    Vector2 p{0, 0};
    // Two straight pieces (control points on the line): 10 long, then 30 long.
    BezierPath<Vector2> path;
    // A piece has two control points and an end. It begins where the piece before ended, and the
    // first one begins at the value the getter returns.
    path.CurveTo({2, 0}, {8, 0}, {10, 0}).CurveTo({10, 10}, {10, 20}, {10, 30});
    auto h = manager.Path([&] { return p; }, [&](Vector2 v) { p = v; }, path, 4).SetEase(Ease::Linear);
    Run(1);  // a quarter of the 40 units
    EXPECT_NEAR(p.x, 10, 0.2f);
    EXPECT_NEAR(p.y, 0, 0.2f);
    Run(2);  // three quarters: 20 units into the second piece
    EXPECT_NEAR(p.x, 10, 0.2f);
    EXPECT_NEAR(p.y, 20, 0.2f);
    Run(1);
    // The end is compared exactly, as it has to be the path's own last point and not a nearby one
    // found by length.
    EXPECT_EQ(p, (Vector2{10, 30}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweens, PathBowsThroughItsControlPoint) {
    Vector3 p{0, 0, 0};
    const Vector3 control{5, 4, 0};
    BezierPath<Vector3> path;
    path.CurveTo(control, control, {10, 0, 0});
    // The curve's midpoint (t = 0.5) is also its middle by length for this symmetric arc.
    manager.Path([&] { return p; }, [&](Vector3 v) { p = v; }, path, 2).SetEase(Ease::Linear);
    Run(1);
    const Vector3 expected = BezierPath<Vector3>::Point({0, 0, 0}, control, control, {10, 0, 0}, 0.5f);
    EXPECT_NEAR(p.x, expected.x, 0.05f);
    EXPECT_NEAR(p.y, expected.y, 0.05f);
    // With both control points at y = 4 the middle is (3 * 4 + 3 * 4) / 8 = 3. This checks the
    // number itself, while the lines above compare with the path's own Point.
    EXPECT_NEAR(p.y, 3, 1e-3);
}

TEST_F(Tweens, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    // A fixed seed gives the same shake on every run, so the lower limit on the distance cannot
    // fail by chance.
    Engine::Random::Seed(7);
    Vector2 p{100, 50};
    float farthest = 0;
    bool moved = false;
    manager.Shake([&] { return p; }, [&](Vector2 v) { p = v; }, 0.5f, 10, 30, 90).SetEase(Ease::Linear).OnUpdate([&] {
        farthest = std::max(farthest, (p - Vector2{100, 50}).Length());
        moved = moved || !(p == Vector2{100, 50});
    });
    // 0.6 s in all, past the 0.5 s duration, so the exact return to the starting point is checked
    // after the end.
    Run(0.01f, 60);
    EXPECT_TRUE(moved);
    // The small excess allows for rounding in the length. The check against 5 below makes sure
    // that the strength of 10 is really used.
    EXPECT_LE(farthest, 10.001f);
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(p, (Vector2{100, 50}));
}

}  // namespace
}  // namespace TweenTest
