#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Button;
class Item;
class UguiButtonWidget;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiRichText;

// One goods cell of a shop grid: the cell frame, the item slot, the item's name, and, where the
// cell has a buy button, the price line over the mirror of that button. The name and price texts
// are built again only when the item's name, the price or the price caption change.
class UguiShopsItemCell {
 public:
  using Node = Engine::Platform::RetainedNode;

  static constexpr int32_t FrameFillIconId = -22;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t FrameHeight = 47;
  static constexpr int32_t FrameWidthTrim = 3;
  static constexpr int32_t SlotOffset = 5;
  static constexpr int32_t NameX = 5;
  static constexpr int32_t NameY = 39;
  static constexpr int32_t NameColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t PriceOffsetY = -6;
  static constexpr int32_t PriceColor = -1;

  UguiShopsItemCell(Node* parent, bool richNameFont, int32_t maxNameLength);
  ~UguiShopsItemCell();
  UguiShopsItemCell(const UguiShopsItemCell&) = delete;
  UguiShopsItemCell& operator=(const UguiShopsItemCell&) = delete;

  // The cell at (cellX, cellY) of the grid; `button` is the item's buy button (null for none).
  void Refresh(int32_t cellX, int32_t cellY, int32_t cellWidth, const std::shared_ptr<Item>& item,
               bool selected, Button* button);
  void RefreshName(const Item* item);
  void RefreshPrice(const Item* item);
  void SetVisible(bool visible);
  void PaintIslands();

  Node* Root() const { return root; }
  UguiPanelFrame* Frame() const { return frame.get(); }
  UguiItemSlot* Slot() const { return slot.get(); }
  UguiLabel* PlainName() const { return plainName; }
  UguiRichText* RichName() const { return richName; }
  UguiLabel* Price() const { return price; }
  UguiButtonWidget* BuyButton() const { return buyButton.get(); }
  const std::u16string& NameText() const { return nameText; }
  const std::u16string& PriceText() const { return priceText; }

 private:
  Node* root;
  std::unique_ptr<UguiPanelFrame> frame;
  std::unique_ptr<UguiItemSlot> slot;
  UguiLabel* plainName = nullptr;
  UguiRichText* richName = nullptr;
  UguiLabel* price = nullptr;
  std::unique_ptr<UguiButtonWidget> buyButton;
  int32_t nameLength;
  bool nameApplied = false;
  std::u16string appliedTemplateName;
  std::u16string nameText;
  std::u16string appliedPriceLabel;
  int32_t appliedPrice = INT_MIN;
  std::u16string priceText;
};

}  // namespace Nuvero::Game
