#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

// The notification switch and the reminders scheduled when the app leaves.
class NotificationController : public GameFramework::SingletonBehaviour<NotificationController> {
protected:
    // Local notifications fill this.
    void OnInitialize() override { SingletonBehaviour::OnInitialize(); }
};

}  // namespace Orvane
