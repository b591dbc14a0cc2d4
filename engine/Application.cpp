/*
 * Drives the engine frame by frame and holds the app-wide state: platform, pause, focus and quit.
 * RunFrame runs the phases in a fixed order, from time and input through updates and tweens to
 * rendering, and RunLoop or RunFrames repeats it until a quit is requested. Quitting only sets a
 * flag, so the running frame is completed; Shutdown then does the actual closing, once. Reset
 * returns the state to its start values but keeps the platform and the hook listeners.
 */
#include "engine/Application.h"

#include <cmath>
#include <cstdint>

#include "engine/DeviceClock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WorkerPool.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {
struct AppState {
    Platform* platform = nullptr;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    std::string failureReason;
    bool shutDown = false;
    std::int64_t clockMicros = 0;  // virtual frame time already given to the device clock
    Event<> inputHook;
    Event<> lateHook;
    Event<> renderHook;
};

AppState& State() {
    static AppState state;
    return state;
}

void AdvanceDeviceClock() {
    auto& s = State();
    // Rounds the total time, not each frame's length, so rounding errors do not add up. Frames of
    // 1/60 s advance the clock by 16667, 16666 and 16667 microseconds, exactly 50000 together.
    auto now = static_cast<std::int64_t>(std::llround(Time::UnscaledTime() * 1e6));
    DeviceClock::Advance(now - s.clockMicros);
    s.clockMicros = now;
}
}  // namespace

void Application::RunFrame() {
    auto& s = State();
    Time::BeginFrame(Time::NextFrameLength());
    if (Time::IsVirtual()) AdvanceDeviceClock();
    if (s.platform) s.platform->PollEvents();
    Input::BeginFrame();
    // Under virtual time the workers finish before the main-thread queue is drained, so the frame
    // in which their posted work arrives does not depend on the machine's speed.
    if (Time::IsVirtual()) WorkerPool::WaitIdle();
    MainThread::Drain();
    s.inputHook.Raise();
    Scene::RunStarts();
    Scene::RunUpdates();
    Routines::Tick();
    Scene::RunLateUpdates();
    Tween::TweenManager::Main().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    s.lateHook.Raise();
    // Destruction waits until updates, tweens and late hooks are done, and comes before rendering,
    // so what was destroyed in this frame is not drawn.
    Scene::ProcessDestroyQueue();
    if (s.platform) s.platform->BeginRender();
    s.renderHook.Raise();
    if (s.platform) s.platform->EndRender();
}

int Application::RunFrames(int count) {
    int run = 0;
    while (run < count && !State().quitRequested) {
        RunFrame();
        run++;
    }
    return run;
}

int Application::FramesFor(double seconds) {
    if (seconds <= 0) return 0;
    // Rounds up to whole frames. The small subtraction absorbs floating-point noise:
    // 6.0000000000001 gives 6 frames, not 7, while 2.5 still gives 3.
    return static_cast<int>(std::ceil(seconds * Time::VirtualFramesPerSecond - 1e-9));
}

void Application::RunLoop(Platform& platform) {
    SetPlatform(&platform);
    while (!State().quitRequested) RunFrame();
}

void Application::SetPlatform(Platform* platform) { State().platform = platform; }
Platform* Application::CurrentPlatform() { return State().platform; }

void Application::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    Scene::NotifyPause(paused);
}

void Application::SetFocused(bool focused) {
    auto& s = State();
    if (s.focused == focused) return;
    s.focused = focused;
    Scene::NotifyFocus(focused);
}

bool Application::IsPaused() { return State().paused; }
bool Application::IsFocused() { return State().focused; }

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::QuitWithFailure(std::string reason) {
    auto& s = State();
    s.quitRequested = true;
    // The first reason wins, and an empty one gets a default text, so a failure always leaves
    // FailureReason non-empty.
    if (s.failureReason.empty()) s.failureReason = reason.empty() ? std::string("The app could not go on.") : std::move(reason);
}

const std::string& Application::FailureReason() { return State().failureReason; }

void Application::Shutdown() {
    auto& s = State();
    if (s.shutDown) return;
    // Set before anything else runs, so a quit handler that calls Shutdown again returns at once.
    s.shutDown = true;
    s.quitRequested = true;
    // Quit handlers need their objects, so they run before the scene is cleared. The preferences
    // are saved last, to include what the handlers wrote to them.
    Scene::NotifyQuit();
    Scene::Clear();
    // No job may still run while the process exits and its statics go away.
    WorkerPool::Shutdown();
    if (!PreferenceStore::Current().Save()) Log::Error("The preferences could not be saved at quit.");
}

Event<>& Application::Hook(FramePhase phase) {
    auto& s = State();
    switch (phase) {
        case FramePhase::Input: return s.inputHook;
        case FramePhase::Late: return s.lateHook;
        case FramePhase::Render: return s.renderHook;
    }
    return s.renderHook;
}

void Application::Reset() {
    Scene::Clear();
    Routines::Clear();
    Tween::TweenManager::Main().KillAll();
    MainThread::Drain();
    Input::Reset();
    UI::EventSystem::Reset();
    UI::KeyboardFocus::Reset();
    UI::Screen::Attach(nullptr);
    Time::Reset();
    Time::SetTimeScale(1);
    auto& s = State();
    s.paused = false;
    s.focused = true;
    s.quitRequested = false;
    s.failureReason.clear();
    s.shutDown = false;
    // Must go back to zero together with Time::Reset, or the next virtual frame would advance the
    // device clock by a negative amount.
    s.clockMicros = 0;
}

}  // namespace Engine
