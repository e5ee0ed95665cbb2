// The chat log's taps on item links and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "data/Caption.h"
#include "data/MarketListing.h"
#include "ui/ChatLogView.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

constexpr int32_t SwordId = 40;

class ChatLogViewTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    ItemQuickActionPopup::ResetForTests();
    AddTemplate(SwordId, 1, 1)->name = u"Kiếm";
    Character::GetInstance()->name = u"Hiro";
    window = std::make_shared<RecordingWindow>(Owner());
    window->SetXY(10, 20);
    window->SetSize(400, 250);
    log = std::make_shared<ChatLogView>(4, 30, 380, 128, window.get(), 0, 5006, 16);
    log->lines = {u"Lan: c#whitebán c#itemKiếm c#white rẻ", u"Minh: c#whiteai mua c#itemGiáp",
                  u"Tuấn: c#whitec#itemKiếm và Kiếm"};
    auto listing = std::make_shared<MarketListing>();
    listing->item = MakeItem(SwordId);
    listing->price = 500;
    log->itemLinks = {nullptr, nullptr, listing};
    window->AddControl(log);
  }
  void TearDown() override {
    ItemQuickActionPopup::ResetForTests();
    ChatLogView::menuTarget = IdTextItem(0, u"");
    ItemInfoPopupTest::TearDown();
  }
  template <class T>
  std::vector<std::shared_ptr<T>> Shown() const {
    std::vector<std::shared_ptr<T>> shown;
    for (const auto& control : window->controls)
      if (auto c = std::dynamic_pointer_cast<T>(control)) shown.push_back(c);
    return shown;
  }

  ManualClock clock;
  std::shared_ptr<RecordingWindow> window;
  std::shared_ptr<ChatLogView> log;
};

TEST_F(ChatLogViewTest, AListedLinkOpensItsPopupInAQuickActionBarBesideThePoint) {
  // The popup beside the point, or wholly left of it when the screen has no room on the right.
  struct Case {
    int32_t x, popupX;
  };
  for (const auto& c : {Case{100, 100}, Case{300, 300 - ItemInfoPopup::FullWidth - 3}}) {
    window->controls = {log};
    window->popup.reset();
    log->lines[2] = u"Tuấn: c#whitec#itemKiếm và Kiếm";
    log->ShowItemLinkInfo(c.x, 60, 2, IdTextItem(2, u"Kiếm"));
    // The third line holds the third link, both of its names highlighted.
    EXPECT_EQ(log->lines[2], u"Tuấn: c#whitec#itemc#selectKiếm và c#selectKiếm");
    const auto bars = Shown<ItemQuickActionPopup>();
    ASSERT_EQ(bars.size(), 1u) << c.x;
    EXPECT_EQ(window->popup, bars[0]);
    const auto& info = *bars[0]->infoPopup;
    EXPECT_EQ(info.GetMarketListing(), log->itemLinks[2]);
    EXPECT_EQ(info.item, log->itemLinks[2]->item);
    EXPECT_EQ(info.parent, window.get());
    EXPECT_EQ(info.cx, c.popupX) << c.x;
    EXPECT_EQ(info.cy, 60);
    // The plain window offers no main action: the bar opens expanded at the popup.
    EXPECT_TRUE(bars[0]->IsExpanded());
    EXPECT_EQ(bars[0]->barX, c.x - 32);
    EXPECT_EQ(bars[0]->barY, 60 + 32);
  }
  EXPECT_EQ(log->lines[0], u"Lan: c#whitebán c#itemKiếm c#white rẻ");
  EXPECT_EQ(log->highlightTimer, ChatLogView::HighlightFrames);
}

TEST_F(ChatLogViewTest, ALinkWithoutAListingOpensTheNameMenuUnlessItNamesThePlayer) {
  struct Case {
    int32_t linkId;
    std::u16string text;
    bool menu;
  };
  const std::vector<Case> cases = {
      {1, u"Giáp", true},
      // An index past the links counts as a link without a listing.
      {7, u"Giáp", true},
      {0, u" hiro ", false},
  };
  for (const auto& c : cases) {
    window->controls = {log};
    log->highlightTimer = 0;
    ChatLogView::menuTarget = IdTextItem(0, u"");
    log->ShowItemLinkInfo(50, 70, 1, IdTextItem(c.linkId, c.text));
    EXPECT_TRUE(Shown<ItemQuickActionPopup>().empty());
    const auto menus = Shown<MenuPopup>();
    ASSERT_EQ(menus.size(), c.menu ? 1u : 0u) << c.linkId;
    if (!c.menu) {
      EXPECT_EQ(log->highlightTimer, 0);
      continue;
    }
    EXPECT_EQ(menus[0]->cx, 50 + ChatLogView::NameMenuOffsetX);
    EXPECT_EQ(menus[0]->cy, 70);
    EXPECT_EQ(menus[0]->options->labels, std::vector<std::u16string>{Caption::viewInfoMenuItem});
    EXPECT_EQ(menus[0]->options->values, std::vector<int32_t>{ChatLogView::ViewInfoAction});
    EXPECT_EQ(ChatLogView::menuTarget.text, c.text);
    EXPECT_EQ(log->highlightTimer, ChatLogView::HighlightFrames);
  }
  EXPECT_EQ(log->lines[1], u"Minh: c#whiteai mua c#itemc#selectc#selectGiáp");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
