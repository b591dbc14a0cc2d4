#include "framework/storage/StorageSystem.h"

#include "engine/DataDirectory.h"
#include "framework/storage/File.h"
#include "framework/storage/PlayerPrefs.h"

namespace GameFramework::Storage {

StorageSystem::StorageSystem() : StorageSystem(Engine::DataDirectory::Path()) {}

StorageSystem::StorageSystem(std::string persistentDataPath) : persistentDataPath(std::move(persistentDataPath)) {
    instance = this;
}

StorageSystem::~StorageSystem() {
    if (instance == this) instance = nullptr;
}

bool StorageSystem::SaveFile(const std::string& contents, const PathArray& paths) {
    return File::SaveFile(contents, persistentDataPath, paths);
}

bool StorageSystem::TryLoadFile(std::string& contents, const PathArray& hierarchy) {
    return File::TryLoadFile(contents, persistentDataPath, hierarchy);
}

void StorageSystem::SaveStringStorageData(const std::string& data, const PathArray& paths) {
    PlayerPrefs::SetPrefString(data, paths);
}

bool StorageSystem::TryLoadStringStorageData(std::string& data, const PathArray& paths) {
    return PlayerPrefs::TryGetPrefString(data, paths);
}

}  // namespace GameFramework::Storage
