#pragma once

#include "engine/Event.h"
#include "records/ContrastTypes.h"
#include "records/ThemeData.h"
#include "records/ThemeType.h"

namespace Orvane::Strategy::Theme {

// The visual theme in use. Screens, backgrounds and widgets that look different under the new
// theme ask it, and subscribe to OnThemeChanged to rebuild.
class ThemeManager {
public:
    using ThemeChangedEvent = Engine::Event<ThemeType>;

    // A new player starts on the theme of the contrast record's UI group.
    void Initialize();

    ThemeType CurrentTheme() const;
    // The same value does nothing; another is stored and announced once.
    void SetCurrentTheme(ThemeType value);
    ThemeChangedEvent& OnThemeChanged() { return onThemeChanged; }
    Storage::StorageDatas::UserDatas::ThemeData* ThemeData() const;

    bool IsNewTheme() const { return IsNewTheme(CurrentTheme()); }
    static bool IsNewTheme(ThemeType type) { return type == ThemeType::New; }
    static ThemeType GetThemeType(Contrast::UI::UIType uiType);
    // The book-opening transition into the game is not used.
    static bool IsShowAnimation() { return false; }

private:
    ThemeChangedEvent onThemeChanged;
};

}  // namespace Orvane::Strategy::Theme
