/*
 * Moves record text to and from the preference store and whole files to and from one data
 * directory. When the header's load template finds text that reads badly or only in part, it calls
 * a report method here, which copies the text aside and then logs what was lost. The latest object
 * built registers itself in the shared instance pointer.
 */
#include "framework/storage/StorageSystem.h"

#include "engine/DataDirectory.h"
#include "framework/storage/File.h"
#include "framework/storage/PlayerPrefs.h"

namespace GameFramework::Storage {

StorageSystem::StorageSystem() : StorageSystem(Engine::DataDirectory::Path()) {}

StorageSystem::StorageSystem(std::string persistentDataPath) : persistentDataPath(std::move(persistentDataPath)) {
    instance = this;
}

// Clears the pointer only while it still names this object, so destroying an older system after a
// newer one was built leaves the newer one registered.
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

PathArray StorageSystem::AsidePaths(const PathArray& paths) {
    PathArray aside = paths;
    // Calling back() needs an element, so an empty path first gets one empty segment to carry the
    // suffix.
    if (aside.empty()) aside.emplace_back();
    aside.back() += UnreadableSuffix;
    return aside;
}

void StorageSystem::KeepAside(const std::string& text, const PathArray& paths) {
    PathArray aside = AsidePaths(paths);
    std::string kept;
    // Identical text is not written again; different text replaces the copy kept earlier.
    if (TryLoadStringStorageData(kept, aside) && kept == text) return;
    SaveStringStorageData(text, aside);
}

void StorageSystem::ReportUnreadable(const std::string& text, const PathArray& paths) {
    KeepAside(text, paths);
    std::string key = Path::GetPrefKey(paths);
    Engine::Log::Warning("Stored record " + key + " is not readable JSON; its text is kept under " + key + UnreadableSuffix +
                         " and the record starts from its defaults");
}

void StorageSystem::ReportProblems(const std::string& text, const PathArray& paths, const std::vector<ReadProblem>& problems,
                                   std::size_t problemCount) {
    KeepAside(text, paths);
    std::string key = Path::GetPrefKey(paths);
    for (const auto& problem : problems) {
        std::string message = "Stored record " + key + ": member " + problem.member;
        message += problem.fault == ReadFault::OutOfRange ? " is out of range" : " does not read";
        message += problem.leftOut ? "; it is left out" : "; it keeps its default";
        Engine::Log::Warning(message);
    }
    // The count may exceed the listed problems: 5 counted with 3 listed logs "2 more".
    if (problemCount > problems.size())
        Engine::Log::Warning("Stored record " + key + ": " + std::to_string(problemCount - problems.size()) +
                             " more values not taken");
}

}  // namespace GameFramework::Storage
