/*
 * Draws the content of the four event tabs on top of what the base window paints. Paint moves the
 * origin to the window's corner, runs the frame logic and hands over to one tab painter; the two
 * exchange tabs and the milestone tab share helpers for material rows, milestone boxes and
 * buttons. Positions of slots and buttons are read from the controls themselves, while amounts and
 * items come from parallel vectors indexed by the same row. Those vectors and controls must
 * therefore be filled together before the first paint.
 */
#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "data/Item.h"
#include "features/events/EventWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t Left = 0;
// As an unsigned literal this is too big for int32_t, so the cast keeps the bits and gives a
// negative number: 0xFFFF0000 becomes -65536. The colours handed to DrawString and FillSolid carry
// the leading FF byte.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t LockBlue = static_cast<int32_t>(0xFF0088FFu);
constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
constexpr int32_t EmptyListColor = static_cast<int32_t>(0xFF5AB9B4u);
constexpr int32_t ViewColor = static_cast<int32_t>(0xFF00FF00u);
// The two Rgb values have no leading byte because they go through SetColor and not straight into a
// draw call.
constexpr int32_t BarRgb = 0x494949;
constexpr int32_t BandRgb = 0xC8722A;
constexpr int32_t DarkFill = -11;
constexpr int32_t RowFill = -22;
constexpr int32_t Corner = 55;
constexpr int32_t Edge = 56;

const std::u16string MaterialLabel = u"Nguyên liệu";

std::u16string InParentheses(const std::u16string& text) {
  return u"(" + text + u")";
}

std::u16string Count(int64_t value) {
  return Utils::NumberFormat(value);
}

// Digits without grouping. Copying char by char into UTF-16 works because std::to_string yields
// only ASCII digits and a minus sign.
std::u16string Plain(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// A negative index means that nothing in the slot's grid is selected.
bool Selected(const GridView& slot) {
  return slot.selectedIndex >= 0;
}

}  // namespace

// The origin is moved to the button for its own Paint and then moved back by the same amount.
// Without the second step everything drawn afterwards would be shifted.
void EventWindow::PaintButton(Graphics& g, Button& button) {
  g.Translate(button.cx, button.cy);
  button.Paint(g);
  g.Translate(-button.cx, -button.cy);
}

void EventWindow::Paint(Graphics& g) {
  TabbedWindow::Paint(g);
  TranslateTo(g, GetScreenX(), GetScreenY());
  // Runs before the tab is drawn, so whatever it changes shows in this same frame.
  RunFrameLogic();
  switch (GetSelectedTab()) {
    case TabExchange:
      PaintExchangeTab(g);
      return;
    case TabWedding:
      PaintWeddingTab(g);
      return;
    case TabMilestones:
      PaintMilestoneTab(g);
      return;
    case TabTopList:
      PaintTopListTab(g);
      return;
    default:
      return;
  }
}

void EventWindow::PaintMaterials(Graphics& g, const Items& items, const std::vector<int32_t>& needs,
                                 const std::vector<int32_t>& has, const Slots& slots, int32_t plusGap,
                                 bool plusAfterLast) {
  // Stops at the shortest of the four vectors, so a row with uneven data never reads past an end.
  for (size_t j = 0; j < slots.size() && j < items.size() && j < needs.size() && j < has.size(); ++j) {
    const GridView& slot = *slots[j];
    const int32_t cell = slot.cellSize;
    SizedEntity::PaintItemSlot(g, slot.cx, slot.cy, items[j], Selected(slot), MaterialLabel);
    // Shows the amount held, not the amount needed; the need only decides the colour. Holding 2 of
    // 3 is red, 3 of 3 is white.
    GameFont::DrawString(GameFont::regular, g, InParentheses(Plain(has[j])), slot.cx + cell / 2,
                         slot.cy + cell + 4, Graphics::AlignCenter, has[j] < needs[j] ? Red : White);
    // The plus joins a material to what follows it. When the materials are the whole price, the
    // last slot gets none.
    if (!plusAfterLast && j + 1 == slots.size()) continue;
    GameFont::DrawString(GameFont::regular, g, u"+", slot.cx + cell + plusGap, slot.cy + 9, Left, White);
  }
}

void EventWindow::PaintExchangeTab(Graphics& g) {
  const int32_t top = GetContentTop();
  GameFont::DrawString(GameFont::regular, g, u"Sự kiện Giỗ Tổ Hùng Vương 2026", width / 2, top + 12,
                       Graphics::AlignCenter, Yellow);
  ScrollView& list = *exchangeScroll;
  BeginScrollView(g, list);
  // The button count sets the number of rows; the other row vectors are indexed without a check
  // and must be at least as long.
  for (size_t r = 0; r < changeButtons.size(); ++r) {
    const Slots& slots = materialSlots[r];
    PaintMaterials(g, materials[r], materialNeeds[r], materialHas[r], slots, 10, false);
    // The equals sign is placed from the last material, and back() on an empty vector is
    // undefined, so a row without materials goes without it.
    if (!slots.empty()) {
      const GridView& last = *slots.back();
      GameFont::DrawString(GameFont::regular, g, u"=", last.cx + last.cellSize + 18, last.cy + 9, Left, Red);
    }
    const GridView& reward = *rewardSlots[r];
    SizedEntity::PaintItemSlot(g, reward.cx, reward.cy, rewards[r], Selected(reward), u"Vật phẩm nhận");
    GameFont::DrawString(GameFont::regular, g, u"(khóa)", reward.cx + reward.cellSize / 2,
                         reward.cy + reward.cellSize + 4, Graphics::AlignCenter, LockBlue);
    PaintButton(g, *changeButtons[r]);
  }
  // The list has to be closed before the footnote, which is placed in window coordinates and must
  // not scroll with the rows.
  EndScrollView(g);
  GameFont::DrawString(GameFont::regular, g, u"- Số trong () là số lượng vật phẩm bạn đang có trong túi.", 16,
                       height - 25, Left, White);
}

void EventWindow::PaintWeddingTab(Graphics& g) {
  ScrollView& list = *weddingScroll;
  BeginScrollView(g, list);
  for (size_t r = 0; r < weddingButtons.size(); ++r) {
    const auto ri = static_cast<int32_t>(r);
    // Rows scrolled out of view are skipped before any of their slots are touched.
    if (!list.IsItemVisible(ri)) continue;
    // Rows are 49 apart and frames 46 high, which leaves a gap of 3: row 2 covers 99 to 145 and
    // row 3 starts at 148.
    PaintFrame(g, 2, 49 * ri + 1, list.width - 4, 46, RowFill, Corner, Edge);
    // Here the last material is followed by a plus as well, because the gold slot comes next as
    // one more part of the price.
    PaintMaterials(g, weddingMaterials[r], weddingMaterialNeeds[r], weddingMaterialHas[r],
                   weddingMaterialSlots[r], 8, true);
    const GridView& gold = *weddingGoldSlots[r];
    SizedEntity::PaintItemSlot(g, gold.cx, gold.cy, weddingGoldItems[r], Selected(gold), u"Vàng");
    // Held gold is 64-bit, so the need is widened for the comparison rather than the held amount
    // being cut down.
    GameFont::DrawString(GameFont::regular, g, InParentheses(Count(weddingGoldHas[r])),
                         gold.cx + gold.cellSize / 2, gold.cy + gold.cellSize + 4, Graphics::AlignCenter,
                         weddingGoldHas[r] < static_cast<int64_t>(weddingGoldNeeds[r]) ? Red : White);
    const GridView& reward = *weddingRewardSlots[r];
    GameFont::DrawString(GameFont::regular, g, u"=", reward.cx - 18, reward.cy + 9, Left, Red);
    SizedEntity::PaintItemSlot(g, reward.cx, reward.cy, weddingRewards[r], Selected(reward), u"Sính lễ");
    PaintButton(g, *weddingButtons[r]);
  }
  EndScrollView(g);
  GameFont::DrawString(GameFont::regular, g, u"- Mỗi mâm cần 3 vật phẩm và 1.000 vàng.", 24, height - 25,
                       Left, White);
}

void EventWindow::PaintMilestoneTab(Graphics& g) {
  const int32_t top = GetContentTop();
  // Both boxes show the same current points. Each is 88 high, so the first ends at top + 97 and
  // the second starts 9 below it.
  PaintMilestoneBox(g, 12, top + 9, u"Mốc chung", commonMilestonePoints, commonMilestoneRewards,
                    commonMilestoneSlots, *commonMilestoneButton);
  PaintMilestoneBox(g, 12, top + 106, u"Mốc đơn", personalMilestonePoints, personalMilestoneRewards,
                    personalMilestoneSlots, *personalMilestoneButton);
}

void EventWindow::PaintMilestoneBox(Graphics& g, int32_t x, int32_t y, const std::u16string& title,
                                    const std::vector<int32_t>& points, const Items& items,
                                    const Slots& slots, Button& button) {
  const int32_t w = width - 24;
  PaintFrame(g, x, y, w, 88, DarkFill, Corner, Edge);
  GameFont::DrawString(GameFont::large, g, title, x + 12, y + 18, Left, White);
  GameFont::DrawString(GameFont::regular, g, u"Hiện tại: " + Count(currentEventPoint) + u" điểm", x + w - 8,
                       y + 8, Graphics::AlignRight, White);
  g.SetColor(BarRgb);
  g.FillRect(x + 92, y + 34, 150, 3);
  const auto n = static_cast<int32_t>(points.size());
  // Ticks are evenly spaced whatever their point values. Four milestones give a step of 50 and the
  // last tick lands on the bar's end at 150; five give 37, so the last lands at 148. A single
  // milestone takes step 0, which avoids dividing by zero.
  const int32_t step = n > 1 ? 150 / (n - 1) : 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t tickX = x + 92 + step * i;
    g.FillSolid(Red, tickX, y + 26, 1, 16);
    const std::u16string threshold = Count(points[static_cast<size_t>(i)]);
    // Even ticks are labelled above the bar and odd ones below, which keeps neighbouring numbers
    // apart.
    GameFont::DrawString(GameFont::regular, g, threshold, tickX, i % 2 == 0 ? y + 12 : y + 44,
                         Graphics::AlignCenter, Red);
    // A threshold without a slot or reward still keeps its tick and label; only the item is left
    // out.
    if (static_cast<size_t>(i) >= slots.size() || static_cast<size_t>(i) >= items.size()) continue;
    const GridView& slot = *slots[static_cast<size_t>(i)];
    SizedEntity::PaintItemSlot(g, slot.cx, slot.cy, items[static_cast<size_t>(i)], Selected(slot),
                               u"Mốc thưởng");
    GameFont::DrawString(GameFont::regular, g, InParentheses(Plain(points[static_cast<size_t>(i)])),
                         slot.cx + slot.cellSize / 2, slot.cy + slot.cellSize + 2, Graphics::AlignCenter,
                         White);
  }
  PaintButton(g, button);
}

void EventWindow::PaintTopListTab(Graphics& g) {
  const int32_t top = GetContentTop();
  PaintFrame(g, 18, top, width - 96, 24, DarkFill, Corner, Edge);
  PaintFrame(g, 18, top + 24, width - 96, 182, DarkFill, Corner, Edge);
  const auto header = [&](const std::u16string& text, int32_t x) {
    GameFont::DrawString(GameFont::large, g, text, x, top + 10, Graphics::AlignCenter, HeaderColor);
  };
  header(u"Hạng", 48);
  header(u"Nhân vật", 136);
  header(u"Điểm", width - 150);
  header(u"Quà", width - 104);
  // The shortest vector limits the rows, capped at TopRowsShown. The size_t braces give all four
  // values one type, which std::min needs for a list.
  const size_t rows = std::min({topRanks.size(), topNames.size(), topPoints.size(), size_t{TopRowsShown}});
  if (rows == 0) {
    GameFont::DrawString(GameFont::regular, g, u"Chưa có dữ liệu xếp hạng.", width / 2, top + 122,
                         Graphics::AlignCenter, EmptyListColor);
  }
  for (size_t i = 0; i < rows; ++i) {
    const int32_t y = top + 42 + 18 * static_cast<int32_t>(i);
    // Goes by position in the list, not by the rank number that came with the entry.
    const bool podium = i < 3;
    if (podium) {
      g.SetColor(BandRgb);
      // The band is as high as the row pitch, 18, and centred on the text line, so the three bands
      // join without a gap.
      g.FillRect(21, y - 9, width - 102, 18);
    }
    const int32_t color = podium ? Yellow : RowColor;
    const auto cellText = [&](const std::u16string& text, int32_t x, int32_t c) {
      GameFont::DrawString(GameFont::regular, g, text, x, y, Graphics::AlignCenter, c);
    };
    // The column centres repeat those of the header and have to be changed together with them.
    cellText(Plain(topRanks[i]), 48, color);
    cellText(topNames[i], 136, color);
    cellText(Count(topPoints[i]), width - 150, color);
    cellText(u"Xem", width - 104, ViewColor);
  }
  // The reward panel is drawn last so that it covers the list. Leaving here also protects the
  // index below: the initial selection of -1 would turn into a huge size_t.
  if (!HasTopGroup()) return;
  PaintFrame(g, width / 2 - 105, top + 32, 210, 160, DarkFill, Corner, Edge);
  // The selection counts from zero, so index 0 reads as TOP 1.
  GameFont::DrawString(GameFont::large, g, u"Quà TOP " + Plain(selectedTopReward + 1), width / 2, top + 44,
                       Graphics::AlignCenter, Yellow);
  PaintButton(g, *topRewardCloseButton);
  const Items& group = topRewards[static_cast<size_t>(selectedTopReward)];
  for (size_t k = 0; k < topRewardSlots.size(); ++k) {
    const GridView& slot = *topRewardSlots[k];
    // Slots beyond the group's items are handed nullptr instead of reading past its end; items
    // beyond the last slot are not drawn.
    SizedEntity::PaintItemSlot(g, slot.cx, slot.cy, k < group.size() ? group[k] : nullptr, Selected(slot),
                               u"Quà TOP");
  }
  PaintButton(g, *topRewardButton);
}

}  // namespace Nuvero::Game
