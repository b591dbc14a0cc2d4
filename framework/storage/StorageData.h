#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/storage/DirtyFlag.h"

namespace GameFramework::Storage {

// Base of every persisted record. A record declares its stored fields once, in
//     template <class V> void Visit(V& v) { v("jsonName", field); ... }
// and changes them only through its properties, which keep the dirty flag right:
// scalar setters use SetProperty, collection and object setters SetPropertyDirty, and
// collection and object getters GetPropertyDirty (the caller may change them in place).
class StorageData : public DirtyFlag {
public:
    StorageData() = default;
    StorageData(const StorageData&) = delete;
    StorageData& operator=(const StorageData&) = delete;
    virtual ~StorageData() = default;

protected:
    // Stores and marks dirty unless the value is already there.
    template <class T, class U>
    void SetProperty(T& current, U&& newValue) {
        if (PropertyEquals(current, newValue)) return;
        SetPropertyDirty(current, std::forward<U>(newValue));
    }

    // Stores and marks dirty whether or not the value changed.
    template <class T, class U>
    void SetPropertyDirty(T& current, U&& newValue) {
        current = std::forward<U>(newValue);
        SetIsDirty(true);
    }

    // Marks dirty and hands the member out for changes in place.
    template <class T>
    T& GetPropertyDirty(T& current) {
        SetIsDirty(true);
        return current;
    }

private:
    template <class T, class U>
    static bool PropertyEquals(const T& current, const U& newValue) {
        if constexpr (requires { current == newValue; }) {
            return current == newValue;
        } else {
            return false;
        }
    }
};

}  // namespace GameFramework::Storage
