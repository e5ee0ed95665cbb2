// The server-described lists in the whole client: the ranking table and the challenge list
// open from the server's messages and match their committed pictures; the selectable list opens
// from the server, a tap on a row and on "Nhận thưởng" sends the row's action, and the desk's
// refreshed list keeps the row selected where it moved. Each is seen with the retained layer off
// and then on, where its view paints the same picture and the same taps send the same bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/ThachDau.h"
#include "features/events/views/UguiBangXepHangView.h"
#include "features/events/views/UguiDanhSachChonView.h"
#include "features/events/views/UguiThachDauView.h"
#include "testserver/TabListDesk.h"
#include "ui/ScrollView.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

using Game::Tabs::BangXepHang;
using Game::Tabs::DanhSachChon;
using Game::Tabs::ThachDau;
using Tools::TabListDesk;

class TabListClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return answering.load()->Answer(frame); });
    Game::UguiViews::SetEnabled(false);
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    SampleVillageFixture::TearDown();
  }
  // The top window's picture with the layer off, then on, painted by its view.
  void ExpectBothLayersMatch(const std::string& fixture) {
    Settle();
    EXPECT_EQ(Game::UguiViews::BoundViewOf(Screen()->topWindow), nullptr) << fixture;
    ExpectMatchesFixture(fixture);
    Game::UguiViews::SetEnabled(true);
    Settle();
    EXPECT_NE(Game::UguiViews::BoundViewOf(Screen()->topWindow), nullptr) << fixture;
    ExpectMatchesFixture(fixture);
    Game::UguiViews::SetEnabled(false);
  }
  // Opens the selectable list, taps its first row and "Nhận thưởng": the row's action goes out
  // and the refreshed list keeps the row where it moved.
  void ClaimTheFirstRow() {
    ASSERT_TRUE(server.Send(*TabListDesk::EventFrame("selectionlist")));
    ASSERT_TRUE(FrameUntil([&] { return Top<DanhSachChon>() != nullptr; }, 120));
    TapRow<DanhSachChon>(0);
    ASSERT_TRUE(FrameUntil([&] { return Top<DanhSachChon>()->DangChon() == 0; }, 30));
    seen = server.Frames().size();
    ASSERT_EQ(Get("/click?text=Nh%E1%BA%ADn+th%C6%B0%E1%BB%9Fng")["ok"], true);  // "Nhận thưởng"
    EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 07 2C 00 03 02 02 56 08"});
    ASSERT_TRUE(FrameUntil([&] { return Top<DanhSachChon>()->DangChon() == 3; }, 120));
    EXPECT_EQ(Top<DanhSachChon>()->Khoa()[3], u"k7");
    Settle();
    ExpectMatchesFixture("tab_selection_list.png");
  }
  template <class W>
  W* Top() const {
    return dynamic_cast<W*>(Screen()->topWindow);
  }
  // A tap in the middle of row `row` of the top window's list.
  template <class W>
  void TapRow(int32_t row) {
    const W& window = *Top<W>();
    const auto& list = *window.DanhSach();
    const int32_t x = window.cx + list.cx + list.width / 2;
    const int32_t y = window.cy + list.cy + row * list.itemSize + list.itemSize / 2;
    ASSERT_EQ(Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y))["ok"], true);
  }

  TabListDesk desk;
  // A desk as it first was, for the second round of taps.
  TabListDesk freshDesk;
  std::atomic<TabListDesk*> answering{&desk};
};

TEST_F(TabListClientTest, TheServersListsOpenAndTheSelectableListsActionKeepsItsRow) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();

  ASSERT_TRUE(server.Send(*TabListDesk::EventFrame("rankingtable")));
  ASSERT_TRUE(FrameUntil([&] { return Top<BangXepHang>() != nullptr; }, 120));
  EXPECT_EQ(Top<BangXepHang>()->Names().size(), 10u);
  ExpectBothLayersMatch("tab_ranking_table.png");
  Screen()->CloseWindow(Screen()->topWindow);

  ASSERT_TRUE(server.Send(*TabListDesk::EventFrame("challengelist")));
  ASSERT_TRUE(FrameUntil([&] { return Top<ThachDau>() != nullptr; }, 120));
  TapRow<ThachDau>(0);
  ASSERT_TRUE(FrameUntil([&] { return Top<ThachDau>()->SelectedIndex() == 0; }, 30));
  ExpectBothLayersMatch("tab_challenge_list.png");
  Screen()->CloseWindow(Screen()->topWindow);

  ClaimTheFirstRow();
  ASSERT_EQ(Game::UguiViews::BoundViewOf(Screen()->topWindow), nullptr);
  Screen()->CloseWindow(Screen()->topWindow);
  // The same taps with the layer on, on a desk as it first was.
  answering = &freshDesk;
  Game::UguiViews::SetEnabled(true);
  ClaimTheFirstRow();
  EXPECT_NE(Game::UguiViews::BoundViewOf(Screen()->topWindow), nullptr);
}

}  // namespace
}  // namespace Nuvero::Testing
