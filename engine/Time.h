#pragma once

#include <cstdint>

namespace Engine {

// Frame time. Scaled time (DeltaTime, ScaledTime) moves with TimeScale; unscaled and real
// time do not. In virtual mode (headless runs, tests) every frame lasts exactly
// 1/VirtualFramesPerSecond of a second and real time is virtual too.
class Time {
public:
    static constexpr int VirtualFramesPerSecond = 60;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Seconds of scaled time since start-up, at the start of this frame.
    static double ScaledTime();
    // Seconds of unscaled frame time since start-up, at the start of this frame.
    static double UnscaledTime();
    // Seconds since start-up, read now (virtual mode: at the start of this frame).
    static double RealtimeSinceStartup();
    // Frames begun so far (1 during the first frame).
    static std::int64_t FrameCount();

    static bool IsVirtual();
    static void SetVirtual(bool isVirtual);

    // Frame loop: starts a frame that lasted `unscaledSeconds`; returns that length.
    static void BeginFrame(double unscaledSeconds);
    // Frame loop: the length of the next frame (virtual: fixed; real: measured).
    static double NextFrameLength();
    // Back to zero (tests).
    static void Reset();
};

}  // namespace Engine
