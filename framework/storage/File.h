#pragma once

#include <string>

#include "framework/storage/Path.h"

namespace GameFramework::Storage {

// Whole-text files under a directory, addressed by path segments.
class File {
public:
    // Writes `contents` as the file's whole text, creating the parent directory when needed.
    // False, with a log line, when the file cannot be written.
    static bool SaveFile(const std::string& contents, const std::string& directory, const PathArray& paths);
    // False (and an empty string) when the file does not exist or cannot be read.
    static bool TryLoadFile(std::string& contents, const std::string& directory, const PathArray& paths);
};

}  // namespace GameFramework::Storage
