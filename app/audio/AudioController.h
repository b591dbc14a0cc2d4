#pragma once

#include "app/audio/SoundType.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// Background music and sound effects, and their switches.
class AudioController : public GameFramework::SingletonBehaviour<AudioController> {
public:
    // Plays the clip of `type` once over whatever plays; the audio feature fills this.
    virtual void PlaySound(SoundType type) {}
    // Starts the music unless it plays already.
    virtual void PlayMusic() {}

protected:
    // Audio fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
