/*
 * Builds a resource path as a list of segments, trying the Bible-tip variant first, the collect
 * variant second and the plain base folder last. Both Try methods follow one pattern: clear the
 * output, refuse level files and unlisted variants, otherwise let GetContrastPaths assemble the
 * segments.
 */
#include "app/storage/ContrastResourcePath.h"

namespace Orvane::Storage {
using GameFramework::Storage::PathArray;
using Strategy::Contrast::BibleTip::BibleTipType;
using Strategy::Contrast::Collect::CollectType;

PathArray ContrastResourcePath::GetContrastPaths(const std::string& typeName, const std::string& valueName,
                                                 const std::string& baseDirectory, const PathArray& paths) {
    // For example "OrvaneContrast", "BibleTipType", "PageFull" and the segments {"Prefabs",
    // "View"} make a five-segment list with the variant folder ahead of the usual segments.
    PathArray result{baseDirectory, typeName, valueName};
    result.insert(result.end(), paths.begin(), paths.end());
    return GameFramework::Storage::Path::GetPathArray(std::move(result));
}

bool ContrastResourcePath::TryGetBibleTipPath(BibleTipType type, bool isLevel, PathArray& path,
                                              const std::string& baseDirectory, const PathArray& paths) {
    path.clear();
    // The variants with a folder are listed one by one, so a new enumerator gives false here, and
    // no variant folder, until it is added.
    if (isLevel || (type != BibleTipType::PopupsVideo && type != BibleTipType::PageVideo && type != BibleTipType::PageFull))
        return false;
    path = GetContrastPaths("BibleTipType", FrameworkTools::EnumName(type), baseDirectory, paths);
    return true;
}

bool ContrastResourcePath::TryGetCollectPath(CollectType type, bool isLevel, PathArray& path,
                                             const std::string& baseDirectory, const PathArray& paths) {
    path.clear();
    if (isLevel || (type != CollectType::Stretch && type != CollectType::Page)) return false;
    path = GetContrastPaths("CollectType", FrameworkTools::EnumName(type), baseDirectory, paths);
    return true;
}

PathArray ContrastResourcePath::GetResourcePath(const StorageDatas::UserDatas::ContrastData& contrast, bool isLevel,
                                                const std::string& baseDirectory,
                                                const std::string& baseContrastDirectory, const PathArray& paths) {
    PathArray path;
    // The order decides when both fields hold a variant: PageVideo together with Stretch gives the
    // BibleTipType folder, and the collect variant is not looked at.
    if (TryGetBibleTipPath(contrast.BibleTipType(), isLevel, path, baseContrastDirectory, paths)) return path;
    if (TryGetCollectPath(contrast.CollectType(), isLevel, path, baseContrastDirectory, paths)) return path;
    // Reached by level files and by players with no listed variant.
    path = {baseDirectory};
    path.insert(path.end(), paths.begin(), paths.end());
    return path;
}

}  // namespace Orvane::Storage
