/*
 * Runs each HTTP GET with libcurl on a detached thread and leaves the outcome for the caller to
 * poll. Get starts the thread, Run performs the transfer while Append collects the body, and
 * Finish publishes the result. The worker writes status, text and error before the release store
 * on done, so a reader that has seen IsDone() return true can read them without a lock. The thread
 * holds a shared pointer to the request, which keeps it alive even when the caller drops its own.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace Engine {
namespace {
// Raised in Get before the thread starts and lowered in Run after Finish, so zero means every
// started request has published its result.
std::atomic<int> pending{0};
struct Body {
    std::string text;
    std::size_t maxBytes;
    bool tooLong = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so text never exceeds maxBytes: with a limit of 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 is refused.
    if (body->text.size() + bytes > body->maxBytes) {
        body->tooLong = true;
        return 0;  // aborts the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}
}  // namespace

int HttpRequest::PendingCount() { return pending.load(); }

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, double maxSeconds, std::size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(url);
    if (url.empty()) {
        request->Finish("no address");
        return request;
    }
    static std::once_flag initialized;
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    ++pending;
    std::thread([request, maxSeconds, maxBytes] { request->Run(maxSeconds, maxBytes); }).detach();
    return request;
}

void HttpRequest::Run(double maxSeconds, std::size_t maxBytes) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        Finish("cannot start a request");
        --pending;
        return;
    }
    char message[CURL_ERROR_SIZE] = {};
    Body body{{}, maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(maxSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    long responseStatus = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseStatus);
    curl_easy_cleanup(curl);
    status = responseStatus;
    // Tested before code, because the refused write also makes curl report an error, which would
    // hide the real reason.
    if (body.tooLong) {
        Finish("response longer than " + std::to_string(maxBytes) + " bytes");
    } else if (code != CURLE_OK) {
        Finish(message[0] ? message : curl_easy_strerror(code));
    } else if (responseStatus < 200 || responseStatus > 299) {
        Finish("HTTP " + std::to_string(responseStatus));
    } else {
        text = std::move(body.text);
        Finish({});
    }
    --pending;
}

void HttpRequest::Finish(std::string failure) {
    error = std::move(failure);
    done.store(true, std::memory_order_release);
}

}  // namespace Engine
