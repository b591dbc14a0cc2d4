#pragma once

#include <string>

#include "engine/Event.h"

namespace Engine {

class Platform;

// Where other modules hook into every frame.
enum class FramePhase {
    Input,   // after events and the main-thread queue, before Start and Update (pointer dispatch)
    Late,    // after LateUpdate and tweens, before destruction (layout)
    Render,  // last (drawing)
};

// The frame loop. One frame: time, platform events, input, the main-thread queue (worker
// completions), Input hooks, pending Starts, Update, routines, LateUpdate, tweens, Late hooks,
// the destroy queue, Render hooks. Main thread only.
class Application {
public:
    static void RunFrame();
    // Runs up to `count` frames, fewer if the app is asked to quit; returns the frames run.
    static int RunFrames(int count);
    // Frames that cover `seconds` of virtual time.
    static int FramesFor(double seconds);
    // Runs frames with real time until the app is asked to quit.
    static void RunLoop(Platform& platform);
    // The platform that gets events and renders (empty: headless).
    static void SetPlatform(Platform* platform);
    static Platform* CurrentPlatform();

    // The app goes to the background (true) or comes back; every live component hears of a change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static void Quit();
    static bool IsQuitRequested();
    // Quits because the app cannot go on (a start-up error): the launcher ends with a non-zero
    // status and, with a window, shows `reason` to the player first.
    static void QuitWithFailure(std::string reason);
    // The reason given to QuitWithFailure; empty when the app has not failed.
    static const std::string& FailureReason();
    // Once: OnApplicationQuit to every live component, then the scene is destroyed, the worker
    // jobs finish and the pool stops, and the preference store is saved.
    static void Shutdown();

    static Event<>& Hook(FramePhase phase);

    // Back to a fresh state (tests): empty scene, no routines or queued actions, time and input at
    // zero, no pointer state, no UI screen attached.
    static void Reset();
};

}  // namespace Engine
