#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/RemovalWindow.h"

namespace Nuvero::Game {

class ComboBox;
class Item;

// Inlaid gems taken back out of a piece for gold: one piece with gem options is placed, the gem
// filter chooses all gems or one kind, and every tick the work tab previews the piece without
// those gems, the gems returned and the gold it costs. "Tách" asks first, then sends. Tabs
// "Tách ngọc khảm", "Trang bị" and the bag.
class TachNgocKhamWindow : public RemovalWindow {
 public:
  static constexpr int32_t GemFilterAction = 1004;
  // The gem filter's value for every gem.
  static constexpr int32_t AllGems = -1;
  static constexpr int32_t MaxGoldCost = 600;
  static constexpr int32_t MaxFilterRows = 5;
  // The option that counts the gem options a piece carries.
  static constexpr int32_t GemCountOption = 298;

  TachNgocKhamWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  // The bag tab lists only items with a gem option.
  void RefreshBagItems() override;

  // Per-frame logic of the bag and equipment tabs.
  void RunFrameLogic();
  // The filter becomes "Tách tất cả" and the gems of the placed piece; hidden without a piece.
  void RefreshGemFilter();
  // Rebuilds the preview, the returned gems and the cost (tab 0 does it every tick).
  void RefreshPreview();
  void SendSplit(bool askConfirm) override;
  // The gem item id the filter chooses, or `AllGems`.
  int32_t SelectedGemFilter() const;

  int32_t GoldCost() const { return goldCost; }

  // The gems the removal returns.
  std::vector<std::shared_ptr<Item>>& gemItems = returnedItems;
  int32_t goldCost = 0;
  std::shared_ptr<ComboBox> gemFilterCombo;
  std::vector<int32_t> gemFilterIds;
};

}  // namespace Nuvero::Game
