/*
 * Supplies the view name and the useItem caption as the title for UseItemQuantityWindow; all other
 * behaviour is inherited from the UguiDialogsQuantityView template.
 */
#pragma once

#include <string>

#include "data/Caption.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "views/UguiDialogsQuantityView.h"

namespace Nuvero::Game {

class UguiUseItemQuantityWindowView : public UguiDialogsQuantityView<UseItemQuantityWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Use Item Quantity Window"; }
  const std::u16string& Title() const override { return Localization::Caption::useItem; }
};

}  // namespace Nuvero::Game
