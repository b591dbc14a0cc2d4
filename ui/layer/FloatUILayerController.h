#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "framework/ui/CanvasGroupController.h"
#include "framework/ui/UIElementController.h"
#include "records/ThemeType.h"

namespace Orvane::UI {

// The content of the top bar for one theme (controller of its template): the gem counter
// ("Shop", its button "ShopButton", icon "ImageGem", balance "TextShop") and the back button
// ("Back"), each a UI element, inside the element of the whole bar (the root).
class FloatUIContent : public GameFramework::GameFrameworkBehaviour, public Engine::UI::ITemplateController {
public:
    FloatUIContent() = default;
    FloatUIContent(const FloatUIContent& other) : GameFrameworkBehaviour(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    Engine::WeakRef<Engine::UI::RectTransform> shop, shopButton, imageGem;
    Engine::WeakRef<Engine::UI::Text> textShop;
    Engine::WeakRef<GameFramework::UI::CanvasGroupController> groupShop;
    Engine::WeakRef<GameFramework::UI::UIElementController> uiElementController, shopUIElementController,
        backUIElementController;
    bool isBackShow = false;
    bool isShopShow = false;
    Engine::Event<> onClickBack;

protected:
    void OnInitialize() override;
};

// The top bar above the views: the gem counter and the back button, rebuilt for each theme.
class FloatUILayerController : public GameFramework::SingletonBehaviour<FloatUILayerController> {
public:
    void SetBackShow(bool isShow, bool immediate);
    void SetShopShow(bool isShow, bool immediate);
    // Whether the gem counter blocks touches.
    void SetShopEnable(bool enable);
    // Whether the whole bar blocks touches.
    void EnableInteractable();
    void DisableInteractable();
    // Quits the current view.
    void OnClickBack();

    Engine::UI::RectTransform* Shop() const { return content ? content->shop.Get() : nullptr; }
    Engine::UI::RectTransform* ShopButton() const { return content ? content->shopButton.Get() : nullptr; }
    // Where flying gems land.
    Engine::UI::RectTransform* GemTransform() const { return content ? content->imageGem.Get() : nullptr; }
    FloatUIContent* Content() const { return content.Get(); }

    // Rebuilds the content from the theme's template (the theme manager calls this).
    void ThemeChangedHandler(Strategy::Theme::ThemeType theme) { BuildContent(theme, false); }

protected:
    void OnInitialize() override;

private:
    void BuildContent(Strategy::Theme::ThemeType theme, bool immediate);
    Engine::UI::CanvasGroup* BarGroup();
    void SetGemText(int balance);

    Engine::WeakRef<FloatUIContent> content;
    Engine::WeakRef<Engine::GameObject> grass;
    Engine::Tween::TweenHandle sequenceTheme;
    Engine::Event<int>::Subscription gemSubscription;
};

}  // namespace Orvane::UI
