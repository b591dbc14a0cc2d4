#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/SystemManager.h"
#include "app/configure/ConfigureManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/PreferenceStore.h"

namespace OrvaneTest {

// An in-memory preference store that remembers which keys each commit wrote.
class RecordingStore : public Engine::PreferenceStore {
public:
    std::vector<std::set<std::string>> commits;

protected:
    bool Flush(bool, const std::map<std::string, std::optional<Value>>& changes) override {
        std::set<std::string> keys;
        for (const auto& [key, value] : changes) keys.insert(key);
        commits.push_back(std::move(keys));
        return true;
    }
};

// A game storage system over a recording store, reachable through the system manager
// together with a default configuration.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingStore>();
        store = recording.get();
        Engine::PreferenceStore::SetCurrent(std::move(recording));
        Orvane::SystemManager::SetConfigure(&configure);
        Restart();
    }
    void TearDown() override {
        Orvane::SystemManager::SetStorage(nullptr);
        Orvane::SystemManager::SetConfigure(nullptr);
        storage.reset();
        Engine::PreferenceStore::SetCurrent(nullptr);
    }
    // A new storage system over the same store, as at the next launch.
    void Restart() {
        Orvane::SystemManager::SetStorage(nullptr);
        storage.reset();
        storage = std::make_unique<Orvane::Storage::StorageSystem>(std::string());
        Orvane::SystemManager::SetStorage(storage.get());
    }
    // Keys written by the last commit.
    std::set<std::string> LastCommit() const { return store->commits.empty() ? std::set<std::string>{} : store->commits.back(); }

    // A configuration whose default language is English.
    Orvane::Configure::ConfigureManager configure{Orvane::Configure::GameConfigure{}};
    RecordingStore* store = nullptr;
    std::unique_ptr<Orvane::Storage::StorageSystem> storage;
};

}  // namespace OrvaneTest
