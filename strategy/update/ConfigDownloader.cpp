/*
 * Runs a request and a time limit as two coroutines racing each other; the first to finish stops
 * the other and raises the event. The two flags record which one has ended, and StartDownload
 * resets them for each run.
 */
#include "strategy/update/ConfigDownloader.h"

#include <string>

#include "engine/Log.h"
#include "engine/net/HttpRequest.h"
#include "services/gameserver/GameServer.h"

namespace Orvane::Strategy::Update {

void ConfigDownloader::StartDownload() {
    // Both old coroutines must stop before the flags are cleared, or a leftover one could report
    // into the new run.
    StopCoroutine(downloadRoutine);
    StopCoroutine(timeLimitRoutine);
    isDownloaded = false;
    isTimeOut = false;
    // The time limit first: a download that ends at once still finds it to stop.
    timeLimitRoutine = StartCoroutine(TimeLimit());
    downloadRoutine = StartCoroutine(Download());
}

Engine::Routine ConfigDownloader::Download() {
    const std::string url = GameServer::Url(path);
    if (url.empty()) Engine::Log::Info("AppUpdate: no game server address set.");
    std::shared_ptr<Engine::HttpRequest> request = Engine::HttpRequest::Get(url);
    Engine::WaitUntil done([request] { return request->IsDone(); });
    co_await done;
    isDownloaded = true;
    // The time limit has already raised the event with empty text, so a late answer is dropped.
    if (isTimeOut) co_return;
    StopCoroutine(timeLimitRoutine);
    if (request->Succeeded()) {
        Engine::Log::Info("AppUpdate: Request success.");
        onConfigDownloaded(request->Text());
    } else {
        // A missing address was already logged as information above, so its failure is not logged
        // as an error; listeners still get the empty text.
        if (!url.empty()) Engine::Log::Error("AppUpdate: " + request->Error());
        onConfigDownloaded(std::string());
    }
}

Engine::Routine ConfigDownloader::TimeLimit() {
    co_await Engine::WaitSeconds(timeLimit);
    isTimeOut = true;
    if (isDownloaded) co_return;
    StopCoroutine(downloadRoutine);
    Engine::Log::Error("AppUpdate: Timeout.");
    onConfigDownloaded(std::string());
}

}  // namespace Orvane::Strategy::Update
