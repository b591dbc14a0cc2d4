#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "services/ads/RequestSource.h"

namespace Orvane::UI::Advert {

// A button that plays a rewarded advert for its request source and tells its screen how it
// went through six events. Its click comes from the button on the same node.
class RewardVideoButton : public GameFramework::GameFrameworkBehaviour {
public:
    using Source = ::Orvane::Ads::RewardRequestSource;

    // Reads the "rewardVideoButton" component ("requestSource": the source's number).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);

    RewardVideoButton() = default;
    RewardVideoButton(const RewardVideoButton& other) : GameFrameworkBehaviour(other), requestSource(other.requestSource) {}

    Source RequestSource() const { return requestSource; }
    void SetRequestSource(Source source) { requestSource = source; }

    void ShowRewardVideo();
    void ShowToast();

    Engine::Event<>& OnClickVideoLoaded() { return onClickVideoLoaded; }
    Engine::Event<>& OnClickVideoNotLoaded() { return onClickVideoNotLoaded; }
    // The advert closed before its reward.
    Engine::Event<>& OnRewardVideoClose() { return onRewardVideoClose; }
    // The advert closed after its reward: pay out.
    Engine::Event<>& OnRewardVideoCloseAndFinish() { return onRewardVideoCloseAndFinish; }
    Engine::Event<>& OnRewardVideoLoaded() { return onRewardVideoLoaded; }
    Engine::Event<>& OnRewardVideoNotLoaded() { return onRewardVideoNotLoaded; }

protected:
    void OnInitialize() override;

private:
    Engine::Routine NextFrame(bool finished);
    Engine::Routine LoadedNextFrame();

    Source requestSource = Source::LevelComplete;
    Engine::Event<> onClickVideoLoaded, onClickVideoNotLoaded, onRewardVideoClose, onRewardVideoCloseAndFinish,
        onRewardVideoLoaded, onRewardVideoNotLoaded;
    Engine::Event<>::Subscription clickSubscription, showSubscription, successSubscription;
    Engine::Event<Source, bool>::Subscription completeSubscription;
};

}  // namespace Orvane::UI::Advert
