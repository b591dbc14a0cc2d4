#pragma once

#include "framework/event/EventHandler.h"
#include "framework/ui/ElementStates.h"

namespace GameFramework::UI {

// An animation that can be played, paused, rewound, completed and stopped.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual AnimationState State() const = 0;
    // Raised with (animation, new state) when the state really changes.
    virtual EventHandlerEvent<IAnimation*, AnimationState>& OnStateChanged() = 0;

    virtual void Restart() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void TogglePause() = 0;
    virtual void Rewind() = 0;
    virtual void Complete() = 0;
    virtual void Stop() = 0;
};

}  // namespace GameFramework::UI
