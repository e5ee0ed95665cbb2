#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The windows that ask for a quantity of an item: a panel over the window, the
// title and the quantity label; the item and the quantity box are the window's
// own controls, shown by the control mirror.
template <typename TWindow>
class UguiDialogsQuantityView : public UguiDialogsWindowView<TWindow> {
 public:
  using Node = typename UguiDialogsWindowView<TWindow>::Node;
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t TextX = 9;
  static constexpr int32_t TitleY = 20;
  static constexpr int32_t QuantityLabelY = 55;
  static constexpr int32_t TitleColor = -1;
  static constexpr int32_t LabelColor = -10831436;

  virtual const std::u16string& Title() const = 0;
  UguiDialogsLabel* TitleLabel() const { return title.get(); }
  UguiDialogsLabel* QuantityLabel() const { return quantityLabel.get(); }

 protected:
  void RefreshChrome(TWindow& window) override {
    this->SetPanel(0, 0, window.width, window.height, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId);
  }
  void BuildContent(Node* content) override {
    title = std::make_unique<UguiDialogsLabel>(content, "title", GameFont::seagull, 0, TitleColor);
    quantityLabel =
        std::make_unique<UguiDialogsLabel>(content, "quantityLabel", GameFont::regular, 0, LabelColor);
  }
  void RefreshContent(TWindow&) override {
    title->Set(Title(), TextX, TitleY);
    quantityLabel->Set(Localization::Caption::quantityLabel, TextX, QuantityLabelY);
  }

 private:
  std::unique_ptr<UguiDialogsLabel> title;
  std::unique_ptr<UguiDialogsLabel> quantityLabel;
};

}  // namespace Nuvero::Game
