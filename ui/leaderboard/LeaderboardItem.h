#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "strategy/leaderboard/ScoreInfo.h"

namespace Orvane::UI::Leaderboard {

using Strategy::Leaderboard::IconDownloaderBase;
using Strategy::Leaderboard::ScoreInfo;

// A board entry's picture in a round frame: the player's own marker, or the entry's picture
// (its shorter side fills the mask) over the frame.
class LeaderboardIcon : public GameFramework::GameFrameworkBehaviour {
public:
    // "leaderboardIcon": local, background (canvas groups), imageMask, imageIcon (node paths).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LeaderboardIcon() = default;
    LeaderboardIcon(const LeaderboardIcon& other)
        : GameFrameworkBehaviour(other), local(other.local), background(other.background), imageMask(other.imageMask),
          imageIcon(other.imageIcon) {}

    void ResetIcon();
    void SetLocal();
    void SetDownloader(const std::shared_ptr<IconDownloaderBase>& downloader);
    // The picture shown; empty for none.
    std::string IconName() const;

protected:
    void OnInitialize() override { ResetIcon(); }
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::Routine Download(std::shared_ptr<IconDownloaderBase> downloader);
    void ShowIcon(const std::optional<Strategy::Leaderboard::Icon>& icon);

    Engine::WeakRef<Engine::UI::CanvasGroup> local, background;
    Engine::WeakRef<Engine::UI::RectTransform> imageMask;
    Engine::WeakRef<Engine::UI::Image> imageIcon;
    Engine::RoutineHandle downloadIcon;
};

// One row of a board list: rank, picture, name, score and, on the player's row, the arrows of
// the rank change. Its data (Info) is shared with the list that owns it; a change of the data
// redraws the row at once.
class LeaderboardItem : public GameFramework::GameFrameworkBehaviour {
public:
    // The shown state of a row. Setters raise OnChanged after the change.
    class Info {
    public:
        Info() = default;
        explicit Info(const ScoreInfo& score)
            : rank(score.rank), iconDownloader(score.iconDownloader), id(score.id), userName(score.userName), score(score.value) {}
        Info(const Info&) = delete;
        Info& operator=(const Info&) = delete;

        Engine::Event<>& OnChanged() { return onChanged; }
        int Rank() const { return rank; }
        void SetRank(int value) { rank = value; SetChanged(); }
        const std::shared_ptr<IconDownloaderBase>& IconDownloader() const { return iconDownloader; }
        void SetIconDownloader(std::shared_ptr<IconDownloaderBase> value) { iconDownloader = std::move(value); SetChanged(); }
        const std::string& Id() const { return id; }
        void SetId(std::string value) { id = std::move(value); SetChanged(); }
        const std::string& UserName() const { return userName; }
        void SetUserName(std::string value) { userName = std::move(value); SetChanged(); }
        int Score() const { return score; }
        void SetScore(int value) { score = value; SetChanged(); }
        bool IsLocal() const { return isLocal; }
        void SetIsLocal(bool value) { isLocal = value; SetChanged(); }
        // 0 to 1: the share of its height the row takes (a flat row still exists).
        float HeightScale() const { return heighScale; }
        void SetHeightScale(float value) { heighScale = value; SetChanged(); }
        float Alpha() const { return alpha; }
        void SetAlpha(float value) { alpha = value; SetChanged(); }
        const std::optional<ScoreInfo>& PreviousLocalUserInfo() const { return previousLocalUserInfo; }
        void SetPreviousLocalUserInfo(std::optional<ScoreInfo> value) { previousLocalUserInfo = std::move(value); SetChanged(); }
        bool HideOffset() const { return hideOffset; }
        void SetHideOffset(bool value) { hideOffset = value; SetChanged(); }
        void SetChanged() { onChanged(); }
        // Every field but the event.
        std::shared_ptr<Info> Clone() const;

    private:
        Engine::Event<> onChanged;
        int rank = -1;
        std::shared_ptr<IconDownloaderBase> iconDownloader;
        std::string id;
        std::string userName;
        int score = 0;
        bool isLocal = false;
        float heighScale = 1;
        float alpha = 1;
        std::optional<ScoreInfo> previousLocalUserInfo;
        bool hideOffset = false;
    };

    struct Heights {
        float other = 120;
        float local = 140;
    };
    // (content height, item height) of a row: the content takes its share of the height, the
    // spacing below it shrinks with it.
    static std::pair<float, float> CalculateHeight(const Heights& heights, float spacing, const Info& info);

    // "leaderboardItem": canvasGroup, background, rank, icon, name, score, up, upText, down,
    // downText, content (node paths; each optional), sprite/localSprite, textColor/localTextColor,
    // height/localHeight, spacing.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LeaderboardItem() = default;
    LeaderboardItem(const LeaderboardItem& other);

    const std::shared_ptr<Info>& Iteminfo() const { return info; }
    virtual void UpdateInfo(std::shared_ptr<Info> value);
    const Heights& GetHeights() const { return heights; }
    float Spacing() const { return spacing; }
    // The row's own height as drawn now.
    float Height() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;
    void UpdateUI();

    std::shared_ptr<Info> info;
    Engine::Event<>::Subscription infoSubscription;

    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
    Engine::WeakRef<Engine::UI::Image> imageBackground;
    Engine::WeakRef<Engine::GameObject> upLayout, downLayout;
    Engine::WeakRef<Engine::UI::Text> upText, downText, textRank, textId, textScore;
    Engine::WeakRef<LeaderboardIcon> icon;
    Engine::WeakRef<Engine::UI::RectTransform> content;
    std::string backgroundSprites[2];
    Engine::Color textColors[2] = {Engine::Color(1, 1, 1, 1), Engine::Color(1, 1, 1, 1)};
    Heights heights;
    float spacing = 8;
};

// A podium row above the list: the row, and for places 1 to 3 the prize of that place.
class LeaderboardTopItem : public LeaderboardItem {
public:
    // "leaderboardTopItem": the keys of "leaderboardItem", plus layout, textGemCount,
    // textAddTimeCount, textHintCount (node paths).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LeaderboardTopItem() = default;
    LeaderboardTopItem(const LeaderboardTopItem& other);

    void UpdateInfo(std::shared_ptr<Info> value) override;
    void HideReward();

protected:
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::WeakRef<Engine::GameObject> layout;
    Engine::WeakRef<Engine::UI::Text> textGemCount, textAddTimeCount, textHintCount;
};

// "×n" as the prize counts show it.
std::string TimesCount(int count);

}  // namespace Orvane::UI::Leaderboard
