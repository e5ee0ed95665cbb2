#pragma once

#include <cstdint>
#include <memory>

#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "views/UguiControlWidget.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiPopupChildButtons.h"
#include "views/UguiPopupItemInfoBody.h"
#include "views/UguiPopupItemParts.h"

namespace Nuvero::Game {

// The item detail popup: its body at the popup's own place.
class UguiItemInfoPopupWidget : public UguiControlWidget<ItemInfoPopup> {
 public:
  explicit UguiItemInfoPopupWidget(Node* parent);
  void Refresh(ItemInfoPopup& popup) override;
  using UguiControlWidget<ItemInfoPopup>::Refresh;
  void PaintIslands() override;
  void Unbind() override;

  UguiPopupItemInfoBody& Body() { return body; }

 private:
  UguiPopupItemInfoBody body;
};

// The quick-action bar of a tapped item (the item's name and its buttons), or,
// once expanded, the full detail body drawn where the detail popup stands.
class UguiItemQuickActionPopupWidget : public UguiControlWidget<ItemQuickActionPopup> {
 public:
  static constexpr int32_t BarFillIconId = -11;
  static constexpr int32_t BarCornerIconId = 55;
  static constexpr int32_t BarEdgeIconId = 56;
  static constexpr int32_t BarInset = 1;
  static constexpr int32_t NameX = 8;
  static constexpr int32_t NameY = 10;

  explicit UguiItemQuickActionPopupWidget(Node* parent);
  void Refresh(ItemQuickActionPopup& popup) override;
  using UguiControlWidget<ItemQuickActionPopup>::Refresh;
  void PaintIslands() override;
  void Unbind() override;

  Node* Bar() const { return bar; }
  UguiPopupItemName& BarName() { return barName; }
  UguiPopupChildButtons& BarButtons() { return barButtons; }
  UguiPopupItemInfoBody& Info() { return info; }
  bool InfoShown() const { return infoShown; }

 private:
  Node* bar;
  std::unique_ptr<UguiPanelFrame> barFrame;
  UguiPopupItemName barName;
  UguiPopupChildButtons barButtons;
  UguiPopupItemInfoBody info;
  bool infoShown = false;
};

}  // namespace Nuvero::Game
