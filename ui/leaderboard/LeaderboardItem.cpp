/*
 * Draws leaderboard rows: the icon, the ordinary row and the podium row with its rewards.
 * Templates supply the node references, and after a clone OnCopied redirects them to the copy's
 * own nodes. Data arrives through UpdateInfo, which subscribes to the info and draws it; later
 * changes of the same info redraw the row through UpdateUI. UpdateUI hands the downloader to the
 * icon, which shows a finished request at once or waits for it in a coroutine.
 */
#include "ui/leaderboard/LeaderboardItem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/ScreenTemplate.h"
#include "strategy/GiftType.h"
#include "strategy/leaderboard/LeaderboardManager.h"

namespace Orvane::UI::Leaderboard {

// The escaped bytes are the UTF-8 form of the multiplication sign, put before the number.
std::string TimesCount(int count) { return "\xC3\x97" + std::to_string(count); }

// ---- LeaderboardIcon ----

void LeaderboardIcon::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    // Every key is optional: an absent one leaves its reference empty, and the drawing methods
    // check for null before use.
    auto* icon = node.AddComponent<LeaderboardIcon>();
    if (s.Has("local")) build.ReferenceTo(s, "local", node, icon->local);
    if (s.Has("background")) build.ReferenceTo(s, "background", node, icon->background);
    if (s.Has("imageMask")) build.ReferenceTo(s, "imageMask", node, icon->imageMask);
    if (s.Has("imageIcon")) build.ReferenceTo(s, "imageIcon", node, icon->imageIcon);
}

// Exchanges each reference to a source node for its counterpart in the clone; otherwise drawing
// the copy would change the original.
void LeaderboardIcon::OnCopied(const Engine::CloneMap& map) {
    local = map.Map(local.Get());
    background = map.Map(background.Get());
    imageMask = map.Map(imageMask.Get());
    imageIcon = map.Map(imageIcon.Get());
}

void LeaderboardIcon::ResetIcon() {
    if (auto* group = local.Get()) group->SetAlpha(0);
    if (auto* group = background.Get()) group->SetAlpha(1);
    // A wait still running would call ShowIcon later and bring back the picture that is cleared
    // here.
    if (downloadIcon) StopCoroutine(downloadIcon);
    downloadIcon = {};
    ShowIcon(std::nullopt);
}

// Swaps only the two frames and leaves the picture alone. Call it after SetDownloader or
// ResetIcon, since both switch back to the ordinary frame.
void LeaderboardIcon::SetLocal() {
    if (auto* group = local.Get()) group->SetAlpha(1);
    if (auto* group = background.Get()) group->SetAlpha(0);
}

void LeaderboardIcon::SetDownloader(const std::shared_ptr<IconDownloaderBase>& downloader) {
    if (auto* group = local.Get()) group->SetAlpha(0);
    if (auto* group = background.Get()) group->SetAlpha(1);
    // Ends the wait for the previous downloader, whose late result would otherwise replace the new
    // icon.
    if (downloadIcon) StopCoroutine(downloadIcon);
    downloadIcon = {};
    if (!downloader) return ShowIcon(std::nullopt);
    // A request that never waits shows at once; rows are redrawn while they scroll.
    std::shared_ptr<Strategy::Leaderboard::IconRequestBase> request = downloader->GetIconRequest();
    if (request && !request->keepWaiting()) return ShowIcon(request->GetIcon());
    // The coroutine is started only on a live object. Until the wait ends, the picture already
    // shown stays.
    if (Owner() && Owner()->IsLive()) downloadIcon = StartCoroutine(Download(downloader));
}

// The downloader is taken by value so the coroutine holds its own share across the wait, even if
// the row is given other data meanwhile. Without a request it ends and leaves the picture
// unchanged.
Engine::Routine LeaderboardIcon::Download(std::shared_ptr<IconDownloaderBase> downloader) {
    std::shared_ptr<Strategy::Leaderboard::IconRequestBase> request = downloader->GetIconRequest();
    if (!request) co_return;
    Engine::WaitWhile waiting([request] { return request->keepWaiting(); });
    co_await waiting;
    ShowIcon(request->GetIcon());
}

// Sizes the picture to cover the mask without distortion: the shorter side becomes the mask's
// width and the longer one sticks out. With a mask width of 50, a 200 by 100 picture becomes 100
// by 50.
void LeaderboardIcon::ShowIcon(const std::optional<Strategy::Leaderboard::Icon>& icon) {
    Engine::UI::Image* image = imageIcon.Get();
    if (!image) return;
    auto* rect = Engine::UI::RectTransform::Of(image->Owner());
    // Without a mask, the icon's own current height serves as the width to fill.
    const float maskWidth = imageMask ? imageMask->Size().x : (rect ? rect->Size().y : 0);
    if (!icon || icon->empty()) {
        image->SetSpriteName("");
        // Full transparency hides the image when there is no icon, and the size goes back to a
        // square of the mask's width.
        image->SetColor(Engine::Color(1, 1, 1, 0));
        if (rect) rect->SetSizeDelta({maskWidth, maskWidth});
        return;
    }
    image->SetSpriteName(*icon);
    image->SetColor(Engine::Color(1, 1, 1, 1));
    // Read after the sprite is set, because the native size belongs to the new sprite.
    const Engine::Vector2 native = image->NativeSize();
    const float shorter = std::min(native.x, native.y);
    // The check on the shorter side prevents a division by zero when the sprite has no size; the
    // square is used then.
    if (rect && shorter > 0) rect->SetSizeDelta({native.x * maskWidth / shorter, native.y * maskWidth / shorter});
    else if (rect) rect->SetSizeDelta({maskWidth, maskWidth});
}

std::string LeaderboardIcon::IconName() const { return imageIcon ? imageIcon->SpriteName() : std::string(); }

// ---- LeaderboardItem ----

std::shared_ptr<LeaderboardItem::Info> LeaderboardItem::Info::Clone() const {
    // Listeners are not carried over, so a row subscribed to the original does not react to
    // changes in the copy. The downloader itself is shared.
    auto copy = std::make_shared<Info>();
    copy->rank = rank;
    copy->iconDownloader = iconDownloader;
    copy->id = id;
    copy->userName = userName;
    copy->score = score;
    copy->isLocal = isLocal;
    copy->heighScale = heighScale;
    copy->alpha = alpha;
    copy->previousLocalUserInfo = previousLocalUserInfo;
    copy->hideOffset = hideOffset;
    return copy;
}

std::pair<float, float> LeaderboardItem::CalculateHeight(const Heights& heights, float spacing, const Info& info) {
    // Returns the content height and the row height with its gap. The gap shrinks with the scale,
    // so a row scaled to 0 takes no room at all. With height 100, spacing 10 and scale 0.5 the
    // result is 50 and 55.
    const float content = (info.IsLocal() ? heights.local : heights.other) * info.HeightScale();
    return {content, content + info.HeightScale() * spacing};
}

void LeaderboardItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<LeaderboardItem>();
    if (s.Has("canvasGroup")) build.ReferenceTo(s, "canvasGroup", node, item->canvasGroup);
    if (s.Has("background")) build.ReferenceTo(s, "background", node, item->imageBackground);
    if (s.Has("rank")) build.ReferenceTo(s, "rank", node, item->textRank);
    if (s.Has("icon")) build.ReferenceTo(s, "icon", node, item->icon);
    if (s.Has("name")) build.ReferenceTo(s, "name", node, item->textId);
    if (s.Has("score")) build.ReferenceTo(s, "score", node, item->textScore);
    if (s.Has("up")) build.ReferenceTo(s, "up", node, item->upLayout);
    if (s.Has("upText")) build.ReferenceTo(s, "upText", node, item->upText);
    if (s.Has("down")) build.ReferenceTo(s, "down", node, item->downLayout);
    if (s.Has("downText")) build.ReferenceTo(s, "downText", node, item->downText);
    if (s.Has("content")) build.ReferenceTo(s, "content", node, item->content);
    item->backgroundSprites[0] = s.String("sprite");
    // Index 0 is for ordinary rows, 1 for the local player's. Each local value falls back to the
    // ordinary one just read, so that one must be read first: a height of 120 without a
    // localHeight gives 120 for both.
    item->backgroundSprites[1] = s.String("localSprite", item->backgroundSprites[0]);
    item->textColors[0] = s.Colour("textColor", item->textColors[0]);
    item->textColors[1] = s.Colour("localTextColor", item->textColors[0]);
    item->heights.other = s.Float("height", item->heights.other);
    item->heights.local = s.Float("localHeight", item->heights.other);
    item->spacing = s.Float("spacing", item->spacing);
}

LeaderboardItem::LeaderboardItem(const LeaderboardItem& other)
    : GameFrameworkBehaviour(other), canvasGroup(other.canvasGroup), imageBackground(other.imageBackground),
      upLayout(other.upLayout), downLayout(other.downLayout), upText(other.upText), downText(other.downText),
      textRank(other.textRank), textId(other.textId), textScore(other.textScore), icon(other.icon), content(other.content),
      heights(other.heights), spacing(other.spacing) {
    // The info and its subscription are left out, so a clone doesn't listen to the source's data.
    // The references copied above still point to the source's nodes until OnCopied runs.
    backgroundSprites[0] = other.backgroundSprites[0];
    backgroundSprites[1] = other.backgroundSprites[1];
    textColors[0] = other.textColors[0];
    textColors[1] = other.textColors[1];
}

void LeaderboardItem::OnCopied(const Engine::CloneMap& map) {
    canvasGroup = map.Map(canvasGroup.Get());
    imageBackground = map.Map(imageBackground.Get());
    upLayout = map.Map(upLayout.Get());
    downLayout = map.Map(downLayout.Get());
    upText = map.Map(upText.Get());
    downText = map.Map(downText.Get());
    textRank = map.Map(textRank.Get());
    textId = map.Map(textId.Get());
    textScore = map.Map(textScore.Get());
    icon = map.Map(icon.Get());
    content = map.Map(content.Get());
}

void LeaderboardItem::OnInitialize() {
    // The icon comes first because UpdateInfo draws through it. Data given before initialization
    // is kept; otherwise a default info fills the row.
    InitializeObject(icon.Get());
    if (!info) UpdateInfo(std::make_shared<Info>());
}

void LeaderboardItem::OnDestroy() {
    // The handler captures this row, so it is dropped before the rest of the teardown; the info
    // may be shared and live longer.
    infoSubscription = {};
    GameFrameworkBehaviour::OnDestroy();
}

void LeaderboardItem::UpdateInfo(std::shared_ptr<Info> value) {
    // Dropped before the swap, so a row reused for other data no longer redraws when its former
    // info changes. A null info is accepted, but UpdateUI then returns early and the last drawing
    // stays.
    infoSubscription = {};
    info = std::move(value);
    if (info) infoSubscription = info->OnChanged().Subscribe([this] { UpdateUI(); });
    UpdateUI();
}

// For a row with heights of its own this is the value UpdateUI last set, with the spacing
// included.
float LeaderboardItem::Height() const {
    auto* rect = Engine::UI::RectTransform::Of(Owner());
    return rect ? rect->SizeDelta().y : 0;
}

void LeaderboardItem::UpdateUI() {
    if (!info) return;
    const bool local = info->IsLocal();
    if (auto* group = canvasGroup.Get()) group->SetAlpha(info->Alpha());
    const Engine::Color color = textColors[local ? 1 : 0];
    if (auto* text = textRank.Get()) {
        // A rank of -1 stands for no rank and is drawn as a dash.
        text->SetText(info->Rank() == -1 ? std::string("-") : std::to_string(info->Rank()));
        text->SetColor(color);
    }
    if (auto* text = textId.Get()) {
        text->SetText(info->UserName());
        text->SetColor(color);
    }
    if (auto* text = textScore.Get()) {
        text->SetText(std::to_string(info->Score()));
        text->SetColor(color);
    }
    if (auto* picture = icon.Get()) {
        if (info->IconDownloader()) picture->SetDownloader(info->IconDownloader());
        else picture->ResetIcon();
        // Has to come last, since both branches above put the ordinary frame back.
        if (local) picture->SetLocal();
    }
    const auto [contentHeight, itemHeight] = CalculateHeight(heights, spacing, *info);
    // A row without heights (a podium row) keeps the height of its template.
    if (heights.other > 0) {
        // The content gets the height without the gap and the row the height with it, so the
        // spacing between rows is part of each row.
        if (auto* rect = content.Get()) rect->SetSizeDelta({rect->SizeDelta().x, contentHeight});
        if (auto* rect = Engine::UI::RectTransform::Of(Owner())) rect->SetSizeDelta({rect->SizeDelta().x, itemHeight});
    }
    // An empty sprite name keeps the background that the template already shows.
    if (auto* image = imageBackground.Get(); image && !backgroundSprites[local ? 1 : 0].empty())
        image->SetSpriteName(backgroundSprites[local ? 1 : 0]);
    // A smaller rank is better, so a negative offset means a rise: from 8 to 5 gives -3, which
    // shows the up arrow with "3". Without an earlier result the offset is 0 and both arrows stay
    // off.
    const int offset = info->PreviousLocalUserInfo() ? info->Rank() - info->PreviousLocalUserInfo()->rank : 0;
    const bool arrows = local && !info->HideOffset();
    if (auto* node = upLayout.Get()) node->SetActive(arrows && offset < 0);
    if (auto* node = downLayout.Get()) node->SetActive(arrows && offset > 0);
    if (auto* text = upText.Get()) text->SetText(std::to_string(std::abs(offset)));
    if (auto* text = downText.Get()) text->SetText(std::to_string(std::abs(offset)));
}

// ---- LeaderboardTopItem ----

void LeaderboardTopItem::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    // The row keys first, on a top item of its own.
    auto* item = node.AddComponent<LeaderboardTopItem>();
    // The keys for the arrows and the content node are not read here, so those references stay
    // empty and UpdateUI passes over them.
    if (s.Has("canvasGroup")) build.ReferenceTo(s, "canvasGroup", node, item->canvasGroup);
    if (s.Has("background")) build.ReferenceTo(s, "background", node, item->imageBackground);
    if (s.Has("rank")) build.ReferenceTo(s, "rank", node, item->textRank);
    if (s.Has("icon")) build.ReferenceTo(s, "icon", node, item->icon);
    if (s.Has("name")) build.ReferenceTo(s, "name", node, item->textId);
    if (s.Has("score")) build.ReferenceTo(s, "score", node, item->textScore);
    if (s.Has("layout")) build.ReferenceTo(s, "layout", node, item->layout);
    if (s.Has("textGemCount")) build.ReferenceTo(s, "textGemCount", node, item->textGemCount);
    if (s.Has("textAddTimeCount")) build.ReferenceTo(s, "textAddTimeCount", node, item->textAddTimeCount);
    if (s.Has("textHintCount")) build.ReferenceTo(s, "textHintCount", node, item->textHintCount);
    item->backgroundSprites[0] = item->backgroundSprites[1] = s.String("sprite");
    item->textColors[0] = s.Colour("textColor", item->textColors[0]);
    item->textColors[1] = s.Colour("localTextColor", item->textColors[0]);
    // Without a height both values are 0, which makes UpdateUI leave the template's size alone.
    // With one, the zero spacing below makes the row exactly that high.
    item->heights.other = item->heights.local = s.Float("height", 0);
    item->spacing = 0;
}

LeaderboardTopItem::LeaderboardTopItem(const LeaderboardTopItem& other)
    : LeaderboardItem(other), layout(other.layout), textGemCount(other.textGemCount), textAddTimeCount(other.textAddTimeCount),
      textHintCount(other.textHintCount) {}

void LeaderboardTopItem::OnCopied(const Engine::CloneMap& map) {
    // The base redirects the references of the ordinary row, leaving only the four added by this
    // type.
    LeaderboardItem::OnCopied(map);
    layout = map.Map(layout.Get());
    textGemCount = map.Map(textGemCount.Get());
    textAddTimeCount = map.Map(textAddTimeCount.Get());
    textHintCount = map.Map(textHintCount.Get());
}

void LeaderboardTopItem::UpdateInfo(std::shared_ptr<Info> value) {
    LeaderboardItem::UpdateInfo(std::move(value));
    // The argument was moved into the base call, so the stored info is used from here on. Rewards
    // are looked up for ranks 1 to 3 only; for other ranks the reward texts stay as they were.
    if (!info || info->Rank() < 1 || info->Rank() > 3) return;
    using Strategy::GiftType;
    auto counts = Strategy::Leaderboard::LeaderboardManager::GetRewardCount(info->Rank());
    if (auto* text = textGemCount.Get()) text->SetText(TimesCount(counts[GiftType::Gem]));
    if (auto* text = textAddTimeCount.Get()) text->SetText(TimesCount(counts[GiftType::Item1]));
    if (auto* text = textHintCount.Get()) text->SetText(TimesCount(counts[GiftType::Item2]));
}

void LeaderboardTopItem::HideReward() {
    // The layout stays hidden through later UpdateInfo calls, which write the reward texts but do
    // not activate it again.
    if (auto* node = layout.Get()) node->SetActive(false);
}

}  // namespace Orvane::UI::Leaderboard
