#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "features/crafting/views/UguiDoiDoPage.h"
#include "features/crafting/views/UguiEquipBagTabView.h"
#include "features/crafting/views/UguiGhepDaPage.h"
#include "features/crafting/views/UguiGhepDoPage.h"
#include "features/items/views/UguiBagTabView.h"

namespace Nuvero::Game {

// A crafting window's view: the pages of its base (the bag; for equipment windows also the worn
// sets), then its crafting page; named by its row of the registration table.
template <int32_t RowNumber, typename TWindow, template <typename> class TBase, typename TPage>
class UguiCraftingAView : public TBase<TWindow> {
 public:
  using Window = TWindow;
  static constexpr int32_t TableRow = RowNumber;
  std::string ViewName() const override { return UguiCraftingAViewsRegistration::ViewName(RowNumber); }

 protected:
  void AddTabPages() override {
    TBase<TWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<TPage>());
  }
};

class UguiGhepDaView final : public UguiCraftingAView<2, GhepDaWindow, UguiBagTabView, UguiGhepDaPage> {};
class UguiGhepDoView final : public UguiCraftingAView<11, GhepDoWindow, UguiBagTabView, UguiGhepDoPage> {};
class UguiDoiDoView final : public UguiCraftingAView<12, DoiDoWindow, UguiBagTabView, UguiDoiDoPage> {};

}  // namespace Nuvero::Game
