/*
 * Compares IsDynamicType with dynamic_cast over a small class tree, asking about objects of
 * changing types in a row so that a remembered answer for one type can't pass for another.
 */
#include "core/DynamicTypeCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Nuvero::Game;

namespace {

struct Shape {
  virtual ~Shape() = default;
};
struct Round : Shape {};
// A Circle must count as a Round too, so comparing exact types would not be enough; Square is the
// branch that must fail both.
struct Circle : Round {};
struct Square : Shape {};

TEST(DynamicTypeCheckTest, AnswersAsDynamicCastWhateverTheOrderOfTypes) {
  const auto round = std::make_unique<Round>();
  const auto circle = std::make_unique<Circle>();
  const auto square = std::make_unique<Square>();
  const auto shape = std::make_unique<Shape>();
  // Every order of types twice, so that each answer also comes from the memo.
  const std::vector<const Shape*> objects{round.get(), round.get(),  square.get(), circle.get(),
                                          shape.get(), square.get(), square.get(), circle.get(),
                                          nullptr,     round.get()};
  for (const Shape* object : objects) {
    EXPECT_EQ(IsDynamicType<Round>(object), dynamic_cast<const Round*>(object) != nullptr);
    EXPECT_EQ(IsDynamicType<Circle>(object), dynamic_cast<const Circle*>(object) != nullptr);
    EXPECT_EQ(IsDynamicType<Square>(object), dynamic_cast<const Square*>(object) != nullptr);
  }
  EXPECT_FALSE(IsDynamicType<Round>(static_cast<const Shape*>(nullptr)));
  // Asking for a base of the object's own type is true as well.
  EXPECT_TRUE(IsDynamicType<Shape>(circle.get()));
}

}  // namespace
