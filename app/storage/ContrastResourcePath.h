#pragma once

#include <string>

#include "framework/storage/Path.h"
#include "records/ContrastData.h"

namespace Orvane::Storage {

// The resource path of a player's contrast variant: views and backgrounds of a Bible-tip
// variant other than Normal come from <contrast base>/BibleTipType/<variant>/..., else those
// of a collect variant other than Normal from <contrast base>/CollectType/<variant>/...;
// level files never take a variant folder. Only the variant fields count, not the
// participant flags.
class ContrastResourcePath {
public:
    static GameFramework::Storage::PathArray GetResourcePath(const StorageDatas::UserDatas::ContrastData& contrast,
                                                             bool isLevel, const std::string& baseDirectory,
                                                             const std::string& baseContrastDirectory,
                                                             const GameFramework::Storage::PathArray& paths);

    static bool TryGetBibleTipPath(Strategy::Contrast::BibleTip::BibleTipType type, bool isLevel,
                                   GameFramework::Storage::PathArray& path, const std::string& baseDirectory,
                                   const GameFramework::Storage::PathArray& paths);
    static bool TryGetCollectPath(Strategy::Contrast::Collect::CollectType type, bool isLevel,
                                  GameFramework::Storage::PathArray& path, const std::string& baseDirectory,
                                  const GameFramework::Storage::PathArray& paths);

    // baseDirectory, the enumeration's type name, the value's name, then the segments.
    static GameFramework::Storage::PathArray GetContrastPaths(const std::string& typeName, const std::string& valueName,
                                                              const std::string& baseDirectory,
                                                              const GameFramework::Storage::PathArray& paths);
};

}  // namespace Orvane::Storage
