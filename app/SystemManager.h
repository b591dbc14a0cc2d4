#pragma once

namespace Orvane {

namespace Storage {
class StorageSystem;
}

// Owner of every manager; the static accessors are how managers reach one another.
class SystemManager {
public:
    static ::Orvane::Storage::StorageSystem* Storage() { return storage; }

    // Start-up (and tests) hand over the objects the accessors return.
    static void SetStorage(::Orvane::Storage::StorageSystem* value) { storage = value; }

private:
    static inline ::Orvane::Storage::StorageSystem* storage = nullptr;
};

}  // namespace Orvane
