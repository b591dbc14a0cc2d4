/*
 * Makes one web request from a temporary object, waits for its end or a time limit, whichever
 * comes first, and passes the outcome on as a bool.
 */
#include "ui/loading/WebConnectionChecker.h"

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/net/HttpRequest.h"

namespace Orvane::UI {

std::string WebConnectionChecker::DefaultUrl() {
    const char* value = std::getenv("ORVANE_CONNECTION_CHECK_URL");
    // The default applies when the variable is unset; one set to empty text is returned as it is.
    return value ? value : "http://example.com/";
}

void WebConnectionChecker::Check(const std::string& url, float timeout, std::function<void(bool)> onChecked) {
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<WebConnectionChecker>();
    checker->url = url;
    checker->timeout = timeout;
    // Added before the coroutine starts, so the callback is in place however early the result
    // comes.
    if (onChecked) checker->onConnectionChecked.Add(std::move(onChecked));
    checker->StartCoroutine(checker->Run());
}

Engine::Routine WebConnectionChecker::Run() {
    // The request goes on to its end even when the check gives up on it.
    std::shared_ptr<Engine::HttpRequest> request = Engine::HttpRequest::Get(url, timeout + 5);
    const double start = Engine::Time::RealtimeSinceStartup();
    Engine::Log::Info("ConnectionCheck: Start.");
    const float limit = timeout;
    // Captures by value, with the request shared, so the condition does not depend on the
    // component.
    Engine::WaitUntil over([request, start, limit] {
        return request->IsDone() || Engine::Time::RealtimeSinceStartup() - start > limit;
    });
    co_await over;
    bool result = false;
    // Asked again after the wait, since either condition may have ended it.
    if (!request->IsDone()) {
        Engine::Log::Info("ConnectionCheck: Timeout.");
    } else if (!request->Succeeded()) {
        Engine::Log::Info("ConnectionCheck: " + request->Error());
    } else {
        Engine::Log::Info("ConnectionCheck: Success.");
        result = true;
    }
    onConnectionChecked(result);
    Engine::Destroy(Owner());
}

}  // namespace Orvane::UI
