// The first top-up gift: its four reward slots, their information popups, the top-up request,
// and a window that can be dragged by any point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BuildFlags.h"
#include "core/DataWriter.h"
#include "data/Item.h"
#include "features/ServerWindowFixture.h"
#include "features/events/FirstTopUpWindow.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"

namespace Nuvero::Game::Testing {
namespace {

// One item record: a weapon carries its level, other items their amount.
void WriteItem(DataWriter& out, int16_t id, int8_t level, int32_t amount) {
  out.WriteShort(id);
  out.WriteBoolean(false);
  out.WriteLong(0);
  // The id alone decides the layout, so a reader that takes the wrong branch loses its place for
  // the records that follow.
  if (id == 5) {
    out.WriteByte(0);
    out.WriteByte(level);
    out.WriteUTF(u"");
  } else {
    out.WriteInt(amount);
  }
  out.WriteShort(0);
}

class FirstTopUpWindowTest : public ServerWindowFixture<FirstTopUpWindow> {
 protected:
  void TearDown() override {
    // SetPlatform changes flags that outlive a single test, so they are put back here even when an
    // assertion ended the test early.
    BuildFlags::Reset();
    ServerWindowFixture::TearDown();
  }
  static Bytes FourItems() {
    DataWriter out;
    WriteItem(out, Weapon, 3, 0);
    WriteItem(out, PlainItem, 0, 7);
    WriteItem(out, Food, 0, 2);
    WriteItem(out, Weapon, 1, 0);
    return out.ToByteArray();
  }
  void Tap(int32_t action, std::any tag = {}) {
    // The tap goes straight to OnClick without any hit test, which is why the region can have zero
    // size. For SlotAction the tag carries the slot index.
    window->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, window.get(), std::move(tag)), 0, 0);
  }
  // Takes the queued bytes as it reads them, so a second call reports only what was sent since the
  // first.
  std::string Sent() { return Tools::ToHex(TakeQueued()); }
};

TEST_F(FirstTopUpWindowTest, SlotsShowTheGiftLevelsAndTheirPopupsThePlainItem) {
  OpenWindowOf(FourItems());
  const std::vector<int16_t> ids{Weapon, PlainItem, Food, Weapon};
  // The slots stand 34 apart: 20 + 34 * i gives 20, 54, 88 and 122.
  const std::vector<int32_t> xs{20, 54, 88, 122};
  for (int32_t i = 0; i < 4; ++i) {
    const auto slot = static_cast<size_t>(i);
    const auto& item = window->RewardItems()[slot];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, ids[slot]);
    // The level comes from the window's own table and replaces the one in the packet: slot 0 was
    // written with level 3 but shows 8.
    EXPECT_EQ(item->level, FirstTopUpWindow::DisplayLevels[slot]);
    const auto& view = window->SlotViews()[slot];
    EXPECT_EQ(view->cx, xs[slot]);
    EXPECT_EQ(view->cy, 100);

    Tap(FirstTopUpWindow::SlotAction, i);
    EXPECT_EQ(window->SelectedSlot(), i);
    const auto* bar = dynamic_cast<ItemQuickActionPopup*>(window->popup.get());
    ASSERT_NE(bar, nullptr) << "slot " << i;
    const auto& popup = bar->infoPopup;
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->item, nullptr);
    EXPECT_EQ(popup->item->id, ids[slot]);
    // The popup needs an item object of its own. If it shared the slot's, setting its level to 0
    // would also wipe the level shown in the slot, which the last check in the loop would catch.
    EXPECT_EQ(popup->item->level, 0);
    EXPECT_EQ(item->level, FirstTopUpWindow::DisplayLevels[slot]) << "the slot keeps its level";
  }
  // Any other tap clears the selection.
  Tap(StandardActionId::WindowDrag);
  // -1 means no slot is selected; the loop left slot 3 selected.
  EXPECT_EQ(window->SelectedSlot(), -1);
}

TEST_F(FirstTopUpWindowTest, AnItemThatCannotBeReadLeavesItAndTheRestEmpty) {
  DataWriter out;
  WriteItem(out, PlainItem, 0, 1);
  WriteItem(out, 999, 0, 1);
  WriteItem(out, PlainItem, 0, 1);
  OpenWindowOf(out.ToByteArray());
  const auto& items = window->RewardItems();
  ASSERT_NE(items[0], nullptr);
  EXPECT_EQ(items[0]->level, 8);
  // Record 999 stops the reading, so slot 2 stays null although its own record is well formed.
  // Slot 3 has no record at all.
  EXPECT_EQ(items[1], nullptr);
  EXPECT_EQ(items[2], nullptr);
  EXPECT_EQ(items[3], nullptr);
  // Tapping an empty slot must open no popup, since there is no item to describe.
  Tap(FirstTopUpWindow::SlotAction, 2);
  EXPECT_EQ(window->popup, nullptr);

  // A list cut short keeps what was read before the cut.
  Bytes cut = FourItems();
  cut.resize(cut.size() - 20);
  OpenWindowOf(cut);
  EXPECT_EQ(window->RewardItems()[0]->id, Weapon);
  EXPECT_EQ(window->RewardItems()[1]->id, PlainItem);
  EXPECT_EQ(window->RewardItems()[2]->id, Food);
  // The display level is applied to a shortened list too: the packet says 3, the slot says 8.
  EXPECT_EQ(window->RewardItems()[0]->level, 8);
}

TEST_F(FirstTopUpWindowTest, TheTopUpButtonClosesAndAsksOnPhonesOnly) {
  struct Case {
    bool android, ios, iosTopUpOff;
    std::string sent;
  };
  // The expected frame is command 85 (-123 as a signed byte), the length 00 01 and the single
  // payload byte 8D. It is sent on Android, and on iOS unless the server data turns top-ups off;
  // with neither platform set nothing goes out.
  for (const Case& c : {Case{true, false, false, "85 00 01 8D"}, Case{false, false, false, ""},
                        Case{false, true, false, "85 00 01 8D"}, Case{false, true, true, ""}}) {
    BuildFlags::SetPlatform(c.android, c.ios);
    DataCenter::GetInstance().disableIosTopUp = c.iosTopUpOff;
    OpenWindowOf(FourItems());
    // Drops whatever opening the window queued, so that Sent() sees the button's request alone.
    TakeQueued();
    Tap(FirstTopUpWindow::TopUpAction);
    EXPECT_EQ(Sent(), c.sent) << c.android << c.ios << c.iosTopUpOff;
    // The window has to leave the stack in every case, including those that send nothing.
    EXPECT_TRUE(screen->windowStack.empty() ||
                std::find_if(screen->windowStack.begin(), screen->windowStack.end(), [&](const auto& w) {
                  return w.get() == window.get();
                }) == screen->windowStack.end());
  }
  // The last case leaves this true in the shared DataCenter, where later tests would find it.
  DataCenter::GetInstance().disableIosTopUp = false;
}

TEST_F(FirstTopUpWindowTest, DraggingAnyPointMovesTheWindow) {
  OpenWindowOf(FourItems());
  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  // Four slot regions come first and the drag region last, which is what the index loop and back()
  // below rely on.
  ASSERT_EQ(regions.size(), 5u);
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(regions[static_cast<size_t>(i)].actionId, FirstTopUpWindow::SlotAction);
  const auto& drag = regions.back();
  EXPECT_EQ(drag.actionId, StandardActionId::WindowDrag);
  EXPECT_EQ(drag.GetWidth(), FirstTopUpWindow::Width);
  EXPECT_EQ(drag.GetHeight(), FirstTopUpWindow::Height);
  const int32_t x = window->cx;
  const int32_t y = window->cy;
  // The arguments are a movement, not a position: -10 and 15 are added to the window's cx and cy.
  drag.scrollView->OnPointerDragged(-10, 15);
  EXPECT_EQ(window->cx, x - 10);
  EXPECT_EQ(window->cy, y + 15);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
