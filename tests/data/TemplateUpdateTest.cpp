/*
 * Sends whole template updates through the writer and back into the game's data tables, then
 * checks what the reader made of them. One fixture packs a description into a message, and the
 * tests vary how many options and effects it carries. That count matters because the reader adds
 * 21 options and 10 effects after the ones it read, so the read count decides which ids the
 * additions land on. The remaining test checks the option text growth on its own, without a
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "data/DataCenter.h"
#include "data/GameDataFixture.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "core/Message.h"
#include "platform/Log.h"
#include "data/EffectTemplate.h"

namespace Nuvero::Game::TemplateUpdateTestFile {
namespace {

// The sample world fills its animated effects up to the last id a play-through asks for.
constexpr size_t SampleAnimations = Tools::SampleWorld::LastEffectTemplate + 1;

using Engine::Platform::Log;
using Engine::Platform::LogLevel;
using Tools::GameDataDescription;
using Tools::GameDataWriter;

class TemplateUpdateTest : public Testing::GameDataTest {
 protected:
  // Nothing may be left unread after the update: leftover bytes would mean that writer and reader
  // disagree about the layout, even if the tables looked right.
  void Apply(const GameDataDescription& world) {
    Message msg(-122, GameDataWriter::WriteTemplateUpdate(world));
    Data().ReadArrDataGame2(msg);
    EXPECT_EQ(msg.reader->dis->Available(), 0);
  }
  // Repeats the same row for each option and effect, because these tests care only about how many
  // rows come before the built-in ones. The single item gives the item table something to replace.
  static GameDataDescription WithCounts(int options, int effects) {
    GameDataDescription world;
    for (int i = 0; i < options; ++i) world.options.push_back({u"Máy chủ", 1, 2, u""});
    for (int i = 0; i < effects; ++i) world.effects.push_back({u"Hiệu ứng", u"Chi tiết", 3, 7, 8});
    world.items.push_back({u"Kiếm", u"", false, 0, 1, 0, 5, 0, 0, 0, 0});
    return world;
  }
};

TEST(OptionTextTest, GrowsByATenthFifteenTimes) {
  struct Case {
    std::u16string text;
    std::u16string extended;
  };
  // Each new value is the previous one plus a tenth, cut to a whole number at every step: 20, 22,
  // 24, 26, 28, 30, 33. Below 10 the tenth is 0, so 1 stays 1 and 4 stays 4. A trailing 0 is
  // filled in before the fifteen are added, so 5;10;0 becomes 5;10;11 and then goes on from 12.
  // Trailing empty parts are dropped.
  const std::vector<Case> cases = {
      {u"0;10;20", u"0;10;20;22;24;26;28;30;33;36;39;42;46;50;55;60;66;72"},
      {u"5;10;0", u"5;10;11;12;13;14;15;16;17;18;19;20;22;24;26;28;30;33"},
      {u"1", u"1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1"},
      {u"3;4;;", u"3;4;4;4;4;4;4;4;4;4;4;4;4;4;4;4;4"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataCenter::ExtendOptionText(c.text), c.extended);
}

TEST_F(TemplateUpdateTest, ReplacesTheTablesEvenWhenFilled) {
  AddItemTemplate(0, 1, 0, u"cũ");
  AddItemTemplate(3, 1, 0, u"cũ");
  GameDataDescription world = Tools::SampleWorld::Small();
  world.options[1].strOption = u"5;x";
  std::vector<std::string> warnings;
  // The old sink goes back before the first ASSERT, because a failed ASSERT returns at once and
  // would leave a sink that writes into a vector gone out of scope.
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  Apply(world);
  Log::SetSink(old);
  // The old items had ids 0 and 3. A size of 2 shows that the table was replaced as a whole, not
  // merged by id.
  ASSERT_EQ(Data().itemTemplates.size(), 2u);
  EXPECT_EQ(Data().itemTemplates[0]->name, u"Kiếm gỗ");
  ASSERT_EQ(Data().itemOptionTemplates.size(), 23u);
  EXPECT_EQ(Data().itemOptionTemplates[0]->strOption, u"1;2;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3;3");
  // A part that is not a number leaves the whole text as it was and logs a warning, and the rest
  // of the update still goes through.
  EXPECT_EQ(Data().itemOptionTemplates[1]->strOption, u"5;x");
  EXPECT_EQ(warnings.size(), 1u);
  // Two options were read, so the 21 added ones take ids 2 to 22 and all keep the filler text.
  for (size_t k = 2; k < 23; ++k) {
    EXPECT_EQ(Data().itemOptionTemplates[k]->id, static_cast<int16_t>(k));
    EXPECT_EQ(Data().itemOptionTemplates[k]->name, u"(+20) Tăng Chakra: +#");
    EXPECT_EQ(Data().itemOptionTemplates[k]->type, 16);
  }
  // Two effects read, ten added; entries 6 and 7 get their icons.
  ASSERT_EQ(Data().effectTemplates.size(), 12u);
  EXPECT_EQ(Data().effectTemplates[1]->idIcon, 320);
  EXPECT_EQ(Data().effectTemplates[6]->idIcon, 537);
  EXPECT_EQ(Data().effectTemplates[7]->idIcon, 544);
  EXPECT_EQ(Data().effectTemplates[7]->name, u"");
  // The optional blocks followed.
  EXPECT_EQ(Data().animEffectTemplates.size(), SampleAnimations);
  EXPECT_EQ(Data().dataWayPoint.size(), 1u);
}

TEST_F(TemplateUpdateTest, BuiltInOptionsAndEffectsAtTheirFixedIds) {
  // 374 options put the first added one at id 374, and 108 effects do the same for effect 108, so
  // the additions get their own names instead of the filler. Option 373 is the last one read and
  // stays untouched. Of the ten added effects, 116 and 117 remain blank.
  Apply(WithCounts(374, 108));
  const auto& options = Data().itemOptionTemplates;
  ASSERT_EQ(options.size(), 395u);
  EXPECT_EQ(options[373]->name, u"Máy chủ");
  EXPECT_EQ(options[374]->name, u"(+20) Tỉ lệ hút Hp đối phương: +#%");
  EXPECT_EQ(options[374]->level, 50);
  EXPECT_EQ(options[379]->name, u"Trang bị thiên đạo (+#% Hp cơ bản)");
  EXPECT_EQ(options[379]->type, 9);
  EXPECT_EQ(options[379]->level, 0);
  EXPECT_EQ(options[389]->name, u"(+36) Đủ bộ Trang Bị Thần Long +#% chỉ số nhân vật");
  EXPECT_EQ(options[389]->level, 60);
  EXPECT_EQ(options[394]->name, u"(+34) Tăng công kích kĩ năng: +#%");
  EXPECT_EQ(options[394]->type, 16);

  const auto& effects = Data().effectTemplates;
  ASSERT_EQ(effects.size(), 118u);
  EXPECT_EQ(effects[6]->idIcon, 537);
  EXPECT_EQ(effects[7]->idIcon, 544);
  EXPECT_EQ(effects[108]->name, u"Hút HP đối phương");
  EXPECT_EQ(effects[108]->detail, u"Tăng #% tỉ lệ hút HP đối phương");
  EXPECT_EQ(effects[108]->type, 99);
  EXPECT_EQ(effects[108]->idIcon, 30000);
  EXPECT_EQ(effects[108]->idMob, 0);
  EXPECT_EQ(effects[115]->name, u"Tăng công kích kĩ năng");
  EXPECT_EQ(effects[115]->idIcon, 30007);
  EXPECT_EQ(effects[116]->name, u"");
  EXPECT_EQ(effects[117]->idIcon, 0);
}

TEST_F(TemplateUpdateTest, SmallTablesGetOnlyTheBlankEntries) {
  // The tables end at option 320 and effect 14, short of ids 374 and 108, so no named entry is
  // written. Effects 6 and 7 still get their icons, although only five effects were read.
  Apply(WithCounts(300, 5));
  ASSERT_EQ(Data().itemOptionTemplates.size(), 321u);
  EXPECT_EQ(Data().itemOptionTemplates[320]->name, u"(+20) Tăng Chakra: +#");
  ASSERT_EQ(Data().effectTemplates.size(), 15u);
  EXPECT_EQ(Data().effectTemplates[6]->idIcon, 537);
  EXPECT_EQ(Data().effectTemplates[7]->idIcon, 544);
  EXPECT_EQ(Data().effectTemplates[14]->id, 14);
}

TEST_F(TemplateUpdateTest, AGroupThatCannotBeCompletedIsRefused) {
  AddItemTemplate(0, 1, 0, u"cũ");
  // 360 options plus 21 end at id 380: option 374 exists, but 389 and 394 do not.
  Message msg(-122, GameDataWriter::WriteTemplateUpdate(WithCounts(360, 0)));
  EXPECT_THROW(Data().ReadArrDataGame2(msg), IndexOutOfRangeException);
  EXPECT_TRUE(Data().itemOptionTemplates.empty());
  // The old item is still there, so the exception comes before the item table is replaced.
  EXPECT_EQ(Data().itemTemplates.at(0)->name, u"cũ");
}

}  // namespace
}  // namespace Nuvero::Game::TemplateUpdateTestFile
