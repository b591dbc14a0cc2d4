/*
 * Builds timelines from tweens, intervals, callbacks and other sequences, moves time on by hand
 * and compares the animated variables and the recorded callbacks with numbers worked out
 * beforehand. Single-timeline tests share the fixture's manager and its event list, while tests
 * that loop over settings make a fresh TweenManager on each pass so that nothing carries over.
 * Getters, setters and callbacks hold references to locals of the test, so those locals must still
 * exist whenever the manager is updated or a handle is told to jump.
 */
#include "TweenTestSupport.h"

#include <functional>

namespace TweenTest {
namespace {

using Sequences = TweenFixture;

// Checks the length that follows from placement alone: no Update runs, so Duration must be right
// as soon as the parts are added. Each build function gets the manager as well because the nested
// case needs a second sequence from it.
TEST_F(Sequences, PlacementGivesTheTimelineItsLength) {
    struct Case {
        const char* name;
        std::function<void(TweenManager&, SequenceHandle&, std::function<TweenHandle(float)>)> build;
        float duration;
    };
    // An insert past the end leaves a gap that counts: 3 + 1 = 4, and the append after it gives 5.
    // An insert inside ends at 0.5 + 1 = 1.5, so the 2 s part still sets the length. A child's
    // delay and loops count too, 0.5 + 1 and 3 * 1. Joining after an interval must not begin at
    // the interval's end, or the result would be 2.5 instead of 2. A callback has no length but
    // still stretches the timeline to its own time.
    const Case cases[] = {
        {"append twice", [](auto&, auto& s, auto make) { s.Append(make(1)).Append(make(2)); }, 3},
        {"join", [](auto&, auto& s, auto make) { s.Append(make(1)).Join(make(2)); }, 2},
        {"interval between", [](auto&, auto& s, auto make) { s.Append(make(1)).AppendInterval(0.5f).Append(make(1)); }, 2.5f},
        {"prepended interval", [](auto&, auto& s, auto make) { s.Append(make(1)).PrependInterval(1); }, 2},
        {"insert past the end", [](auto&, auto& s, auto make) { s.Insert(3, make(1)).Append(make(1)); }, 5},
        {"insert inside", [](auto&, auto& s, auto make) { s.Append(make(2)).Insert(0.5f, make(1)); }, 2},
        {"child delay", [](auto&, auto& s, auto make) { s.Append(make(1).SetDelay(0.5f)); }, 1.5f},
        {"child loops", [](auto&, auto& s, auto make) { s.Append(make(1).SetLoops(3, LoopType::Yoyo)); }, 3},
        {"prepend", [](auto&, auto& s, auto make) { s.Append(make(2)).Prepend(make(1)); }, 3},
        {"join after interval", [](auto&, auto& s, auto make) { s.Append(make(1)).AppendInterval(1).Join(make(0.5f)); }, 2},
        {"callbacks only", [](auto&, auto& s, auto) { s.AppendCallback([] {}).InsertCallback(2.5f, [] {}); }, 2.5f},
        {"nested",
         [](auto& m, auto& s, auto make) {
             // The inner sequence is 2 s long and takes the place 1 to 3 behind the interval. The
             // join begins with it at 1 and ends at 1.5, so the total stays 3.
             auto inner = m.Sequence();
             inner.Append(make(1)).Append(make(1));
             s.AppendInterval(1).Append(inner).Join(make(0.5f));
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager m;
        float sink = 0;
        auto make = [&](float d) { return m.To([&] { return sink; }, [&](float v) { sink = v; }, 1.0f, d); };
        auto seq = m.Sequence();
        c.build(m, seq, make);
        EXPECT_FLOAT_EQ(seq.Duration(), c.duration);
    }
}

// The same timeline is run with a coarse and a fine step, since the values may depend on the time
// reached but not on how many frames it took.
TEST_F(Sequences, PartsShowTheRightValuesAtEveryTime) {
    // x: 0 -> 10 over [0, 1], waits, -> 0 over [1.5, 2.5]; y: 0 -> 1 over [1.5, 2]; z: 0 -> 1 over [0.25, 0.75].
    struct Probe {
        float time, x, y, z;
    };
    // At 0.5 z is (0.5 - 0.25) / 0.5 = half way. At 1.25 the interval is running and x must hold
    // 10. At 2 x is half way back while the shorter y has already ended and has to keep its 1.
    const Probe probes[] = {{0.5f, 5, 0, 0.5f}, {1.25f, 10, 0, 1}, {2, 5, 1, 1}, {2.5f, 0, 1, 1}};
    for (float step : {0.25f, 0.05f}) {
        SCOPED_TRACE(step);
        TweenManager m;
        float x = 0, y = 0, z = 0;
        auto lin = [&](float& v, float end, float d) {
            return m.To([&v] { return v; }, [&v](float n) { v = n; }, end, d).SetEase(Ease::Linear);
        };
        auto seq = m.Sequence();
        // Join starts y together with the part appended last, at 1.5, while Insert takes a time
        // counted from the start of the sequence and leaves the end at 2.5.
        seq.Append(lin(x, 10, 1)).AppendInterval(0.5f).Append(lin(x, 0, 1)).Join(lin(y, 1, 0.5f)).Insert(0.25f, lin(z, 1, 0.5f));
        float now = 0;
        for (const auto& p : probes) {
            // Adding 0.05 again and again does not give exact sums. Without the margin a total
            // just below the probe time would let one frame too many run, and the probe would read
            // a later value.
            while (now < p.time - 1e-4f) {
                m.Update(step, step);
                now += step;
            }
            EXPECT_NEAR(x, p.x, 1e-4) << "at " << p.time;
            EXPECT_NEAR(y, p.y, 1e-4) << "at " << p.time;
            EXPECT_NEAR(z, p.z, 1e-4) << "at " << p.time;
        }
        // One step beyond the end at 2.5, so that a rounded sum cannot leave the sequence just
        // short of its end when it is expected to be dead.
        m.Update(step, step);
        EXPECT_FALSE(seq.IsActive());
    }
}

// A frame of 10 s swallows the whole timeline and one of 0.013 s cuts it into about 154 pieces,
// yet the log must be the same. A long frame therefore has to visit starts, ends and callbacks by
// their times instead of finishing one part before looking at the next.
TEST_F(Sequences, CallbacksFireOnceInTimeOrderWhateverTheFrameLength) {
    for (float dt : {10.0f, 1.0f, 0.5f, 0.013f}) {
        SCOPED_TRACE(dt);
        TweenManager m;
        std::vector<std::string> log;
        auto note = [&](std::string s) { return [&log, s] { log.push_back(s); }; };
        float a = 0, b = 0;
        auto ta = m.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1).OnStart(note("A start")).OnComplete(note("A done"));
        auto tb = m.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1).OnStart(note("B start")).OnComplete(note("B done"));
        auto seq = m.Sequence();
        // The callback at 1.5 lies inside the second tween, which runs from 1 to 2, so it must
        // come between "B start" and "B done" even when both fall into one frame. At the shared
        // time 1 the order is the end of A, the callback, then the start of B.
        seq.InsertCallback(0, note("0")).Append(ta).AppendCallback(note("1")).Append(tb).InsertCallback(1.5f, note("1.5"))
            .AppendCallback(note("2"));
        seq.OnComplete(note("done"));
        // The limit keeps a sequence that never ends from hanging the test. At the shortest step
        // it still allows 400 * 0.013 = 5.2 s, well beyond the 2 s needed.
        for (int i = 0; i < 400 && seq.IsActive(); ++i) m.Update(dt, dt);
        EXPECT_EQ(log, (std::vector<std::string>{"0", "A start", "A done", "1", "B start", "1.5", "B done", "2", "done"}));
    }
}

// The timeline is x from 0 to 2 (two loops of 1 s), the delay of y from 2 to 2.5, y itself from
// 2.5 to 3.5, and z with no length at 3.5.
TEST_F(Sequences, PartsWithLoopsDelaysAndNoLengthKeepTheirPlace) {
    float x = 0, y = 0, z = 0;
    auto seq = manager.Sequence();
    seq.Append(Move(x, 1, 1).SetLoops(2, LoopType::Yoyo)).Append(Move(y, 1, 1).SetDelay(0.5f)).Append(Move(z, 7, 0));
    // The last Run passes the end at 3.5, and an automatic kill there would leave Rewind nothing
    // to work on.
    seq.SetAutoKill(false);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);  // on its way back
    Run(0.75f);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0);  // in its delay
    y = 3;                  // its start value is taken when the delay ends
    Run(0.5f);
    // Time is 2.75, a quarter into y: from 3 towards 1 that is 3 - 0.5 = 2.5. A start value read
    // when the sequence began would have been 0 and given 0.25.
    EXPECT_FLOAT_EQ(y, 2.5f);
    EXPECT_FLOAT_EQ(z, 0);
    // Reaches 3.75. A tween with no length has no frame in between, so it has to write its end
    // value when its time is passed.
    Run(1);
    EXPECT_FLOAT_EQ(z, 7);
    seq.Rewind();
    EXPECT_FLOAT_EQ(x, 0);
    // The rewind brings back the start value that was read when the delay ended, not the 0 that y
    // held when the sequence was built.
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_FLOAT_EQ(z, 0);
}

// One loop lasts 2 s and both parts write x. The second loop must begin with the first part again,
// going from 0 to 10, though the frame from 1.5 to 2.75 crosses the loop's end.
TEST_F(Sequences, RestartLoopsPutChainedValuesBackAtTheirStart) {
    float x = 0;
    auto seq = manager.Sequence();
    seq.Append(Move(x, 10, 1)).Append(Move(x, 0, 1)).SetLoops(2);
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 5);
    Run(1.25f);  // 2.75: three quarters into the first part of the second loop
    EXPECT_FLOAT_EQ(x, 7.5f);
    Run(5);
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(Sequences, EaseOfASequenceShapesItsWholeTimeline) {
    float x = 0;
    auto seq = manager.Sequence();
    // Move makes a linear tween, so the curve comes from the sequence alone: half of the time
    // gives 0.5 * 0.5 = 0.25 of the timeline, and x shows that directly.
    seq.Append(Move(x, 1, 1)).SetEase(Ease::InQuad);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

// Both jumps act on the outer sequence while a callback two levels down is still running. The rest
// of that frame must then follow the new state: nothing more after the rewind, and each remaining
// part once after the completion.
TEST_F(Sequences, JumpsFromCallbacksInsideNestedSequencesReachEachPartOnce) {
    float x = 0;
    int rewinds = 0, after = 0;
    // Made before the inner parts because their callback captures it by reference and calls it
    // later, when it has long been filled.
    SequenceHandle outer = manager.Sequence();
    auto inner = manager.Sequence();
    inner.Append(Move(x, 1, 1)).AppendCallback([&] {
        if (++rewinds == 1) {
            outer.Rewind();
        } else {
            outer.Complete();
        }
    });
    inner.AppendCallback([&] { ++after; });
    outer.Append(inner).Append(Move(x, 5, 1)).AppendCallback([&] { ++after; });
    // At 1 s the first callback rewinds, so the other half second of the frame is dropped and the
    // callback next to it does not run.
    Run(1.5f);  // first pass: rewound, paused at the start
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(outer.IsPlaying());
    outer.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.6f);  // second pass: completed from inside the inner sequence
    // The completion runs on from the callback that asked for it. Had it played that callback
    // again, the count would be 3.
    EXPECT_EQ(rewinds, 2);
    EXPECT_EQ(after, 2);  // the callback after it in the inner sequence, and the outer last one
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, CallbackAtTheStartRunsBeforeTheFirstTweenTakesItsStartValue) {
    float x = 0;
    auto seq = manager.Sequence();
    // Both stand at time 0, so the order of adding decides. The tween reads 6 and is at 8 half way
    // to 10; reading x before the callback would give 5.
    seq.AppendCallback([&] { x = 6; }).Append(Move(x, 10, 1));
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(Sequences, ChainedTweensOnOneValueTakeTheirStartWhenReached) {
    float x = 0;
    auto seq = manager.Sequence();
    seq.Append(Move(x, 10, 1)).Append(Move(x, 0, 1));
    // The first tween must write its final 10 before the second reads its start, though both
    // happen in this frame. Half of the way from 10 to 0 is then 5.
    Run(1.5f);  // one frame across the seam
    EXPECT_FLOAT_EQ(x, 5);
}

// The outer timeline waits until 1, runs the inner sequence until 2 and y until 3. The inner one
// gets its time from there alone, and dies with the outer one.
TEST_F(Sequences, NestedSequencesAreDrivenByTheirParent) {
    float x = 0, y = 0;
    auto inner = manager.Sequence();
    inner.Append(Move(x, 1, 1)).AppendCallback(Note("inner end"));
    auto outer = manager.Sequence();
    outer.AppendInterval(1).Append(inner).Append(Move(y, 1, 1)).OnComplete(Note("outer done"));
    EXPECT_TRUE(inner.IsNested());
    inner.Pause();  // controls of a nested sequence do nothing
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner end"}));
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"inner end", "outer done"}));
    EXPECT_FALSE(inner.IsActive());
}

// Loops last 1 s, so the probes fall into the first, second and third. Restart fires both
// callbacks in every full loop, while the backward loop of Yoyo fires neither; its second "begin"
// belongs to the third loop, which runs forward again.
TEST_F(Sequences, RestartLoopsReplayCallbacksAndYoyoLoopsRunBack) {
    struct Probe {
        float time, x;
    };
    struct Case {
        LoopType type;
        std::vector<Probe> probes;
        std::vector<std::string> events;  // after the last probe
    };
    const Case cases[] = {
        {LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.75f, 0.75f}}, {"begin", "end", "begin", "end", "begin"}},
        {LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2.75f, 0.75f}}, {"begin", "end", "begin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TweenManager m;
        float x = 0;
        std::vector<std::string> log;
        auto seq = m.Sequence();
        seq.InsertCallback(0, [&] { log.push_back("begin"); })
            .Append(m.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetEase(Ease::Linear))
            .AppendCallback([&] { log.push_back("end"); });
        // Endless, so the sequence is still alive after the last probe and its loop count can be
        // read.
        seq.SetLoops(-1, c.type);
        float now = 0;
        for (const auto& p : c.probes) {
            // Probe times count from the start, but Update wants the length of a frame, hence the
            // difference.
            m.Update(p.time - now, p.time - now);
            now = p.time;
            EXPECT_NEAR(x, p.x, 1e-5) << "at " << p.time;
        }
        EXPECT_EQ(log, c.events);
        EXPECT_TRUE(seq.IsActive());
        EXPECT_EQ(seq.CompletedLoops(), 2);
    }
}

// Completes at 0.5, with the first tween half done and the other two not yet started. All end
// values are written in timeline order, so x ends at the 4 of the later tween and not at 10.
TEST_F(Sequences, CompleteSetsEveryEndValueAndFiresEachCallbackOnce) {
    for (bool withCallbacks : {true, false}) {
        SCOPED_TRACE(withCallbacks);
        TweenManager m;
        float x = 0, y = 0;
        int middle = 0, done = 0, xDone = 0;
        auto lin = [&](float& v, float end) {
            return m.To([&v] { return v; }, [&v](float n) { v = n; }, end, 1).SetEase(Ease::Linear);
        };
        auto seq = m.Sequence();
        seq.Append(lin(x, 10).OnComplete([&] { ++xDone; })).AppendCallback([&] { ++middle; }).Append(lin(x, 4)).Join(lin(y, 2));
        seq.OnComplete([&] { ++done; });
        m.Update(0.5f, 0.5f);
        seq.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(x, 4);
        EXPECT_FLOAT_EQ(y, 2);
        EXPECT_EQ(middle, withCallbacks ? 1 : 0);
        EXPECT_EQ(xDone, withCallbacks ? 1 : 0);
        // Leaving callbacks out silences those within the timeline, here the middle one and the
        // first tween's own. The sequence's own OnComplete is still called.
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(seq.IsActive());
        // A callback that was skipped must stay skipped when time goes on, and one that has fired
        // must not come again.
        m.Update(5, 5);
        EXPECT_EQ(middle, withCallbacks ? 1 : 0);
    }
}

// x goes from 1 to 10 to 20. A rewind has to undo the second tween and then the first, or x would
// stay at that tween's start value of 10 instead of 1.
TEST_F(Sequences, RewindRestoresTheFirstStartValues) {
    float x = 1, y = 0;
    auto seq = manager.Sequence();
    seq.Append(Move(x, 10, 1)).Append(Move(x, 20, 1)).Join(Move(y, 5, 1));
    seq.OnRewind(Note("rewind"));
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 15);
    seq.Rewind();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(seq.IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(x, 1);
    seq.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 5.5f);
    // Unlike Rewind, Restart goes on playing and does not call OnRewind, so the event list holds a
    // single "rewind". At 1.25 x is 10 + 0.25 * 10 and y is 0.25 * 5.
    seq.Restart();
    Run(1.25f);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, 1.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"rewind"}));
}

TEST_F(Sequences, ATweenInASequenceIsDrivenOnlyByIt) {
    float x = 0;
    auto t = Move(x, 1, 1);
    auto seq = manager.Sequence();
    seq.SetDelay(1);
    seq.Append(t);
    // Once appended, the tween no longer counts by itself; the one active entry is the sequence.
    EXPECT_EQ(manager.ActiveCount(), 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0);
    t.Complete();  // its own controls are ignored
    t.Pause();
    EXPECT_FLOAT_EQ(x, 0);
    Run(1);
    // The sequence has run 1.5 s, of which 1 s was its delay. Had Complete or Pause on the tween
    // worked, x would be 1 or 0 here.
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

// Four appends are refused: a tween already placed, one of another manager, and two that come
// after the sequence has started. Each writes one log line, and the length stays at that of the
// single accepted part.
TEST_F(Sequences, RefusedPartsAreLoggedAndLeftAlone) {
    TweenManager other;
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = manager.Sequence();
    auto first = Move(a, 1, 1);
    seq.Append(first);
    seq.Append(first);  // already placed
    auto foreign = other.To([&] { return d; }, [&](float v) { d = v; }, 1.0f, 1);
    seq.Append(foreign);
    auto running = Move(c, 1, 1);
    Run(0.5f);
    seq.Append(running);  // the sequence has started (and so has the tween)
    auto late = Move(b, 1, 1);
    seq.Append(late);
    EXPECT_EQ(logLines.size(), 4u);
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);  // runs on its own
    EXPECT_FALSE(late.IsNested());
}

// A kill stops the parts at their present values, unlike a completion. It is reported by the
// sequence first and then by its parts in order, and OnComplete stays silent.
TEST_F(Sequences, KillingASequenceKillsItsPartsWhereTheyAre) {
    float x = 0, y = 0;
    auto tx = Move(x, 1, 1).OnKill(Note("x kill"));
    auto ty = Move(y, 1, 1).OnKill(Note("y kill"));
    auto seq = manager.Sequence();
    seq.Append(tx).Append(ty).OnKill(Note("seq kill")).OnComplete(Note("complete"));
    Run(0.5f);
    seq.Kill();
    Run(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FALSE(tx.IsActive());
    EXPECT_FALSE(ty.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"seq kill", "x kill", "y kill"}));
}

// The dead tween keeps its place in the timeline: y still begins at 1, so at 1.5 it is at 0.5.
// Looking up a target also finds tweens inside a sequence.
TEST_F(Sequences, KillingANestedTargetStopsItButTheSequenceGoesOn) {
    int node = 0;
    float x = 0, y = 0;
    auto seq = manager.Sequence();
    seq.Append(Move(x, 1, 1).SetTarget(&node)).Append(Move(y, 1, 1)).AppendCallback(Note("end"));
    Run(0.5f);
    EXPECT_TRUE(manager.IsTweening(&node));
    EXPECT_EQ(manager.KillTarget(&node), 1);
    Run(1);
    EXPECT_FLOAT_EQ(x, 0.5f);  // the dead part no longer writes
    EXPECT_FLOAT_EQ(y, 0.5f);
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(Sequences, CallbacksThatKillOrCompleteTheSequenceStopTheRunCleanly) {
    {
        SequenceHandle seq = manager.Sequence();
        seq.AppendCallback(Note("a")).AppendInterval(1).AppendCallback([&] {
            events.push_back("kill");
            seq.Kill();
        });
        seq.AppendInterval(1).AppendCallback(Note("never"));
        // The whole timeline fits in this frame, so "never" at 2 s is due as well and must be
        // dropped because of the kill at 1 s.
        Run(5);
        EXPECT_EQ(events, (std::vector<std::string>{"a", "kill"}));
        EXPECT_FALSE(seq.IsActive());
    }
    events.clear();
    {
        float x = 0;
        SequenceHandle seq = manager.Sequence();
        seq.Append(Move(x, 1, 1)).AppendCallback([&] {
            events.push_back("complete now");
            seq.Complete();
        });
        seq.Append(Move(x, 5, 1)).AppendCallback(Note("last")).OnComplete(Note("done"));
        // The second frame ends at 1.2 and passes the callback at 1, which completes the sequence
        // it is in. The interrupted frame must not go on from 1 and play the later parts a second
        // time.
        Run(0.6f, 2);
        EXPECT_EQ(events, (std::vector<std::string>{"complete now", "last", "done"}));
        EXPECT_FLOAT_EQ(x, 5);
        Run(1);
        EXPECT_EQ(events.size(), 3u);
    }
}

TEST_F(Sequences, ReplacingARunningSequenceLeavesTheNewOneInCharge) {
    float x = 0;
    SequenceHandle seq = manager.Sequence();
    seq.Append(Move(x, 10, 1));
    Run(0.5f);
    // Has to come before the assignment, since afterwards seq names the new sequence. Left alive,
    // the old one would go on pulling x towards 10, while the new one runs from 5 to 0.
    seq.Kill();  // as a screen does before building its next animation
    seq = manager.Sequence();
    seq.Append(Move(x, 0, 1));
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(Sequences, EmptySequenceCompletesAtItsFirstUpdate) {
    auto seq = manager.Sequence();
    seq.OnComplete(Note("done"));
    // A frame of no length is enough, as a sequence without parts is already at its end.
    Run(0);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(Sequences, AnimationStateFollowsTheCallbacksOfARewoundThenPlayedTween) {
    // A view animation builds its tween, rewinds it, listens, then plays or completes it.
    enum class State { Stopped, Playing, Paused, Completed };
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        TweenManager m;
        float alpha = 0;
        std::vector<State> states;
        auto seq = m.Sequence();
        seq.Append(m.To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.25f));
        // Done before the callbacks are attached, so this rewind adds no Stopped to the front of
        // the list.
        seq.Rewind();
        seq.OnPlay([&] { states.push_back(State::Playing); })
            .OnPause([&] { states.push_back(State::Paused); })
            .OnRewind([&] { states.push_back(State::Stopped); })
            .OnComplete([&] { states.push_back(State::Completed); })
            .OnKill([&] { states.push_back(State::Stopped); });
        seq.Play();
        if (immediate) seq.Complete();
        m.Update(0.1f, 0.1f);
        m.Update(0.2f, 0.2f);
        EXPECT_FLOAT_EQ(alpha, 1);
        // The last Stopped comes from the kill after completion. The order is the same when
        // Complete follows Play with no update in between.
        EXPECT_EQ(states, (std::vector<State>{State::Playing, State::Completed, State::Stopped}));
    }
}

}  // namespace
}  // namespace TweenTest
