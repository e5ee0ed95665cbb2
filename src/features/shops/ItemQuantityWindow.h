#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "data/Item.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class Graphics;

// The small windows that ask for a quantity of an item before a request goes out: a numeric box
// with a minus and a plus button beside it, a confirm and a cancel button under it. A drag
// anywhere on the window moves it. Layer 2, no footer bar.
class ItemQuantityWindow : public FeatureWindow {
 public:
  static constexpr int32_t MinusAction = 1001;
  static constexpr int32_t PlusAction = 1002;
  static constexpr int32_t ConfirmAction = 1003;
  static constexpr int32_t DragAction = 0;
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t RefusalColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;

  ItemQuantityWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem);

  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void DispatchActionHold(int32_t, std::any) override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  int32_t GetContentTop() const override { return 5; }

  // The box's number; 0 when it holds none.
  int32_t Quantity() const { return quantityTextBox ? quantityTextBox->GetIntValue() : 0; }

  std::shared_ptr<TextBox> quantityTextBox;
  std::shared_ptr<Button> minusButton;
  std::shared_ptr<Button> plusButton;
  std::shared_ptr<Button> confirmButton;
  std::shared_ptr<Button> cancelButton;
  // The item asked about; for the bag dialogs its index is its bag slot.
  std::shared_ptr<Item> item;

 protected:
  struct Layout {
    int32_t width = 180;
    int32_t height = 120;
    // How far the confirm button moves left of the centre, the cancel button right of it.
    int32_t confirmShift = 27;
    int32_t cancelShift = 40;
    int32_t maxLength = 999;
    int32_t maxValue = INT32_MAX;
  };
  // Sizes the window and makes its controls; the derived constructors call it.
  void BuildControls(const Layout& layout);
  // The minus and plus buttons: the number moves by one, kept within the box's bounds. False for
  // any other action.
  bool Step(int32_t actionId);
  // The regions the dialog puts before the whole-window drag region.
  virtual void AddContentRegions(std::vector<TouchRegion>&) {}
  // Moves the origin to the window and paints the panel over all of it.
  void PaintPanel(Graphics& g);
  // The panel, the title in the seagull font and the quantity label: the bag dialogs' painting.
  void PaintTitledPanel(Graphics& g, const std::u16string& title);
};

}  // namespace Nuvero::Game
