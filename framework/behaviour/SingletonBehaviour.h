#pragma once

#include "engine/Object.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace GameFramework {

// A scene behaviour that exists once; T is the concrete subclass. The object registers itself
// when it wakes, before any object's Start. A later object of the same type replaces the
// registered one; nothing is destroyed. Instance() is empty until an object wakes and again
// once the registered object has been destroyed.
template <typename T>
class SingletonBehaviour : public GameFrameworkBehaviour {
public:
    static T* Instance() { return instance.Get(); }

protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour& other) : GameFrameworkBehaviour(other) {}

    // Overrides call the base first.
    void Awake() override { SetInstance(); }
    void SetInstance() { instance = Engine::WeakRef<T>(static_cast<T*>(this)); }

private:
    inline static Engine::WeakRef<T> instance;
};

}  // namespace GameFramework
