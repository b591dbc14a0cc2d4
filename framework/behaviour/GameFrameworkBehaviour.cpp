#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace GameFramework {

void GameFrameworkBehaviour::Initialize() {
    if (isInitialize) return;
    OnInitialize();
    isInitialize = true;
}

}  // namespace GameFramework
