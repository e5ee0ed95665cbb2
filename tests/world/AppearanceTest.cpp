#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenWorld.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PartLayer.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/RecordingDrawTarget.h"
#include "support/Fixtures.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/SkillCastAnimation.h"

namespace Nuvero::Game {
namespace {

using Testing::ScreenWorld;

// Table 0: group ids 0..69 with group i at entry i; groups hold one layer each.
// Layer i has type 1 (type 2 from 100 on) and one frame with image 1000 + i.
class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataCenter& data = DataCenter::GetInstance();
    data.appearanceTables.clear();
    data.partLayers.clear();
    data.partLayerGroups.clear();
    data.itemTemplates.clear();
    for (int32_t t = 0; t < 200; ++t) {
      auto table = std::make_shared<AppearanceTable>();
      for (int16_t i = 0; i < 70; ++i) table->groupIdLists[0].push_back(static_cast<int16_t>(t * 100 + i));
      data.appearanceTables.push_back(table);
    }
    for (int32_t i = 0; i < 20; ++i) {
      auto layer = std::make_shared<PartLayer>();
      layer->id = i;
      layer->layerType = 1;
      layer->frames->push_back(PartFrame(static_cast<int16_t>(1000 + i)));
      data.partLayers.push_back(layer);
    }
  }
  void TearDown() override {
    DataCenter& data = DataCenter::GetInstance();
    data.appearanceTables.clear();
    data.partLayers.clear();
    data.partLayerGroups.clear();
    data.itemTemplates.clear();
  }
  // Group `groupId` made of layer `layerId`.
  static void Group(int32_t groupId, std::vector<int16_t> layerIds) {
    auto& groups = DataCenter::GetInstance().partLayerGroups;
    if (groups.size() <= static_cast<size_t>(groupId)) groups.resize(static_cast<size_t>(groupId) + 1);
    groups[static_cast<size_t>(groupId)] = std::make_shared<PartLayerGroup>();
    groups[static_cast<size_t>(groupId)]->layerIds = std::move(layerIds);
  }
  static void Template(int16_t id, int16_t idChar, int16_t idMob, int16_t levelNeed = 0) {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    auto templ = std::make_shared<ItemTemplate>();
    templ->id = id;
    templ->idChar = idChar;
    templ->idMob = idMob;
    templ->levelNeed = levelNeed;
    templates[static_cast<size_t>(id)] = templ;
  }
  static std::shared_ptr<Item> Worn(int32_t id, int8_t level = 0) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->level = level;
    return item;
  }
  // A character-part image of 2 + id % 7 by 3 + id % 5 pixels, so that draw logs name it by size.
  static void CharImage(int32_t id) {
    const int32_t w = 2 + id % 7;
    const int32_t h = 3 + id % 5;
    IconManager::charIcons[static_cast<int16_t>(id)] = GameImage::CreateImage(
        std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(
            w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 200))));
  }
  // A layer as a build makes it: id, type, hue shift and frames.
  using Contents = std::tuple<int32_t, int32_t, int32_t, const void*>;
  static std::vector<Contents> ContentsOf(const Character::LayerList& layers) {
    std::vector<Contents> out;
    for (const auto& l : layers) out.emplace_back(l->id, l->layerType, l->hueShift, l->frames.get());
    return out;
  }
  // The tables of the rebuild tests, afresh.
  void RebuildTables() {
    SetUp();
    Group(0, {7});           // bare body
    Group(1, {8});           // bare body of class 2, gender 1
    Group(560, {4, 3});      // weapon look 5 at upgrade 18 or 19
    Group(561, {9});         // the same for class 2, gender 1
    Group(660, {10});        // weapon look 6
    Group(11400, {11});      // the curse
    Group(4600, {12});       // the mount of effect 59
    Group(450, {13});        // effect 31's own layers
    Group(447, {14});        // the nine-tails cloak
    Template(30, 5, 0, 55);  // weapon, look 5
    Template(32, 6, 0, 55);  // another weapon, look 6
  }
  // Nothing worn but weapon 30 at upgrade 19.
  static void WearWeapon(Character& c) {
    c.arrItemBody.assign(Character::BodySlotCount, nullptr);
    c.arrItemBody[Character::SlotWeapon] = Worn(30, 19);
  }
  // Layer 3 again, with other frames.
  static std::shared_ptr<PartLayer> OtherLayer3() {
    auto layer = std::make_shared<PartLayer>();
    layer->id = 3;
    layer->layerType = 1;
    layer->frames->push_back(PartFrame(2000));
    return layer;
  }
  static std::vector<int32_t> Ids(const Character::LayerList& layers) {
    std::vector<int32_t> ids;
    for (const auto& layer : layers) ids.push_back(layer->id);
    return ids;
  }
};

TEST_F(AppearanceTest, ResolveGroupIdByClassGenderLookAndUpgrade) {
  struct Case {
    int8_t gender, classId, look;
    int32_t upgrade, forced, entry;
  } cases[] = {
      {1, 2, 0, 0, 0, 1},   {0, 2, 0, 12, 0, 26}, {0, 0, 3, 0, 0, 3},
      {0, 2, 0, 17, 7, 57}, {0, 0, 3, 18, 0, 63}, {0, 0, 3, 30, 40, 69},  // past the end: the last entry
  };
  for (const auto& c : cases)
    EXPECT_EQ(AppearanceTable::ResolveGroupId(4, c.gender, c.classId, c.look, c.upgrade, c.forced),
              400 + c.entry)
        << int(c.classId) << " " << c.upgrade;
  EXPECT_THROW(AppearanceTable::ResolveGroupId(500, 0, 0, 0, 0, 0), std::exception);
}

TEST_F(AppearanceTest, AddLayersAppendsFromTheLastIdAndStopsAtAnUnknownOne) {
  PartLayerGroup group;
  group.layerIds = {5, 9};
  std::vector<std::shared_ptr<PartLayer>> layers;
  group.AddLayers(layers, 70);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0]->id, 9);
  EXPECT_EQ(layers[1]->id, 5);
  EXPECT_EQ(layers[0]->hueShift, 70);
  group.layerIds = {3, 999, 4};
  layers.clear();
  group.AddLayers(layers);
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(layers[0]->id, 4);
}

TEST_F(AppearanceTest, CloneSharesFramesButNotHueShift) {
  const auto& original = DataCenter::GetInstance().partLayers[2];
  const auto clone = original->Clone();
  clone->hueShift = 25;
  (*clone->frames)[0].zOrder = 7;
  EXPECT_EQ(original->hueShift, 0);
  EXPECT_EQ((*original->frames)[0].zOrder, 7);
}

// A list rebuilt every tick takes its clones back; a clone that something else
// still holds (an afterimage's copy of the list) is never handed out again.
TEST_F(AppearanceTest, RecycledClonesAreReusedOnlyWhenNothingElseHoldsThem) {
  PartLayerGroup group;
  group.layerIds = {5, 9};
  std::vector<std::shared_ptr<PartLayer>> layers;
  group.AddLayers(layers, 70);
  const std::shared_ptr<PartLayer> kept = layers[0];  // layer 9, hue 70
  PartLayer* const freed = layers[1].get();
  PartLayer::Recycle(layers);
  EXPECT_TRUE(layers.empty());
  group.layerIds = {3, 4};
  group.AddLayers(layers, -10);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(Ids(layers), (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(layers[0].get(), freed);
  EXPECT_NE(layers[1].get(), kept.get());
  for (const auto& layer : layers) {
    EXPECT_EQ(layer->hueShift, -10);
    EXPECT_EQ(layer->frames, DataCenter::GetInstance().partLayers[static_cast<size_t>(layer->id)]->frames);
  }
  EXPECT_EQ(kept->id, 9);
  EXPECT_EQ(kept->hueShift, 70);
  PartLayer::Recycle(layers);
}

// A crowded map: every character's layers, rebuilt in the next tick, come from
// the ones given back, none newly made.
TEST_F(AppearanceTest, RecycledClonesServeACrowdOfCharacters) {
  PartLayerGroup group;
  group.layerIds = {1, 2, 3, 4, 5};
  std::vector<std::vector<std::shared_ptr<PartLayer>>> crowd(200);
  for (auto& layers : crowd) group.AddLayers(layers);
  std::set<const PartLayer*> given;
  for (auto& layers : crowd) {
    for (const auto& layer : layers) given.insert(layer.get());
    PartLayer::Recycle(layers);
  }
  ASSERT_EQ(given.size(), 1000u);
  size_t reused = 0;
  for (auto& layers : crowd) {
    group.AddLayers(layers);
    for (const auto& layer : layers) reused += given.count(layer.get());
  }
  EXPECT_EQ(reused, 1000u);
  for (auto& layers : crowd) PartLayer::Recycle(layers);
}

// A list built again takes back, at their places, the layers that equal the
// clones it would make, and clones afresh wherever anything differs.
TEST_F(AppearanceTest, AddLayersTakesBackOnlyEqualClonesAtTheirPlaces) {
  PartLayerGroup group;
  group.layerIds = {5, 9};
  std::vector<std::shared_ptr<PartLayer>> old;
  group.AddLayers(old, 70);
  const auto& table = DataCenter::GetInstance().partLayers;
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<PartLayer>> reusable;
    int32_t hue;
    std::vector<bool> takenBack;
  } cases[] = {
      {"the same clones", old, 70, {true, true}},
      {"another hue", old, 25, {false, false}},
      {"swapped places", {old[1], old[0]}, 70, {false, false}},
      {"one place only", {old[0]}, 70, {true, false}},
      {"the table's own layers", {table[9], table[5]}, 0, {false, false}},
      {"an empty place", {nullptr, old[1]}, 70, {false, true}},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<PartLayer>> layers;
    group.AddLayers(layers, c.hue, c.reusable);
    ASSERT_EQ(Ids(layers), (std::vector<int32_t>{9, 5})) << c.what;
    for (size_t i = 0; i < layers.size(); ++i) {
      const bool taken = i < c.reusable.size() && layers[i] == c.reusable[i];
      EXPECT_EQ(taken, c.takenBack[i]) << c.what << " " << i;
      EXPECT_NE(layers[i], table[static_cast<size_t>(layers[i]->id)]) << c.what;
      EXPECT_EQ(layers[i]->hueShift, c.hue) << c.what;
      EXPECT_EQ(layers[i]->frames, table[static_cast<size_t>(layers[i]->id)]->frames) << c.what;
    }
  }
}

// A character builds its layers every tick: the second build equals a first
// build of a character in the same state, and keeps the objects of the layers
// nothing changed.
TEST_F(AppearanceTest, RebuiltLayersEqualAFreshBuildAfterEachChange) {
  ScreenWorld world(400, 400);
  const auto setUp = WearWeapon;
  auto& table = DataCenter::GetInstance().partLayers;
  const auto replacement = OtherLayer3();  // the same object for both characters
  struct Case {
    const char* what;
    std::function<void(Character&)> change;
    std::vector<bool>
        kept;  // per layer of the second build (body 7, weapon 3 and 4): the first build's object
  } cases[] = {
      {"nothing", [](Character&) {}, {true, true, true}},
      {"weapon upgraded: another hue",
       [](Character& c) { c.arrItemBody[Character::SlotWeapon]->level = 18; },
       {true, false, false}},
      {"another weapon",
       [](Character& c) { c.arrItemBody[Character::SlotWeapon] = Worn(32, 19); },
       {true, false}},
      {"weapon hidden", [](Character& c) { c.selectCaiTrang = 1 << 3; }, {true}},
      {"class and gender",
       [](Character& c) {
         c.idClass = 2;
         c.gioiTinh = 1;
       },
       {false, false}},
      {"cursed", [](Character& c) { c.curseEffect = std::make_shared<Effect>(50, 0, 0, 0); }, {false}},
      {"a table layer replaced",
       [&table, &replacement](Character&) { table[3] = replacement; },
       {true, false, true}},
      {"a table layer's type changed",
       [&table](Character&) { table[7]->layerType = 2; },
       {false, true, true}},
  };
  for (const auto& c : cases) {
    RebuildTables();  // the tables as they were: each case changes them
    Character cached;
    setUp(cached);
    const auto first = cached.BuildPartLayers();
    const auto firstContents = ContentsOf(first);
    c.change(cached);
    const auto again = cached.BuildPartLayers();
    Character uncached;
    setUp(uncached);
    c.change(uncached);
    EXPECT_EQ(ContentsOf(again), ContentsOf(uncached.BuildPartLayers())) << c.what;
    ASSERT_EQ(again.size(), c.kept.size()) << c.what;
    for (size_t i = 0; i < again.size(); ++i)
      EXPECT_EQ(i < first.size() && again[i] == first[i], c.kept[i]) << c.what << " " << i;
    // The first build's layers are left as they were.
    EXPECT_EQ(ContentsOf(first), firstContents) << c.what;
  }
}

// Each tick lays the layers out again: after each change the list equals the one
// a character in the same state gets on its first tick, and where nothing changed
// the look (the effects' and the mount's layers gone again too) it is the last
// tick's list, the same objects in the order they were built, even after a paint
// sorted it.
TEST_F(AppearanceTest, TickedLayersEqualAFirstTickAfterEachChange) {
  ScreenWorld world(400, 400);
  const auto setUp = [](Character& c) {
    c.hp = c.hpFull = 100;
    c.SetXY(100, 199);
    WearWeapon(c);
  };
  const auto effect = [](int32_t id) { return std::make_shared<Effect>(id, 0, 0, 0); };
  DataCenter& data = DataCenter::GetInstance();
  const auto replacement = OtherLayer3();  // the same object for both characters
  struct Case {
    const char* what;
    std::function<void(Character&)> change;
    bool kept;
  } cases[] = {
      {"nothing", [](Character&) {}, true},
      {"a paint sorted the list",
       [](Character& c) { std::reverse(c.partLayers.begin(), c.partLayers.end()); }, true},
      {"weapon upgraded: another hue", [](Character& c) { c.arrItemBody[Character::SlotWeapon]->level = 18; },
       false},
      {"another weapon", [](Character& c) { c.arrItemBody[Character::SlotWeapon] = Worn(32, 19); }, false},
      {"weapon hidden", [](Character& c) { c.selectCaiTrang = 1 << 3; }, false},
      {"class and gender",
       [](Character& c) {
         c.idClass = 2;
         c.gioiTinh = 1;
       },
       false},
      {"cursed", [&](Character& c) { c.vEffect = {effect(92)}; }, false},
      {"an effect's own layers", [&](Character& c) { c.vEffect = {effect(31)}; }, false},
      {"the nine-tails cloak hides the body", [&](Character& c) { c.vEffect = {effect(74)}; }, false},
      {"mounted", [&](Character& c) { c.vEffect = {effect(59)}; }, false},
      {"an effect's layers came and went",
       [&](Character& c) {
         c.vEffect = {effect(31)};
         c.Update();
         c.vEffect.clear();
       },
       true},
      {"mounted and got off",
       [&](Character& c) {
         c.vEffect = {effect(59)};
         c.Update();
         c.vEffect.clear();
       },
       true},
      {"a table layer replaced", [&](Character&) { data.partLayers[3] = replacement; }, false},
      {"a table layer's type changed", [&](Character&) { data.partLayers[7]->layerType = 2; }, false},
      {"a group's layers changed", [&](Character&) { data.partLayerGroups[0]->layerIds = {8}; }, false},
      {"an appearance table's entry changed",
       [&](Character&) { data.appearanceTables[0]->groupIdLists[0][0] = 1; }, false},
  };
  for (const auto& c : cases) {
    RebuildTables();  // the tables as they were: each case changes them
    Character ticked(5);
    setUp(ticked);
    ticked.Update();
    const Character::LayerList first = ticked.partLayers;
    c.change(ticked);
    ticked.Update();
    Character fresh(6);
    setUp(fresh);
    c.change(fresh);
    fresh.Update();
    EXPECT_EQ(ContentsOf(ticked.partLayers), ContentsOf(fresh.partLayers)) << c.what;
    EXPECT_EQ(ticked.partLayers == first, c.kept) << c.what;
  }
}

TEST(WeaponHueTest, ByUpgradeAndLevelRequirement) {
  struct Case {
    int32_t upgrade, levelNeed, hue;
  } cases[] = {{19, 55, 10},   {19, 45, -1500}, {19, 15, 0},    {18, 65, 0},   {18, 55, 70}, {18, 75, 25},
               {23, 20, 1000}, {23, 19, 0},     {22, 60, -900}, {17, 30, -10}, {14, 20, 25}, {12, 60, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Character::WeaponHueShift(c.upgrade, c.levelNeed), c.hue) << c.upgrade << " " << c.levelNeed;
}

TEST_F(AppearanceTest, CursedCharacterShowsOnlyTheCurse) {
  ScreenWorld world(400, 400);
  Character me;
  Group(11400, {1});
  Template(20, 3, 0);
  Group(300, {2});
  me.arrItemBody.assign(Character::BodySlotCount, nullptr);
  me.arrItemBody[2] = Worn(20);
  me.curseEffect = std::make_shared<Effect>(50, 0, 0, 0);
  EXPECT_EQ(Ids(me.BuildPartLayers()), (std::vector<int32_t>{1}));
  me.curseEffect.reset();
  EXPECT_EQ(Ids(me.BuildPartLayers()), (std::vector<int32_t>{2}));
}

TEST_F(AppearanceTest, TantoReplacesTheWeaponUnlessHidden) {
  ScreenWorld world(400, 400);
  Character me;
  me.arrItemBody.assign(Character::BodySlotCount, nullptr);
  Template(30, 5, 0, 55);  // weapon, look 5
  Template(31, 0, 6);      // tanto, second look 6
  Group(560, {4});         // weapon look 5 at upgrade 19: entry 60
  Group(610, {6});         // tanto look 6 at upgrade 9: entry 10
  Group(0, {7});           // bare body
  me.arrItemBody[Character::SlotWeapon] = Worn(30, 19);
  me.arrItemBody[Character::SlotTanto] = Worn(31);
  auto layers = me.BuildPartLayers();
  EXPECT_EQ(Ids(layers), (std::vector<int32_t>{7, 6}));
  me.selectCaiTrang = 1 << 2;  // tanto hidden, weapon shown
  layers = me.BuildPartLayers();
  ASSERT_EQ(Ids(layers), (std::vector<int32_t>{7, 4}));
  EXPECT_EQ(layers[1]->hueShift, 10);
}

TEST_F(AppearanceTest, MountWithIconOverride1117AndTwoStackedEffects) {
  ScreenWorld world(400, 400);
  Character me;
  me.mountEffect = std::make_shared<Effect>(100, 0, 0, 0);
  me.mountEffect->iconOverride = 1117;
  EXPECT_EQ(me.MountAppearanceId(), 152);
  me.mountEffect->stackedEffects = {std::make_shared<Effect>(1, 0, 0, 0),
                                    std::make_shared<Effect>(2, 0, 0, 0)};
  EXPECT_EQ(me.MountAppearanceId(), 156);
  me.mountEffect->iconOverride = 0;
  EXPECT_EQ(me.MountAppearanceId(), -1);  // no slot-16 item
  me.arrItemBody.assign(Character::BodySlotCount, nullptr);
  auto fashion = Worn(40);
  fashion->strOptions = u"340,812,1";
  me.arrItemBody[Character::SlotThoiTrang] = fashion;
  EXPECT_EQ(me.MountAppearanceId(), 132);
  me.mountEffect = std::make_shared<Effect>(59, 0, 0, 0);
  EXPECT_EQ(me.MountAppearanceId(), 46);
}

TEST_F(AppearanceTest, SortByDepthThenLargerOffsetYThenLargerOffsetX) {
  const auto layer = [](int32_t id, int8_t z, int8_t ox, int8_t oy) {
    auto l = std::make_shared<PartLayer>();
    l->id = id;
    PartFrame f(1);
    f.zOrder = z;
    f.offsetX = ox;
    f.offsetY = oy;
    l->frames->push_back(f);
    return l;
  };
  Character::LayerList layers{layer(1, 2, 0, 0), layer(2, 1, 3, 5), layer(3, 1, 8, 5), layer(4, 1, 0, 9)};
  Character::SortLayersByDepth(layers, 0);
  EXPECT_EQ(Ids(layers), (std::vector<int32_t>{4, 3, 2, 1}));
  // A layer without the pose stops the sort where it is.
  Character::LayerList partial{layer(1, 2, 0, 0), layer(2, 1, 0, 0)};
  partial.push_back(std::make_shared<PartLayer>());
  Character::SortLayersByDepth(partial, 0);
  EXPECT_EQ(partial[0]->id, 2);
}

// The order of many lists, with ties, missing layers and layers without the pose,
// is the one of the plain exchange that looks every frame up at each comparison.
TEST_F(AppearanceTest, SortByDepthOrdersAsThePlainExchange) {
  const auto reference = [](Character::LayerList& layers, int32_t pose) {
    for (size_t i = 0; i < layers.size(); ++i) {
      for (size_t j = i + 1; j < layers.size(); ++j) {
        const PartFrame* a = layers[i] ? layers[i]->FrameAt(pose) : nullptr;
        const PartFrame* b = layers[j] ? layers[j]->FrameAt(pose) : nullptr;
        if (!a || !b) return;
        if (b->zOrder < a->zOrder || (b->zOrder == a->zOrder && a->offsetY < b->offsetY) ||
            (b->zOrder == a->zOrder && a->offsetY == b->offsetY && a->offsetX < b->offsetX))
          std::swap(layers[i], layers[j]);
      }
    }
  };
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % below);
  };
  for (int32_t round = 0; round < 300; ++round) {
    Character::LayerList layers;
    const int32_t count = next(12);
    for (int32_t k = 0; k < count; ++k) {
      if (next(40) == 0) {
        layers.push_back(nullptr);
        continue;
      }
      auto l = std::make_shared<PartLayer>();
      l->id = k;
      // Two poses; a few layers lack the second one.
      for (int32_t pose = 0; pose < (next(30) == 0 ? 1 : 2); ++pose) {
        PartFrame f(1);
        f.zOrder = static_cast<int8_t>(next(3));
        f.offsetX = static_cast<int8_t>(next(3));
        f.offsetY = static_cast<int8_t>(next(3));
        l->frames->push_back(f);
      }
      layers.push_back(l);
    }
    const int32_t pose = round % 2;
    Character::LayerList expected = layers;
    reference(expected, pose);
    Character::SortLayersByDepth(layers, pose);
    ASSERT_EQ(layers, expected) << "round " << round;
  }
}

// A character of class 2 with a body, a clipped head under a hat, a hue-shifted weapon,
// wings, two halos and an eye ornament, painted mirrored and not; its images are
// 2 + id % 7 by 3 + id % 5 pixels so that the log names them by size.
TEST_F(AppearanceTest, PaintBodyDrawCallsMatchTheCommittedList) {
  ScreenWorld world(2000, 1000);
  IconManager::ResetForTests();
  DataCenter::GetInstance().widthScreen = 320;
  DataCenter::GetInstance().heightScreen = 180;
  const auto image = &CharImage;
  const auto layer = [&](int32_t id, int32_t type, int32_t hue, std::vector<PartFrame> frames) {
    auto l = std::make_shared<PartLayer>();
    l->id = id;
    l->layerType = type;
    l->hueShift = hue;
    for (auto& f : frames) {
      image(f.imageId);
      l->frames->push_back(f);
    }
    return l;
  };
  const auto frame = [](int16_t imageId, int8_t z, int8_t ox, int8_t oy, int8_t transform) {
    PartFrame f(imageId);
    f.zOrder = z;
    f.offsetX = ox;
    f.offsetY = oy;
    f.transform = transform;
    return f;
  };
  Character c(7);
  c.idClass = 2;
  c.gioiTinh = 1;
  c.arrItemBody.assign(19, nullptr);
  Template(40, 0, 0);
  c.arrItemBody[Character::SlotCanh] = Worn(40);
  c.arrItemBody[17] = Worn(40);
  c.frameCanhStart = 300;
  c.frameCanhEnd = 302;
  c.dxCanh = -4;
  c.frameMatStart = 310;
  c.frameMatEnd = 310;
  c.dxMat = 3;
  c.dyMat = -30;
  c.arrItemHoaQuang.assign(3, nullptr);
  Template(41, 322, 320);
  c.arrItemHoaQuang[0] = Worn(41);
  c.arrItemHoaQuang[2] = Worn(41);
  c.dyHaoQuang = {-20, 0, 5};
  for (int32_t id : {300, 301, 302, 310, 320, 321, 322}) image(id);
  DataCenter::GetInstance().gameTick = 12;
  Character::LayerList layers{
      layer(1, 1, 0, {frame(101, 1, 0, 0, 0), frame(102, 1, 1, 0, 0)}),
      layer(2, 2, 0, {frame(111, 3, -2, -20, 0), frame(112, 3, -2, -21, 0)}),
      layer(3, 3, 0, {frame(121, 4, -1, -30, 0), frame(122, 4, -1, -31, 0)}),
      layer(4, 4, 150, {frame(131, 2, 9, -12, 2), frame(132, 0, 10, -13, 5)}),
  };
  RecordingDrawTarget target(true);
  Graphics g(&target);
  std::string log;
  for (const bool mirrored : {false, true}) {
    for (const int32_t pose : {0, 1}) {
      g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
      g.ResetClip();
      c.PaintBody(g, 100, 120, layers, pose, 1 - pose, mirrored);
      log += std::string("pose ") + std::to_string(pose) + (mirrored ? " mirrored" : "") + "\n";
      for (const auto& line : target.Log()) log += line + "\n";
      g.EndFrame();
    }
  }
  EXPECT_EQ(log, Tests::TextFixture("paint_body_calls.txt", log));
  IconManager::ResetForTests();
}

// A charged skill without a charge effect: the body in pose 2, then only the charge
// icon for its last 15 ticks, then nothing for the last 10.
TEST_F(AppearanceTest, AChargedSkillShowsPoseTwoThenTheChargeIconThenNothing) {
  ScreenWorld world(2000, 1000);
  IconManager::ResetForTests();
  DataCenter::GetInstance().widthScreen = 320;
  DataCenter::GetInstance().heightScreen = 180;
  for (int32_t id : {200, 202, 4336}) CharImage(id);
  auto body = std::make_shared<PartLayer>();
  body->id = 1;
  body->layerType = 2;
  body->frames->push_back(PartFrame(200));
  body->frames->push_back(PartFrame(201));
  body->frames->push_back(PartFrame(202));
  Character c(7);
  c.SetXY(100, 120);
  c.partLayers = {body};
  c.chargedSkillCast = std::make_shared<ChargedSkillCast>(nullptr, nullptr);
  RecordingDrawTarget target(true);
  Graphics g(&target);
  const auto paint = [&](int32_t remaining) {
    c.chargedSkillCast->remainingTicks = remaining;
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    c.PaintEntity(g);
    g.EndFrame();
    return target.Log();
  };
  // 202 is 8 x 5 pixels, 4336 is 5 x 4, both standing on the foot point.
  ASSERT_EQ(paint(16).size(), 1u);
  EXPECT_EQ(target.Log()[0].rfind("sprite 8x5 at (400, 477.5)", 0), 0u) << target.Log()[0];
  ASSERT_EQ(paint(15).size(), 1u);
  EXPECT_EQ(target.Log()[0].rfind("sprite 5x4 at (400.5, 478)", 0), 0u) << target.Log()[0];
  ASSERT_EQ(paint(11).size(), 1u);
  EXPECT_TRUE(paint(10).empty());
  IconManager::ResetForTests();
}

}  // namespace
}  // namespace Nuvero::Game
