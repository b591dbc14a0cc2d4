#pragma once

#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// Base of the popups: the panel node "Box" pops in with an overshoot on the first frame and
// shrinks away on close; the back key closes.
class PopupViewController : public ViewElementController {
public:
    PopupViewController() = default;
    PopupViewController(const PopupViewController& other) : ViewElementController(other) {}

    Engine::UI::RectTransform* Box() const { return box.Get(); }
    void SetBox(Engine::UI::RectTransform* value) { box = Engine::WeakRef<Engine::UI::RectTransform>(value); }
    // Handler "OnClickClose".
    virtual void OnClickClose();

    // Binds "Box" when the template has one.
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnEscapeKeyDown() override { OnClickClose(); }

private:
    Engine::WeakRef<Engine::UI::RectTransform> box;
    Engine::Tween::TweenHandle sequenceBox;
};

}  // namespace Orvane::UI::View
