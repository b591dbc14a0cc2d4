#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Tween {

class TweenManager;

// How a tween with several loops runs its next loop.
enum class LoopType {
    Restart,  // every loop runs from the start to the end
    Yoyo,     // odd loops run backwards, from the end to the start
};

// The events a tween reports to its listeners.
enum class TweenEvent {
    Play,          // starts or resumes playing (after any delay)
    Pause,         // paused
    Rewind,        // rewound to its start
    Complete,      // reached its end (after the last loop)
    Kill,          // killed (also after an automatic kill on completion)
    Update,        // moved (every frame while it runs)
    Start,         // first start, when its start values are taken
    StepComplete,  // a loop reached its end
};

using Callback = std::function<void()>;

namespace Detail {

// The state and timing shared by every tween and sequence. Owned by the manager (top
// level) or by the sequence that holds it; callers reach it through weak handles.
// All positions are in seconds of the tween's own time, delay excluded.
class TweenCore {
public:
    explicit TweenCore(TweenManager* manager);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }

    // Settings.
    double duration = 0;  // one loop
    float delay = 0;
    float timeScale = 1;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    EaseFunction customEase;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    std::string id;
    const void* target = nullptr;

    // State.
    TweenManager* manager;
    TweenCore* parent = nullptr;  // the sequence that holds this tween
    bool killed = false;
    bool playing = true;
    bool playPending = true;  // OnPlay is due once the delay has passed
    bool started = false;     // start values taken
    bool complete = false;
    float elapsedDelay = 0;
    std::int64_t loopIndex = 0;  // the loop the position is in
    double position = 0;         // within the loop, 0 to duration
    // Bumped by every jump (complete, rewind, restart, kill) of a top-level tween, so a
    // move in progress notices that a callback changed the tween under it and stops.
    std::uint32_t generation = 0;
    // MoveTo calls under way on this tween: a tween caught mid-move by a jump of its
    // sequence is moved again even if its recorded position looks right.
    int moving = 0;

    void AddListener(TweenEvent event, Callback callback);

    // Controls of a top-level tween.
    void Advance(float dt);
    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    // Marks this tween (and what it holds) killed and reports Kill.
    void MarkKilled();

    TweenCore* Root();
    double TotalDuration() const;  // infinity for endless loops
    double FullPosition() const { return static_cast<double>(loopIndex) * duration + position; }
    float EasedFraction(double fraction) const;

    // Takes the start values (once).
    void Start();
    // Moves to the given position (loop and position in it), rendering every loop passed
    // when fireInner is set. backward only decides the direction of a tween without
    // length. Returns false when a callback changed the root tween; the caller stops.
    bool MoveTo(std::int64_t loop, double pos, bool backward, bool fireOwn, bool fireInner);
    // The loop and position for a time since the start (loops included).
    void Split(double full, std::int64_t& loop, double& pos) const;
    // Reports an event; false when a callback killed or jumped the root tween.
    bool Fire(TweenEvent event);

protected:
    virtual void Startup() {}
    // Shows the state at local time `to` (0 to duration, before easing) coming from
    // `from`. Returns false when a callback changed the root tween.
    virtual bool RenderLocal(double from, double to, bool forward, bool fire) = 0;
    virtual void OnKilled() {}

private:
    double Local(std::int64_t loop, double pos) const;

    struct Listener {
        TweenEvent event;
        std::unique_ptr<Callback> callback;  // stable address while it runs
    };
    std::vector<Listener> listeners;
    std::uint32_t listenerMask = 0;
};

}  // namespace Detail
}  // namespace Engine::Tween
