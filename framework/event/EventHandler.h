#pragma once

#include <functional>

#include "engine/Event.h"

namespace GameFramework {

// The framework's callback: invoked with (sender, e).
template <typename TSender, typename TArgs>
using EventHandler = std::function<void(TSender, TArgs)>;

// An event whose handlers are EventHandler<TSender, TArgs>.
template <typename TSender, typename TArgs>
using EventHandlerEvent = Engine::Event<TSender, TArgs>;

}  // namespace GameFramework
