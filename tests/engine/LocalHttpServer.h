/*
 * Serves canned HTTP answers from a background thread so that tests need no outside network. The
 * constructor binds and listens before starting the thread, so a client may connect as soon as it
 * returns. Serve then takes one connection at a time, records the request line, picks a routed or
 * default answer, and sends it or holds the socket open. Tests and the thread share the routes and
 * recorded lines under one mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneTest {

// A one-thread HTTP server on 127.0.0.1 (a free port) for tests: answers every GET with the
// status and body it is given, or, when hanging, reads the request and never answers. Routes
// answer their own paths differently.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;
    };

    LocalHttpServer(int status, std::string body, bool hang = false) : status(status), body(std::move(body)), hang(hang) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname below reads back which it was.
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, once the socket listens and all members are initialised, since Serve uses
        // members declared after the thread.
        thread = std::thread([this] { Serve(); });
    }
    // The join comes before the closes because Serve uses the listener and the held list without a
    // lock.
    ~LocalHttpServer() {
        stop = true;
        thread.join();
        for (int client : held) ::close(client);
        ::close(listener);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The answer to GET `path` (from "/"), in place of the default one.
    void Route(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(answer);
    }
    // Request lines ("GET /path HTTP/1.1") received so far.
    std::vector<std::string> Requests() {
        // A copy is returned under the lock, so the caller can read it while the thread records
        // more.
        std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Serve() {
        while (!stop) {
            pollfd wait{listener, POLLIN, 0};
            // The 20 ms timeout brings an idle loop back to its stop check; a blocking accept
            // would keep the destructor waiting.
            if (::poll(&wait, 1, 20) <= 0) continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[2048];
            // The header may arrive in several pieces, so reading goes on until its closing blank
            // line or until the client ends the connection.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The defaults do not change after construction, so they are read without the lock.
            Answer answer{status, body, hang};
            {
                std::lock_guard lock(mutex);
                const std::string line = request.substr(0, request.find("\r\n"));
                requests.push_back(line);
                // For "GET /Some/doc.json HTTP/1.1" start is 4 and the last space is at 18, giving
                // the 14 characters of the path. A line without spaces gives start 0 and is looked
                // up whole.
                const std::size_t start = line.find(' ') + 1;
                auto route = routes.find(line.substr(start, line.rfind(' ') - start));
                // Copied, so the answer can be used after the lock is released.
                if (route != routes.end()) answer = route->second;
            }
            if (answer.hang) {
                // The socket is kept open so the client goes on waiting; closing it would end the
                // request at once.
                held.push_back(client);
                continue;
            }
            const std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                                     std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
            const std::string response = head + answer.body;
            // A client that stops reading (a body too long for it) ends the send.
            for (std::size_t sent = 0; sent < response.size();) {
                // One send may take only part of the response, hence the loop. MSG_NOSIGNAL turns
                // a connection closed by the client into an error return instead of a SIGPIPE that
                // would end the process.
                const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    int status;
    std::string body;
    bool hang;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
    // Guards requests and routes, which the test's thread and the server thread both use.
    std::mutex mutex;
    std::vector<std::string> requests;
    // Used by the server thread while it runs and by the destructor after the join, so it needs no
    // lock.
    std::vector<int> held;
    std::map<std::string, Answer> routes;
};

}  // namespace OrvaneTest
