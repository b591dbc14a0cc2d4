#pragma once

#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane::PushUtil {

// The strip of tiles that advertises the publisher's other apps. A scene object that lives
// for the whole run; the ads controller asks it whether enough tiles are ready, shows the strip
// and hides it again.
class PushManager : public GameFramework::SingletonBehaviour<PushManager> {
public:
    // The registered manager; logs an error and answers nothing when there is none.
    static PushManager* Instance();

    // True when Push() would show the strip now.
    bool IsPushLoaded() const;
    // Shows the strip; the number of tiles shown, or -1 when it is not shown.
    int Push();
    // Hides the strip if it is shown.
    void Pull();
    // Number of tiles in the current strip.
    int ShowedCount() const;
};

}  // namespace Orvane::PushUtil
