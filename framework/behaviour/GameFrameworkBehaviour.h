#pragma once

#include <memory>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/SequenceHandle.h"
#include "framework/behaviour/IInitialize.h"

namespace GameFramework {

// Base of the game's scene behaviours: set-up happens in OnInitialize, run once when the
// object's owner calls Initialize(), never on its own.
class GameFrameworkBehaviour : public Engine::Component, public IInitialize {
public:
    // Runs OnInitialize the first time; later calls do nothing. The flag is set after
    // OnInitialize returns.
    void Initialize() final;
    bool IsInitialize() const { return isInitialize; }

    // Initialises `target` when it is a GameFrameworkBehaviour that is not destroyed; returns
    // it unchanged. An empty target passes through.
    template <typename T>
    static T* InitializeObject(T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* behaviour = dynamic_cast<GameFrameworkBehaviour*>(target); behaviour && !behaviour->IsDestroyed())
                behaviour->Initialize();
        }
        return target;
    }
    template <typename T>
    static Engine::WeakRef<T> InitializeObject(const Engine::WeakRef<T>& target) {
        InitializeObject(target.Get());
        return target;
    }

    // The event held in `field`, created empty on first use.
    template <typename E>
    static E& GetOrCreateEvent(std::unique_ptr<E>& field) {
        if (!field) field = std::make_unique<E>();
        return *field;
    }

    // Kills the sequence held in `sequence` (as KillTween), stores a new empty one there and
    // returns it.
    static Engine::Tween::SequenceHandle& ResetSequence(Engine::Tween::SequenceHandle& sequence);
    // Kills an active tween without completing it (values stay where they are); otherwise
    // does nothing.
    static void KillTween(const Engine::Tween::TweenHandle& tween);

protected:
    GameFrameworkBehaviour() = default;
    // A copy starts uninitialised: its owner initialises it.
    GameFrameworkBehaviour(const GameFrameworkBehaviour& other) : Engine::Component(other) {}

    // The subclass's set-up; overrides call the base first.
    virtual void OnInitialize() {}

private:
    bool isInitialize = false;
};

}  // namespace GameFramework
