/*
 * Paints shared window parts (frames, panels, currency icons and item slots) and opens popups over
 * a window. Painters that move the graphics origin save the old one and put it back, so one call
 * does not shift the next. Popups are built before they are placed, because placing reads their
 * width and height. Their coordinates are relative to the parent container, so screen limits are
 * shifted by the parent's position. An item tapped in a grid goes from cell number to slot
 * position, then to an info popup wrapped in a quick-action bar.
 */
#include <algorithm>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "ui/InfoPopup.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {
// The quick-action bar stands this far left of and below the point it is given.
constexpr int32_t QuickBarOffset = 32;
constexpr int32_t TopLeft = 20;
constexpr int32_t TopRight = 24;
constexpr int32_t BottomLeft = 36;
constexpr int32_t BottomRight = 40;
constexpr int32_t Centre = 3;
constexpr int8_t VerticalGrid = 1;
// The colours with a full top byte are written unsigned and cast, since the literal is too large
// for a positive int32_t.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t SlotOutline = static_cast<int32_t>(0xFF633600u);
constexpr int32_t FrameFillIcon = 643;
constexpr int32_t LockIcon = 44;

// The plain frame painted while the frame images are not loaded yet: a dark
// panel, a lighter title bar and the footer bar, each outlined.
void PaintPlainFrame(Graphics& g, int32_t w, int32_t h, bool hasFooter) {
  g.SetColor(0x2A1E14);
  g.FillRect(0, 0, w, h);
  g.SetColor(0x6E4A28);
  g.FillRect(0, 0, w, 28);
  if (hasFooter) g.FillRect(0, h - 32, w, 32);
  g.SetColor(0xE0B060);
  g.DrawRect(0, 0, w, h);
}
}  // namespace

// Translate is relative, so the current offset is undone first and (x, y) becomes the absolute
// origin. From an origin of (30, 40), a target of (5, 6) takes a move by (-30, -40) and then one
// by (5, 6).
void SizedEntity::TranslateTo(Graphics& g, int32_t x, int32_t y) {
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(x, y);
}

// Here x and y are an absolute position, not an offset from the current origin. The fill image
// decides between the plain frame and the image frame; the side and edge images are then tested
// one by one, so one that is not usable leaves out its own strips only.
void SizedEntity::PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                   const std::u16string& title, int32_t titleAlign, bool hasFooter) {
  lastTitle = title;
  lastTitleAlign = titleAlign;
  lastHasFooter = hasFooter;
  const int32_t oldX = g.translateX, oldY = g.translateY;
  TranslateTo(g, x, y);
  const auto fill = IconManager::GetClientIcon(FrameFillIcon);
  if (!IconManager::IsUsableIcon(fill)) {
    PaintPlainFrame(g, w, h, hasFooter);
  } else {
    // Sources are in units, destinations in pixels: each piece keeps its size in units.
    const int32_t z = DataCenter::GetInstance().zoomLevel();
    // With a zoom level of 2 and w = 200, the 194 units of source width become 388 destination
    // pixels.
    ResourceUtils::DrawImageRegion(g, fill, 20, 5, w - 6, h - 6, 0, 3, 3, (w - 6) * z, (h - 6) * z, TopLeft);
    if (auto side = IconManager::GetClientIcon(645); IconManager::IsUsableIcon(side)) {
      // The side strips run from 5 to h - 5 and the top and bottom strips from 20 to w - 20. One
      // image serves both opposite sides, turned by 180 and anchored at the far edge.
      ResourceUtils::DrawImageRegion(g, side, 0, 0, 5, 5, 0, 0, 5, 5 * z, (h - 10) * z, TopLeft);
      ResourceUtils::DrawImageRegion(g, side, 0, 0, 5, 5, 180, w, 5, 5 * z, (h - 10) * z, TopRight);
    }
    if (auto edge = IconManager::GetClientIcon(646); IconManager::IsUsableIcon(edge)) {
      ResourceUtils::DrawImageRegion(g, edge, 0, 0, 5, 5, 0, 20, 0, (w - 40) * z, 5 * z, TopLeft);
      ResourceUtils::DrawImageRegion(g, edge, 0, 0, 5, 5, 180, 20, h, (w - 40) * z, 5 * z, BottomLeft);
    }
    // Corners come after the strips so that they lie over the strip ends. They are placed 20 in
    // from the right and bottom, which matches the 20 left free at each end of the top and bottom
    // strips.
    IconManager::DrawClientIcon(g, 644, 0, 0, 0, TopLeft);
    IconManager::DrawClientIcon(g, 644, -360, w - 20, 0, TopLeft);
    IconManager::DrawClientIcon(g, 644, -180, 0, h - 20, TopLeft);
    IconManager::DrawClientIcon(g, 644, 180, w - 20, h - 20, TopLeft);
  }
  // The title is written only for alignment 0 or AlignCenter; another value leaves the bar without
  // text, though the title is still stored in lastTitle.
  const int32_t titleColour = static_cast<int32_t>(0xFFFFF600u);
  if (title.empty()) {
    // Nothing to write.
  } else if (titleAlign == 0) {
    GameFont::DrawString(GameFont::seagull, g, title, 10, 15, 0, titleColour);
  } else if (titleAlign == Graphics::AlignCenter) {
    GameFont::DrawString(GameFont::seagull, g, title, w / 2, 15, Graphics::AlignCenter, titleColour);
  }
  g.ClearTint();
  TranslateTo(g, oldX, oldY);
}

// Centres the title and paints no footer. From frame style 2 up an inner frame is added, 33 below
// the top and 6 from the other edges (33 + h - 39 = h - 6). That inner frame is offset from the
// current origin, so the origin must already be the window's corner for the two to line up.
void SizedEntity::PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                   const std::u16string& title, int32_t) {
  PaintWindowFrame(g, x, y, w, h, title, Graphics::AlignCenter, false);
  if (frameStyle >= 2) PaintFrame(g, 6, 33, w - 12, h - 39, -11, 55, 56, 3, 3);
}

// Position is relative to the current origin, unlike the window frame. One edge image is turned to
// make all four sides, each 20 thick and stopping 6 short of both ends. The corners go on last to
// cover those gaps, each anchored at its own corner so that its image size does not enter the
// arithmetic.
void SizedEntity::PaintFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t fillImageId,
                             int32_t cornerImageId, int32_t edgeImageId, int32_t insetX, int32_t insetY) {
  const int32_t oldX = g.translateX, oldY = g.translateY;
  g.Translate(x, y);
  ResourceUtils::DrawClientIconStretched(g, fillImageId, 0, insetX, insetY, w - 2 * insetX, h - 2 * insetY);
  ResourceUtils::DrawClientIconStretched(g, edgeImageId, 0, 6, 0, w - 12, 20);
  ResourceUtils::DrawClientIconStretched(g, edgeImageId, 180, 6, h - 20, w - 12, 20);
  ResourceUtils::DrawClientIconStretched(g, edgeImageId, -90, 0, 6, 20, h - 12);
  ResourceUtils::DrawClientIconStretched(g, edgeImageId, 90, w - 20, 6, 20, h - 12);
  IconManager::DrawClientIcon(g, cornerImageId, 0, 0, 0, TopLeft);
  IconManager::DrawClientIcon(g, cornerImageId, -360, w, 0, TopRight);
  IconManager::DrawClientIcon(g, cornerImageId, -180, 0, h, BottomLeft);
  IconManager::DrawClientIcon(g, cornerImageId, 180, w, h, BottomRight);
  TranslateTo(g, oldX, oldY);
}

// Paints at the current origin, so the caller translates to the panel's corner first. The two
// outlines are nested one unit apart, the darker fill image having been drawn before them so it
// cannot cover them.
void SizedEntity::PaintBorderedPanel(Graphics& g, int32_t, int32_t, int32_t w, int32_t h, int32_t, int32_t,
                                     int32_t) {
  const int32_t oldX = g.translateX, oldY = g.translateY;
  ResourceUtils::DrawClientIconStretched(g, 314, 0, 2, 2, w - 3, h - 3);
  g.SetColor(0x4E1F1F);
  g.DrawRect(0, 0, w - 1, h - 1);
  g.SetColor(0x6F2E2E);
  g.DrawRect(1, 1, w - 3, h - 3);
  TranslateTo(g, oldX, oldY);
}

// The icon follows text already written at x: its width in the regular font is added first, so the
// text must use that font for the icon to sit right after it. A currency code outside the known
// range paints nothing.
void SizedEntity::PaintCurrencyIcon(Graphics& g, int32_t x, int32_t y, const std::u16string& precedingText,
                                    int8_t currencyType) {
  if (currencyType < 0 || currencyType > ToInt(CurrencyTypeCode::SixPaths)) return;
  x += GameFont::GetWidth(GameFont::regular, precedingText);
  struct Row {
    int16_t icon, dx, dy;
    int16_t lockDy;  // -100: no lock
  };
  // Indexed directly by currency code, so the order of rows matters and the range check above must
  // never admit a code without a row. For code 1 with x = 10 and text 40 wide, x becomes 50, the
  // icon goes to (56, y - 7) and the lock to (65, y).
  static constexpr Row Rows[] = {
      {35, 6, -7, -100},  {35, 6, -7, 0},  {25, 5, -6, -100},  {25, 5, -6, -1},
      {234, 2, -6, -100}, {234, 2, -6, 0}, {377, 2, -6, -100}, {842, 6, -7, -100},
  };
  const Row& row = Rows[currencyType];
  IconManager::DrawClientIcon(g, row.icon, 0, x + row.dx, y + row.dy, 0);
  if (currencyType == ToInt(CurrencyTypeCode::Experience))
    IconManager::DrawClientIcon(g, 842, 0, x + 6, y - 7, 0);
  if (row.lockDy != -100) IconManager::DrawClientIcon(g, LockIcon, 0, x + 15, y + row.lockDy, 0);
}

// Division drops the remainder, and the suffix starts late enough to keep at least four digits.
// 999,999 stays in full, 1,999,999 gives "1999K" and 1,500,000,000 gives "1500M".
std::u16string SizedEntity::FormatSlotAmount(int32_t amount) {
  if (amount >= 1'000'000'000) return TextUtils::FromUtf8(std::to_string(amount / 1'000'000) + "M");
  if (amount >= 1'000'000) return TextUtils::FromUtf8(std::to_string(amount / 1000) + "K");
  return TextUtils::FromUtf8(std::to_string(amount));
}

// The slot is 28 units square with (x, y) as its top-left corner, hence the centre at 14. Layers
// go from back to front: background, then the item or the empty-slot icon and label, then the
// selection outline.
void SizedEntity::PaintItemSlotImpl(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                    bool selected, bool, int32_t emptyIconId,
                                    const std::u16string& emptyLabel) {
  IconManager::DrawClientIcon(g, 53, 0, x, y, TopLeft);
  if (!item) {
    if (emptyIconId >= 0) IconManager::DrawClientIcon(g, emptyIconId, 0, x + 14, y + 14, Centre);
    if (!emptyLabel.empty()) {
      const auto words = TextExtensions::SplitWithoutTrailingEmpty(emptyLabel, u" ");
      if (words.size() >= 2) {
        GameFont::DrawString(GameFont::small, g, words[0], x + 14, y + 10, Graphics::AlignCenter, White,
                             SlotOutline);
        GameFont::DrawString(GameFont::small, g, words[1], x + 14, y + 18, Graphics::AlignCenter, White,
                             SlotOutline);
      } else if (words.size() == 1) {
        GameFont::DrawString(GameFont::small, g, words[0], x + 14, y + 14, Graphics::AlignCenter, White,
                             SlotOutline);
      }
    }
  } else {
    const int32_t oldX = g.translateX, oldY = g.translateY;
    // The item paints its icon around the origin, so the origin is moved into the slot. The move
    // back is computed from the current offset, so it holds even if PaintIcon left the origin
    // elsewhere.
    g.Translate(x + 14, y + 15);
    item->PaintIcon(g);
    g.Translate(oldX - g.translateX, oldY - g.translateY);
    const int32_t amount = item->GetAmount();
    // A single item shows no number; larger amounts are right-aligned to end 2 units inside the
    // slot's right edge.
    if (amount > 1) {
      GameFont::DrawRichStringSmall(GameFont::small, g, FormatSlotAmount(amount), x + 26, y + 23,
                                    Graphics::AlignRight, White, SlotOutline);
    }
    // Painted after the icon and the amount so that the lock stays on top.
    if (item->isLock) ResourceUtils::DrawClientIconStretched(g, LockIcon, 0, x + 3, y + 3, 6, 7);
  }
  if (selected) {
    g.SetColor(White);
    g.DrawRect(x, y, 28, 28);
  }
}

void SizedEntity::PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                bool selected, int32_t emptyIconId) {
  PaintItemSlotImpl(g, x, y, item, selected, false, emptyIconId, u"");
}
void SizedEntity::PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                bool selected, const std::u16string& emptyLabel) {
  // -1 stands for no icon, since ids from 0 up are the ones painted.
  PaintItemSlotImpl(g, x, y, item, selected, false, -1, emptyLabel);
}
void SizedEntity::PaintItemSlotAlt(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                   bool selected, const std::u16string& emptyLabel) {
  PaintItemSlotImpl(g, x, y, item, selected, false, -1, emptyLabel);
}
void SizedEntity::PaintItemSlot(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                bool selected) {
  PaintItemSlotImpl(g, x, y, item, selected, false, -1, u"");
}
void SizedEntity::PaintItemSlotAlt(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
                                   bool selected) {
  PaintItemSlotImpl(g, x, y, item, selected, false, -1, u"");
}

void SizedEntity::PaintTitleText(Graphics& g, const std::u16string& title, int32_t x, int32_t y) {
  if (title.empty()) return;
  GameFont::DrawString(GameFont::seagull, g, title, x, y, Graphics::AlignCenter,
                       static_cast<int32_t>(0xFFFFF600u));
}

// First pulls the popup back from the right screen edge, then, if asked, moves it wholly to the
// left of the anchor when that leaves it too far over it. With a screen 320 wide, no parent, a
// popup 100 wide at 250, x = 230 and anchorWidth 30, the limit gives 220. That is not below 230 -
// 15 = 215, so it stays; x = 240 would give 225 and move it to 240 - 30 - 100 - 3 = 107.
void SizedEntity::PlaceOnScreen(SizedEntity& p, const UiContainer* parent, int32_t x, int32_t anchorWidth,
                                bool keepLeftOfAnchor) {
  const auto& data = DataCenter::GetInstance();
  const int32_t parentX = parent != nullptr ? parent->cx : 0;
  int32_t px = p.cx;
  const int32_t py = p.cy;
  if (px > data.widthScreen - p.width - parentX) px = data.widthScreen - p.width - parentX;
  if (keepLeftOfAnchor && px < x - anchorWidth / 2) px = x - anchorWidth - p.width - 3;
  KeepOnScreen(p, parent, px, py);
}

// Bounds the left and bottom edges only; callers deal with the right edge beforehand. The screen's
// left edge is -parentX in the parent's coordinates, so a parent at 20 allows px down to -20.
void SizedEntity::KeepOnScreen(SizedEntity& p, const UiContainer* parent, int32_t px, int32_t py) {
  const auto& data = DataCenter::GetInstance();
  const int32_t parentX = parent != nullptr ? parent->cx : 0;
  const int32_t parentY = parent != nullptr ? parent->cy : 0;
  px = std::max(px, -parentX);
  if (py > data.heightScreen - p.height - parentY) py = data.heightScreen - p.height - parentY;
  p.SetXY(static_cast<int16_t>(px), static_cast<int16_t>(py));
}

// x is the right edge of the slot and y its top. Without an item nothing is created and the result
// is null.
std::shared_ptr<Popup> SizedEntity::ShowItemInfo(UiContainer* parent, int32_t x, int32_t y, int32_t slotSize,
                                                 std::shared_ptr<Item> item) {
  if (!item) return nullptr;
  return ShowInQuickActionBar(MakeItemInfoPopup(x, y, ItemInfoPopup::PopupActionId, parent, std::move(item)),
                              parent, x, y, slotSize);
}

std::shared_ptr<Popup> SizedEntity::ShowInQuickActionBar(const std::shared_ptr<ItemInfoPopup>& popup,
                                                         UiContainer* parent, int32_t x, int32_t y,
                                                         int32_t slotSize) {
  const int32_t parentX = parent != nullptr ? parent->cx : 0;
  // A popup that would cross the right screen edge goes to the left of the slot instead. With x =
  // 300, a slot of 28 and a popup 120 wide, px = 300 - 28 - 3 - 120 = 149, so the popup ends 3
  // units before the slot's left edge at 272.
  int32_t px = popup->cx;
  if (px > DataCenter::GetInstance().widthScreen - popup->width - parentX) {
    px = x - slotSize - 3 - popup->width;
  } else if (px < x - slotSize / 2) {
    px = x - 3 - popup->width;
  }
  KeepOnScreen(*popup, parent, px, popup->cy);
  // The bar opens left of and below the tapped slot's top-right corner.
  auto bar = std::make_shared<ItemQuickActionPopup>(x - QuickBarOffset, y + QuickBarOffset, popup);
  // The bar, not the info popup, becomes the parent's control and current popup. Without a parent
  // nothing is attached, and the returned pointer is the caller's only hold on the bar.
  if (parent != nullptr) {
    parent->AddControl(bar);
    parent->popup = bar;
  }
  return bar;
}

std::shared_ptr<Popup> SizedEntity::ShowItemInfoForRegion(const TouchRegion& region, UiContainer* parent,
                                                          std::shared_ptr<Item> item) {
  return ShowItemInfoForCell(region, parent, std::move(item), true);
}

// Skips only the upper limit on the cell number; a missing item, a region without a grid and a
// negative selection still give null.
std::shared_ptr<Popup> SizedEntity::ShowItemInfoForRegionUnchecked(const TouchRegion& region,
                                                                   UiContainer* parent,
                                                                   std::shared_ptr<Item> item) {
  return ShowItemInfoForCell(region, parent, std::move(item), false);
}

std::shared_ptr<Popup> SizedEntity::ShowItemInfoForCell(const TouchRegion& region, UiContainer* parent,
                                                        std::shared_ptr<Item> item, bool checkUpperBound) {
  if (!item) return nullptr;
  // The cast yields null both for a region without a scroll view and for a view that is not a
  // grid.
  auto* grid = dynamic_cast<GridView*>(region.scrollView.get());
  if (grid == nullptr) return nullptr;
  const int32_t cell = grid->selectedIndex;
  if (cell < 0) return nullptr;
  // itemCount counts lines, so the number of cells is lines times columns. The product is taken in
  // 64 bits because two 32-bit factors could overflow.
  if (checkUpperBound &&
      static_cast<int64_t>(cell) >= static_cast<int64_t>(grid->itemCount) * grid->columns) {
    return nullptr;
  }
  // The scroll index is clamped before it is read below, as it shifts the computed slot position.
  grid->ClampScrollIndex();
  // At least 1, because both values are used as divisors.
  const int32_t columns = std::max(1, grid->columns);
  const int32_t lines = std::max(1, grid->itemCount);
  const int32_t scroll = std::max(0, grid->scrollIndex);
  int32_t row = 0;
  int32_t column = 0;
  if (grid->orientation == VerticalGrid) {
    // Cells are numbered along each row, and the scroll position counts whole rows. Cell 13 with 5
    // columns and scroll 1 is in row 13 / 5 - 1 = 1, column 3.
    row = cell / columns - scroll;
    column = cell % columns;
  } else {
    // Here a row holds `lines` cells and scrolling moves the columns. Cell 13 with 6 lines and
    // scroll 1 is in row 2, column 13 % 6 - 1 = 0.
    row = cell / lines;
    column = cell % lines - scroll;
  }
  const int32_t size = grid->itemSize;
  // The extra size turns the slot's left edge into the right edge ShowItemInfo expects. For size
  // 28, column 3, row 1 and a grid at (10, 40), the point is (122, 68).
  return ShowItemInfo(parent, size + column * size + grid->cx, grid->cy + row * size, size, std::move(item));
}

std::shared_ptr<TextPopup> SizedEntity::ShowTextPopup(const std::u16string& text, UiContainer* parent,
                                                      int32_t x, int32_t y, int32_t w) {
  auto popup = std::make_shared<TextPopup>(x, y, w, parent, text);
  // With an anchor width of 0, a popup that ends up left of x is moved to finish 3 units before x.
  PlaceOnScreen(*popup, parent, x, 0, true);
  if (parent != nullptr) parent->AddControl(popup);
  return popup;
}

// The popup keeps the position its constructor gives it; no screen limits are applied here.
std::shared_ptr<InfoPopup> SizedEntity::ShowInfoPopup(const std::u16string& content,
                                                      const std::u16string& title, UiContainer* parent,
                                                      int32_t x, int32_t y) {
  auto popup = std::make_shared<InfoPopup>(x, y, parent, content, title);
  if (parent != nullptr) parent->AddControl(popup);
  return popup;
}

std::shared_ptr<TooltipPopup> SizedEntity::ShowTooltip(const std::u16string& text, UiContainer* parent,
                                                       int32_t x, int32_t y, int32_t anchorWidth) {
  auto popup = std::make_shared<TooltipPopup>(x, y, parent, text);
  // The anchor's width is passed on so that a tooltip moved to the left clears the whole anchor.
  PlaceOnScreen(*popup, parent, x, anchorWidth, true);
  if (parent != nullptr) parent->AddControl(popup);
  return popup;
}

std::shared_ptr<MenuPopup> SizedEntity::ShowPopupMenu(UiContainer* parent, int32_t x, int32_t y,
                                                      std::shared_ptr<OptionList> options) {
  auto popup = std::make_shared<MenuPopup>(x, y, parent, std::move(options));
  // The menu may cover its anchor: it is only pulled back inside the screen, not moved to the left
  // of x.
  PlaceOnScreen(*popup, parent, x, 0, false);
  if (parent != nullptr) parent->AddControl(popup);
  return popup;
}

}  // namespace Nuvero::Game
