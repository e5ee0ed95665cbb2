// The display-options tab of the character window and the hide mask it keeps in the own
// character's look.
#include <memory>
#include <vector>

#include "core/Message.h"
#include "features/CharacterSheetFixture.h"
#include "features/items/ItemMessageHandlers.h"

namespace Nuvero::Game::Testing {
namespace {

using Window = CharacterWindow;

// The pending mask and the last chosen index are static members of the window class, so they
// outlive a single window. The fixture calls the window's ResetForTests before and after each
// test.
class CharacterWindowDisplayTest : public CharacterSheetFixture {};

TEST_F(CharacterWindowDisplayTest, ARowFlipsItsPartAndSendsTheMask) {
  Player()->selectCaiTrang = 0;
  Open(Window::DisplaySideTab);
  // "Ẩn Cánh" is the first row.
  ASSERT_EQ(Localization::Caption::hideOptions[0], u"Ẩn Cánh");
  ASSERT_TRUE(Press(Window::DisplayOptionsAction, 0));
  // The first row stands for bit 16, not bit 1: the order of the rows differs from the order of
  // the bits. A second press takes the same bit out again.
  EXPECT_EQ(Player()->selectCaiTrang, 16);
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xC6, 0x00, 0x10}));
  EXPECT_EQ(window->DisplayHiddenMask(), 16);
  ASSERT_TRUE(Press(Window::DisplayOptionsAction, 0));
  EXPECT_EQ(Player()->selectCaiTrang, 0);
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xC6, 0x00, 0x00}));
  // Bits above the eleven are dropped; the last row hides the fusion.
  Player()->selectCaiTrang = 0x800 | 4;
  ASSERT_TRUE(Press(Window::DisplayOptionsAction, 10));
  EXPECT_EQ(Player()->selectCaiTrang, 1024 | 4);
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xC6, 0x04, 0x04}));
  // The select index is the bit's position counted from one, so 1024, the eleventh bit, is 11
  // although its row is 10.
  EXPECT_EQ(Window::lastHideSelectIndex, 11);
  // A row past the list does nothing.
  window->GetListViews(Window::DisplaySideTab)[0]->selectedIndex = 11;
  Click(Window::DisplayOptionsAction);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CharacterWindowDisplayTest, TheServersFirstEchoAfterAToggleGivesWay) {
  Player()->selectCaiTrang = 0;
  Open(Window::DisplaySideTab);
  ASSERT_TRUE(Press(Window::DisplayOptionsAction, 1));
  EXPECT_EQ(Window::pendingHideMask, 32);
  // While a choice is pending, the server's value is passed over and the pending 32 is returned.
  // The same call clears the pending mask to -1, so the next value is taken: 0xF801 cut to eleven
  // bits is 1.
  EXPECT_EQ(Window::ApplyHideServerValue(0), 32);
  EXPECT_EQ(Window::pendingHideMask, -1);
  EXPECT_EQ(Window::ApplyHideServerValue(0xF801), 1);
  EXPECT_EQ(Window::HideServerValueToMask(0xFFFF), 0x7FF);
}

TEST_F(CharacterWindowDisplayTest, TheDisplayValueMessageStoresTheMaskAfterThePendingOne) {
  Player()->selectCaiTrang = 0;
  Open(Window::DisplaySideTab);
  ASSERT_TRUE(Press(Window::DisplayOptionsAction, 1));
  auto receive = [](std::vector<uint8_t> value) {
    Message msg(-58, std::move(value));
    ItemMessageHandlers::OnReceiveHideServerValue(msg);
  };
  // The server's echo of the old value gives way to the pending 32, once.
  const std::vector<std::pair<std::vector<uint8_t>, int32_t>> echoes = {
      {{0x00, 0x00}, 32}, {{0x08, 0x01}, 1}, {{0xFF, 0xFF}, 0x7FF}};
  for (const auto& [value, mask] : echoes) {
    receive(value);
    EXPECT_EQ(Player()->selectCaiTrang, mask);
  }
  // A value cut short changes nothing.
  EXPECT_ANY_THROW(receive({0x00}));
  EXPECT_EQ(Player()->selectCaiTrang, 0x7FF);
}

TEST_F(CharacterWindowDisplayTest, MaskAndSelectIndexConversions) {
  // Every row's bit, by the row-to-index map.
  const std::vector<int32_t> rowBits = {16, 32, 1, 64, 256, 4, 8, 2, 128, 512, 1024};
  for (int32_t row = 0; row < 11; ++row)
    EXPECT_EQ(Window::DisplayOptionMask(row), rowBits[static_cast<size_t>(row)]) << row;
  EXPECT_EQ(Window::DisplayOptionMask(11), 0);
  struct IndexCase {
    int32_t index, mask;
  };
  // Index n from 1 to 11 stands for bit n - 1, so 5 gives 16. Index 0 means no part, and indexes
  // outside the range also give 0.
  for (const auto& c : {IndexCase{0, 0}, IndexCase{1, 1}, IndexCase{5, 16}, IndexCase{11, 1024},
                        IndexCase{12, 0}, IndexCase{-1, 0}})
    EXPECT_EQ(Window::HideSelectIndexToMask(c.index), c.mask) << c.index;

  struct SelectCase {
    int32_t mask, last, index;
  };
  // The last chosen index is kept while its bit is still set; otherwise the lowest set bit
  // decides. In 16 + 4 the indexes 3 and 5 are set, so a last index of 5 stays and 7 falls back to
  // 3.
  for (const auto& c : {SelectCase{16 + 4, 3, 3}, SelectCase{16 + 4, 5, 5}, SelectCase{16 + 4, 0, 3},
                        SelectCase{16 + 4, 7, 3}, SelectCase{1024, 5, 11}, SelectCase{0, 5, 0},
                        SelectCase{0x800 | 8, 0, 4}}) {
    Window::lastHideSelectIndex = c.last;
    EXPECT_EQ(Window::HideMaskToSelectIndex(c.mask), c.index) << c.mask << " last " << c.last;
  }
  EXPECT_EQ(Window::FirstHideSelectIndex(0x800), 0);
  EXPECT_EQ(Window::FirstHideSelectIndex(6), 2);

  struct ToggleCase {
    int32_t mask, index, result;
  };
  // Index 0 clears the whole mask. An index out of range flips nothing, but the result is still
  // cut to eleven bits: 0x1801 with index 12 becomes 1.
  for (const auto& c : {ToggleCase{0x7FF, 0, 0}, ToggleCase{5, 0, 0}, ToggleCase{0, 5, 16},
                        ToggleCase{16, 5, 0}, ToggleCase{0x1801, 12, 0x001}, ToggleCase{3, -2, 3}})
    EXPECT_EQ(Window::ToggleHideMask(c.mask, c.index), c.result) << c.mask << " " << c.index;
  Window::lastHideSelectIndex = 5;
  // Index 0 names no part, so the last index stays 5, while the mask is cut to 0x7FF and kept as
  // pending.
  Window::RememberHideSelection(0xFFFF, 0);
  EXPECT_EQ(Window::pendingHideMask, 0x7FF);
  EXPECT_EQ(Window::lastHideSelectIndex, 5);
}

TEST_F(CharacterWindowDisplayTest, AnotherPlayersWindowHasNoDisplayTab) {
  auto other = Other();
  other->selectCaiTrang = 16;
  OpenViewed(other, Window::DisplaySideTab);
  EXPECT_TRUE(window->sideTabBar->hiddenTabs[Window::DisplaySideTab]);
  EXPECT_FALSE(HasRegion(Window::DisplayOptionsAction));
  // The mask comes from the character the window shows, not from the player.
  EXPECT_EQ(window->DisplayHiddenMask(), 16);
  // Even a press that reaches it changes and sends nothing.
  Player()->selectCaiTrang = 0;
  // The list exists even though its tab is hidden, so the click can be sent without a region. The
  // player's look starts at 0, where a wrongly applied row 0 would show as 16.
  window->GetListViews(Window::DisplaySideTab)[0]->selectedIndex = 0;
  Click(Window::DisplayOptionsAction);
  EXPECT_EQ(Player()->selectCaiTrang, 0);
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
