#pragma once

#include "engine/Object.h"

namespace GameFramework::UI {

// A pointer to an interface that turns empty when the engine object behind it (if it is one)
// has been destroyed, so wrappers never reach into a destroyed component.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T* value) : value(value) {
        if (auto* object = dynamic_cast<Engine::Object*>(value)) {
            cell = Engine::WeakRef<Engine::Object>(object);
            isObject = true;
        }
    }

    T* Get() const {
        if (!value) return nullptr;
        if (isObject && (!cell.IsAlive() || cell->IsDestroyed())) return nullptr;
        return value;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* value = nullptr;
    Engine::WeakRef<Engine::Object> cell;
    bool isObject = false;
};

}  // namespace GameFramework::UI
