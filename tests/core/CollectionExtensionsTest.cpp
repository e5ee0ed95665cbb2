/*
 * Checks the list, array and dictionary helpers on small inputs: stable sorting with a three-way
 * comparer, resizing by copy, and taking an element out of its container. Entries carry a name
 * beside the key, so that the order of equal keys can be seen. Failed calls are followed by a look
 * at the container, which must be as it was.
 */
#include "core/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unordered_map>

using namespace Nuvero::Game;

namespace {
struct Entry {
  int key;
  std::string name;
};
// The sign of the difference gives the order, so keys must be close enough for it to fit an int.
int ByKey(const Entry& a, const Entry& b) {
  return a.key - b.key;
}
std::vector<std::string> Names(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}
}  // namespace

TEST(CollectionExtensions, StableSortsKeepEqualElementsInOrder) {
  std::vector<Entry> list = {{2, "b1"}, {1, "a"}, {2, "b2"}, {0, "z"}, {2, "b3"}};
  ListExtensions::StableSort(list, ByKey);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"z", "a", "b1", "b2", "b3"}));

  std::vector<Entry> array = {{2, "b1"}, {1, "a"}, {2, "b2"}};
  ArrayExtensions::StableSort(array, ByKey);
  EXPECT_EQ(Names(array), (std::vector<std::string>{"a", "b1", "b2"}));

  std::vector<int64_t> empty;
  // Gives -1, 0 or 1 and not a difference, since an int64_t difference might not fit the int
  // result.
  ArrayExtensions::StableSort(empty, [](int64_t a, int64_t b) { return a < b ? -1 : a > b; });
  EXPECT_TRUE(empty.empty());
}

TEST(CollectionExtensions, ThrowingComparerLeavesTheListUnchanged) {
  std::vector<Entry> list = {{2, "b"}, {1, "a"}, {3, "c"}};
  EXPECT_THROW(ListExtensions::StableSort(
                   list, [](const Entry&, const Entry&) -> int { throw std::runtime_error("x"); }),
               std::runtime_error);
  // Every comparison throws, and the names still stand in their first order, so a failed sort
  // leaves no half-moved elements.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(CollectionExtensions, ResizeTakeAtTakeValue) {
  EXPECT_EQ(ArrayExtensions::CopyResized(std::vector<int32_t>{1, 2}, 4), (std::vector<int32_t>{1, 2, 0, 0}));
  EXPECT_EQ(ArrayExtensions::CopyResized(std::vector<int32_t>{1, 2, 3}, 2), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(ArrayExtensions::CopyResized(std::vector<int32_t>{1}, 0).empty());
  EXPECT_THROW(ArrayExtensions::CopyResized(std::vector<int32_t>{1}, -1), std::out_of_range);
  const auto padded =
      ArrayExtensions::CopyResized(std::vector<std::shared_ptr<int>>{std::make_shared<int>(1)}, 2);
  EXPECT_EQ(padded[1], nullptr);

  std::vector<std::string> one = {"x"};
  EXPECT_EQ(ListExtensions::TakeAt(one, 0), "x");
  EXPECT_TRUE(one.empty());
  std::vector<int> three = {1, 2, 3};
  EXPECT_EQ(ListExtensions::TakeAt(three, 1), 2);
  EXPECT_EQ(three, (std::vector<int>{1, 3}));
  // After the take the list is {1, 3}, so index 2 equals its size and is refused.
  EXPECT_THROW(ListExtensions::TakeAt(three, 2), std::out_of_range);
  EXPECT_THROW(ListExtensions::TakeAt(three, -1), std::out_of_range);
  EXPECT_EQ(three.size(), 2u);

  std::unordered_map<std::string, std::shared_ptr<int>> refs = {{"a", std::make_shared<int>(5)}};
  // An absent key gives the value type's empty value, null here and 0 for the numbers below, and
  // removes nothing.
  EXPECT_EQ(DictionaryExtensions::TakeValue(refs, std::string("b")), nullptr);
  EXPECT_EQ(refs.size(), 1u);
  EXPECT_EQ(*DictionaryExtensions::TakeValue(refs, std::string("a")), 5);
  EXPECT_TRUE(refs.empty());
  std::map<int, int64_t> numbers = {{1, 9}};
  EXPECT_EQ(DictionaryExtensions::TakeValue(numbers, 2), 0);
  EXPECT_EQ(DictionaryExtensions::TakeValue(numbers, 1), 9);
}
