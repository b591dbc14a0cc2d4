#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Engine {
class HttpRequest;
}

namespace Orvane::Strategy::Update {

// Fetches the remote update configuration from the game server within a time limit.
class ConfigDownloader : public Engine::Component {
public:
    static constexpr const char* path = "/WordServer/vantrel.json";
    static constexpr float timeLimit = 4;

    ConfigDownloader() = default;
    ConfigDownloader(const ConfigDownloader& other) : Component(other) {}

    // Raised once per download: the document, or empty text on failure or time-out.
    Engine::Event<const std::string&>& OnConfigDownloaded() { return onConfigDownloaded; }
    // Stops a running download and its time limit, then starts both anew.
    void StartDownload();

private:
    Engine::Routine Download();
    Engine::Routine TimeLimit();

    Engine::Event<const std::string&> onConfigDownloaded;
    Engine::RoutineHandle downloadRoutine, timeLimitRoutine;
    bool isDownloaded = false;
    bool isTimeOut = false;
};

}  // namespace Orvane::Strategy::Update
