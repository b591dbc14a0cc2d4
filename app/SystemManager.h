#pragma once

namespace Orvane {

namespace Storage {
class StorageSystem;
}
namespace Configure {
class ConfigureManager;
}

// Owner of every manager; the static accessors are how managers reach one another.
class SystemManager {
public:
    static ::Orvane::Storage::StorageSystem* Storage() { return storage; }
    static ::Orvane::Configure::ConfigureManager* Configure() { return configure; }

    // Start-up (and tests) hand over the objects the accessors return.
    static void SetStorage(::Orvane::Storage::StorageSystem* value) { storage = value; }
    static void SetConfigure(::Orvane::Configure::ConfigureManager* value) { configure = value; }

private:
    static inline ::Orvane::Storage::StorageSystem* storage = nullptr;
    static inline ::Orvane::Configure::ConfigureManager* configure = nullptr;
};

}  // namespace Orvane
