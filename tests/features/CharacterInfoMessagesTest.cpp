// The character sheet's information messages: the summary text, titles, rank, other characters'
// status values, points and the inner-power catalogue.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Party.h"
#include "features/CharacterMessagesFixture.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "screens/SettingsTab.h"
#include "ui/TextPopup.h"

namespace Nuvero::Game::Testing {
namespace {

// Command byte shared by the summary, title, rank and catalogue messages; SendSub puts their
// sub-command first in the body. The status and points messages go out under command bytes of
// their own, 33 and -49, through Send.
constexpr int8_t Family = -123;
// Templates 6..15 (after the fixture's) are the ten main equipment kinds (types 0..9).
constexpr int16_t FirstMainTemplate = 6;

// Cuts the text at its line breaks. Whatever follows the last break is not returned, so the check
// at the end makes an unterminated last line fail instead of going missing: "a\nb\n" gives two
// lines and leaves start at 4, the size of the text. An empty text gives no lines.
std::vector<std::u16string> LinesOf(const std::u16string& text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(u'\n', start)) != std::u16string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with a line break";
  return lines;
}

// Compares whole lines, so a longer line that merely contains the wanted text does not count.
bool HasLine(const std::vector<std::u16string>& lines, const std::u16string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The sheet is not opened in SetUp, because whether it is on top decides if a summary is read. A
// test that needs it calls OpenOwnWindow first.
class CharacterInfoMessagesTest : public CharacterMessagesFixture {
 protected:
  void SetUp() override {
    CharacterMessagesFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    // Pushed in order of type, so the kind follows from the id: template 9 has type 3. Wear relies
    // on this when it picks a template by slot number.
    for (int16_t type = 0; type < 10; ++type) {
      auto templ = std::make_shared<ItemTemplate>(static_cast<int16_t>(FirstMainTemplate + type));
      templ->type = type;
      data.itemTemplates.push_back(templ);
    }
  }
  void OpenOwnWindow() {
    window = CharacterWindow::CreateForOwnCharacter(screen.get());
    screen->OpenWindow(window);
  }
  void SendSub(int8_t sub, const DataWriter& body) {
    DataWriter all;
    all.WriteByte(sub);
    // The sub-command has to come before the body, since it tells the messages of this command
    // apart.
    const auto bytes = body.ToByteArray();
    for (const uint8_t b : bytes) all.WriteByte(b);
    Send(Family, all);
  }
  // Worn main pieces at these levels, one per kind.
  void Wear(const std::vector<int8_t>& levels) {
    auto& body = Player()->arrItemBody;
    // Emptied first so that a shorter list really leaves slots bare. With nine levels slot 9 must
    // be empty; otherwise it would keep the piece of the case before, and the missing piece would
    // go untested.
    std::fill(body.begin(), body.end(), nullptr);
    for (size_t i = 0; i < levels.size(); ++i) {
      auto item = std::make_shared<Item>(static_cast<int16_t>(FirstMainTemplate + i));
      item->level = levels[i];
      item->index = static_cast<int32_t>(i);
      body[i] = item;
    }
  }
  // The summary message: header, the 29 values at their wire widths, the two mid limits, then
  // `trailing` bytes (all 0x01).
  static DataWriter Summary(const std::array<int64_t, 29>& v, int8_t potentialMid, int8_t skillMid,
                            size_t trailing) {
    DataWriter w;
    w.WriteInt(5000);  // hp max
    w.WriteInt(1234);  // hp
    w.WriteInt(800);   // mp max
    w.WriteInt(700);   // mp
    w.WriteByte(3);    // PK level
    // The casts cut each value to its wire width, so a test value has to fit its place. 1234567
    // fits v[1], an int, and 9'000'000'000 fits v[4], a long; in a short either would arrive
    // changed.
    w.WriteShort(static_cast<int16_t>(v[0]));
    w.WriteInt(static_cast<int32_t>(v[1]));
    w.WriteShort(static_cast<int16_t>(v[2]));
    w.WriteShort(static_cast<int16_t>(v[3]));
    w.WriteLong(v[4]);
    w.WriteInt(static_cast<int32_t>(v[5]));
    w.WriteInt(static_cast<int32_t>(v[6]));
    w.WriteInt(static_cast<int32_t>(v[7]));
    w.WriteShort(static_cast<int16_t>(v[8]));
    w.WriteLong(v[9]);
    w.WriteInt(static_cast<int32_t>(v[10]));
    for (size_t i = 11; i <= 20; ++i) w.WriteShort(static_cast<int16_t>(v[i]));
    for (size_t i = 21; i <= 28; ++i) w.WriteByte(static_cast<int8_t>(v[i]));
    w.WriteByte(potentialMid);
    w.WriteByte(skillMid);
    for (size_t i = 0; i < trailing; ++i) w.WriteByte(1);
    return w;
  }
  // The open popup's wrapped lines run together without spaces, so that a text is found
  // wherever the wrapping broke it.
  std::u16string PopupText() {
    // No popup, or one of another kind, gives an empty text, so Shows then answers false for the
    // lines looked for here.
    auto popup = std::dynamic_pointer_cast<TextPopup>(window->popup);
    if (!popup) return {};
    std::u16string all;
    for (const auto& line : popup->Lines()) all += line;
    return WithoutSpaces(all);
  }
  static std::u16string WithoutSpaces(std::u16string text) {
    std::erase(text, u' ');
    std::erase(text, u'\n');
    return text;
  }
  // Both sides lose their spaces and line breaks. Passing several lines at once therefore checks
  // that they follow each other directly and in order, but not where the breaks fall.
  bool Shows(const std::u16string& line) {
    return PopupText().find(WithoutSpaces(line)) != std::u16string::npos;
  }

  // Null until OpenOwnWindow has run; PopupText and Shows go through it, so they must not be
  // called earlier.
  std::shared_ptr<CharacterWindow> window;
};

TEST_F(CharacterInfoMessagesTest, SummaryReadsTheValuesAndTheTrailingWeeklyBossPoints) {
  OpenOwnWindow();
  // Values not set below stay 0 and are shown as 0.
  std::array<int64_t, 29> v{};
  v[0] = 15;
  v[1] = 1234567;
  // Larger than 32 bits can hold, so it comes out whole only if it is read as a 64-bit value.
  v[4] = 9'000'000'000;
  // The boss points in their short form. They stand when fewer than eight bytes follow the
  // message: with seven trailing bytes the line still says 77.
  v[8] = 77;
  v[21] = 2;
  v[22] = 1;
  v[23] = 0;
  v[27] = 4;
  struct Case {
    size_t trailing;
    std::u16string bossLine;
  };
  // Eight trailing bytes are one 64-bit value of 0x0101010101010101.
  for (const Case& c : {Case{0, u"Điểm săn boss tuần: 77\n"}, Case{7, u"Điểm săn boss tuần: 77\n"},
                        Case{8, u"Điểm săn boss tuần: 72.340.172.838.076.673\n"}}) {
    // Cleared so that the popup checked below comes from this message and not from the pass
    // before.
    window->popup = nullptr;
    SendSub(-73, Summary(v, 2, 2, c.trailing));
    ASSERT_TRUE(std::dynamic_pointer_cast<TextPopup>(window->popup)) << c.trailing;
    EXPECT_TRUE(Shows(u"Tên: Lan\nCấp 0, cấp PK: 3\n")) << c.trailing << "\n"
                                                        << TextUtils::ToUtf8(PopupText());
    EXPECT_TRUE(Shows(u"Hp: 1.234/5.000\nMp: 700/800\n"));
    EXPECT_TRUE(Shows(u"Điểm luyện tập: 0")) << "the value after the boss points stays in its place";
    // Joined with the line after it, which shows that the 64-bit value takes the place of the
    // short one and does not add a line of its own.
    EXPECT_TRUE(Shows(c.bossLine + u"Điểm luyện tập")) << c.trailing;
    EXPECT_TRUE(Shows(u"Tăng kinh nghiệm đánh quái: +15%\nĐiểm Tài phú: 1.234.567\n"));
    EXPECT_TRUE(Shows(u"Điểm Nạp vàng: 9.000.000.000\n"));
    EXPECT_TRUE(Shows(u"Bánh ít bảo: 4/10"));
  }
  // 28 value lines after the seven of the character; the 29th value is not shown.
  EXPECT_EQ(LinesOf(ItemMessageHandlers::CharacterSummaryText(*window, {})).size(), 7u + 28u);
}

TEST_F(CharacterInfoMessagesTest, SummaryShowsTheBookLimitsAndTheClan) {
  OpenOwnWindow();
  std::array<int64_t, 29> v{};
  v[21] = 2;
  v[22] = 1;
  v[23] = 0;
  // The starting limits.
  auto lines = LinesOf(ItemMessageHandlers::CharacterSummaryText(*window, v));
  EXPECT_TRUE(HasLine(lines, u"Sách tiềm năng (Sơ): 2/3"));
  EXPECT_TRUE(HasLine(lines, u"Sách tiềm năng (Trung): 1/2"));
  EXPECT_TRUE(HasLine(lines, u"Sách tiềm năng (Cao): 0/1"));
  EXPECT_TRUE(HasLine(lines, u"Gia tộc: chưa có"));
  // Without a clan there is no role line, not even the one for a plain member.
  EXPECT_FALSE(HasLine(lines, u"Chức danh: Thành viên"));
  // The message's mid limits replace the starting ones.
  SendSub(-73, Summary(v, 5, 6, 0));
  EXPECT_EQ(Player()->potentialBookMidLimit, 5);
  EXPECT_EQ(Player()->skillBookMidLimit, 6);
  EXPECT_EQ(Player()->lvPk, 3);
  lines = LinesOf(ItemMessageHandlers::CharacterSummaryText(*window, v));
  EXPECT_TRUE(HasLine(lines, u"Sách tiềm năng (Trung): 1/5"));
  EXPECT_TRUE(HasLine(lines, u"Sách kỹ năng (Trung): 0/6"));
  auto clan = std::make_shared<ClanTag>();
  clan->clanName = u"Mộc Diệp";
  clan->role = 4;
  Player()->clanInfo = clan;
  lines = LinesOf(ItemMessageHandlers::CharacterSummaryText(*window, v));
  EXPECT_TRUE(HasLine(lines, u"Gia tộc: Mộc Diệp"));
  EXPECT_TRUE(HasLine(lines, u"Chức danh: Tộc phó"));
}

TEST_F(CharacterInfoMessagesTest, SummaryNamesTheBestFullEnhancementSet) {
  OpenOwnWindow();
  struct Case {
    std::vector<int8_t> levels;
    std::vector<std::u16string> lines;
  };
  // The weakest of the ten pieces decides the set: levels 12 and 13 mixed give 12, and a single 7
  // among fours and a five still gives 4. One piece at 3, or one missing, leaves even the set of
  // level 4 incomplete, however high the other nine are.
  const std::vector<Case> cases = {
      {{12, 13, 12, 13, 12, 13, 12, 13, 12, 13},
       {u"Đủ bộ cường hóa cấp 12", u"Tăng thêm 12% bỏ qua kháng tính"}},
      {{16, 16, 16, 16, 16, 16, 16, 16, 16, 16},
       {u"Đủ bộ cường hóa cấp 16", u"Tăng thêm 16% bỏ qua kháng tính"}},
      {{16, 16, 16, 16, 16, 16, 16, 16, 16, 3}, {u"Chưa đủ bộ cường hóa cấp 4"}},
      {{16, 16, 16, 16, 16, 16, 16, 16, 16}, {u"Chưa đủ bộ cường hóa cấp 4"}},
      {{5, 4, 4, 4, 4, 4, 4, 4, 4, 7}, {u"Đủ bộ cường hóa cấp 4", u"Tăng thêm 4% bỏ qua kháng tính"}},
  };
  for (const auto& c : cases) {
    Wear(c.levels);
    const auto lines = LinesOf(ItemMessageHandlers::CharacterSummaryText(*window, {}));
    // Six lines about the character come before the set's. The size is asserted so that the
    // indexing below stays inside the vector.
    ASSERT_GE(lines.size(), 6u + c.lines.size());
    for (size_t k = 0; k < c.lines.size(); ++k)
      EXPECT_EQ(lines[6 + k], c.lines[k]) << c.levels.size() << " pieces, first at " << int{c.levels[0]};
  }
}

TEST_F(CharacterInfoMessagesTest, SummaryWithoutTheSheetOnTopIsNotRead) {
  DataWriter body = Summary({}, 5, 5, 0);
  SendSub(-73, body);
  // The message carried 5 for this limit and 5000 for the hp maximum, so the old 2 and 100 show
  // that neither was taken over.
  EXPECT_EQ(Player()->potentialBookMidLimit, 2);
  EXPECT_EQ(Player()->hpFull, 100);
}

// One title record: name, expiry, not animated.
void WriteTitle(DataWriter& w, const std::u16string& name) {
  w.WriteUTF(name);
  w.WriteInt(0);
  w.WriteBoolean(false);
}

TEST_F(CharacterInfoMessagesTest, TitlesRebuildTheOpenSheetOnlyWhenTheirNumberChanges) {
  OpenOwnWindow();
  int rebuilds = 0;
  const auto titles = [&](std::vector<std::u16string> names, int8_t selected) {
    DataWriter w;
    // The player's own id, set by the fixture.
    w.WriteInt(7);
    w.WriteByte(static_cast<int8_t>(names.size()));
    for (const auto& name : names) WriteTitle(w, name);
    w.WriteByte(selected);
    // Built tab views are new list objects.
    const auto before = window->GetListViews(CharacterWindow::SkillSideTab).at(0);
    SendSub(-75, w);
    // Another object in the same place counts as one rebuild. The total runs on over the calls, so
    // a call that keeps the views leaves it unchanged.
    rebuilds += window->GetListViews(CharacterWindow::SkillSideTab).at(0) != before ? 1 : 0;
  };
  titles({u"Anh hùng"}, 0);
  EXPECT_EQ(rebuilds, 1);
  // The player's list holds one entry more than was sent, and the selection is stored one higher
  // to match: 0 becomes 1, and -1, no title, becomes 0.
  EXPECT_EQ(Player()->danhHieuList.size(), 2u);
  EXPECT_EQ(Player()->selectDanhHieu, 1);
  titles({u"Anh hùng"}, 1);
  EXPECT_EQ(rebuilds, 1) << "a new selection alone keeps the tab views";
  EXPECT_EQ(Player()->selectDanhHieu, 2);
  titles({u"Anh hùng", u"Hiệp sĩ"}, -1);
  EXPECT_EQ(rebuilds, 2);
  EXPECT_EQ(Player()->selectDanhHieu, 0);
}

TEST_F(CharacterInfoMessagesTest, RankDropsTheCachedSettingsTabForThePlayerOnly) {
  UseReadyMap();
  auto other = std::make_shared<Character>(12);
  screen->vChar.push_back(other);
  const auto rank = [&](int32_t id, int8_t value) {
    DataWriter w;
    w.WriteInt(id);
    w.WriteByte(value);
    SendSub(-72, w);
  };
  SettingsTab::instance = std::make_shared<SettingsTab>();
  rank(12, 9);
  EXPECT_EQ(other->rank, 9);
  EXPECT_TRUE(SettingsTab::instance);
  rank(99, 4);
  EXPECT_TRUE(SettingsTab::instance);
  // The player comes last because this empties the cached tab, which the two calls before must
  // leave in place.
  rank(7, 15);
  EXPECT_EQ(Player()->rank, 15);
  EXPECT_FALSE(SettingsTab::instance);
}

TEST_F(CharacterInfoMessagesTest, StatusValuesReachTheCharacterWithThatId) {
  UseReadyMap();
  auto other = std::make_shared<Character>(12);
  screen->vChar.push_back(other);
  DataWriter w;
  w.WriteInt(12);
  w.WriteByte(2);
  w.WriteInt(450);
  // The speed is stored smaller than it is sent: 675 becomes 6, as whole-number division by 100
  // gives, and is not rounded up to 7.
  w.WriteShort(675);
  w.WriteByte(1);
  Send(33, w);
  EXPECT_EQ(other->lvPk, 2);
  EXPECT_EQ(other->taiPhu, 450);
  EXPECT_EQ(other->speedMove, 6);
  EXPECT_EQ(other->statusGD, 1);
  // Nobody with that id: nothing changes, one line says why.
  DataWriter unknown;
  unknown.WriteInt(99);
  unknown.WriteByte(5);
  unknown.WriteInt(1);
  unknown.WriteShort(100);
  unknown.WriteByte(0);
  Send(33, unknown);
  // An unknown id must not fall back on the player, who would otherwise have PK level 5 here.
  EXPECT_EQ(Player()->lvPk, 0);
  EXPECT_TRUE(Logged("unknown character 99"));
}

TEST_F(CharacterInfoMessagesTest, PointsAndQuestCountersGoToTheScreenAndThePlayer) {
  DataWriter w;
  w.WriteShort(12);
  w.WriteShort(3);
  w.WriteByte(4);
  w.WriteByte(2);
  w.WriteByte(5);
  w.WriteBoolean(true);
  // This one number fills both point fields of the screen.
  w.WriteInt(9000);
  Send(-49, w);
  EXPECT_EQ(screen->diemTiemNang, 12);
  EXPECT_EQ(screen->diemKyNang, 3);
  EXPECT_EQ(Player()->repeatQuestsLeft, 4);
  EXPECT_EQ(Player()->tameQuestsLeft, 2);
  EXPECT_EQ(Player()->tameQuestsTotal, 5);
  EXPECT_TRUE(Player()->hasFreeMarketAd);
  EXPECT_EQ(screen->pointNAP, 9000);
  EXPECT_EQ(screen->pointFishing, 9000);
}

TEST_F(CharacterInfoMessagesTest, CatalogueIsReplacedOnlyWhenEveryTextArrived) {
  screen->catalogNoiTai = {u"cũ"};
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<std::u16string> after;
  };
  // Texts as charset strings: a length byte and one byte per character (index in the font
  // table; the test font maps ASCII to itself).
  const std::vector<Case> cases = {
      {"cut in its second text", {0x00, 0x02, 0x01, 'a', 0x03, 'b'}, {u"cũ"}},
      {"count above the bytes", {0x00, 0x05, 0x01, 'a'}, {u"cũ"}},
      {"no count", {0x00}, {u"cũ"}},
      {"empty", {0x00, 0x00}, {}},
  };
  for (const auto& c : cases) {
    // Set again for each case, so that a kept catalogue can be told from one emptied by another
    // case. A count of 0 is a complete message and does empty it, while half a count, a cut text
    // or too few texts leave the old entry.
    screen->catalogNoiTai = {u"cũ"};
    DataWriter w;
    for (const uint8_t b : c.bytes) w.WriteByte(b);
    SendSub(-120, w);
    EXPECT_EQ(screen->catalogNoiTai, c.after) << c.name;
  }
  DataWriter whole;
  whole.WriteShort(2);
  whole.WriteUTF(u"Một");
  whole.WriteUTF(u"Hai");
  SendSub(-120, whole);
  EXPECT_EQ(screen->catalogNoiTai, (std::vector<std::u16string>{u"Một", u"Hai"}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
