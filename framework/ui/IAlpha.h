#pragma once

#include "framework/event/EventHandler.h"

namespace GameFramework::UI {

// Something with an opacity.
class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

// An opacity that announces its changes with (element, new alpha).
class IAlphaElement : public IAlpha {
public:
    virtual EventHandlerEvent<IAlphaElement*, float>& OnAlphaChanged() = 0;
};

}  // namespace GameFramework::UI
