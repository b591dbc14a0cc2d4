#pragma once

#include "framework/ui/Guarded.h"
#include "framework/ui/IAlpha.h"

namespace GameFramework::UI {

// Wraps an opacity and announces its changes.
class AlphaElement final : public IAlphaElement {
public:
    explicit AlphaElement(IAlpha* alpha) : alpha(alpha) {}

    IAlpha* Wrapped() const { return alpha.Get(); }

    float Alpha() const override { return alpha ? alpha->Alpha() : 0.0f; }
    // A value equal to the wrapped one changes nothing.
    void SetAlpha(float value) override {
        if (!alpha || alpha->Alpha() == value) return;
        alpha->SetAlpha(value);
        onAlphaChanged.Raise(this, alpha->Alpha());
    }
    EventHandlerEvent<IAlphaElement*, float>& OnAlphaChanged() override { return onAlphaChanged; }

private:
    Guarded<IAlpha> alpha;
    EventHandlerEvent<IAlphaElement*, float> onAlphaChanged;
};

}  // namespace GameFramework::UI
