/*
 * Runs a WebClient against a local test server, temporary files and a refusing port, and checks
 * how requests end. The three parameterised suites follow one path: a case's prepare function
 * fills a Setting and returns a URL, the client gets it, pollUntil runs until the request is done,
 * and only then are the results read. One suite expects the whole body, one an error and no bytes,
 * and one tries bodies at and over a size cap. A Setting is made afresh for each test, so cases
 * can reuse a path such as /song without meeting each other's routes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/net/web_client.h"
#include "platform/storage/files.h"
#include "tests/net/polling.h"
#include "tests/net/test_http_server.h"
#include "tests/support/temp_dir.h"

namespace keyfall::net {
namespace {

using keyfall::testing::HttpConnection;
using keyfall::testing::httpResponse;
using keyfall::testing::pollUntil;
using keyfall::testing::RefusingPort;
using keyfall::testing::TempDir;
using keyfall::testing::TestHttpServer;
using ::testing::HasSubstr;

// Serves a fixed response.
TestHttpServer::Handler answer(std::string response) {
    // The response is captured by value because the parameter is gone once answer returns, while
    // the handler runs later and may run more than once, as for the /loop route.
    return [response](HttpConnection& connection) { connection.send(response); };
}

// Everything one case may need to set up the URL it requests.
struct Setting {
    TestHttpServer server;
    TempDir dir;
    RefusingPort refusing;
};

// A case holds a function instead of a finished URL because cases are built when the suite is
// registered, before a server or folder exists. The URL can be known only once the test has made
// its Setting.
struct Fetch {
    const char* name;
    // Prepares the server or the folder and returns the URL to get.
    std::function<std::string(Setting&)> prepare;
    std::string body;
    // 0 for file URLs, which have no HTTP response to take a status from.
    int status;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would show the struct as raw bytes.
    friend void PrintTo(const Fetch& c, std::ostream* out) { *out << c.name; }
};

class WebClientSucceeds : public ::testing::TestWithParam<Fetch> {};

TEST_P(WebClientSucceeds, WithTheWholeBody) {
    // Declared before the client so that it is destroyed after it: the request and client go
    // first, then the server and folder they were using.
    Setting setting;
    std::string url = GetParam().prepare(setting);
    WebClient client;
    auto request = client.get(url);

    // An assertion, not an expectation: if the request never finishes, the test stops here instead
    // of checking half-filled results.
    ASSERT_TRUE(pollUntil(client, [&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(toString(request->bytes()), GetParam().body);
    EXPECT_EQ(request->status(), GetParam().status);
    // Holds for the empty body too, where dividing bytes received by bytes expected would be 0/0,
    // so a finished request must report exactly 1 by itself.
    EXPECT_EQ(request->progress(), 1.0f);
    // After a redirect this is still the address first asked for: the /old case expects /old here,
    // though the body came from /new.
    EXPECT_EQ(request->url(), url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebClientSucceeds,
    ::testing::Values(Fetch{"Ok",
                            [](Setting& s) {
                                s.server.route("/song", answer(httpResponse(200, "tile data")));
                                return s.server.url("/song");
                            },
                            "tile data", 200},
                      Fetch{"EmptyBody",
                            [](Setting& s) {
                                s.server.route("/empty", answer(httpResponse(200, "")));
                                return s.server.url("/empty");
                            },
                            "", 200},
                      Fetch{"Chunked",
                            [](Setting& s) {
                                // Chunk sizes are hexadecimal and count only the data: 5 for
                                // "hello", 6 for " world" with its leading space, then a chunk of
                                // size 0 that ends the body. The joined result is 11 bytes with no
                                // framing left in it.
                                s.server.route(
                                    "/chunked",
                                    answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n"
                                           "Connection: close\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n"));
                                return s.server.url("/chunked");
                            },
                            "hello world", 200},
                      Fetch{"RedirectToAnotherPath",
                            [](Setting& s) {
                                // The redirect carries a body of its own, so the case also shows
                                // that "moved away" does not get into the bytes of the final
                                // response.
                                s.server.route("/old", answer(httpResponse(302, "moved away", "Location: /new\r\n")));
                                s.server.route("/new", answer(httpResponse(200, "new place")));
                                return s.server.url("/old");
                            },
                            "new place", 200},
                      Fetch{"LocalFile",
                            [](Setting& s) {
                                storage::writeWhole(s.dir / "42_trailer", toBytes("mp3 bytes"));
                                return "file://" + (s.dir / "42_trailer").string();
                            },
                            "mp3 bytes", 0},
                      Fetch{"LocalFileWithSpacesInItsPath",
                            [](Setting& s) {
                                std::filesystem::create_directory(s.dir / "Application Support");
                                storage::writeWhole(s.dir / "Application Support" / "42", toBytes("archive"));
                                // The space goes into the URL as it is, not as %20, so the client
                                // has to accept an unescaped path.
                                return "file://" + (s.dir / "Application Support" / "42").string();
                            },
                            "archive", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Failure {
    const char* name;
    std::function<std::string(Setting&)> prepare;
    // The last HTTP status received before the failure. A body that breaks off after good headers
    // still reports 200, and 0 means that no response came at all.
    int status;
    friend void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }
};

class WebClientFails : public ::testing::TestWithParam<Failure> {};

TEST_P(WebClientFails, WithAnErrorNamingTheUrlAndNoBytes) {
    Setting setting;
    std::string url = GetParam().prepare(setting);
    WebClientSettings settings;
    settings.connectTimeout = std::chrono::seconds(2);
    // Short enough that the cases whose server goes quiet end in about 0.3 s, well before the 2 s
    // allowed for connecting.
    settings.stallTimeout = std::chrono::milliseconds(300);
    settings.maxRedirects = 3;
    WebClient client(settings);
    auto request = client.get(url);

    ASSERT_TRUE(pollUntil(client, [&] { return request->isDone(); }));
    EXPECT_THAT(request->error(), HasSubstr(url));
    // Two characters are taken by the ": " between the URL and the reason, so being longer than
    // that proves that some reason follows.
    EXPECT_GT(request->error().size(), url.size() + 2);
    // Whatever did arrive is dropped: the text of the 404 page, the 40 bytes of the cut body and
    // the "hello" of the broken stream must not be handed out as a result.
    EXPECT_TRUE(request->bytes().empty());
    EXPECT_EQ(request->status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebClientFails,
    ::testing::Values(
        Failure{"NotFound",
                [](Setting& s) {
                    s.server.route("/gone", answer(httpResponse(404, "no such song")));
                    return s.server.url("/gone");
                },
                404},
        Failure{"ServerError",
                [](Setting& s) {
                    s.server.route("/broken", answer(httpResponse(500, "oops")));
                    return s.server.url("/broken");
                },
                500},
        Failure{"ConnectionRefused",
                [](Setting& s) { return "http://127.0.0.1:" + std::to_string(s.refusing.port()) + "/song"; }, 0},
        Failure{"BodyCutShort",
                [](Setting& s) {
                    // Promises 100 bytes and sends 40, so the missing 60 are what tells a cut body
                    // from a complete one.
                    s.server.route("/short",
                                   answer("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(40, 'x')));
                    return s.server.url("/short");
                },
                200},
        Failure{"ChunkedStreamDropped",
                [](Setting& s) {
                    // The closing chunk of size 0 is left out. With no Content-Length to compare
                    // against, its absence is the only sign that the body is incomplete.
                    s.server.route("/dropped", answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                      "5\r\nhello\r\n"));
                    return s.server.url("/dropped");
                },
                200},
        Failure{"Stalled",
                [](Setting& s) {
                    s.server.route("/stalled", [](HttpConnection& connection) {
                        connection.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(10, 'x'));
                        // Keeps the handler from returning after 10 of the 100 bytes, so the
                        // request has to end by the stall timeout and not by a closed connection
                        // as in BodyCutShort.
                        connection.waitForClientToLeave();
                    });
                    return s.server.url("/stalled");
                },
                200},
        Failure{"SilentAfterConnecting",
                [](Setting& s) {
                    // Not even a status line is sent, so the stall timeout must also cover the
                    // wait for the first byte, and the status stays 0.
                    s.server.route("/silent", [](HttpConnection& connection) { connection.waitForClientToLeave(); });
                    return s.server.url("/silent");
                },
                0},
        Failure{"RedirectToLocalFile",
                [](Setting& s) {
                    // The file really exists, so a client that followed the redirect would come
                    // back with its bytes; the failure cannot be put down to a missing file.
                    storage::writeWhole(s.dir / "secret", toBytes("local secret"));
                    std::string location = "Location: file://" + (s.dir / "secret").string() + "\r\n";
                    s.server.route("/sneaky", answer(httpResponse(302, "", location)));
                    return s.server.url("/sneaky");
                },
                302},
        Failure{"TooManyRedirects",
                [](Setting& s) {
                    // The route redirects to itself, so the limit of 3 set in the test body is
                    // what ends the request, with 302 as the last status seen.
                    s.server.route("/loop", answer(httpResponse(302, "", "Location: /loop\r\n")));
                    return s.server.url("/loop");
                },
                302},
        Failure{"DisallowedProtocol", [](Setting& s) { return s.server.url("/x").replace(0, 4, "ftp"); }, 0},
        Failure{"MissingLocalFile", [](Setting& s) { return "file://" + (s.dir / "missing").string(); }, 0},
        Failure{"MalformedUrl", [](Setting&) { return std::string("http://[::1"); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A body is kept in memory only up to the client's cap; what is longer, by its told length or as it
// streams, fails the request at the cap.
constexpr std::size_t bodyCap = 64 * 1024;

struct Sized {
    const char* name;
    std::function<std::string(Setting&)> prepare;
    bool fits;
    friend void PrintTo(const Sized& c, std::ostream* out) { *out << c.name; }
};

class WebClientBodyCap : public ::testing::TestWithParam<Sized> {};

TEST_P(WebClientBodyCap, CutsWhatPassesIt) {
    Setting setting;
    std::string url = GetParam().prepare(setting);
    WebClientSettings settings;
    // The other settings keep their defaults here, unlike in the failure suite, so only the cap is
    // changed.
    settings.maxBodyBytes = bodyCap;
    WebClient client(settings);
    auto request = client.get(url);

    ASSERT_TRUE(pollUntil(client, [&] { return request->isDone(); }));
    if (GetParam().fits) {
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->bytes().size(), bodyCap);
        return;
    }
    // The whole message is compared, and its 65536 is bodyCap (64 * 1024) written out: changing
    // the constant means changing this text as well.
    EXPECT_EQ(request->error(), url + ": the body is larger than the 65536 bytes a download may have");
    EXPECT_TRUE(request->bytes().empty());
}

// Sends chunks until the client hangs up.
void serveEndlessly(HttpConnection& connection) {
    connection.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    // The size line is hexadecimal: 1000 is 0x1000, or 4096 bytes, and must match the length of
    // the data after it. Sixteen chunks make exactly 65536 bytes, so the seventeenth is the first
    // to pass the cap.
    const std::string chunk = "1000\r\n" + std::string(0x1000, 'x') + "\r\n";
    // The bound lets the handler end even if the client never hangs up, after 100,000 chunks or
    // about 410 MB.
    for (int sent = 0; sent < 100'000; ++sent) {
        connection.send(chunk);
        if (connection.hasClientLeft()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebClientBodyCap,
    ::testing::Values(Sized{"AtTheCap",
                            [](Setting& s) {
                                // Exactly 65536 bytes must still succeed: the cap is the largest
                                // size allowed, and the next case fails with a single byte more.
                                s.server.route("/song", answer(httpResponse(200, std::string(bodyCap, 'x'))));
                                return s.server.url("/song");
                            },
                            true},
                      Sized{"OneByteOver",
                            [](Setting& s) {
                                s.server.route("/song", answer(httpResponse(200, std::string(bodyCap + 1, 'x'))));
                                return s.server.url("/song");
                            },
                            false},
                      Sized{"ToldOneAndAHalfGiB",
                            [](Setting& s) {
                                s.server.route("/song", [](HttpConnection& connection) {
                                    // Announces 1610612736 bytes (1.5 * 1024^3) but sends only 100
                                    // and then waits, so the client can give the cap error only by
                                    // judging the announced length.
                                    connection.send("HTTP/1.1 200 OK\r\nContent-Length: 1610612736\r\n\r\n" +
                                                    std::string(100, 'x'));
                                    connection.waitForClientToLeave();
                                });
                                return s.server.url("/song");
                            },
                            false},
                      Sized{"Endless",
                            [](Setting& s) {
                                s.server.route("/song", serveEndlessly);
                                return s.server.url("/song");
                            },
                            false},
                      Sized{"EndlessWithoutChunks",
                            [](Setting& s) {
                                s.server.route("/song", [](HttpConnection& connection) {
                                    // With neither a length nor chunks, the body lasts until the
                                    // connection closes, so the client can find the excess only by
                                    // counting what arrives.
                                    connection.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                                    for (int sent = 0; sent < 100'000; ++sent) {
                                        connection.send(std::string(0x1000, 'x'));
                                        if (connection.hasClientLeft()) return;
                                    }
                                });
                                return s.server.url("/song");
                            },
                            false},
                      Sized{"LocalFileOver",
                            [](Setting& s) {
                                // File URLs obey the same cap and give the same message, though no
                                // server is involved.
                                storage::writeWhole(s.dir / "42", Bytes(bodyCap + 1, 'x'));
                                return "file://" + (s.dir / "42").string();
                            },
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::net
