#pragma once

#include <memory>
#include <string>

#include "features/items/views/UguiBagTabView.h"
#include "features/items/views/UguiStorageChestPage.h"
#include "features/shops/StorageChestWindow.h"

namespace Nuvero::Game {

// The storage chest: the bag page of the base, then the chest page.
class UguiStorageChestView : public UguiBagTabView<StorageChestWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Storage Chest"; }

 protected:
  void AddTabPages() override {
    UguiBagTabView<StorageChestWindow>::AddTabPages();
    this->AddTabPage(std::make_unique<UguiStorageChestPage>());
  }
};

}  // namespace Nuvero::Game
