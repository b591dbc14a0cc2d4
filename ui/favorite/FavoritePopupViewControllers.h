#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/ads/RequestSource.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateReader.h"
#include "records/FavoriteData.h"
#include "ui/favorite/FavoriteViewContoller.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// Asks before a stored question leaves its book. Set DeleteItem (the row) before entering.
// Handler "OnClickDelete"; closing otherwise deletes nothing.
class FavoriteDeleteViewController : public PopupViewController {
public:
    FavoriteDeleteViewController() = default;
    FavoriteDeleteViewController(const FavoriteDeleteViewController& other) : PopupViewController(other) {}

    static inline Engine::WeakRef<Favorite::FavoriteItem> DeleteItem;

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickDelete();

protected:
    const char* MainButtonName() const override { return "ButtonCancel"; }
};

// The colour of the increment in the add-capacity message.
class AddFavoriteCapacitySettings : public Engine::Component {
public:
    // Reads the "addFavoriteCapacity" component (capacityColor).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    AddFavoriteCapacitySettings() = default;
    AddFavoriteCapacitySettings(const AddFavoriteCapacitySettings&) = default;
    Engine::Color capacityColor;
};

// A rewarded video raises a book's capacity by its increment. Set FavoriteType before entering.
// Handler "OnClickVideo" (the video button).
class AddFavoriteCapacityViewController : public PopupViewController {
public:
    AddFavoriteCapacityViewController() = default;
    AddFavoriteCapacityViewController(const AddFavoriteCapacityViewController& other) : PopupViewController(other) {}

    static inline Strategy::Favorite::FavoriteType FavoriteType = Strategy::Favorite::FavoriteType::Favorite;

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    // The video button: blocks the popup's touches and asks for the video.
    void OnClickVideo();
    void DisableClickButton();
    // After a video closed without its reward: touches come back 0.5 s later.
    void StartWaitEnableClickButton();
    void EnableClickButton();
    // The video was watched to the end: the book grows and the popup closes.
    void OnVideoFinish();

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    const char* MainButtonName() const override { return "ButtonVideo"; }

private:
    Engine::Routine WaitEnableClickButton();

    Engine::WeakRef<Engine::UI::CanvasGroup> interactableArea;
    Engine::WeakRef<Engine::UI::Text> textCount;
    Engine::WeakRef<Engine::GameObject> textMassage;
    Engine::Color capacityColor;
    Engine::RoutineHandle waitEnable;
    Engine::Event<Ads::RewardRequestSource, bool>::Subscription rewardSubscription;
    bool isFinished = false;
};

}  // namespace Orvane::UI::View
