#pragma once

#include "app/audio/SoundType.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// Background music and sound effects, and their switches.
class AudioController : public GameFramework::SingletonBehaviour<AudioController> {
public:
    // Audio fills this: plays the clip of `type` once, over any sound already playing.
    void PlaySound(SoundType type) {}

protected:
    // Audio fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
