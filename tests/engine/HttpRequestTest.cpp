/*
 * Runs real HTTP requests against a server in the same process and checks the outcome of each.
 * Finished starts a request and waits for it; the tests then look at its status, text and error,
 * and at what the server received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/LocalHttpServer.h"
#include "engine/net/HttpRequest.h"

namespace {

// Polls in 1 ms sleeps, up to 5000 of them. The request is returned even if it is still running,
// so callers assert IsDone first.
std::shared_ptr<Engine::HttpRequest> Finished(const std::string& url) {
    auto request = Engine::HttpRequest::Get(url, 5);
    for (int i = 0; i < 5000 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

TEST(HttpRequestTest, ASuccessfulGetGivesTheBodyAndTheServerSeesThePath) {
    OrvaneTest::LocalHttpServer server(200, "{\"a\": 1}");
    auto request = Finished(server.Address() + "/Some/doc.json");
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "{\"a\": 1}");
    EXPECT_EQ(request->Status(), 200);
    // The server records the request line before it answers, so the line is there once the body
    // has arrived.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], "GET /Some/doc.json HTTP/1.1");
}

TEST(HttpRequestTest, FailuresEndWithAnErrorTextAndNoBody) {
    OrvaneTest::LocalHttpServer notFound(404, "missing");
    std::string refusedUrl;
    {
        // Borrows a free port and gives it up when the block ends, leaving an address where
        // nothing listens.
        OrvaneTest::LocalHttpServer closed(200, "");
        refusedUrl = closed.Address() + "/x";
    }
    struct Case {
        std::string url;
        // An empty string here means that any error text will do, as long as there is one.
        std::string error;
    } cases[] = {
        {notFound.Address() + "/x", "HTTP 404"},
        {refusedUrl, ""},  // connection refused: the network's own text
        {"", "no address"},
        {"ftp://127.0.0.1/x", ""},  // only HTTP and HTTPS
    };
    for (const Case& c : cases) {
        auto request = Finished(c.url);
        ASSERT_TRUE(request->IsDone()) << c.url;
        EXPECT_FALSE(request->Succeeded()) << c.url;
        EXPECT_FALSE(request->Error().empty()) << c.url;
        if (!c.error.empty()) {
            EXPECT_EQ(request->Error(), c.error) << c.url;
        }
        // The 404 answer carries the body "missing", which must not show up as the request's text.
        EXPECT_TRUE(request->Text().empty()) << c.url;
    }
    EXPECT_EQ(Engine::HttpRequest::PendingCount(), 0);
}

}  // namespace
