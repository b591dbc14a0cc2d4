#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

// One HTTP GET, sent on a thread of its own; poll IsDone() from the main thread (a routine's
// WaitUntil). The request runs to its end (or its transfer limit) even when nobody waits.
class HttpRequest {
public:
    // Responses larger than this fail (the game only fetches small documents).
    static constexpr std::size_t DefaultMaxBytes = 4 * 1024 * 1024;

    // `maxSeconds`: limit of the whole transfer, after which it fails as a network error.
    // `maxBytes`: a longer body stops the transfer and fails it.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, double maxSeconds = 60,
                                            std::size_t maxBytes = DefaultMaxBytes);
    // Requests sent and not yet done (tests let a local server answer before the next frame).
    static int PendingCount();

    const std::string& Url() const { return url; }
    bool IsDone() const { return done.load(std::memory_order_acquire); }
    // Done with a 2xx status; the body is in Text().
    bool Succeeded() const { return IsDone() && error.empty(); }
    // Once done: empty on success, else the network error or "HTTP <status>".
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }
    long Status() const { return status; }

    explicit HttpRequest(std::string url) : url(std::move(url)) {}

private:
    void Run(double maxSeconds, std::size_t maxBytes);
    void Finish(std::string failure);

    std::string url;
    std::string text;
    std::string error;
    long status = 0;
    std::atomic<bool> done{false};
};

}  // namespace Engine
