/*
 * Fits the shared quantity view to the split window by giving it a view name and the split caption
 * as its title.
 */
#pragma once

#include <string>

#include "data/Caption.h"
#include "features/shops/SplitItemWindow.h"
#include "views/UguiDialogsQuantityView.h"

namespace Nuvero::Game {

class UguiSplitItemWindowView : public UguiDialogsQuantityView<SplitItemWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Split Item Window"; }
  const std::u16string& Title() const override { return Localization::Caption::splitItem; }
};

}  // namespace Nuvero::Game
