/*
 * Composes the segment list of each packaged resource from the folder and file constants. The
 * public getters build the segments below the base folder, then pass them to Normal, which puts
 * "Orvane" in front, or to Contrast, which lets the player's contrast record pick the front
 * folders. Backgrounds and views share one segment builder each, so their plain and contrast forms
 * cannot drift apart below that front.
 */
#include "app/storage/ResourcePath.h"

#include "app/SystemManager.h"
#include "app/storage/ContrastResourcePath.h"
#include "app/storage/StorageSystem.h"

namespace Orvane::Storage {
using FrameworkTools::EnumName;
using GameFramework::Storage::Path;

// These strings are objects with static storage, so an initializer of a static in another source
// file may run before they are constructed and must not build paths.
const std::string ResourcePath::baseDirectory = "Orvane";
const std::string ResourcePath::baseContrastDirectory = "OrvaneContrast";
const std::string ResourcePath::configDirectory = "Configs";
const std::string ResourcePath::levelDirectory = "Levels";
const std::string ResourcePath::localizationDirectory = "Localizations";
const std::string ResourcePath::localizationTextDirectory = "Texts";
const std::string ResourcePath::localizationSpriteDirectory = "Sprites";
const std::string ResourcePath::prefabDirectory = "Prefabs";
const std::string ResourcePath::prefabBackgroundDirectory = "Background";
const std::string ResourcePath::prefabViewDirectory = "View";
const std::string ResourcePath::prefabTestDirectory = "Test";
const std::string ResourcePath::bibleDirectory = "Bibles";
// The text goes into the path exactly as spelled here, so it can change only together with the
// packaged folder's name.
const std::string ResourcePath::dailyChallengLevelDirectory = "DailyChallengLevels";
const std::string ResourcePath::bibleQuotesDirectory = "BibleQuotes";
const std::string ResourcePath::levelFileName = "Level";
const std::string ResourcePath::configFileName = "Config";
const std::string ResourcePath::testViewFileName = "TestView";
const std::string ResourcePath::bibleFileName = "Bible";
const std::string ResourcePath::quotesFileName = "Quotes";

// Takes its own copy because it inserts at the front: {"Configs", "Config"} becomes {"Orvane",
// "Configs", "Config"} before GetPathArray receives it.
ResourcePath::PathArray ResourcePath::Normal(PathArray paths) {
    paths.insert(paths.begin(), baseDirectory);
    return Path::GetPathArray(std::move(paths));
}

ResourcePath::PathArray ResourcePath::Contrast(bool isLevel, const PathArray& paths) {
    auto* storage = SystemManager::Storage();
    // Without a storage system there is no contrast record to read, so the plain path stands in.
    if (storage == nullptr) return Normal(paths);
    return ContrastResourcePath::GetResourcePath(storage->UserData().Contrast(), isLevel, baseDirectory,
                                                 baseContrastDirectory, paths);
}

ResourcePath::PathArray ResourcePath::ConfigPath() { return Normal({configDirectory, configFileName}); }

ResourcePath::PathArray ResourcePath::TestViewPath() {
    return Normal({prefabDirectory, prefabTestDirectory, testViewFileName});
}

ResourcePath::PathArray ResourcePath::GetLevelPath(Language language, Game::GameMode mode, bool contrast) {
    PathArray segments{levelDirectory, EnumName(language), EnumName(mode), levelFileName};
    // The true tells the contrast rule that this is a level file, so both variant checks refuse it
    // and the segments stay under "Orvane" either way. Only the plain branch may move the
    // segments, as Contrast takes them by reference.
    return contrast ? Contrast(true, segments) : Normal(std::move(segments));
}

// Texts and sprites differ only in the middle folder; the language name is the last segment, with
// no separate file name after it.
ResourcePath::PathArray ResourcePath::GetLocalizationTextPath(Language language) {
    return Normal({localizationDirectory, localizationTextDirectory, EnumName(language)});
}

ResourcePath::PathArray ResourcePath::GetLocalizationSpritePath(Language language) {
    return Normal({localizationDirectory, localizationSpriteDirectory, EnumName(language)});
}

ResourcePath::PathArray ResourcePath::BackgroundSegments(std::string_view background, ThemeType themeType) {
    return {prefabDirectory, prefabBackgroundDirectory, EnumName(themeType), std::string(background)};
}

ResourcePath::PathArray ResourcePath::GetBackgroundPath(std::string_view background, ThemeType themeType) {
    return Normal(BackgroundSegments(background, themeType));
}

ResourcePath::PathArray ResourcePath::GetContrastBackgroundPath(std::string_view background, ThemeType themeType) {
    // The false lets a variant folder apply: with the PageFull tip variant the path starts with
    // OrvaneContrast, BibleTipType, PageFull instead of Orvane, and the segments after that are
    // the same.
    return Contrast(false, BackgroundSegments(background, themeType));
}

ResourcePath::PathArray ResourcePath::ViewSegments(std::string_view view, ThemeType themeType, std::string_view style) {
    std::string name(view);
    // An empty style adds no hyphen either, so a view "Game" stays "Game", while the style "Wide"
    // would make it "Game-Wide".
    if (!style.empty()) name += "-" + std::string(style);
    return {prefabDirectory, prefabViewDirectory, EnumName(themeType), name};
}

ResourcePath::PathArray ResourcePath::GetViewPath(std::string_view view, ThemeType themeType, std::string_view style) {
    return Normal(ViewSegments(view, themeType, style));
}

ResourcePath::PathArray ResourcePath::GetContrastViewPath(std::string_view view, ThemeType themeType,
                                                         std::string_view style) {
    return Contrast(false, ViewSegments(view, themeType, style));
}

ResourcePath::PathArray ResourcePath::GetBiblePath(Language language) {
    return Normal({bibleDirectory, EnumName(language), bibleFileName});
}

ResourcePath::PathArray ResourcePath::GetDailyChallengeLevelPath(Language language) {
    // Uses the same file name as the ordinary levels; the folder tells them apart, and there is no
    // game-mode segment.
    return Normal({dailyChallengLevelDirectory, EnumName(language), levelFileName});
}

ResourcePath::PathArray ResourcePath::GetBibleQuotesPath(Language language) {
    return Normal({bibleQuotesDirectory, EnumName(language), quotesFileName});
}

}  // namespace Orvane::Storage
