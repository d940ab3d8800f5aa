/*
 * Checks that an archive key, a pass phrase of eight lower-case letters or digits with a salt of
 * 13 bytes, survives its round trips. Hex text goes to bytes and back, a generated key goes
 * through the parser, and a key written into a settings file by one call is read back by the next.
 * Malformed text and a settings file without a key have to throw.
 */
#include "tools/archives/archive_key.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::tools {
namespace {

using keyfall::testing::TempDir;

TEST(ArchiveKeyTest, ReadsAPassPhraseAndASaltWrittenInHex) {
    const ArchiveKey key = ArchiveKey::fromText("abc12xyz", "000102030405060708090a0B0c");
    EXPECT_EQ(key.passPhrase, "abc12xyz");
    EXPECT_EQ(key.salt, (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The input holds "0B" in mixed case; the key keeps bytes, so it is written back in lower
    // case, as "0b".
    EXPECT_EQ(key.saltHex(), "000102030405060708090a0b0c");
}

TEST(ArchiveKeyTest, RejectsMalformedKeys) {
    const std::string salt(26, 'a');
    // Each row breaks one rule and keeps the other part valid: 5 characters, upper case, a hyphen,
    // 9 characters, then 12 bytes, 14 bytes, and 26 digits of which the last is not hex.
    for (const auto& [pass, saltHex] : {std::pair<std::string, std::string>{"short", salt},
                                        {"UPPERCAS", salt},
                                        {"abc-1234", salt},
                                        {"abcd12345", salt},
                                        {"abcd1234", salt.substr(2)},
                                        {"abcd1234", salt + "00"},
                                        {"abcd1234", std::string(25, 'a') + "g"}}) {
        EXPECT_THROW(ArchiveKey::fromText(pass, saltHex), std::runtime_error) << pass << " " << saltHex;
    }
}

TEST(ArchiveKeyTest, GeneratedKeysAreWellFormedAndFresh) {
    const ArchiveKey first = ArchiveKey::generate();
    const ArchiveKey second = ArchiveKey::generate();
    EXPECT_TRUE(std::regex_match(first.passPhrase, std::regex("[a-z0-9]{8}")));
    EXPECT_EQ(first.salt.size(), 13u);
    EXPECT_NO_THROW(ArchiveKey::fromText(first.passPhrase, first.saltHex()));
    EXPECT_NE(first.fingerprint(), second.fingerprint());
}

TEST(ArchiveKeyTest, ABuildMakesItsSettingsFileOnceAndThenReadsIt) {
    TempDir folder;
    // The folder "nested" does not exist yet, so the call has to make it too.
    const auto file = folder / "nested/settings.json";
    const ArchiveKey made = settingsKeyForBuild(file, folder / "set");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string text = toString(storage::readWhole(file));
    EXPECT_NE(text.find("\"contentBaseUrl\": \"file://" + (folder / "set").string() + "/\""), std::string::npos)
        << text;
    // The second call names another content folder, yet the text stays as it was: an existing file
    // wins over the argument.
    const ArchiveKey read = settingsKeyForBuild(file, folder / "elsewhere");
    EXPECT_EQ(read.passPhrase, made.passPhrase);
    EXPECT_EQ(read.salt, made.salt);
    EXPECT_EQ(toString(storage::readWhole(file)), text);
}

TEST(ArchiveKeyTest, ASettingsFileWithoutAKeyIsAnError) {
    TempDir folder;
    storage::writeWhole(folder / "settings.json", toBytes(R"({"contentBaseUrl": "file:///x/"})"));
    EXPECT_THROW(ArchiveKey::fromSettings(folder / "settings.json"), std::runtime_error);
}

}  // namespace
}  // namespace keyfall::tools
