#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

// Base of everything in the object tree (game objects and components). Gives each object a
// liveness cell that weak references share, so code can ask whether an object still exists.
class Object {
public:
    Object() = default;
    // A copy is a new object with its own identity.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        if (cell) *cell = nullptr;
    }

    // True once the object has been destroyed (its memory may live until the frame ends).
    bool IsDestroyed() const { return destroyed; }

private:
    template <typename T>
    friend class WeakRef;
    friend class Scene;

    const std::shared_ptr<Object*>& Cell() const {
        if (!cell) cell = std::make_shared<Object*>(destroyed ? nullptr : const_cast<Object*>(this));
        return cell;
    }
    void MarkDestroyed() {
        destroyed = true;
        if (cell) *cell = nullptr;
    }

    mutable std::shared_ptr<Object*> cell;
    bool destroyed = false;
};

// A reference that turns empty when its object is destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    // T may be an interface implemented by an Object.
    WeakRef(T* object) : pointer(object) {
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (base) cell = base->Cell();
    }

    T* Get() const { return cell && *cell ? pointer : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        pointer = nullptr;
        cell.reset();
    }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    std::shared_ptr<Object*> cell;
};

}  // namespace Engine
