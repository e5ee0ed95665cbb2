#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "views/UguiPopupChildButtons.h"
#include "views/UguiPopupItemParts.h"

namespace Nuvero::Game {

class Item;
class ItemInfoPopup;
class UguiIcon;
class UguiItemSlot;
class UguiPanelFrame;
class UguiScrollArea;
class UguiScrollBar;

// The body of the item detail popup as the legacy popup paints it: the framed
// panel, and in its scrolling text the market slot, the name, the stars, the
// detail lines and the character-sheet icon; then the scroll bar and the
// action buttons.
class UguiPopupItemInfoBody {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t NoIcon = std::numeric_limits<int32_t>::min();
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t MarketSlotRightOffset = 58;
  static constexpr int32_t MarketSlotY = 3;
  static constexpr int32_t NameX = 5;
  static constexpr int32_t NameY = 7;
  static constexpr int32_t LineTextOffsetY = 8;
  static constexpr int32_t CharIconX = 40;
  static constexpr int32_t CharIconTrailingLines = 2;
  static constexpr int32_t CharIconItemType = 99;
  static constexpr int32_t CharIconOptionValueIndex = 4;
  static constexpr int32_t CharIconAnchor = 0;

  UguiPopupItemInfoBody(Node* parent, const std::string& name);
  ~UguiPopupItemInfoBody();
  UguiPopupItemInfoBody(const UguiPopupItemInfoBody&) = delete;
  UguiPopupItemInfoBody& operator=(const UguiPopupItemInfoBody&) = delete;

  // The content is drawn moved by the offset (the detail popup's place
  // relative to the widget's own).
  void Refresh(ItemInfoPopup& popup, int32_t contentOffsetX, int32_t contentOffsetY);
  void PaintIslands();
  void Release();
  void SetVisible(bool visible);

  // The character-sheet image an item of type 99 names in its first option.
  static int32_t CharIconIdOf(const Item& item);

  Node* Root() const { return root; }
  UguiPopupItemName& ItemName() { return itemName; }
  UguiPopupItemStars& Stars() { return stars; }
  const std::vector<std::unique_ptr<UguiPopupItemInfoLine>>& Lines() const { return lines; }
  UguiItemSlot& MarketSlot() const { return *marketSlot; }
  UguiIcon* CharIcon() const { return charIcon; }
  UguiPopupChildButtons& Buttons() { return buttons; }

 private:
  void RefreshCharIcon(const Item& item, int32_t lineCount, int32_t itemSize);
  void HideAll();

  Node* root;
  std::unique_ptr<UguiPanelFrame> frame;
  Node* contentShift;
  std::unique_ptr<UguiScrollArea> text;
  std::unique_ptr<UguiItemSlot> marketSlot;
  UguiPopupItemName itemName;
  UguiPopupItemStars stars;
  Node* lineGroup;
  std::vector<std::unique_ptr<UguiPopupItemInfoLine>> lines;
  UguiIcon* charIcon;
  std::unique_ptr<UguiScrollBar> scrollBar;
  UguiPopupChildButtons buttons;
  std::u16string charIconOptions;
  bool hasCharIconOptions = false;
  int32_t charIconId = NoIcon;
  std::array<int32_t, 3> appliedCharIcon{std::numeric_limits<int32_t>::min(), 0, 0};
};

}  // namespace Nuvero::Game
