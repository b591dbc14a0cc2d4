#pragma once

#include "engine/Event.h"

namespace Orvane {

// Start-up and input events of the running app. The scene's main controller raises them;
// managers and the UI subscribe here instead of including the composition root.
class AppEvents {
public:
    // The events of the scene's main controller: empty until it wakes and again once it is
    // destroyed.
    static AppEvents* Current() { return source ? source() : nullptr; }

    // Raised once, after every manager is initialised.
    virtual Engine::Event<>& OnInitialized() = 0;
    // Raised once in the life of an installation.
    virtual Engine::Event<>& OnFirstInstall() = 0;
    // Raised on every press of the back key.
    virtual Engine::Event<>& OnGetKeyEscapeDown() = 0;

protected:
    AppEvents() = default;
    AppEvents(const AppEvents&) = default;
    ~AppEvents() = default;
    // The main controller hands over how to find the registered instance.
    static void SetSource(AppEvents* (*value)()) { source = value; }

private:
    static inline AppEvents* (*source)() = nullptr;
};

}  // namespace Orvane
