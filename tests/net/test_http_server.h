#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace keyfall::testing {

class TestHttpServer;

// One accepted connection, handed to a route's handler once its request head was read.
class HttpConnection {
public:
    HttpConnection(int socket, TestHttpServer& server) : socket_(socket), server_(server) {}

    // Sends raw bytes; a client that has gone is ignored.
    void send(std::string_view data);
    // Waits until the client closes the connection (true) or the server stops (false).
    bool waitForClientToLeave();
    // True once the client has closed the connection; does not wait.
    bool hasClientLeft();
    // Waits until the test lets one step through with TestHttpServer::release() (true), or the
    // server stops (false).
    bool waitForRelease();

private:
    int socket_;
    TestHttpServer& server_;
};

// An HTTP/1.1 server on 127.0.0.1 at a free port, one thread per connection, for tests. Every wait
// it makes ends when it is destroyed, so a wrong client cannot hang a test.
class TestHttpServer {
public:
    using Handler = std::function<void(HttpConnection&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Serves the path with the handler; other paths get a 404. Set routes before requesting them.
    void route(std::string path, Handler handler);
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(std::string_view path) const;
    // Lets one waitForRelease() of a connection return.
    void release();

private:
    friend class HttpConnection;
    void acceptConnections();
    void serve(int socket);
    // Waits until the socket has data (true) or the server stops (false).
    bool awaitReadable(int socket);

    int listener_ = -1;
    int stopSignal_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    int releases_ = 0;
    bool stopping_ = false;
    std::map<std::string, Handler, std::less<>> routes_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A complete response: status line, Content-Length, Connection: close, the extra header lines
// (each ending in \r\n) and the body.
std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders = {});

// A port on 127.0.0.1 that refuses connections while it lives: bound, never listening.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace keyfall::testing
