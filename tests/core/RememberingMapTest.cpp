// The map whose find remembers its answers: after any change, every find answers as a fresh
// search of a plain map would, and entries found stay where they were.
#include "core/RememberingMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero {
namespace {

using Value = std::shared_ptr<int>;
using Remembering = RememberingMap<int16_t, Value>;
using Plain = std::map<int16_t, Value>;

// Two ids that share an answer slot (5 and 1029, 1024 apart), negative ones and ones never
// present; no other two share one.
using Ids = std::vector<int16_t>;
const Ids AskedIds{0, 1, 5, 7, 1029, -3, 300, 32767, -32766};

Value V(int n) {
  return std::make_shared<int>(n);
}

// Every id answers in `map` as in `mirror`: the same presence and the same value object.
void ExpectSameAnswers(const Remembering& map, const Plain& mirror, const std::string& step,
                       const Ids& ids = AskedIds) {
  ASSERT_EQ(map.size(), mirror.size()) << step;
  for (const int16_t id : ids) {
    const auto it = map.find(id);
    const auto expected = mirror.find(id);
    ASSERT_EQ(it == map.end(), expected == mirror.end()) << step << ", id " << id;
    if (it != map.end()) {
      EXPECT_EQ(it->first, id) << step;
      EXPECT_EQ(it->second, expected->second) << step << ", id " << id;
    }
  }
}

// Asks the ids in `order` before each change and checks them in the reverse order after it, so
// that of the ids sharing an answer slot the one asked last meets the change first.
void RunChanges(const Ids& order) {
  const Ids reversed(order.rbegin(), order.rend());
  Remembering map;
  Plain mirror;
  Remembering other{{7, V(70)}, {1029, V(10)}};
  Plain otherMirror{{7, other.find(7)->second}, {1029, other.find(1029)->second}};
  const auto both = [&](const std::function<void(Remembering&, Plain&)>& change) {
    return [&map, &mirror, change] { change(map, mirror); };
  };
  const struct {
    std::string name;
    std::function<void()> change;
  } steps[] = {
      {"an image arrives", both([](Remembering& m, Plain& p) { p[5] = m[5] = V(5); })},
      {"a slot-sharing id arrives", both([](Remembering& m, Plain& p) { p[1029] = m[1029] = V(1029); })},
      {"a negative id arrives", both([](Remembering& m, Plain& p) { p[-3] = m[-3] = V(-3); })},
      {"replaced through []", both([](Remembering& m, Plain& p) { p[5] = m[5] = V(55); })},
      {"replaced through find",
       both([](Remembering& m, Plain& p) { p[1029] = m.find(1029)->second = V(9); })},
      {"try_emplace of a present id", both([](Remembering& m, Plain& p) {
         EXPECT_FALSE(m.try_emplace(5, V(0)).second);
         (void)p;
       })},
      {"insert_or_assign of a new id",
       both([](Remembering& m, Plain& p) { p[0] = m.insert_or_assign(0, V(1)).first->second; })},
      {"try_emplace of a new id",
       both([](Remembering& m, Plain& p) { p[1] = m.try_emplace(1, V(2)).first->second; })},
      {"removed by id", both([](Remembering& m, Plain& p) { EXPECT_EQ(m.erase(5), p.erase(5)); })},
      {"removing an absent id",
       both([](Remembering& m, Plain& p) { EXPECT_EQ(m.erase(300), p.erase(300)); })},
      {"removed by place", both([](Remembering& m, Plain& p) {
         m.erase(m.find(1029));
         p.erase(1029);
       })},
      {"the same id again", both([](Remembering& m, Plain& p) { p[1029] = m[1029] = V(3); })},
      {"cleared", both([](Remembering& m, Plain& p) {
         m.clear();
         p.clear();
       })},
      {"swapped with another",
       [&] {
         map.swap(other);
         mirror.swap(otherMirror);
         ExpectSameAnswers(other, otherMirror, "the other after the swap");
       }},
      {"assigned a copy",
       [&] {
         const Remembering source{{1, V(1)}, {7, V(7)}};
         map = source;
         mirror = Plain{{1, source.find(1)->second}, {7, source.find(7)->second}};
       }},
      {"all taken",
       [&] {
         const Plain taken = map.TakeAll();
         EXPECT_EQ(taken, mirror);
         mirror.clear();
       }},
      {"assigned by move",
       [&] {
         map = Remembering{{300, V(300)}};
         mirror = Plain{{300, map.find(300)->second}};
       }},
      {"moved away",
       [&] {
         Remembering taken = std::move(map);
         ExpectSameAnswers(taken, mirror, "the map moved into");
         mirror.clear();
       }},
  };
  ExpectSameAnswers(map, mirror, "empty");
  for (const auto& step : steps) {
    ExpectSameAnswers(map, mirror, "before " + step.name, order);
    step.change();
    ExpectSameAnswers(map, mirror, step.name, reversed);
  }
}

TEST(RememberingMapTest, EveryChangeIsSeenByTheNextFind) {
  RunChanges(AskedIds);
  RunChanges(Ids(AskedIds.rbegin(), AskedIds.rend()));
}

TEST(RememberingMapTest, AFoundEntryStaysInPlaceWhileOthersComeAndGo) {
  Remembering map{{7, V(7)}};
  const Value& entry = map.find(7)->second;
  for (int16_t id = 100; id < 400; ++id) map[id] = V(id);
  for (int16_t id = 100; id < 300; ++id) map.erase(id);
  map[7] = V(77);
  EXPECT_EQ(&entry, &map.find(7)->second);
  EXPECT_EQ(*entry, 77);
}

}  // namespace
}  // namespace Nuvero
