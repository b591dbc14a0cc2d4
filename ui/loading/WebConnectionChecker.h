#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Orvane::UI {

// Checks that a web address answers within a time limit, then reports and removes itself.
class WebConnectionChecker : public Engine::Component {
public:
    WebConnectionChecker() = default;
    WebConnectionChecker(const WebConnectionChecker& other) : Component(other), url(other.url), timeout(other.timeout) {}

    // The address the loading screen checks: ORVANE_CONNECTION_CHECK_URL, a public web page
    // by default (empty: the check fails at once).
    static std::string DefaultUrl();
    // Starts a check on an object of its own named "ConnectionChecker"; `onChecked` runs once.
    static void Check(const std::string& url, float timeout, std::function<void(bool)> onChecked);

    Engine::Event<bool>& OnConnectionChecked() { return onConnectionChecked; }

private:
    Engine::Routine Run();

    std::string url;
    float timeout = 0;
    Engine::Event<bool> onConnectionChecked;
};

}  // namespace Orvane::UI
