/*
 * Tells hits from misses by which keys the maker is run for, since the cache shows nothing else
 * but its size.
 */
#include "platform/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keyfall::sdl {
namespace {

TEST(LruCache, DropsTheValueUsedLongestAgo) {
    LruCache<std::string, int> cache(2);
    std::vector<std::string> made;
    auto get = [&](const std::string& key) {
        return cache.get(key, [&] {
            made.push_back(key);
            return static_cast<int>(key.size());
        });
    };

    get("a");
    get("bb");
    get("a");    // "a" is now the most recent
    get("ccc");  // so "bb" goes
    get("a");
    get("bb");

    // With room for two, "ccc" drops "bb", whose second making shows it was gone; "a" is made
    // once.
    EXPECT_EQ(made, (std::vector<std::string>{"a", "bb", "ccc", "bb"}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(get("bb"), 2);
}

TEST(LruCache, KeepsNothingWhenMakingFails) {
    LruCache<int, int> cache(2);
    // The failed key must leave no entry behind.
    EXPECT_THROW(cache.get(1, []() -> int { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.get(1, [] { return 5; }), 5);
}

}  // namespace
}  // namespace keyfall::sdl
