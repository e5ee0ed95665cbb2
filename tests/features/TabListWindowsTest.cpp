// The server-described list windows and their drawing kit: the kit's colour, gradient, badge and
// thumb rules; the ranking table's rows and sizes; the selectable list's selection kept by key,
// its buttons and detail lines, with the lists and answers of the test server's desk; the
// challenge list's buttons; and the village elder's entry that sends the three samples.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "features/ServerWindowFixture.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/ThachDau.h"
#include "features/events/VeBang.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/MapScript.h"
#include "testserver/TabListDesk.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

using Tabs::BangXepHang;
using Tabs::DanhSachChon;
using Tabs::ThachDau;
using Tabs::VeBang;
using Tools::TabListDesk;

// The elder's "Bảng đấu" with its three lists.
constexpr int8_t TabListEntry = 35;

// How the recording target writes an ARGB colour.
std::string ColorText(int32_t argb) {
  const auto u = static_cast<uint32_t>(argb);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f %.2f %.2f %.2f", ((u >> 16) & 0xFF) / 255.0,
                ((u >> 8) & 0xFF) / 255.0, (u & 0xFF) / 255.0, (u >> 24) / 255.0);
  return buffer;
}

struct Painted {
  std::u16string text;
  int32_t y = 0;
  std::string color;
};

// A frame of the desk as the client's open-function reader hands it on: past the command, the
// length and the function id.
Message Payload(const std::vector<uint8_t>& frame) {
  return Message(static_cast<int8_t>(frame.at(0)), std::vector<uint8_t>(frame.begin() + 4, frame.end()));
}

// The fixture's own window stays unused: each test makes the windows it reads into.
class TabListWindowsTest : public ServerWindowFixture<BangXepHang> {
 protected:
  template <class Paint>
  static RecordingDrawTarget Record(Paint&& paint) {
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    paint(g);
    g.EndFrame();
    return target;
  }
  // The texts a window paints, in order, with their heights and colours.
  static std::vector<Painted> Texts(UiComponent& window) {
    const auto target = Record([&window](Graphics& g) { window.Paint(g); });
    std::vector<Painted> texts;
    for (const std::string& line : target.Log()) {
      if (line.rfind("text '", 0) != 0) continue;
      const size_t end = line.rfind("' at (");
      const size_t comma = line.find(", ", end);
      const size_t close = line.find(") ", comma);
      texts.push_back({TextUtils::FromUtf8(line.substr(6, end - 6)), std::stoi(line.substr(comma + 2)),
                       line.substr(close + 2)});
    }
    return texts;
  }
  static std::optional<Painted> Find(const std::vector<Painted>& texts, const std::u16string& text) {
    for (const auto& t : texts)
      if (t.text == text) return t;
    return std::nullopt;
  }
  static std::string ColorOf(const std::vector<Painted>& texts, const std::u16string& text) {
    const auto found = Find(texts, text);
    return found ? found->color : "missing";
  }
  static int32_t YOf(const std::vector<Painted>& texts, const std::u16string& text) {
    const auto found = Find(texts, text);
    return found ? found->y : -1000;
  }
  template <class W>
  void Tap(W& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  template <class W>
  void Pick(W& window, int32_t row, int32_t listAction) {
    window.DanhSach()->selectedIndex = row;
    Tap(window, listAction);
  }
  // Requests the client sent, handed to the desk; the answers it gives.
  std::vector<std::vector<uint8_t>> AskDesk(const Bytes& sent) {
    Tools::ClientFrameSplitter splitter;
    splitter.Feed(sent.data(), sent.size());
    std::vector<std::vector<uint8_t>> answers;
    while (auto frame = splitter.Next())
      for (auto& answer : desk.Answer(*frame)) answers.push_back(std::move(answer));
    return answers;
  }

  TabListDesk desk;
};

TEST_F(TabListWindowsTest, TheKitMixesColoursDrawsBandsAndPlacesTheThumb) {
  struct Mix {
    int32_t a, b, i, n, expected;
  };
  for (const auto& c :
       std::vector<Mix>{{0x00102030, 0x00FFFFFF, 0, 10, Tabs::Argb(0xFF102030u)},
                        {0x00102030, 0x00FFFFFF, 10, 10, Tabs::Argb(0xFFFFFFFFu)},
                        {Tabs::Argb(0xFF000000u), Tabs::Argb(0xFF64C8FAu), 1, 2, Tabs::Argb(0xFF32647Du)},
                        {Tabs::Argb(0xFF64C8FAu), Tabs::Argb(0xFF000000u), 1, 3, Tabs::Argb(0xFF4386A7u)},
                        {0x00102030, 0x00FFFFFF, 3, 0, Tabs::Argb(0xFF102030u)}}) {
    EXPECT_EQ(VeBang::Tron(c.a, c.b, c.i, c.n), c.expected) << c.i << "/" << c.n;
  }

  // Five pixels: bands of 2, 2 and 1.
  const auto bands =
      Record([](Graphics& g) { VeBang::DoMau(g, 0, 0, 10, 5, VeBang::TAM_TREN, VeBang::TAM_DUOI); });
  const int32_t z = Graphics::Zoom();
  ASSERT_EQ(bands.Log().size(), 3u);
  EXPECT_EQ(bands.Log()[1].rfind("sprite " + std::to_string(10 * z) + "x" + std::to_string(2 * z), 0), 0u);
  EXPECT_EQ(bands.Log()[2].rfind("sprite " + std::to_string(10 * z) + "x" + std::to_string(z), 0), 0u);

  struct Badge {
    int32_t rank;
    uint32_t top, bottom, border;
  };
  for (const auto& c : std::vector<Badge>{{1, 0xFFFFE68A, 0xFFD8961A, 0xFFFFF8D0},
                                          {2, 0xFFF4F6FA, 0xFF9AA6B6, 0xFFFFFFFF},
                                          {3, 0xFFF2B47A, 0xFFAE5E24, 0xFFFFE0C0},
                                          {0, 0xFF6E4626, 0xFF46280F, 0xFFA06C38},
                                          {4, 0xFF6E4626, 0xFF46280F, 0xFFA06C38},
                                          {10, 0xFF6E4626, 0xFF46280F, 0xFFA06C38}}) {
    int32_t top = 0, bottom = 0, border = 0;
    VeBang::MauHuyHieu(c.rank, top, bottom, border);
    EXPECT_EQ(top, Tabs::Argb(c.top)) << c.rank;
    EXPECT_EQ(bottom, Tabs::Argb(c.bottom)) << c.rank;
    EXPECT_EQ(border, Tabs::Argb(c.border)) << c.rank;
  }

  // Rows that fit show no thumb; a thousand rows of 32 in a view of 224 still get 14 pixels.
  int32_t x = 1, y = 1, cao = 1;
  EXPECT_FALSE(VeBang::ViTriThanhCuon(ScrollView(1, 10, 33, 310, 224, 32, 7), x, y, cao));
  EXPECT_EQ(x + y + cao, 0);
  ScrollView longList(1, 10, 33, 310, 224, 32, 1000);
  longList.maxOffset = 32 * 993;
  longList.scrollOffset = longList.maxOffset;
  ASSERT_TRUE(VeBang::ViTriThanhCuon(longList, x, y, cao));
  EXPECT_EQ(cao, 14);
  EXPECT_EQ(x, 10 + 310 - 5);
  EXPECT_EQ(y, 33 + 224 - 14);

  const auto nothing = Record([](Graphics& g) { VeBang::ChuCo(g, u"", 5, 5, 0, VeBang::MAU_PHU, 102); });
  EXPECT_EQ(nothing.DrawCalls(), 0);
  const auto one = Record([](Graphics& g) { VeBang::ChuCo(g, u"An", 5, 5, 0, VeBang::MAU_PHU, 102); });
  EXPECT_EQ(one.Texts(), 1);
}

TEST_F(TabListWindowsTest, TheRankingTableSplitsValuesColoursItsTopThreeAndSizesItsRows) {
  struct Split {
    std::u16string text, name, value;
  };
  for (const auto& c : std::vector<Split>{{u"A - B - 120", u"A - B", u"120"},
                                          {u"- 120", u"- 120", u""},
                                          {u" - 120", u" - 120", u""},
                                          {u"Shikamaru", u"Shikamaru", u""},
                                          {u"Neji - 99", u"Neji", u"99"}}) {
    std::u16string value = u"old";
    EXPECT_EQ(BangXepHang::TachTen(c.text, value), c.name);
    EXPECT_EQ(value, c.value);
  }

  BangXepHang table(screen.get());
  EXPECT_TRUE(Find(Texts(table), u"Đang lấy dữ liệu...").has_value());
  auto empty = Payload(TabListDesk::RankingFrame(u"Cao thủ", {}));
  table.Read(empty);
  EXPECT_TRUE(table.IsRead());
  EXPECT_EQ(table.height, table.ChieuCao(2));
  EXPECT_EQ(table.height, 29 + 2 * 32 + 14);
  const auto none = Find(Texts(table), u"Chưa có ai trên bảng");
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->color, ColorText(VeBang::MAU_PHU));

  auto ten =
      Payload(TabListDesk::RankingFrame(TabListDesk::SampleRankingTitle(), TabListDesk::SampleRanking()));
  table.Read(ten);
  ASSERT_EQ(table.Names().size(), 10u);
  EXPECT_EQ(table.Title(), u"Cao thủ làng Lá");
  EXPECT_EQ(table.height, table.ChieuCao(7));
  EXPECT_EQ(table.Scroll()->height, 7 * 32);
  EXPECT_EQ(table.Scroll()->itemCount, 10);
  const auto texts = Texts(table);
  EXPECT_EQ(ColorOf(texts, u"Sasuke"), ColorText(Tabs::Argb(0xFFFFD700u)));
  EXPECT_EQ(ColorOf(texts, u"120"), ColorText(VeBang::MAU_CHINH));
  EXPECT_EQ(ColorOf(texts, u"Sakura"), ColorText(Tabs::Argb(0xFFF0A050u)));
  EXPECT_EQ(ColorOf(texts, u"Rock Lee"), ColorText(VeBang::MAU_PHU));
  EXPECT_EQ(ColorOf(texts, u"Shikamaru"), ColorText(VeBang::MAU_PHU));
  EXPECT_EQ(ColorOf(texts, u"4"), ColorText(VeBang::MAU_CHON));
  for (int32_t i = 3; i < 10; ++i) EXPECT_EQ(BangXepHang::MauHang(i), VeBang::MAU_PHU) << i;

  // A tap selects; the selected row's name turns white, and a new list clears the selection.
  Pick(table, 1, BangXepHang::ID_SCROLL);
  EXPECT_EQ(table.SelectedIndex(), 1);
  EXPECT_EQ(ColorOf(Texts(table), u"Naruto"), ColorText(VeBang::MAU_CHON));

  // A count of -5 reads no rows; a count past the end changes nothing.
  auto negative = Payload({122, 0, 5, 126, 1, 0x2B, 0xFB});
  table.Read(negative);
  EXPECT_TRUE(table.Names().empty());
  EXPECT_EQ(table.SelectedIndex(), -1);
  table.Read(ten = Payload(TabListDesk::RankingFrame(u"Cao thủ", TabListDesk::SampleRanking())));
  auto cut = TabListDesk::RankingFrame(u"Khác", {u"Một", u"Hai", u"Ba"});
  cut.resize(cut.size() - 3);
  auto cutMsg = Payload(cut);
  table.Read(cutMsg);
  EXPECT_EQ(table.Names().size(), 10u);
  EXPECT_EQ(table.Title(), u"Cao thủ");
  BangXepHang fresh(screen.get());
  auto cutAgain = Payload(cut);
  fresh.Read(cutAgain);
  EXPECT_FALSE(fresh.IsRead());
  EXPECT_TRUE(Find(Texts(fresh), u"Đang lấy dữ liệu...").has_value());
}

TEST_F(TabListWindowsTest, TheSelectableListKeepsItsRowByKeyThroughTheDesksRefreshes) {
  DanhSachChon list(screen.get());
  EXPECT_EQ(list.height, 29 + 264);
  EXPECT_EQ(list.Cuon()->height, 54);
  auto sample = Payload(TabListDesk::SelectionFrame(TabListDesk::SampleSelection()));
  list.Read(sample);
  ASSERT_EQ(list.Khoa().size(), 4u);
  EXPECT_EQ(list.height, list.ChieuCao(3));
  EXPECT_TRUE(Find(Texts(list), u"Chạm vào một dòng để xem chi tiết").has_value());

  // The row-needing buttons are dim and inert without a row; "Làm mới" needs none.
  EXPECT_FALSE(list.NutBat(0));
  EXPECT_FALSE(list.NutBat(1));
  EXPECT_TRUE(list.NutBat(2));
  Tap(list, DanhSachChon::ID_NUT_DAU);
  EXPECT_TRUE(TakeQueued().empty());

  // k7 (mask 3) enables both; its claim sends the kind, the code and the key.
  Pick(list, 0, DanhSachChon::ID_CUON);
  EXPECT_TRUE(list.NutBat(0));
  EXPECT_TRUE(list.NutBat(1));
  Tap(list, DanhSachChon::ID_NUT_DAU);
  const auto sent = TakeQueued();
  EXPECT_EQ(sent, (Bytes{0x7A, 0x00, 0x07, 0x2C, 0x00, 0x03, 0x02, 0x02, 0x56, 0x08}));

  // The desk moves the claimed row to the end: the selection follows it.
  auto answers = AskDesk(sent);
  ASSERT_EQ(answers.size(), 1u);
  auto moved = Payload(answers[0]);
  list.Read(moved);
  EXPECT_EQ(list.Khoa()[3], u"k7");
  EXPECT_EQ(list.DangChon(), 3);
  EXPECT_EQ(list.NhanDong()[3], u"Đã nhận");
  EXPECT_FALSE(list.NutBat(0));
  EXPECT_TRUE(list.NutBat(1));

  // "Làm mới" sends no key; the turned list still holds k7.
  Tap(list, DanhSachChon::ID_NUT_DAU + 2);
  const auto turn = TakeQueued();
  EXPECT_EQ(turn, (Bytes{0x7A, 0x00, 0x07, 0x2C, 0x00, 0x03, 0x05, 0x00, 0x00, 0x00}));
  auto turned = Payload(AskDesk(turn).at(0));
  list.Read(turned);
  EXPECT_EQ(list.DangChon(), 2);

  // "Bỏ qua" removes the row: nothing is selected and the hint is back.
  Tap(list, DanhSachChon::ID_NUT_DAU + 1);
  auto removed = Payload(AskDesk(TakeQueued()).at(0));
  list.Read(removed);
  EXPECT_EQ(list.Khoa().size(), 3u);
  EXPECT_EQ(list.DangChon(), -1);
  EXPECT_TRUE(list.DongChiTiet().empty());
  EXPECT_TRUE(Find(Texts(list), u"Chạm vào một dòng để xem chi tiết").has_value());

  // Another kind with the same keys selects nothing.
  Pick(list, 0, DanhSachChon::ID_CUON);
  auto other = TabListDesk::SampleSelection();
  other.kind = 4;
  auto otherMsg = Payload(TabListDesk::SelectionFrame(other));
  list.Read(otherMsg);
  EXPECT_EQ(list.DangChon(), -1);
  EXPECT_EQ(list.GetLoai(), 4);
}

TEST_F(TabListWindowsTest, TheSelectableListsMasksDetailLinesAndButtonRow) {
  TabListDesk::SelectionList list;
  list.kind = 1;
  list.title = u"Thử";
  for (int8_t i = 0; i < 9; ++i) list.buttons.push_back({u"N", i, true});
  std::u16string longDetail;
  for (int i = 0; i < 200; ++i) longDetail += u"chữ dài ";
  list.rows = {{u"a", u"Một", u"", 0, u"", u"", u"", longDetail, static_cast<int8_t>(0x80)},
               {u"b", u"Hai", u"", 0, u"", u"", u"", u"Ngắn", 0x01}};
  DanhSachChon window(screen.get());
  auto msg = Payload(TabListDesk::SelectionFrame(list));
  window.Read(msg);
  Pick(window, 0, DanhSachChon::ID_CUON);
  // Mask 80: buttons 7 and 8 (and any later one) follow bit 7.
  const std::vector<bool> enabled = {false, false, false, false, false, false, false, true, true};
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(window.NutBat(i), enabled[static_cast<size_t>(i)]) << i;
  EXPECT_FALSE(window.NutBat(9));
  EXPECT_GE(GameFont::WrapText(GameFont::regular, longDetail, (384 - 36) * 96 / 102).size(), 5u);
  ASSERT_EQ(window.DongChiTiet().size(), 2u);
  const int32_t twoLinesY = YOf(Texts(window), window.DongChiTiet()[0]);
  Pick(window, 1, DanhSachChon::ID_CUON);
  ASSERT_EQ(window.DongChiTiet(), std::vector<std::u16string>{u"Ngắn"});
  EXPECT_EQ(YOf(Texts(window), u"Ngắn") - twoLinesY, 7 * Graphics::Zoom());

  // Four buttons start at x 26, 86 apart, 31 above the bottom.
  list.buttons.resize(4);
  auto four = Payload(TabListDesk::SelectionFrame(list));
  window.Read(four);
  ASSERT_EQ(window.Nut().size(), 4u);
  EXPECT_EQ(window.Nut()[0]->cx, 26);
  EXPECT_EQ(window.Nut()[3]->cx, 26 + 3 * 86);
  EXPECT_EQ(window.Nut()[0]->cy, window.height - 31);
  EXPECT_EQ(window.Nut()[2]->actionId, DanhSachChon::ID_NUT_DAU + 2);

  // No rows and no empty text: no message, sized for one row.
  list.rows.clear();
  auto empty = Payload(TabListDesk::SelectionFrame(list));
  window.Read(empty);
  EXPECT_EQ(window.height, window.ChieuCao(1));
  for (const auto& t : Texts(window))
    EXPECT_NE(t.color, ColorText(VeBang::MAU_PHU)) << TextUtils::ToUtf8(t.text);
  list.whenEmpty = u"Không còn nhiệm vụ nào";
  auto withText = Payload(TabListDesk::SelectionFrame(list));
  window.Read(withText);
  EXPECT_TRUE(Find(Texts(window), u"Không còn nhiệm vụ nào").has_value());
}

TEST_F(TabListWindowsTest, TheChallengeListShowsItsButtonsOnlyForASelectedRow) {
  ThachDau window(screen.get());
  EXPECT_EQ(window.Title(), u"Thách Đấu");
  EXPECT_EQ(window.height, window.ChieuCao(1));
  auto sample = Payload(TabListDesk::ChallengeFrame(TabListDesk::SampleChallengers()));
  window.Read(sample);
  ASSERT_EQ(window.Names().size(), 5u);
  EXPECT_EQ(window.height, window.ChieuCao(4));
  EXPECT_EQ(window.Scroll()->height, 4 * 40);
  EXPECT_EQ(window.InfoButton()->cx, 300 / 2 - 65);
  EXPECT_EQ(window.ChallengeButton()->cy, window.height - 29);
  EXPECT_EQ(ThachDau::DongTen(u"An", 2), u"An   -   hạng: 2");

  // Without a row neither button is drawn nor sends.
  EXPECT_FALSE(Find(Texts(window), u"Thông tin").has_value());
  Tap(window, ThachDau::ID_BTN_INFO);
  Tap(window, ThachDau::ID_BTN_CHALLENGE);
  EXPECT_TRUE(TakeQueued().empty());

  // "An" (row 1) may be challenged; a challenge marks them at the desk and the new list clears
  // the selection.
  Pick(window, 1, ThachDau::ID_SCROLL);
  Tap(window, ThachDau::ID_BTN_CHALLENGE);
  const auto challenge = TakeQueued();
  EXPECT_EQ(challenge, (Bytes{0x7A, 0x00, 0x05, 0x7D, 0x01, 0x02, 0x87, 0x59}));
  auto refreshed = Payload(AskDesk(challenge).at(0));
  window.Read(refreshed);
  EXPECT_EQ(window.SelectedIndex(), -1);
  EXPECT_FALSE(window.CanChallenge()[1]);
  EXPECT_EQ(window.Statuses()[1], u"Đã gửi lời thách đấu");

  // Now An cannot be challenged: the button is dim and inert, "Thông tin" still asks.
  Pick(window, 1, ThachDau::ID_SCROLL);
  const auto texts = Texts(window);
  EXPECT_TRUE(Find(texts, u"Thông tin").has_value());
  EXPECT_EQ(ColorOf(texts, u"Đã gửi lời thách đấu"), ColorText(VeBang::MAU_CHON_PHU));
  Tap(window, ThachDau::ID_BTN_CHALLENGE);
  EXPECT_TRUE(TakeQueued().empty());
  Tap(window, ThachDau::ID_BTN_INFO);
  const auto info = TakeQueued();
  EXPECT_EQ(info, (Bytes{0x7A, 0x00, 0x05, 0x7D, 0x00, 0x02, 0x87, 0x59}));
  const auto answers = AskDesk(info);
  ASSERT_EQ(answers.size(), 2u);

  // The same names again still clear the selection; no rows size the window for one.
  auto again = Payload(answers[1]);
  window.Read(again);
  EXPECT_EQ(window.SelectedIndex(), -1);
  auto none = Payload(TabListDesk::ChallengeFrame({}));
  window.Read(none);
  EXPECT_EQ(window.height, window.ChieuCao(1));
}

TEST_F(TabListWindowsTest, TheVillageEldersEntrySendsTheThreeSampleLists) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<std::vector<uint8_t>> frames;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == TabListEntry) frames.push_back(pick.frame);
  }
  EXPECT_EQ(frames, (std::vector<std::vector<uint8_t>>{*TabListDesk::EventFrame("rankingtable"),
                                                       *TabListDesk::EventFrame("selectionlist"),
                                                       *TabListDesk::EventFrame("challengelist")}));
  EXPECT_EQ(village.npcs.at(0).OptionLabel(TabListEntry), u"Bảng đấu");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
