#pragma once

#include "engine/Event.h"

namespace GameFramework::Storage {

// The changed-since-saved flag of records and containers.
class DirtyFlag {
public:
    bool IsDirty() const { return isDirty; }
    // Raises OnDirty only on a change to true.
    void SetIsDirty(bool value) {
        if (isDirty == value) return;
        isDirty = value;
        if (value) onDirty.Raise();
    }
    // Raised when the flag turns true.
    Engine::Event<>& OnDirty() { return onDirty; }

private:
    bool isDirty = false;
    Engine::Event<> onDirty;
};

}  // namespace GameFramework::Storage
