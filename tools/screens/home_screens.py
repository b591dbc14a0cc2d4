# The home screen and the popups reached from it or from play (settings, language, theme, app
# update, quit, pause) of one theme, as template dictionaries; make_templates.py writes them.
from game_screens import PALETTES, sp, node, text, loc, image, sliced, button, icon_button, wide_button, popup
import decor

# Colours of the home family that the palettes of the game screens do not hold.
HOME = {
    "Normal": dict(quote="#5A3714", quoteShine="#FFF6DD", label="#FFFFFF", labelOutline="#7A4A12", iconDisc="ButtonSecondary",
                   # Normal theme: white text, fainter while locked.
                   dailyText="#FFFFFF", dailyLockedText="#FFFFFF99", dailyShadow="#00000055", dailyLockedShadow="#000000AA",
                   selected="#FFE08A", rowIcon=None),
    # The new theme's popups are white: their white icons sit on a coloured disc.
    "New": dict(quote="#FFFFFF", quoteShine="#FFE9A8", label="#FFFFFF", labelOutline="#2A2350", iconDisc="ButtonRound",
                dailyText="#FFFFFF", dailyLockedText="#FED8A4", dailyShadow="#812C0F", dailyLockedShadow="#C57508",
                selected="#FFE08A", rowIcon="ButtonRound"),
}

VIEW_COVER = {"viewElementType": "Cover", "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
              "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": True,
              "showBackButton": False, "changeFloatButtonRaycast": True, "shopButtonRaycast": True}
# A button whose clicks its own component takes (no handler of the controller).
PLAIN_BUTTON = [{"type": "button"}, {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}]
FADING = [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}]
# Where the loading screen's logo ends its move: the home logo starts there.
TARGET_LOGO = {"anchor": [0.5, 0.5], "anchoredPosition": [0, 520], "sizeDelta": [500, 500]}


def rect(x, y, w, h, anchor=(0.5, 0.5)):
    return {"anchor": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}

# The two big buttons of home; each has a light behind it.
LEVEL_RECT = rect(0, -255, 760, 210)
DAILY_RECT = rect(0, -470, 680, 160)

def feature_button(theme, h, name, icon, key, handler, x):
    """A round button of the bottom row with its label under it, clear of a bottom banner."""
    return node(name, rect(x, 300, 170, 170, (0.5, 0)), [image(sp(theme, "ButtonRound"))] + button(handler), [
        node("Icon", rect(0, 4, 100, 100), [image(sp(theme, icon), raycastTarget=False)]),
        # Long names take a second line rather than shrinking alone.
        node("Label", rect(0, -135, 256, 96), [text(key, 36, h["label"], outlineWidth=3, outlineColor=h["labelOutline"], wrap=True,
                                                    lineSpacing=0.9, bestFit=True, bestFitMinSize=24, bestFitMaxSize=36), loc(key)])])

def daily_challenge(theme, c, h):
    label = node("Text", rect(50, 8, 440, 110), [text("Daily Challenge", 54, h["dailyText"], shadow=True, shadowOffset=[0, -4],
                                                       shadowColor=h["dailyShadow"], bestFit=True, bestFitMinSize=28, bestFitMaxSize=54),
                                                  loc("Daily Challenge")])
    return node("DailyChallengeButton", DAILY_RECT, [
        sliced(sp(theme, "ButtonSecondary"), [64, 56, 64, 64]),
        {"type": "dailyChallengeButton", "image": ".", "text": "Text", "lock": "Lock", "light": "../DailyChallengeLight",
         "sprites": [sp(theme, "ButtonSecondary"), sp(theme, "ButtonDisabled")],
         "textColor": h["dailyText"], "lockedTextColor": h["dailyLockedText"],
         "shadowColor": h["dailyShadow"], "lockedShadowColor": h["dailyLockedShadow"]}] + button("OnClickDailyChallengeButton"), [
        node("Icon", rect(95, 6, 96, 96, (0, 0.5)), [image(sp(theme, "IconCalendar"), raycastTarget=False)]),
        label,
        node("Lock", rect(-70, 30, 70, 70, (1, 0.5)), [image(sp(theme, "IconLock"), raycastTarget=False)], active=False)])

def quotes(theme, h):
    return node("TextQuotes", rect(0, -30, 940, 200), [
        {"type": "bibleQuotes", "text": "Text", "shiny": "Shine"}], [
        node("Text", {"stretch": True}, [
             text("", 40, h["quote"], wrap=True, bestFit=True, bestFitMinSize=26, bestFitMaxSize=40)]),
        node("Shine", rect(0, 0, 220, 200), [{"type": "canvasGroup", "alpha": 0},
             image(sp(theme, "Glow"), raycastTarget=False, color=h["quoteShine"] + "99")])])

def home(theme):
    c, h = PALETTES[theme], HOME[theme]
    level = wide_button(theme, c, "ButtonLevel", "ButtonPrimary", "IconPlay", None, "Level 1", "OnClickLevelButton",
                        LEVEL_RECT["anchoredPosition"][1], *LEVEL_RECT["sizeDelta"], label_name="TextLevel")
    level["children"][1]["components"][0]["fontSize"] = 80
    level["children"][1]["components"][0]["bestFitMaxSize"] = 80
    content = [
        icon_button(theme, "ButtonSettings", "IconSettings", "OnClickSettingsButton", rect(110, -110, 144, 144, (0, 1))),
        icon_button(theme, "ButtonTheme", "IconPalette", "OnClickThemeButton", rect(110, -280, 144, 144, (0, 1))),
        node("Title", rect(0, 215, 960, 140), [text("Bible Quiz", 110, c["homeTitle"], outlineWidth=6, outlineColor=c["ribbonOutline"],
                                                    bestFit=True, bestFitMinSize=60, bestFitMaxSize=110)]),
        node("Subtitle", rect(0, 112, 940, 76), [text("Test your knowledge of the Scriptures", 44, c["homeSub"],
                                                      bestFit=True, bestFitMinSize=26, bestFitMaxSize=44)]),
        quotes(theme, h),
        decor.button_light(theme, LEVEL_RECT, "ButtonLevelLight"),
        level,
        decor.button_light(theme, DAILY_RECT, "DailyChallengeLight"),
        daily_challenge(theme, c, h),
        feature_button(theme, h, "ButtonDailyTask", "IconTasks", "Daily Tasks", "OnClickDailyTaskButton", -390),
        feature_button(theme, h, "ButtonLeaderboard", "IconLeaderboard", "Leaderboard", "OnClickLeaderboardButton", -130),
        feature_button(theme, h, "ButtonFavorite", "IconStar", "Favorites", "OnClickFavoriteButton", 130),
        feature_button(theme, h, "ButtonBible", "IconBook", "Bible", "OnClickBibleButton", 390)]
    if theme == "New":
        # The book on the level button opens into the book animation.
        level["children"][0] = node("BookRawImage", rect(100, 6, 110, 110, (0, 0.5)), [{"type": "canvasGroup"},
                                                                                    image(sp(theme, "IconBook"), raycastTarget=False)])
    root = node("Home", {"stretch": True}, FADING, [
        node("Background", {"stretch": True}, [image(sp(theme, "BackgroundHome"), raycastTarget=False)]),
        node("TargetLogo", TARGET_LOGO),
        decor.logo(theme, rect(0, 520, 500, 500)),
        node("Content", {"stretch": True}, [{"type": "canvasGroup"}], content)])
    return {"controller": "HomeViewController", "view": dict(VIEW_COVER, viewType="Home"), "root": root}


def toggle_row(theme, c, h, name, setting, icon, key, y):
    disc = [image(sp(theme, h["rowIcon"]), raycastTarget=False)] if h["rowIcon"] else []
    return node(name, rect(0, y, 740, 130), None, [
        node("Icon", rect(70, 0, 104, 104, (0, 0.5)), disc, [node("Picture", rect(0, 0, 76 if disc else 100, 76 if disc else 100),
                                                               [image(sp(theme, icon), raycastTarget=False)])]),
        node("Label", rect(345, 0, 350, 90, (0, 0.5)), [text(key, 54, c["body"], h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=54), loc(key)]),
        node("Toggle", rect(-100, 0, 180, 99, (1, 0.5)),
             [image(sp(theme, "ToggleOn"))] + PLAIN_BUTTON + [{"type": "settingsToggle", "setting": setting, "imageDisable": "Off",
                                                               "label": "../Label", "polishFontSize": 28}],
             [node("Off", {"stretch": True}, [image(sp(theme, "ToggleOff"), raycastTarget=False)])])])

def link_button(theme, c, h, name, icon, key, handler, x, y):
    """A small button of the settings popup: an icon on a disc and a label."""
    return node(name, rect(x, y, 370, 130), [sliced(sp(theme, "ButtonSecondary"), [64, 56, 64, 64])] + button(handler), [
        node("Icon", rect(60, 6, 80, 80, (0, 0.5)), [image(sp(theme, icon), raycastTarget=False)]),
        node("Label", rect(40, 8, 230, 90), [text(key, 40, "#FFFFFF", outlineWidth=3, outlineColor="#00000055",
                                                   bestFit=True, bestFitMinSize=20, bestFitMaxSize=40), loc(key)])])

def settings(theme):
    c, h = PALETTES[theme], HOME[theme]
    return popup(theme, "Settings", "SettingsViewController", "Settings", "Settings", 1220, [
        toggle_row(theme, c, h, "Music", "Music", "IconMusic", "Music", 370),
        toggle_row(theme, c, h, "Sound", "Sound", "IconSound", "Sound", 225),
        toggle_row(theme, c, h, "Notifications", "Notification", "IconBell", "Notifications", 80),
        link_button(theme, c, h, "ButtonLevel", "IconStar", "Levels", "OnClickLevel", -195, -80),
        link_button(theme, c, h, "ButtonLanguage", "IconGlobe", "Language", "OnClickLanguage", 195, -80),
        link_button(theme, c, h, "ButtonSupport", "IconMail", "Support", "OnClickSupport", -195, -230),
        link_button(theme, c, h, "ButtonPrivacy", "IconBook", "Privacy Policy", "OnClickPrivacyPolicy", 195, -230),
        wide_button(theme, c, "ButtonClose", "ButtonPrimary", "IconCheck", "Continue", "Continue", "OnClickClose", -430, 600, 160)])

def language(theme):
    c, h = PALETTES[theme], HOME[theme]
    prefab = node("LanguageButton", rect(0, 0, 400, 120), [
        sliced(sp(theme, "Panel"), [64, 64, 64, 64]),
        {"type": "languageButton", "text": "Text", "code": "Flag/Code", "current": "Current",
         "textColor": c["body"], "currentTextColor": "#FFFFFF"}] + PLAIN_BUTTON, [
        # The highlight of the current language; it fills from the left as its scale grows.
        node("Current", {"stretch": True, "pivot": [0, 0.5]}, [{"type": "canvasGroup", "alpha": 0},
             sliced(sp(theme, "ButtonSecondary"), [64, 56, 64, 64], raycastTarget=False)]),
        # The language's two-letter code on a disc.
        node("Flag", rect(64, 4, 84, 84, (0, 0.5)), [image(sp(theme, "ButtonRound"), raycastTarget=False)],
             [node("Code", rect(0, 2, 70, 50), [text("", 32, "#FFFFFF", outlineWidth=2, outlineColor="#00000055")])]),
        node("Text", rect(46, 4, 270, 90), [text("", 46, c["body"], bestFit=True, bestFitMinSize=24, bestFitMaxSize=46)])],
        active=False)
    # The marker of the current language sits under the buttons, a frame round the current one.
    area = node("ScrollArea", rect(0, -50, 860, 1060), [{"type": "rectMask"},
        {"type": "scrollView", "content": "Content", "vertical": True, "horizontal": False, "movementType": "Clamped"}], [
        node("Content", {"anchor": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [840, 0]}, [
            {"type": "gridLayout", "cellSize": [400, 120], "spacing": [20, 22], "constraint": "FixedColumnCount", "constraintCount": 2,
             "padding": [0, 12, 0, 12], "childAlignment": "UpperCenter"},
            {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}], [
            node("Marker", {"anchor": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [424, 144]},
                 [{"type": "layoutElement", "ignoreLayout": True}, sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64], raycastTarget=False)])])])
    return popup(theme, "Language", "LanguageViewController", "Language", "Language", 1300, [
        prefab, area,
        icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", rect(-20, -20, 120, 120, (1, 1)), 120)])

def theme_popup(theme):
    c, h = PALETTES[theme], HOME[theme]
    def option(index, shown, key, x):
        return node(f"Theme{index}", rect(x, -20, 380, 720), [sliced(sp(theme, "Panel"), [64, 64, 64, 64])] + button(f"OnClickTheme{index}"), [
            node("Preview", rect(0, 60, 320, 540), [image(sp(shown, "BackgroundHome"), raycastTarget=False)], [
                node("Logo", rect(0, 110, 170, 170), [image(sp(shown, "LoadingEmblem"), raycastTarget=False)]),
                node("Button", rect(0, -120, 240, 70), [sliced(sp(shown, "ButtonPrimary"), [64, 56, 64, 64], raycastTarget=False)])]),
            node("Label", rect(0, -300, 340, 80), [text(key, 44, c["body"], bestFit=True, bestFitMinSize=22, bestFitMaxSize=44), loc(key)]),
            node("Select", rect(-20, -20, 100, 100, (1, 1)), [image(sp(theme, "Badge"), raycastTarget=False)],
                 [node("Check", rect(0, 4, 64, 64), [image(sp(theme, "IconCheck"), raycastTarget=False)])], active=False)])
    return popup(theme, "Theme", "ThemeViewController", "Theme", "Theme", 980, [
        option(0, "Normal", "Classic Theme", -205), option(1, "New", "New Theme", 205),
        icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", rect(-20, -20, 120, 120, (1, 1)), 120)])

def app_update(theme):
    c = PALETTES[theme]
    return popup(theme, "AppUpdate", "AppUpdateViewController", "New Version", "New Version", 900, [
        node("Body", rect(0, 140, 760, 260), [text("A new version is available. Update now to enjoy the latest features!", 50, c["body"],
                                                   wrap=True, bestFit=True, bestFitMinSize=28, bestFitMaxSize=50),
                                              loc("A new version is available. Update now to enjoy the latest features!")]),
        # A forced update hides "later": the update button then stands alone in the middle.
        node("Buttons", rect(0, -195, 640, 360), [{"type": "verticalLayout", "spacing": 30, "childAlignment": "MiddleCenter"}], [
            wide_button(theme, c, "ButtonUpdate", "ButtonPrimary", "IconNext", "Update", "Update", "OnClickUpdate", 0, 600, 160),
            wide_button(theme, c, "ButtonLater", "ButtonSecondary", None, "Later", "Later", "OnClickClose", 0, 520, 140)])])

def quit_popup(theme):
    c = PALETTES[theme]
    return popup(theme, "Quit", "QuitViewController", "Quit", "Quit", 860, [
        node("Body", rect(0, 150, 760, 220), [text("Are you sure you want to quit the game?", 54, c["body"], wrap=True,
                                                   bestFit=True, bestFitMinSize=30, bestFitMaxSize=54), loc("Are you sure you want to quit the game?")]),
        wide_button(theme, c, "ButtonQuit", "ButtonDanger", "IconClose", "Yes", "Yes", "OnClickQuit", -60, 600, 160),
        wide_button(theme, c, "ButtonCancel", "ButtonSecondary", "IconBack", "No", "No", "OnClickClose", -250, 600, 150)])

def pause(theme):
    c, h = PALETTES[theme], HOME[theme]
    return popup(theme, "Pause", "PauseViewController", "Pause", "Pause", 1140, [
        toggle_row(theme, c, h, "Music", "Music", "IconMusic", "Music", 340),
        toggle_row(theme, c, h, "Sound", "Sound", "IconSound", "Sound", 190),
        link_button(theme, c, h, "ButtonLevel", "IconStar", "Levels", "OnClickLevel", -195, 30),
        link_button(theme, c, h, "ButtonBible", "IconBook", "Bible", "OnClickBible", 195, 30),
        wide_button(theme, c, "ButtonClose", "ButtonPrimary", "IconPlay", "Continue", "Continue", "OnClickClose", -170, 640, 170),
        wide_button(theme, c, "ButtonHome", "ButtonSecondary", "IconHome", "Home", "Home", "OnClickQuit", -370, 600, 150)])


def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    return {"Home": home(theme), "Settings": settings(theme), "Language": language(theme), "Theme": theme_popup(theme),
            "AppUpdate": app_update(theme), "Quit": quit_popup(theme), "Pause": pause(theme)}
