#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/web_client.h"
#include "tests/net/polling.h"
#include "tests/net/test_http_server.h"

namespace keyfall::net {
namespace {

using keyfall::testing::HttpConnection;
using keyfall::testing::httpResponse;
using keyfall::testing::pollUntil;
using keyfall::testing::TestHttpServer;
using ::testing::ElementsAre;

constexpr auto deadline = std::chrono::seconds(5);

// Sends a head and a first part of the body, then waits for the client to go; the promise tells
// the test whether it went.
TestHttpServer::Handler stallAfterSomeBytes(std::promise<bool>& clientLeft) {
    return [&clientLeft](HttpConnection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(10, 'x'));
        clientLeft.set_value(connection.waitForClientToLeave());
    };
}

bool cameTrue(std::future<bool>& future) {
    return future.wait_for(deadline) == std::future_status::ready && future.get();
}

TEST(WebClientProgress, RisesBetweenPollsAsPiecesArrive) {
    TestHttpServer server;
    server.route("/archive", [](HttpConnection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 400\r\nConnection: close\r\n\r\n");
        for (int piece = 0; piece < 4; ++piece) {
            // Each piece waits until the test has seen the previous one.
            if (piece > 0 && !connection.waitForRelease()) return;
            connection.send(std::string(100, static_cast<char>('a' + piece)));
        }
    });
    WebClient client;
    auto request = client.get(server.url("/archive"));

    std::vector<float> seen;
    ASSERT_TRUE(pollUntil(client, [&] {
        if (request->isDone()) return true;
        if (request->progress() > (seen.empty() ? 0.0f : seen.back())) {
            seen.push_back(request->progress());
            server.release();
        }
        return false;
    }));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->bytes().size(), 400u);
    EXPECT_EQ(request->progress(), 1.0f);
    if (!seen.empty() && seen.back() == 1.0f) seen.pop_back();
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f, 0.75f));
}

TEST(WebClientProgress, StaysZeroWhileTheSizeIsUnknown) {
    TestHttpServer server;
    server.route("/chunked", [](HttpConnection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhello\r\n");
        if (connection.waitForRelease()) connection.send("6\r\n world\r\n0\r\n\r\n");
    });
    WebClient client;
    auto request = client.get(server.url("/chunked"));

    // Some frames pass with the first chunk received and the size still unknown.
    int frames = 0;
    ASSERT_TRUE(pollUntil(client, [&] {
        if (request->isDone()) return true;
        EXPECT_EQ(request->progress(), 0.0f);
        if (++frames == 100) server.release();
        return false;
    }));
    EXPECT_EQ(toString(request->bytes()), "hello world");
    EXPECT_EQ(request->progress(), 1.0f);
}

TEST(WebClientState, ChangesOnlyInPoll) {
    std::promise<bool> clientLeft;  // outlives the server, whose handlers set it
    TestHttpServer server;
    server.route("/quick", [&clientLeft](HttpConnection& connection) {
        connection.send(httpResponse(200, "done already"));
        clientLeft.set_value(connection.waitForClientToLeave());
    });
    WebClient client;
    auto request = client.get(server.url("/quick"));
    auto left = clientLeft.get_future();
    // The client closes the connection once it has the whole response; no poll has run yet.
    ASSERT_TRUE(cameTrue(left));

    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_TRUE(request->bytes().empty());
    EXPECT_EQ(request->status(), 0);

    ASSERT_TRUE(pollUntil(client, [&] { return request->isDone(); }));
    EXPECT_EQ(toString(request->bytes()), "done already");
}

TEST(WebClientState, RequestsRunSideBySide) {
    TestHttpServer server;
    server.route("/slow", [](HttpConnection& connection) {
        if (connection.waitForRelease()) connection.send(httpResponse(200, "slow body"));
    });
    server.route("/fast", [](HttpConnection& connection) { connection.send(httpResponse(200, "fast body")); });
    WebClient client;
    auto slow = client.get(server.url("/slow"));
    auto fast = client.get(server.url("/fast"));

    ASSERT_TRUE(pollUntil(client, [&] { return fast->isDone(); }));
    EXPECT_EQ(toString(fast->bytes()), "fast body");
    EXPECT_FALSE(slow->isDone());
    server.release();
    ASSERT_TRUE(pollUntil(client, [&] { return slow->isDone(); }));
    EXPECT_EQ(toString(slow->bytes()), "slow body");
}

// The stall timeout is left at its long default in these tests: a connection can only close in
// time because the transfer was stopped.
TEST(WebClientStop, AbandonedStalledRequestNeverSucceedsAndItsConnectionCloses) {
    std::promise<bool> clientLeft;  // outlives the server, whose handlers set it
    TestHttpServer server;
    server.route("/stalled", [&clientLeft](HttpConnection& connection) {
        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(10, 'x'));
        // The rest comes after the abandon, and would complete a transfer that kept running.
        if (connection.waitForRelease()) connection.send(std::string(90, 'x'));
        clientLeft.set_value(connection.waitForClientToLeave());
    });
    WebClient client;
    auto request = client.get(server.url("/stalled"));
    ASSERT_TRUE(pollUntil(client, [&] { return request->progress() > 0; }));

    request->abandon();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->error().empty());
    server.release();
    auto left = clientLeft.get_future();
    EXPECT_TRUE(cameTrue(left));

    int frames = 0;
    pollUntil(client, [&] { return ++frames == 30; });
    request->abandon();
    EXPECT_FALSE(request->error().empty());
    EXPECT_TRUE(request->bytes().empty());
}

TEST(WebClientStop, DroppingTheRequestClosesItsConnection) {
    std::promise<bool> clientLeft;  // outlives the server, whose handlers set it
    TestHttpServer server;
    server.route("/stalled", stallAfterSomeBytes(clientLeft));
    WebClient client;
    auto request = client.get(server.url("/stalled"));
    ASSERT_TRUE(pollUntil(client, [&] { return request->progress() > 0; }));

    request.reset();
    auto left = clientLeft.get_future();
    EXPECT_TRUE(cameTrue(left));
}

TEST(WebClientStop, DestroyingTheClientEndsItsRequestsWithAnError) {
    std::promise<bool> clientLeft;  // outlives the server, whose handlers set it
    TestHttpServer server;
    server.route("/stalled", stallAfterSomeBytes(clientLeft));
    auto client = std::make_unique<WebClient>();
    auto request = client->get(server.url("/stalled"));
    ASSERT_TRUE(pollUntil(*client, [&] { return request->progress() > 0; }));

    client.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->error().empty());
    EXPECT_TRUE(request->bytes().empty());
    auto left = clientLeft.get_future();
    EXPECT_TRUE(cameTrue(left));
    request->abandon();
}

}  // namespace
}  // namespace keyfall::net
