#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::TempDir;

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "preferences.db";
};

TEST_F(PreferenceStoreTest, FreshFileGivesTheDefaults) {
    PreferenceStore store(path_);
    EXPECT_FALSE(store.hasKey("PREF_DIAMOND"));
    EXPECT_EQ(store.getInt("PREF_DIAMOND", 35), 35);
    EXPECT_EQ(store.getFloat("PREF_SCORE", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("PREF_NAME", "none"), "none");
    EXPECT_EQ(store.getInt("PREF_DIAMOND"), 0);
    EXPECT_EQ(store.getString("PREF_NAME"), "");
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopen) {
    {
        PreferenceStore store(path_);
        store.setInt("int", -42);
        store.setFloat("float", 0.1f);
        store.setString("text", "Fr\xC3\xA8re Jacques");
        store.setString("empty", "");
        store.setInt("gone", 1);
        store.deleteKey("gone");
        store.deleteKey("never there");
    }
    PreferenceStore store(path_);
    EXPECT_EQ(store.getInt("int", 0), -42);
    EXPECT_EQ(store.getFloat("float", 0), 0.1f);
    EXPECT_EQ(store.getString("text", ""), "Fr\xC3\xA8re Jacques");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    PreferenceStore store(path_);
    store.setInt("int", 7);
    store.setFloat("float", 7.0f);
    store.setString("text", "7");
    EXPECT_EQ(store.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("int", "default"), "default");
    EXPECT_EQ(store.getInt("float", -1), -1);
    EXPECT_EQ(store.getString("float", "default"), "default");
    EXPECT_EQ(store.getInt("text", -1), -1);
    EXPECT_EQ(store.getFloat("text", -1.0f), -1.0f);

    store.setString("int", "now a text");
    EXPECT_EQ(store.getInt("int", -1), -1);
    EXPECT_EQ(store.getString("int", ""), "now a text");
}

TEST_F(PreferenceStoreTest, FloatsAreStoredAsExactlyTheSinglePrecisionValue) {
    struct Case {
        float stored;
        float expected;
    };
    const Case cases[] = {
        // The game keeps 64-bit totals in floats and counts on the rounding.
        {static_cast<float>(std::int64_t{16777217}), 16777216.0f},
        {0.1f, 0.1f},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {-0.0f, -0.0f},
    };
    {
        PreferenceStore store(path_);
        for (std::size_t i = 0; i < std::size(cases); ++i) store.setFloat(std::to_string(i), cases[i].stored);
    }
    PreferenceStore store(path_);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        float read = store.getFloat(std::to_string(i), 1.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(cases[i].expected))
            << "case " << i << " read " << read;
    }
}

TEST_F(PreferenceStoreTest, WritesAreVisibleToAnotherConnectionAtOnce) {
    PreferenceStore writer(path_);
    PreferenceStore reader(path_);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), -1);
    writer.setInt("PREF_DIAMOND", 12);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), 12);
    writer.setInt("PREF_DIAMOND", 13);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), 13);
    writer.deleteKey("PREF_DIAMOND");
    EXPECT_FALSE(reader.hasKey("PREF_DIAMOND"));
}

TEST_F(PreferenceStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(path_);
        store.setInt("PREF_DIAMOND", 99);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(path_);
    EXPECT_EQ(store.getInt("PREF_DIAMOND", -1), 99);
}

TEST_F(PreferenceStoreTest, DamagedFileIsReportedAsDamaged) {
    writeWhole(path_, Bytes(8192, 0x5A));
    EXPECT_THROW(PreferenceStore store(path_), DatabaseDamaged);
}

}  // namespace
}  // namespace keyfall::storage
