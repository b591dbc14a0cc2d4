#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// Background music and sound effects, and their switches.
class AudioController : public GameFramework::SingletonBehaviour<AudioController> {
protected:
    // Audio fills this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
