/*
 * Checks that Log strips the user name and password from addresses inside a message before storing
 * it, and leaves the rest of the text as it was.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace keyfall::engine {
namespace {

// Download failures are logged with their address, and a content address may hold a login.
TEST(LogTest, LeavesUserNamesAndPasswordsOfAddressesOut) {
    struct Case {
        std::string text;
        std::string kept;
    };
    // The login ends at the last @ before the path or query: in u:p@ss@host/a@b the second @
    // counts, and the one in the path stays. Text without a scheme, such as a mail address, is
    // left alone.
    const Case cases[] = {
        {"https://user:pw@cdn.example/songs/1.bin: the server answered with HTTP status 404",
         "https://cdn.example/songs/1.bin: the server answered with HTTP status 404"},
        {"Downloading \"A\" failed: http://me@host:8080?x=1 and ftp://a:b@c#f",
         "Downloading \"A\" failed: http://host:8080?x=1 and ftp://c#f"},
        {"https://u:p@ss@host/a@b", "https://host/a@b"},
        {"\"https://u:p@host\"", "\"https://host\""},
        {"https://host/path@version and file:///data/x@2.bin", "https://host/path@version and file:///data/x@2.bin"},
        {"mail me@example.com; no address here", "mail me@example.com; no address here"},
        {"cut off at https://user:pw@", "cut off at https://"},
    };
    Log log;
    log.setEcho(false);
    for (const Case& c : cases) {
        log.error(c.text);
        EXPECT_EQ(log.lines().back().text, c.kept);
        log.info(c.text);
        EXPECT_EQ(log.lines().back().text, c.kept);
    }
}

}  // namespace
}  // namespace keyfall::engine
