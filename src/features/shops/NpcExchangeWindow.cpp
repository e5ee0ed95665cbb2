/*
 * Draws an exchange counter and turns taps on it into exchange requests, for whichever recipe
 * database it is built on. Setup picks the selected tab's recipes and sizes the list; Paint and
 * CreateTouchRegions then walk those same rows, so drawing and tapping share one set of row
 * indexes. A tap goes from OnClick through TargetOf to a row, and for the exchange button on to
 * OnExchangeTapped, which checks the bag and sends the recipe's index in the whole database, not
 * its row. Derived windows supply the sending and the tab change, and can replace where items and
 * counts come from.
 */
#include "features/shops/NpcExchangeWindow.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/OnceLog.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t AlignLeft = 0;
constexpr int32_t ButtonStyle = 7;
constexpr int32_t ButtonHeight = 20;
constexpr int32_t SlotRegionSize = 30;
// Keeps tab ids within 7700 to 7799, below the first button id.
constexpr int32_t MaxTabRegions = 100;
// Untagged reward ids are accepted from 8000 to 8099.
constexpr int32_t RowIdRoom = 100;
}  // namespace

// Leaves tabRecipes and scroll empty until Setup runs; painting, updating and region building skip
// the list while scroll is null.
template <typename TDb>
NpcExchangeWindow<TDb>::NpcExchangeWindow(MainScreen* screen, TDb database, int32_t tab)
    : FeatureWindow(screen), db(std::move(database)), tabIndex(tab) {
  layer = 2;
  hasFooterBar = false;
}

template <typename TDb>
void NpcExchangeWindow<TDb>::Setup() {
  // The order matters: the list takes its row count from tabRecipes and its size from the window
  // size.
  tabRecipes = db.GetRecipes(tabIndex);
  SetWindowSize(WindowWidth, WindowHeight);
  CreateScrollView();
}

template <typename TDb>
void NpcExchangeWindow<TDb>::CreateScrollView() {
  // The content top cancels out of the bottom edge: top + 34 + height - top - 76 is height - 42,
  // or 213 of 255, which stays clear of the note at 224.
  scroll = std::make_shared<ScrollView>(1, 8, ListTop(), width - 16, height - GetContentTop() - 76, rowHeight,
                                        static_cast<int32_t>(tabRecipes.size()));
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::FirstTabX() const {
  // With 3 tabs in a width of 360 this is 180 - 108 = 72. More than 5 tabs give a negative start.
  return width / 2 - static_cast<int32_t>(db.tabs.size()) * TabWidth / 2;
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::InputCount(const Recipe& recipe) const {
  return static_cast<int32_t>(recipe.inputIds.size());
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::DrawnInputCount(const Recipe& recipe) const {
  // Four is what fits: the reward then starts at 239 and a 30 wide slot ends at 269, before the
  // button at 287. A fifth input would push the reward to 292, onto the button.
  return std::min(InputCount(recipe), DrawnInputs);
}

template <typename TDb>
std::shared_ptr<Item> NpcExchangeWindow<TDb>::InputItem(const Recipe& recipe, int32_t i) const {
  const auto k = static_cast<size_t>(i);
  // at() throws when an override of InputCount promises more inputs than there are ids; while
  // painting, that ends in the row's error text.
  return std::make_shared<Item>(recipe.inputIds.at(k), true, recipe.AmountOf(k));
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::InputHave(const Recipe& recipe, int32_t i) const {
  return db.CountItem(recipe.inputIds.at(static_cast<size_t>(i)));
}

template <typename TDb>
std::shared_ptr<Item> NpcExchangeWindow<TDb>::RewardItem(const Recipe& recipe) const {
  return std::make_shared<Item>(recipe.rewardId, true, recipe.rewardAmount);
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::RewardHave(const Recipe& recipe) const {
  return db.CountItem(recipe.rewardId);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::DrawItemIcon(Graphics& g, int32_t x, int32_t y,
                                          const std::shared_ptr<Item>& item) {
  SizedEntity::PaintItemSlot(g, x, y, item, false);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, u"", 2, false);
  // From here on coordinates are relative to the window's corner.
  TranslateTo(g, GetScreenX(), GetScreenY());
  DrawTabs(g);
  GameFont::DrawString(GameFont::seagull, g, db.title, width / 2, 42, Graphics::AlignCenter, Yellow);
  if (scroll) {
    BeginScrollView(g, *scroll);
    for (int32_t r = 0; r < static_cast<int32_t>(tabRecipes.size()); ++r) {
      if (!scroll->IsItemVisible(r)) continue;
      // Caught per row, so one recipe that cannot be drawn shows a red line in its place and the
      // rows after it still appear.
      try {
        DrawRecipe(g, r, 0, r * rowHeight + 4);
      } catch (const std::exception& error) {
        OnceLog::Println(error, "NpcExchangeWindow.DrawRecipe");
        GameFont::DrawString(GameFont::regular, g, std::u16string(RowFailedText), 24, r * rowHeight + 14,
                             AlignLeft, Red);
      }
    }
    EndScrollView(g);
  }
  GameFont::DrawString(GameFont::regular, g, db.note, 22, height - 31, AlignLeft, White);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::DrawTabs(Graphics& g) {
  const int32_t first = FirstTabX();
  for (size_t i = 0; i < db.tabs.size(); ++i) {
    const int32_t x = first + static_cast<int32_t>(i) * TabWidth;
    const bool selected = static_cast<int32_t>(i) == tabIndex;
    ResourceUtils::DrawClientIconStretched(g, selected ? SelectedTabIconId : TabIconId, 0, x, 3, TabWidth,
                                           TabImageHeight);
    GameFont::DrawString(GameFont::seagull, g, db.tabs[i], x + TabWidth / 2, 12, Graphics::AlignCenter,
                         selected ? Yellow : White);
  }
}

template <typename TDb>
void NpcExchangeWindow<TDb>::DrawRecipe(Graphics& g, int32_t index, int32_t x, int32_t y) {
  // With 2 inputs drawn, they sit at 16 and 69 with "+" at 55, "=" at 115 and the reward at 133.
  // With none, "=" is at 9 and the reward at 27.
  const Recipe& recipe = *tabRecipes.at(static_cast<size_t>(index));
  const int32_t count = DrawnInputCount(recipe);
  for (int32_t i = 0; i < count; ++i) {
    DrawItem(g, x + InputX(i), y, InputItem(recipe, i), InputHave(recipe, i), false);
    if (i < count - 1)
      GameFont::DrawString(GameFont::regular, g, u"+", x + PlusX(i), y + 9, AlignLeft, White);
  }
  GameFont::DrawString(GameFont::regular, g, u"=", x + EqualsX(count), y + 9, AlignLeft, Red);
  DrawItem(g, x + RewardX(count), y, RewardItem(recipe), RewardHave(recipe), true);
  DrawButton(g, x + width - 73, y + 4, buttonW, recipe.buttonText);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::DrawItem(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                      int32_t have, bool reward) {
  DrawItemIcon(g, x, y, item);
  GameFont::DrawString(GameFont::regular, g, u"(" + DecimalParser::ToText(have) + u")", x + 15, y + 32,
                       Graphics::AlignCenter, Red);
  if (reward)
    GameFont::DrawString(GameFont::regular, g, std::u16string(LockedText), x + 15, y + 44,
                         Graphics::AlignCenter, Cyan);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::DrawButton(Graphics& g, int32_t x, int32_t y, int32_t w,
                                        const std::u16string& text) {
  // One button drawn for every row; it is no control of the window and has no action.
  if (!rowButton) rowButton = std::make_shared<Button>(0, 0, w, ButtonHeight, text, this, 0, ButtonStyle);
  // The button is shared, so text and size are set again before each painting, or a row would show
  // the previous row's label.
  rowButton->text = text;
  rowButton->SetSize(w, ButtonHeight);
  // The button itself stays at (0, 0) and the canvas is moved instead; the opposite move
  // afterwards keeps later drawing in place.
  g.Translate(x, y);
  rowButton->Paint(g);
  g.Translate(-x, -y);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::Update() {
  if (scroll) scroll->UpdateScroll();
}

template <typename TDb>
void NpcExchangeWindow<TDb>::AddRowRegion(std::vector<TouchRegion>& regions, int32_t action, int32_t x,
                                          int32_t top, int32_t w, int32_t h, RowTarget target) {
  // For a list from 63 to 213, a 20 high button at 47 is cut to 63 to 67, and one at 18 ends at
  // 38, above the list, so it gets no region.
  const int32_t y1 = std::max<int32_t>(top, scroll->cy);
  const int32_t y2 = std::min<int32_t>(top + h, scroll->cy + scroll->height);
  if (y2 <= y1) return;
  regions.emplace_back(action, x, y1, x + w, y2, nullptr, this, target);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const int32_t first = FirstTabX();
  const auto tabs = std::min(static_cast<int32_t>(db.tabs.size()), MaxTabRegions);
  for (int32_t i = 0; i < tabs; ++i) {
    const int32_t x = first + i * TabWidth;
    regions.emplace_back(FirstTabAction + i, x, 0, x + TabWidth, tabHeight + 4, nullptr, this);
  }
  if (scroll) {
    using Kind = typename RowTarget::Kind;
    for (int32_t r = 0; r < static_cast<int32_t>(tabRecipes.size()); ++r) {
      const Recipe& recipe = *tabRecipes[static_cast<size_t>(r)];
      // The same row offset as in Paint, less the scroll distance, since regions are not moved by
      // the scroll view.
      const int32_t top = scroll->cy + r * rowHeight + 4 - scroll->scrollOffset;
      const int32_t left = scroll->cx;
      if (HasSlotRegions()) {
        const int32_t count = DrawnInputCount(recipe);
        // Row 2, slot 3 gets id 7923. Row 10, slot 0 gets 8000, which is also the reward id of row
        // 0, so from there on only the tag tells them apart.
        for (int32_t s = 0; s < count; ++s)
          AddRowRegion(regions, FirstInputAction + 10 * r + s, left + InputX(s), top, SlotRegionSize,
                       SlotRegionSize, {Kind::Input, r, s});
        AddRowRegion(regions, FirstRewardAction + r, left + RewardX(count), top, SlotRegionSize,
                     SlotRegionSize, {Kind::Reward, r, 0});
      }
      AddRowRegion(regions, FirstButtonAction + r, left + width - 73, top, buttonW, ButtonHeight,
                   {Kind::Button, r, 0});
    }
    regions.push_back(scroll->CreateRegion(ListAction, this));
  }
  AddDragRegions(regions);
}

template <typename TDb>
typename NpcExchangeWindow<TDb>::RowTarget NpcExchangeWindow<TDb>::TargetOf(const TouchRegion& region) {
  using Kind = typename RowTarget::Kind;
  // The tag comes first because ids overlap once there are many rows.
  if (const auto* target = std::any_cast<RowTarget>(&region.tag)) return *target;
  const int32_t id = region.actionId;
  // The ranges are tested from the highest down, as each test has only a lower bound. An untagged
  // 7923 gives 23, so row 2 and slot 3.
  if (id >= FirstRewardAction) return {Kind::Reward, id - FirstRewardAction, 0};
  if (id >= FirstInputAction)
    return {Kind::Input, (id - FirstInputAction) / 10, (id - FirstInputAction) % 10};
  return {Kind::Button, id - FirstButtonAction, 0};
}

template <typename TDb>
void NpcExchangeWindow<TDb>::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  const int32_t id = region.actionId;
  const bool tagged = region.tag.type() == typeid(RowTarget);
  // Tagged regions skip this test, so a row region is never taken for a tab.
  if (!tagged && id >= FirstTabAction && id < FirstButtonAction) {
    OnTabTapped(id - FirstTabAction);
    return;
  }
  // Drops the list's own region, the drag bar and other untagged ids outside 7800 to 8099.
  if (!tagged && (id < FirstButtonAction || id >= FirstRewardAction + RowIdRoom)) return;
  const RowTarget target = TargetOf(region);
  // An id within range can still name no row: 8050 means row 50 even when the tab has three
  // recipes.
  if (target.row < 0 || target.row >= static_cast<int32_t>(tabRecipes.size())) return;
  if (target.kind == RowTarget::Kind::Button) {
    OnExchangeTapped(target.row);
  } else {
    OnSlotTapped(region, target);
  }
}

template <typename TDb>
bool NpcExchangeWindow<TDb>::HasEnough(const Recipe& recipe) const {
  // Asks the bag directly rather than InputHave, which a derived window may override with another
  // count. A recipe without inputs passes.
  for (size_t k = 0; k < recipe.inputIds.size(); ++k) {
    if (db.CountItem(recipe.inputIds[k]) < recipe.AmountOf(k)) return false;
  }
  return true;
}

template <typename TDb>
int32_t NpcExchangeWindow<TDb>::FindGlobalRecipeIndex(const Recipe& recipe) const {
  for (size_t i = 0; i < db.recipes.size(); ++i) {
    // Compares addresses, not fields, so two identical recipes keep separate indexes. The rows
    // must therefore share the database's own objects; a copy gives -1.
    if (db.recipes[i].get() == &recipe) return static_cast<int32_t>(i);
  }
  return -1;
}

template <typename TDb>
void NpcExchangeWindow<TDb>::OnExchangeTapped(int32_t row) {
  const Recipe& recipe = *tabRecipes.at(static_cast<size_t>(row));
  if (!CanExchange(recipe)) return;
  if (!HasEnough(recipe)) {
    ShowToast(NotEnoughText, Red);
    return;
  }
  // The row counts within the tab, the index over all tabs: if three recipes of another tab come
  // first in the file, row 0 here is sent as 3.
  const int32_t index = FindGlobalRecipeIndex(recipe);
  if (index < 0) {
    Utils::Println("[Nuvero-Shop] Cong thuc khong co trong danh sach, khong gui yeu cau doi.");
    return;
  }
  // Index 127 is still sent; 128 would not fit the signed byte, so the request is dropped instead
  // of naming another recipe.
  if (index > MaxSentIndex) {
    OnceLog::Println("[Nuvero-Shop] Cong thuc so " + std::to_string(index) +
                     " vuot qua mot byte, khong gui yeu cau doi.");
    return;
  }
  try {
    // A throw is logged and returns before the message below, so that message means the request
    // was handed over, not that the exchange succeeded.
    SendExchange(index);
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcExchangeWindow.ExchangeItem");
    return;
  }
  ShowToast(ExchangingText, Yellow);
}

template <typename TDb>
void NpcExchangeWindow<TDb>::ShowToast(std::u16string_view text, int32_t color) {
  // Without a current screen the message is dropped.
  if (const auto screen = DataCenter::GetInstance().currentScreen)
    screen->ShowMessage(std::u16string(text), color);
}

// The member definitions are in this source file and the header declares these instances extern,
// so a window on another database type needs its own line here.
template class NpcExchangeWindow<Npc9ExchangeDb>;
template class NpcExchangeWindow<Npc77ClientDb>;

}  // namespace Nuvero::Game
