// The top-up points page: opened by the server over a loading dialog, the points in the first line
// of its text, no drag region, and a claim sent on each press while the page stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/ServerWindowFixture.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/TopUpGoldWindow.h"
#include "features/shops/TopUpPointsWindow.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/LoadingDialog.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

class TopUpPointsWindowTest : public ServerWindowFixture<TopUpPointsWindow> {
 protected:
  void SetUp() override {
    ServerWindowFixture<TopUpPointsWindow>::SetUp();
    // More tiers than the text has: more lines than the area reaches, whatever the font.
    savedInfo = Caption::accumulatedTopUpRewardsInfo;
    Caption::accumulatedTopUpRewardsInfo +=
        u"\n- 20.000.000: 4.500 vàng khóa\n- 50.000.000: 12.000 vàng khóa\n- 100.000.000: 25.000 vàng khóa"
        u"\n- 200.000.000: 52.000 vàng khóa\n- 500.000.000: 140.000 vàng khóa";
  }
  void TearDown() override {
    Caption::accumulatedTopUpRewardsInfo = savedInfo;
    ServerWindowFixture<TopUpPointsWindow>::TearDown();
  }
  // Command 122 with function 58 and, unless empty, the points.
  void Open(const std::vector<int32_t>& points) {
    DataWriter body;
    body.WriteByte(58);
    for (const int32_t p : points) body.WriteInt(p);
    Message msg(122, body.ToByteArray());
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
  }
  TopUpPointsWindow* Page() const { return dynamic_cast<TopUpPointsWindow*>(screen->GetTopWindow()); }
  // The texts the page paints, in order.
  static std::vector<std::u16string> PaintedTexts(TopUpPointsWindow& page) {
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    page.Paint(g);
    g.EndFrame();
    std::vector<std::u16string> texts;
    for (const std::string& line : target.Log()) {
      if (line.rfind("text '", 0) != 0) continue;
      const size_t end = line.rfind("' at (");
      texts.push_back(TextUtils::FromUtf8(line.substr(6, end - 6)));
    }
    return texts;
  }

  std::u16string savedInfo;
};

TEST_F(TopUpPointsWindowTest, FunctionFiftyEightClosesTheLoadingDialogAndShowsThePointsInTheFirstLine) {
  screen->ShowLoading();
  ASSERT_NE(dynamic_cast<LoadingDialog*>(screen->GetTopWindow()), nullptr);
  Open({1234567});
  auto* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(screen->windowStack.size(), 2u);
  EXPECT_EQ(page->TopUpPoints(), 1234567);
  EXPECT_EQ(page->width, 280);
  EXPECT_EQ(page->height, 160);
  const auto& lines = page->InfoLines();
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[0].find(u"1.234.567"), std::u16string::npos);
  const auto painted = PaintedTexts(*page);
  ASSERT_GE(painted.size(), 2u);
  EXPECT_EQ(painted[0].rfind(u"Bạn đã tích lũy 1.234.567 điểm nạp, qua ngày đầu tiên của tháng", 0), 0u);
  EXPECT_EQ(painted[0], Utils::ReplaceAll(lines[0], u"1.234.567"));
  // Only the lines inside the 112-high area are painted.
  const auto& view = *page->InfoView();
  EXPECT_EQ(view.height, 112);
  int32_t inReach = 0;
  for (size_t i = 0; i < lines.size(); ++i) inReach += view.IsItemVisible(static_cast<int32_t>(i));
  EXPECT_LT(inReach, static_cast<int32_t>(lines.size()));
  EXPECT_LE(painted.size(), static_cast<size_t>(inReach));
  EXPECT_EQ(std::find(painted.begin(), painted.end(), lines.back()), painted.end());
  EXPECT_EQ(painted[1], lines[1]);

  // The page cannot be moved: its one own region is the text's scroll.
  std::vector<TouchRegion> regions;
  page->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, TopUpPointsWindow::ScrollAction);

  // Each press of the claim button sends the claim; the page stays for the server's answer.
  TakeQueued();
  for (int press = 0; press < 2; ++press) page->DispatchAction(1000, {}, page->controls.front().get());
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x01, 0xAD, 0x85, 0x00, 0x01, 0xAD}));
  EXPECT_EQ(Page(), page);

  // A new page replaces the old one.
  Open({5});
  ASSERT_NE(Page(), nullptr);
  EXPECT_NE(Page(), page);
  EXPECT_EQ(Page()->TopUpPoints(), 5);
  EXPECT_EQ(screen->windowStack.size(), 2u);
}

TEST_F(TopUpPointsWindowTest, APageWithoutItsPointsShowsZero) {
  Open({});
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->TopUpPoints(), 0);
  EXPECT_EQ(PaintedTexts(*Page())[0].rfind(u"Bạn đã tích lũy 0 điểm nạp", 0), 0u);
}

TEST_F(TopUpPointsWindowTest, TheGoldTopUpPageAsksForThePointsPageAndItsTopUpButtonDoesNothing) {
  auto page = std::make_shared<TopUpGoldWindow>();
  screen->OpenWindow(page);
  TakeQueued();
  page->OnClick(TouchRegion(TopUpGoldWindow::TopUpAction, 0, 0, 0, 0, nullptr, page.get()), 0, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(screen->GetTopWindow(), page.get());
  page->OnClick(TouchRegion(TopUpGoldWindow::PointsAction, 0, 0, 0, 0, nullptr, page.get()), 0, 0);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x3A}));
  page->OnClick(TouchRegion(TopUpGoldWindow::PriceTableAction, 0, 0, 0, 0, nullptr, page.get()), 0, 0);
  EXPECT_NE(page->popup, nullptr);
  std::vector<TouchRegion> regions;
  page->CreateTouchRegions(regions);
  ASSERT_GE(regions.size(), 2u);
  EXPECT_EQ(regions[regions.size() - 2].actionId, TopUpGoldWindow::PriceTableAction);
  EXPECT_EQ(regions.back().actionId, TopUpGoldWindow::PointsAction);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
