#pragma once

#include <memory>
#include <optional>

#include "core/bible/BibleSource.h"
#include "core/content/Question.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/ads/RequestSource.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The button under the question that opens its Bible passage, shown once the timer has run
// long enough (handler "OnClickBibleSource" of the game screen).
class BibleSourceButtonBase : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "bibleSourceButton" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    BibleSourceButtonBase() = default;
    BibleSourceButtonBase(const BibleSourceButtonBase& other) : GameFrameworkBehaviour(other) {}

    bool IsEnable() const { return isEnable; }
    void SetIsEnable(bool value) { isEnable = value; }
    bool IsCanShow() const { return isCanShow; }
    void SetIsCanShow(bool value) { isCanShow = value; }
    bool IsFree() const { return isFree; }
    void SetIsFree(bool value) { isFree = value; }
    bool IsShow() const { return isEnable && isCanShow; }
    const std::shared_ptr<Orvane::Game::CommonQuestion>& Question() const { return question; }
    void SetQuestion(std::shared_ptr<Orvane::Game::CommonQuestion> value) { question = std::move(value); }
    const std::optional<Bible::BibleSource>& Source() const { return bibleSource; }
    void SetBibleSource(std::optional<Bible::BibleSource> value) { bibleSource = std::move(value); }

    // The tap: the game manager hears of it, then the variant acts.
    void Click();
    virtual void UpdateUI(bool immediate) {}
    // Opaque and touchable while shown, transparent and untouchable otherwise.
    virtual void UpdateState(bool immediate);
    // Opens the passage when the Bible-tip group shows sources and the play has one.
    void ShowBibleSource();

protected:
    virtual void OnClick() = 0;
    void OnInitialize() override;

    Engine::WeakRef<Engine::UI::CanvasGroup> group;

private:
    bool isEnable = false;
    bool isCanShow = false;
    bool isFree = false;
    std::shared_ptr<Orvane::Game::CommonQuestion> question;
    std::optional<Bible::BibleSource> bibleSource;
};

// A free face ("Free" node) or a video face ("Video" node): opens the passage at once when
// free, otherwise after a rewarded video.
class VideoBibleSourceButton : public BibleSourceButtonBase {
public:
    VideoBibleSourceButton() = default;
    VideoBibleSourceButton(const VideoBibleSourceButton& other) : BibleSourceButtonBase(other) {}

    void UpdateUI(bool immediate) override;
    void OnVideoFinish() { ShowBibleSource(); }
    // No rewarded video is loaded: the toast says so.
    void OnClickAdNotLoaded();

protected:
    void OnClick() override;
    void OnInitialize() override;

private:
    Engine::WeakRef<Engine::GameObject> freeGroup, videoGroup;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
};

// The question's reference followed by " >" ("Text" node); opens the passage on every tap.
class InterBibleSourceButton : public BibleSourceButtonBase {
public:
    InterBibleSourceButton() = default;
    InterBibleSourceButton(const InterBibleSourceButton& other) : BibleSourceButtonBase(other) {}

    void UpdateUI(bool immediate) override;

protected:
    void OnClick() override { ShowBibleSource(); }
    void OnInitialize() override;

private:
    Engine::WeakRef<Engine::UI::Text> text;
};

namespace New {

// Shows and hides by fading in 0.25 seconds; touchable only once shown.
template <typename Base>
class Animated : public Base {
public:
    Animated() = default;
    Animated(const Animated& other) : Base(other) {}

    void UpdateState(bool immediate) override;

protected:
    void OnDestroy() override {
        GameFramework::GameFrameworkBehaviour::KillTween(fade);
        Base::OnDestroy();
    }

private:
    Engine::Tween::TweenHandle fade;
};

using VideoBibleSourceButton = Animated<Game::VideoBibleSourceButton>;
using InterBibleSourceButton = Animated<Game::InterBibleSourceButton>;

}  // namespace New

}  // namespace Orvane::UI::Game
