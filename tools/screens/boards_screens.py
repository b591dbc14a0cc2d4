# The leaderboard screens (board, prize, sign-in notice) and the daily screens (daily reward, daily
# tasks, calendar) of one theme, as template dictionaries; make_templates.py writes them.
# leaderboard_panel() is the board list widget; the win and failed screens place it too.
from game_screens import PALETTES, sp, node, text, loc, image, sliced, button, popup, wide_button, icon_button

# Board rows: heights of other rows and of the player's row, the gap below each.
ROW_HEIGHT, LOCAL_ROW_HEIGHT, ROW_SPACING = 118, 138, 10
ICON_SIZE = 84
PODIUM_HEIGHT, HEADER_HEIGHT = 340, 96
# Colours of the rows' texts: other players, the player.
ROW_TEXT = {"Normal": ("#3A2A14", "#FFFFFF"), "New": ("#2A2350", "#FFFFFF")}
MEDAL = ["#F2B705", "#B8C2CC", "#CD7F32"]


def box(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchor": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot: r["pivot"] = list(pivot)
    return r


def later(animation="alphaVisible", **kw):
    """A widget the controller shows when its moment comes (it starts hidden)."""
    a = {"type": animation}; a.update(kw)
    return [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, a, {"type": "uiElement"}]


def shown_later(n):
    n["components"] = later() + n["components"]
    return n


def fader(**kw):
    c = {"type": "canvasGroup"}; c.update(kw); return c


def board_icon(theme, rect):
    """A player's picture: the flag in a square mask over a round frame, or the player's star."""
    return node("Icon", rect, [{"type": "leaderboardIcon", "local": "Local", "background": "Frame", "imageMask": "Mask", "imageIcon": "Mask/Picture"}], [
        node("Frame", {"stretch": True}, [fader(), image(sp(theme, "ButtonRound"), raycastTarget=False)]),
        node("Mask", box(0, 0, ICON_SIZE * 0.62, ICON_SIZE * 0.62), [{"type": "rectMask"}],
             [node("Picture", box(0, 0, ICON_SIZE * 0.62, ICON_SIZE * 0.62), [image("", raycastTarget=False, color="#FFFFFF00")])]),
        node("Local", {"stretch": True}, [fader(alpha=0), image(sp(theme, "IconStar"), raycastTarget=False)])])


def board_row(theme, name="RowTemplate", active=False):
    c = PALETTES[theme]
    other, local = ROW_TEXT[theme]
    arrow = lambda n, rot, tint: node(n, box(-250, 0, 110, 56, anchor=(1, 0.5)), None, [
        node("Arrow", box(-26, 0, 40, 40), [image(sp(theme, "IconNext"), raycastTarget=False, color=tint)], None) | {"rect": dict(box(-26, 0, 40, 40), rotation=rot)},
        node("Text", box(22, 0, 60, 50), [text("1", 34, tint, outlineWidth=2, outlineColor="#00000066")])], active=False)
    return node(name, box(0, 0, 0, ROW_HEIGHT, anchor=(0.5, 1), pivot=(0.5, 1)), [
        fader(blocksRaycasts=False),
        {"type": "leaderboardItem", "canvasGroup": ".", "background": "Content/Background", "rank": "Content/Rank", "icon": "Content/Icon",
         "name": "Content/Name", "score": "Content/Score", "up": "Content/Up", "upText": "Content/Up/Text", "down": "Content/Down",
         "downText": "Content/Down/Text", "content": "Content", "sprite": sp(theme, "Panel"), "localSprite": sp(theme, "PriceTag"),
         "textColor": other, "localTextColor": local, "height": ROW_HEIGHT, "localHeight": LOCAL_ROW_HEIGHT, "spacing": ROW_SPACING}], [
        node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, ROW_HEIGHT]}, None, [
            node("Background", {"stretch": True}, [sliced(sp(theme, "Panel"), [30, 24, 30, 24], raycastTarget=False)]),
            node("Rank", box(70, 0, 110, 70, anchor=(0, 0.5)), [text("-", 44, other, bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)]),
            board_icon(theme, box(175, 0, ICON_SIZE, ICON_SIZE, anchor=(0, 0.5))),
            node("Name", box(240, 0, 390, 70, anchor=(0, 0.5), pivot=(0, 0.5)), [text("", 40, other, h="Left", bestFit=True, bestFitMinSize=24, bestFitMaxSize=40)]),
            arrow("Up", 90, "#2E9E4F"), arrow("Down", -90, "#D0443A"),
            node("Score", box(-90, 0, 140, 70, anchor=(1, 0.5)), [text("0", 44, other, bestFit=True, bestFitMinSize=24, bestFitMaxSize=44)])])],
        active=active)


def podium_item(theme, i, x, width):
    c = PALETTES[theme]
    other, _ = ROW_TEXT[theme]
    count = lambda n, icon, px: node(n + "Group", box(px, 0, 96, 56), None, [
        node("Icon", box(-30, 0, 38, 38), [image(sp(theme, icon), raycastTarget=False)]),
        node(n, box(16, 0, 62, 44), [text("\u00d70", 28, c["text"], h="Left", bestFit=True, bestFitMinSize=16, bestFitMaxSize=28)])])
    return node(f"Top{i}", box(x, -PODIUM_HEIGHT / 2 - HEADER_HEIGHT, width, PODIUM_HEIGHT - 20, anchor=(0.5, 1)), [
        {"type": "leaderboardTopItem", "background": "Background", "icon": "Icon", "name": "Name", "score": "Score",
         "layout": "Prize", "textGemCount": "Prize/TextGemGroup/TextGem", "textAddTimeCount": "Prize/TextAddTimeGroup/TextAddTime", "textHintCount": "Prize/TextHintGroup/TextHint",
         "textColor": other, "localTextColor": other}], [
        node("Background", {"stretch": True}, [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False)]),
        node("Medal", box(0, -46, 70, 70, anchor=(0.5, 1)), [image(sp(theme, "Badge"), raycastTarget=False, color=MEDAL[i])],
             [node("Rank", {"stretch": True}, [text(str(i + 1), 38, "#FFFFFF", outlineWidth=3, outlineColor="#00000066")])]),
        board_icon(theme, box(0, 40, 96, 96)),
        node("Name", box(0, -34, width - 30, 50), [text("", 32, other, bestFit=True, bestFitMinSize=18, bestFitMaxSize=32)]),
        node("Score", box(0, -78, width - 30, 44), [text("0", 34, c["sub"], bestFit=True, bestFitMinSize=18, bestFitMaxSize=34)]),
        node("Prize", box(0, 40, width - 20, 60, anchor=(0.5, 0)), None, [
            count("TextGem", "IconGem", -96), count("TextAddTime", "IconAddTime", 0), count("TextHint", "IconRevealAnswer", 96)])])


def leaderboard_panel(theme, name, rect, podium=True, header=True, width=1000):
    """The board list widget: header (week badge, time left), podium rows, the scrolling list and
    the layer of the moving row. The controller fills it with LeaderboardPanel::SetScoreList."""
    c = PALETTES[theme]
    top = (HEADER_HEIGHT if header else 0) + (PODIUM_HEIGHT if podium else 0)
    children = []
    settings = {"type": "leaderboardPanel", "scrollArea": "List"}
    if header:
        settings.update(week="Week", time="Time", textTime="Time/TextTime")
        children += [
            node("Week", box(30, -HEADER_HEIGHT / 2, 420, 80, anchor=(0, 1), pivot=(0, 0.5)), [sliced(sp(theme, "CounterBackground"), [44, 38, 44, 40], raycastTarget=False)], [
                node("Icon", box(50, 0, 64, 64, anchor=(0, 0.5)), [image(sp(theme, "IconTrophy"), raycastTarget=False)]),
                node("Text", box(40, 0, 300, 64), [text("Weekly", 38, "#FFFFFF", outlineWidth=3, outlineColor=c["outline"])])]),
            node("Time", box(-30, -HEADER_HEIGHT / 2, 340, 80, anchor=(1, 1), pivot=(1, 0.5)), [sliced(sp(theme, "CounterBackground"), [44, 38, 44, 40], raycastTarget=False)], [
                node("Icon", box(50, 0, 60, 60, anchor=(0, 0.5)), [image(sp(theme, "IconCalendar"), raycastTarget=False)]),
                node("TextTime", box(36, 0, 220, 64), [text("", 38, "#FFFFFF", outlineWidth=3, outlineColor=c["outline"], bestFit=True, bestFitMinSize=22, bestFitMaxSize=38)])])]
    if podium:
        # Whole units: a sliced card at a fractional place shows seams.
        w = (width - 60) // 3
        settings["topItems"] = ["Top0", "Top1", "Top2"]
        children += [podium_item(theme, 1, -w - 10, w), podium_item(theme, 0, 0, w), podium_item(theme, 2, w + 10, w)]
    children.append(node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -top - 20], "anchoredPosition": [0, -top / 2]},
        [{"type": "image", "color": "#FFFFFF00"}, {"type": "rectMask"},
         {"type": "scrollView", "content": "Content", "movementType": "Clamped"},
         {"type": "leaderboardScrollArea", "scrollView": ".", "rowTemplate": "RowTemplate"}],
        [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}), board_row(theme)]))
    children.append(node("AnimLayer", {"stretch": True}))
    settings["animLayer"] = "AnimLayer"
    # Podium items are listed left to right; the panel fills them by place.
    return node(name, rect, [settings], children)


def tab(theme, i, label, key, x):
    c = PALETTES[theme]
    # The selected tab shows its "Selected" picture over the plain one and stands a little higher.
    return node(f"Tab{i}", box(x, 0, 440, 130), [sliced(sp(theme, "ButtonDisabled"), [64, 56, 64, 64])] + button(f"OnClickTab{i}"),
                [node("Selected", {"stretch": True}, [sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64], raycastTarget=False)], active=False),
                 node("Label", box(0, 8, 380, 90), [text(label, 50, "#FFFFFF", outlineWidth=4, outlineColor="#00000055", bestFit=True, bestFitMinSize=28, bestFitMaxSize=50), loc(key)])])


def leaderboard(theme):
    c = PALETTES[theme]
    panel_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -640], "anchoredPosition": [0, -200]}
    login = node("Login", {"stretch": True}, [fader()], [
        node("Card", box(0, 150, 880, 700), [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False)], [
            node("Icon", box(0, 170, 220, 220), [image(sp(theme, "IconLeaderboard"), raycastTarget=False)]),
            node("Text", box(0, -60, 760, 200), [text("Sign in to see how you rank against players around the world.", 46, c["body"], wrap=True)]),
            wide_button(theme, c, "ButtonLogin", "ButtonPrimary", "IconPlay", "Sign in", "Sign in", "OnClickLogin", -250, 560, 150)])])
    online = leaderboard_panel(theme, "OnlinePanel", {"stretch": True}, podium=True, header=False)
    root = node("Leaderboard", {"stretch": True}, [{"type": "canvasGroup"}, {"type": "canvasGroupController"}, {"type": "alphaVisible"}], [
        node("Background", {"stretch": True}, [image(sp(theme, "BackgroundHome"), raycastTarget=False)]),
        node("Ribbon", box(0, -230, 900, 180, anchor=(0.5, 1)), [sliced(sp(theme, "Ribbon"), [130, 75, 130, 75], raycastTarget=False)],
             [node("Title", box(0, 10, 640, 110), [text("Leaderboard", 66, c["ribbon"], outlineWidth=5, outlineColor=c["ribbonOutline"], bestFit=True, bestFitMinSize=36, bestFitMaxSize=66)])]),
        node("Tabs", box(0, -400, 960, 130, anchor=(0.5, 1)), None, [tab(theme, 0, "Weekly", "Weekly", -235), tab(theme, 1, "All Time", "All Time", 235)]),
        node("Area0", panel_rect, [fader()], [leaderboard_panel(theme, "WeeklyPanel", {"stretch": True})]),
        node("Area1", panel_rect, [fader()], [login, node("Online", {"stretch": True}, [fader(alpha=0, blocksRaycasts=False)], [online])]),
        # The loading mark sits between the tabs and the board, clear of the sign-in card.
        node("Loading", box(0, -560, 110, 110, anchor=(0.5, 1)), [fader(alpha=0, blocksRaycasts=False), image(sp(theme, "IconRetry"), raycastTarget=False)])])
    return {"controller": "LeaderboardViewController",
            "view": {"viewElementType": "Cover", "viewType": "Leaderboard", "viewLayer": "GameViewLayer", "enableEscapeKeyDown": True,
                     "changeBackground": True, "backgroundType": "Game", "changeFloatButton": True, "showShopButton": True,
                     "showBackButton": True, "changeFloatButtonRaycast": True, "shopButtonRaycast": True},
            "root": root}


def prize_counts(theme, c, y):
    count = lambda n, icon, x: node(n + "Group", box(x, 0, 220, 110), None, [
        node("Icon", box(-50, 0, 96, 96), [image(sp(theme, icon), raycastTarget=False)]),
        node(n, box(50, 0, 120, 80), [text("\u00d70", 48, c["body"], bestFit=True, bestFitMinSize=24, bestFitMaxSize=48)])])
    return node("Layout", box(0, y, 760, 120), later(),
                [count("TextGem", "IconGem", -240), count("TextAddTime", "IconAddTime", 0), count("TextHint", "IconRevealAnswer", 240)])


def leaderboard_reward(theme):
    c = PALETTES[theme]
    get = wide_button(theme, c, "ButtonGet", "ButtonPrimary", "IconCheck", "Collect", "Collect", "OnClickGetButton", -330, 600, 160)
    get["components"] = later() + get["components"]
    out = popup(theme, "LeaderboardReward", "LeaderboardRewardViewController", "Weekly", "Weekly", 1100, [
        node("Cup", box(0, 250, 300, 300), later("alphaScaleVisible", isOutBack=True), [
            # One cup per prize place; the view shows the one of the place won.
            *[node(f"Cup{r + 1}", {"stretch": True}, None, [
                node("Glow", box(0, 0, 560, 560), [image(sp(theme, "Glow"), raycastTarget=False, color=MEDAL[r])]),
                node("Trophy", {"stretch": True}, [image(sp(theme, "IconTrophy"), raycastTarget=False)]),
                node("Medal", box(0, -10, 96, 96), [image(sp(theme, "Badge"), raycastTarget=False, color=MEDAL[r])],
                     [node("Place", {"stretch": True}, [text(str(r + 1), 52, "#FFFFFF", outlineWidth=4, outlineColor="#00000066")])])], active=False) for r in range(3)]]),
        node("TextBanner", box(0, 20, 780, 150), [text("You ranked {rank} in last week's leaderboard!", 46, c["body"], wrap=True, bestFit=True, bestFitMinSize=26, bestFitMaxSize=46),
                                                  {"type": "localizationText", "key": "You ranked {rank} in last week's leaderboard!", "insertValues": ["1st"]}]),
        prize_counts(theme, c, -130), get])
    return out


def sign_in(theme):
    c = PALETTES[theme]
    return popup(theme, "PlayGameSignIn", "PlayGameSignInViewController", "Sign in", "Sign in", 820, [
        node("Body", box(0, 110, 760, 260), [text("Sign in to see how you rank against players around the world.", 50, c["body"], wrap=True)]),
        wide_button(theme, c, "ButtonOk", "ButtonPrimary", "IconCheck", "OK", "OK", "OnClickOk", -240, 520, 150)])


# ---- Daily screens ----

DAY_CELL = (200, 250)


def day_button(theme, c, i, x, y, w=DAY_CELL[0], h=DAY_CELL[1]):
    return node(f"Day{i + 1}", box(x, y, w, h), [sliced(sp(theme, "Panel"), [64, 64, 64, 64]), {"type": "button", "interactable": False, "onClick": f"OnClickDay{i}"},
        {"type": "buttonController"}, {"type": "buttonAnimation"}, {"type": "buttonSound"}], [
        node("CanCollect", {"stretch": True, "sizeDelta": [16, 16]}, [image(sp(theme, "Glow"), raycastTarget=False, color="#FFE07AFF")], active=False),
        node("TextDay", box(0, -34, w - 20, 50, anchor=(0.5, 1)), [text("Day 1", 34, c["body"], richText=True, bestFit=True, bestFitMinSize=20, bestFitMaxSize=34),
                                                                 {"type": "localizationText", "key": "Day {index}", "insertValues": [str(i + 1)]}]),
        node("Icon", box(0, 6, min(w, h) * 0.5, min(w, h) * 0.5), [image(sp(theme, "IconGem"), raycastTarget=False)]),
        node("TextValue", box(0, 36, w - 20, 50, anchor=(0.5, 0)), [text("\u00d70", 36, c["sub"], bestFit=True, bestFitMinSize=20, bestFitMaxSize=36)]),
        node("Collected", box(0, 0, min(w, h) * 0.6, min(w, h) * 0.6), [image(sp(theme, "IconCheck"), raycastTarget=False)], active=False)])


def daily_reward(theme):
    c = PALETTES[theme]
    days = []
    for i in range(7):
        if i < 6:
            row, col = divmod(i, 3)
            days.append(day_button(theme, c, i, (col - 1) * 230, 300 - row * 280))
        else:
            days.append(day_button(theme, c, i, 0, -250, 660, 220))
    video = wide_button(theme, c, "ButtonVideo", "ButtonPrimary", "IconVideo", None, "Claim 3\u00d7", "OnClickVideo", -470, 620, 160, label_name="TextReward")
    video["children"][1]["rect"] = box(-10, 8, 300, 110)
    video["children"][1]["components"].append({"type": "localizationText", "key": "Claim {0}", "insertValues": ["3\u00d7"]})
    video["children"].append(node("TextVideoRewardCount", box(-90, 8, 150, 80, anchor=(1, 0.5)), [text("+0", 44, "#FFFFFF", outlineWidth=3, outlineColor="#00000055")]))
    close = icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", box(-40, -40, 120, 120, anchor=(1, 1)))
    close["components"] = later() + close["components"]
    return popup(theme, "DailyReward", "DailyRewardViewController", "Daily Reward", "Daily Reward", 1260, days + [video, close])


def task_item(theme, c, i, y):
    return node(f"Task{i}", box(0, y, 820, 170), [sliced(sp(theme, "Panel"), [64, 64, 64, 64], raycastTarget=False),
        {"type": "taskItem", "textProgress": "Bar/TextProgress", "textMessage": "TextMessage", "textReward": "Reward/TextReward",
         "imageProgressMask": "Bar/Fill", "imageGem": "Reward/Gem", "buttonGo": "ButtonGo", "imageMark": "Mark"}], [
        node("TextMessage", box(40, 36, 500, 70, anchor=(0, 0.5), pivot=(0, 0.5)), [text("Complete {count} levels", 36, c["body"], h="Left", bestFit=True, bestFitMinSize=20, bestFitMaxSize=36),
                                                                                       {"type": "localizationText", "key": "Complete {count} levels", "insertValues": ["3"]}]),
        node("Bar", box(40, -36, 420, 40, anchor=(0, 0.5), pivot=(0, 0.5)), [sliced(sp(theme, "ProgressBack"), [22, 16, 22, 16], raycastTarget=False)], [
            node("Fill", {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, imageType="Filled", fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)]),
            node("TextProgress", {"stretch": True}, [text("0/1", 28, "#FFFFFF", outlineWidth=3, outlineColor="#00000066")])]),
        node("Reward", box(480, -36, 110, 50, anchor=(0, 0.5), pivot=(0, 0.5)), None, [
            node("Gem", box(-28, 0, 46, 46), [image(sp(theme, "IconGem"), raycastTarget=False)]),
            node("TextReward", box(28, 0, 70, 44), [text("\u00d720", 30, c["sub"])])]),
        node("ButtonGo", box(-120, 0, 190, 110, anchor=(1, 0.5)), [sliced(sp(theme, "ButtonPrimary"), [64, 56, 64, 64])] + button(f"OnClickGo{i}"),
             [node("Label", {"stretch": True, "sizeDelta": [-30, -20], "anchoredPosition": [0, 6]},
                   [text("Go", 48, "#FFFFFF", outlineWidth=4, outlineColor="#00000055", bestFit=True, bestFitMinSize=24, bestFitMaxSize=48)])]),
        node("Mark", box(-120, 0, 100, 100, anchor=(1, 0.5)), [image(sp(theme, "IconCheck"), raycastTarget=False, imageType="Filled", fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)])])


def daily_task(theme):
    c = PALETTES[theme]
    refresh = wide_button(theme, c, "ButtonRefresh", "ButtonSecondary", "IconRetry", "Change a batch of tasks", "Change a batch of tasks", "OnClickRefresh", -570, 600, 140, label_name="TextRefresh")
    refresh["children"][0]["name"] = "ImageRefresh"
    gift = node("Gift", box(260, 400, 200, 200), None, [
        node("GiftBoxLight", box(0, 0, 300, 300), [image(sp(theme, "Glow"), raycastTarget=False, color="#FFE07A00")]),
        node("ButtonGift", box(0, 0, 170, 170), [image(sp(theme, "IconGift"))] + button("OnClickGift"), [
            node("GiftBoxArea", {"stretch": True}),
            node("GiftBoxCollect", box(0, 0, 120, 120), [image(sp(theme, "IconCheck"), raycastTarget=False)])])])
    anim = node("AnimationArea", {"stretch": True}, later(), [
        node("Shade", {"stretch": True, "sizeDelta": [400, 600]}, [{"type": "image", "color": "#000000AA"}]),
        node("OpenGift", box(0, 160, 300, 300), [image(sp(theme, "IconGift"), raycastTarget=False)]),
        node("GiftGem", box(0, -60, 300, 120), None, [
            node("Gem", box(-70, 0, 110, 110), [image(sp(theme, "IconGem"), raycastTarget=False)]),
            node("Text", box(60, 0, 170, 90), [text("\u00d7100", 56, "#FFFFFF", outlineWidth=4, outlineColor="#00000088")])]),
        shown_later(wide_button(theme, c, "ButtonTriple", "ButtonPrimary", "IconVideo", None, "Claim 3\u00d7", "OnClickTriple", -260, 560, 150, label_name="VideoText")),
        shown_later(wide_button(theme, c, "ButtonNo", "ButtonSecondary", None, "No, thanks", "No, thanks", "OnClickNo", -430, 480, 130))])
    anim["children"][3]["children"][1]["components"].append({"type": "localizationText", "key": "Claim {0}", "insertValues": ["3\u00d7"]})
    return popup(theme, "DailyTask", "DailyTaskViewController", "Daily Tasks", "Daily Tasks", 1420, [
        node("TextTaskTimeLeft", box(-150, 470, 420, 70), [text("00:00:00", 44, c["sub"])]),
        node("TextMessage", box(-100, 370, 540, 110), [text("Open the gift box after completing {count} tasks", 36, c["body"], wrap=True, bestFit=True, bestFitMinSize=22, bestFitMaxSize=36),
                                                       {"type": "localizationText", "key": "Open the gift box after completing {count} tasks", "insertValues": ["3"]}]),
        node("Batch", box(-100, 290, 540, 36), [sliced(sp(theme, "ProgressBack"), [22, 16, 22, 16], raycastTarget=False)], [
            node("Fill", {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, imageType="Filled", fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)])]),
        gift,
        task_item(theme, c, 0, 130), task_item(theme, c, 1, -55), task_item(theme, c, 2, -240),
        node("TextRefreshTimeLeft", box(0, -445, 500, 60), [text("00:00:00", 40, c["sub"])]),
        refresh,
        icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", box(-40, -40, 120, 120, anchor=(1, 1))),
        anim])


MONTH_CELL = 104


def day_item(theme, c):
    return node("DayItem", box(0, 0, MONTH_CELL, MONTH_CELL), [image(sp(theme, "ButtonRound"), raycastTarget=False),
        {"type": "dayItem", "imageBackground": ".", "textNumber": "Number", "imageMark": "Mark",
         "pastColor": "#FFFFFF88", "todayColor": "#FFD54AFF", "futureColor": "#FFFFFFFF",
         "pastNumberColor": c["textOff"], "todayNumberColor": c["text"], "futureNumberColor": c["text"]}], [
        node("Number", {"stretch": True}, [text("1", 40, c["text"])]),
        node("Mark", box(26, -26, 56, 56), [image(sp(theme, "IconCheck"), raycastTarget=False)], active=False)], active=False)


def calendar_box(theme, c, i):
    return node(f"GiftBox{i}", box(0, 0, 130, 130, anchor=(0, 0.5)), [{"type": "calendarGiftBox", "button": "Button", "imageMark": "Button/Mark",
         "imageGem": "Button/Reward/Gem", "textReward": "Button/Reward/Text", "light": "Light"}], [
        node("Light", box(0, 0, 230, 230), [fader(alpha=0), image(sp(theme, "Glow"), raycastTarget=False, color="#FFE07AFF")]),
        node("Button", {"stretch": True}, [image(sp(theme, "IconGift"))] + button(f"OnClickGiftBox{i}"), [
            node("Mark", box(30, -30, 70, 70), [image(sp(theme, "IconCheck"), raycastTarget=False, imageType="Filled", fillMethod="Vertical", fillOrigin="Bottom", fillAmount=0)]),
            node("Reward", box(0, -100, 160, 56), None, [
                node("Gem", box(-40, 0, 44, 44), [image(sp(theme, "IconGem"), raycastTarget=False)]),
                node("Text", box(24, 0, 100, 50), [text("\u00d70", 30, c["sub"])])])])])


# The calendar panel: weekday names and the grid hang from its top, the progress bar and the
# play button stand on its bottom, so a month of fewer weeks only shortens the panel.
CALENDAR_HEIGHT = 1480


def calendar(theme):
    c = PALETTES[theme]
    week = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
    grid_width = 7 * MONTH_CELL + 6 * 12
    grid_height = 6 * MONTH_CELL + 5 * 12
    return popup(theme, "Calendar", "CalendarViewController", "January", "January", CALENDAR_HEIGHT, [
        node("Weekdays", box(0, -220, grid_width, 60, anchor=(0.5, 1)), None, [
            node(d, box((i - 3) * (MONTH_CELL + 12), 0, MONTH_CELL, 56), [text(d, 32, c["sub"], bestFit=True, bestFitMinSize=18, bestFitMaxSize=32)]) for i, d in enumerate(week)]),
        node("DayLayout", box(0, -260, grid_width, grid_height, anchor=(0.5, 1), pivot=(0.5, 1)),
             [{"type": "gridLayout", "cellSize": [MONTH_CELL, MONTH_CELL], "spacing": [12, 12], "constraint": "FixedColumnCount", "constraintCount": 7}]),
        day_item(theme, c),
        node("RewardProgress", box(-30, 330, 700, 36, anchor=(0.5, 0)), [sliced(sp(theme, "ProgressBack"), [22, 16, 22, 16], raycastTarget=False)], [
            node("Fill", {"stretch": True}, [image(sp(theme, "ProgressFill"), raycastTarget=False, imageType="Filled", fillMethod="Horizontal", fillOrigin="Left", fillAmount=0)]),
            calendar_box(theme, c, 0), calendar_box(theme, c, 1), calendar_box(theme, c, 2)]),
        wide_button(theme, c, "ButtonPlay", "ButtonPrimary", "IconPlay", None, "Play", "OnClickPlay", 0, 600, 160, label_name="TextPlay") | {"rect": box(0, 110, 600, 160, anchor=(0.5, 0))},
        icon_button(theme, "ButtonClose", "IconClose", "OnClickClose", box(-40, -40, 120, 120, anchor=(1, 1)))])


def screens(theme):
    """Every screen of this file for `theme`, by template file name."""
    return {"Leaderboard": leaderboard(theme), "LeaderboardReward": leaderboard_reward(theme), "PlayGameSignIn": sign_in(theme),
            "DailyReward": daily_reward(theme), "DailyTask": daily_task(theme), "Calendar": calendar(theme)}
