/*
 * Keeps the frame clock in one shared state, without a lock: the frame count, the current frame's
 * length, and running totals of scaled and unscaled time. NextFrameLength measures or fixes a
 * length, and BeginFrame adds a length to the totals that the getters read.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {
using Clock = std::chrono::steady_clock;

struct TimeState {
    bool isVirtual = false;
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
};

TimeState& State() {
    static TimeState state;
    return state;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// NaN also becomes 0, since std::max keeps its first argument when the comparison is false.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double Time::ScaledTime() { return State().scaledTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
std::int64_t Time::FrameCount() { return State().frameCount; }
bool Time::IsVirtual() { return State().isVirtual; }

double Time::RealtimeSinceStartup() {
    auto& s = State();
    if (s.isVirtual) return s.unscaledTime;
    return std::chrono::duration<double>(Clock::now() - s.start).count();
}

void Time::SetVirtual(bool isVirtual) { State().isVirtual = isVirtual; }

double Time::NextFrameLength() {
    auto& s = State();
    if (s.isVirtual) return 1.0 / VirtualFramesPerSecond;
    auto now = Clock::now();
    double seconds = std::chrono::duration<double>(now - s.lastFrame).count();
    // Each real-time call moves the mark, so a second call in one frame would measure only the
    // time since the first.
    s.lastFrame = now;
    // A long stall (debugger, suspended window) counts as a short frame.
    return std::clamp(seconds, 0.0, 0.25);
}

void Time::BeginFrame(double unscaledSeconds) {
    auto& s = State();
    s.frameCount++;
    s.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    s.deltaTime = static_cast<float>(unscaledSeconds * s.timeScale);
    // Computed from the count already raised above, not summed, so rounding errors do not build
    // up: frame 90 is 1.5 s.
    if (s.isVirtual)
        s.unscaledTime = static_cast<double>(s.frameCount) / VirtualFramesPerSecond;
    else
        s.unscaledTime += unscaledSeconds;
    s.scaledTime += unscaledSeconds * s.timeScale;
}

void Time::Reset() {
    bool isVirtual = State().isVirtual;
    // The new state reads the clock again, so real time restarts too.
    State() = TimeState{};
    State().isVirtual = isVirtual;
}

}  // namespace Engine
