/*
 * Runs a small real HTTP server on the loopback interface, so client tests can decide when bytes
 * arrive and connections end. One thread accepts and starts a further thread per connection, which
 * reads the request head, looks up the path and runs the route's handler on an HttpConnection. The
 * test and the handlers meet in a release counter under a mutex, and an eventfd written by the
 * destructor wakes the socket waits at shutdown. Waits for a socket or a release are also capped
 * at ten seconds.
 */
#include "tests/net/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace keyfall::testing {

namespace {

// The longest any single wait of the server lasts, so a test that goes wrong still ends.
constexpr auto longestWait = std::chrono::seconds(10);

// Binds a TCP socket to 127.0.0.1 at a port the system picks; returns the socket and its port.
std::pair<int, int> bindLoopback() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: cannot create a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname()
    // then writes the chosen port back into `address`.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("test server: cannot bind to 127.0.0.1");
    }
    return {fd, ntohs(address.sin_port)};
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

void HttpConnection::send(std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the default
        // SIGPIPE would end the test process. A send may take only part of the data, so the loop
        // goes on with the rest.
        ssize_t sent = ::send(socket_, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

bool HttpConnection::waitForClientToLeave() {
    char discard[512];
    // Bytes still arriving are read and dropped, because the close shows up only after them, as a
    // recv() of 0; an error counts as having left too.
    while (server_.awaitReadable(socket_)) {
        if (::recv(socket_, discard, sizeof discard, 0) <= 0) return true;
    }
    return false;
}

bool HttpConnection::hasClientLeft() {
    pollfd watched{socket_, POLLIN, 0};
    if (::poll(&watched, 1, 0) <= 0) return false;
    char discard[512];
    return ::recv(socket_, discard, sizeof discard, MSG_DONTWAIT) <= 0;
}

bool HttpConnection::waitForRelease() {
    std::unique_lock lock(server_.mutex_);
    // Releases are counted, so one given before the handler waits is kept, and two let two steps
    // through.
    bool released =
        server_.released_.wait_for(lock, longestWait, [this] { return server_.releases_ > 0 || server_.stopping_; });
    if (!released || server_.stopping_) return false;
    --server_.releases_;
    return true;
}

TestHttpServer::TestHttpServer() {
    auto [fd, port] = bindLoopback();
    listener_ = fd;
    port_ = port;
    stopSignal_ = ::eventfd(0, EFD_CLOEXEC);
    if (::listen(listener_, 16) != 0 || stopSignal_ < 0) {
        ::close(listener_);
        throw std::runtime_error("test server: cannot listen");
    }
    acceptor_ = std::thread([this] { acceptConnections(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    // An eventfd takes a 64-bit count. It is not read back, so it stays readable and ends later
    // polls as well as the current ones.
    std::uint64_t one = 1;
    (void)!::write(stopSignal_, &one, sizeof one);
    // The acceptor goes first: it alone adds to connections_, so after this join the loop below
    // walks a list that no longer grows.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
    ::close(stopSignal_);
}

void TestHttpServer::route(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(handler);
}

std::string TestHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestHttpServer::release() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

bool TestHttpServer::awaitReadable(int socket) {
    pollfd watched[] = {{socket, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    int ready = ::poll(watched, 2, static_cast<int>(std::chrono::milliseconds(longestWait).count()));
    // The stop signal wins even when the socket has data too; a timeout or a failed poll also
    // gives false.
    return ready > 0 && !(watched[1].revents & POLLIN);
}

void TestHttpServer::acceptConnections() {
    while (awaitReadable(listener_)) {
        int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, socket] { serve(socket); });
    }
}

void TestHttpServer::serve(int socket) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && awaitReadable(socket)) {
        ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    // "GET /path HTTP/1.1"
    std::size_t pathStart = head.find(' ') + 1;
    // For "GET /path HTTP/1.1" pathStart is 4 and the next space is at 9, giving 5 characters,
    // "/path". An empty head wraps npos + 1 to 0 and gives an empty path.
    std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // The handler is copied and run after the lock is gone: waitForRelease() and release()
        // take the same mutex, which is not recursive.
        if (auto found = routes_.find(path); found != routes_.end()) handler = found->second;
    }
    HttpConnection connection(socket, *this);
    if (handler) {
        handler(connection);
    } else {
        connection.send(httpResponse(404, "no route"));
    }
    ::close(socket);
}

std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}

// Holding the bound socket keeps the system from handing the port to another program meanwhile.
RefusingPort::RefusingPort() {
    auto [fd, port] = bindLoopback();
    socket_ = fd;
    port_ = port;
}

RefusingPort::~RefusingPort() { ::close(socket_); }

}  // namespace keyfall::testing
