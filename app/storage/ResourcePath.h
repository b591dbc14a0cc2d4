#pragma once

#include <string>
#include <string_view>

#include "records/GameMode.h"
#include "framework/localization/Language.h"
#include "framework/storage/Path.h"
#include "records/ThemeType.h"

namespace Orvane::Storage {

// Folders and file names of the packaged resources, as path segments under "Orvane"
// (contrast variants under "OrvaneContrast").
class ResourcePath {
public:
    static const std::string baseDirectory;
    static const std::string baseContrastDirectory;
    static const std::string configDirectory;
    static const std::string levelDirectory;
    static const std::string localizationDirectory;
    static const std::string localizationTextDirectory;
    static const std::string localizationSpriteDirectory;
    static const std::string prefabDirectory;
    static const std::string prefabBackgroundDirectory;
    static const std::string prefabViewDirectory;
    static const std::string prefabTestDirectory;
    static const std::string bibleDirectory;
    static const std::string dailyChallengLevelDirectory;
    static const std::string bibleQuotesDirectory;
    static const std::string levelFileName;
    static const std::string configFileName;
    static const std::string testViewFileName;
    static const std::string bibleFileName;
    static const std::string quotesFileName;

    using PathArray = GameFramework::Storage::PathArray;
    using Language = GameFramework::Localization::Language;
    using ThemeType = Strategy::Theme::ThemeType;

    static PathArray ConfigPath();
    static PathArray TestViewPath();
    // With `contrast` the path goes through the contrast rule, which never moves level files.
    static PathArray GetLevelPath(Language language, Game::GameMode mode, bool contrast);
    static PathArray GetLocalizationTextPath(Language language);
    static PathArray GetLocalizationSpritePath(Language language);
    // `background` is the background type's member name (Loading, Game).
    static PathArray GetBackgroundPath(std::string_view background, ThemeType themeType);
    static PathArray GetContrastBackgroundPath(std::string_view background, ThemeType themeType);
    // `view` is the view type's member name; a style makes it "<view>-<style>".
    static PathArray GetViewPath(std::string_view view, ThemeType themeType, std::string_view style);
    static PathArray GetContrastViewPath(std::string_view view, ThemeType themeType, std::string_view style);
    static PathArray GetBiblePath(Language language);
    static PathArray GetDailyChallengeLevelPath(Language language);
    // The quotes as places of that language's own Bible.
    static PathArray GetBibleQuotesPath(Language language);

private:
    static PathArray Normal(PathArray paths);
    // The player's contrast form of the segments below the base folder.
    static PathArray Contrast(bool isLevel, const PathArray& paths);
    static PathArray BackgroundSegments(std::string_view background, ThemeType themeType);
    static PathArray ViewSegments(std::string_view view, ThemeType themeType, std::string_view style);
};

}  // namespace Orvane::Storage
