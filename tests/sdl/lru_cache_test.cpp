#include "platform/sdl/drawing/lru_cache.h"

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

// Weighed by length, as text textures are by their pixels: a heavy value pushes out as many light ones as
// it needs, and one heavier than the whole cache is kept alone.
TEST(LruCache, MakesRoomByWeight) {
    struct Length {
        std::size_t operator()(const std::string& value) const { return value.size(); }
    };
    LruCache<int, std::string, Length> cache(6, Length{});
    auto get = [&](int key, std::string value) { return cache.get(key, [&] { return value; }); };

    get(1, "aa");
    get(2, "bb");
    get(3, "cc");
    EXPECT_EQ(cache.weight(), 6u);
    get(1, "");      // 1 is now the most recent
    get(4, "dddd");  // so 2 and 3 go
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.weight(), 6u);
    EXPECT_EQ(get(2, "new"), "new");  // made again: it had gone
    get(5, "eeeeeeeeee");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.weight(), 10u);
    EXPECT_EQ(get(5, "other"), "eeeeeeeeee");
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
