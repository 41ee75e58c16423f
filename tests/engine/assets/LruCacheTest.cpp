#include "engine/assets/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedUntilTheBudgetHolds) {
  LruCache<std::string, std::unique_ptr<int>> cache(10);
  cache.Put("a", std::make_unique<int>(1), 4);
  cache.Put("b", std::make_unique<int>(2), 4);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
  cache.Put("c", std::make_unique<int>(3), 4);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(**cache.Find("a"), 1);
  EXPECT_EQ(cache.UsedCost(), 8u);

  cache.Put("a", std::make_unique<int>(9), 2);  // replacing frees the old cost
  EXPECT_EQ(cache.UsedCost(), 6u);
  EXPECT_EQ(**cache.Find("a"), 9);

  // An entry larger than the whole budget still stays, alone.
  cache.Put("huge", std::make_unique<int>(4), 50);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(**cache.Find("huge"), 4);
}

}  // namespace
}  // namespace engine
