#pragma once

#include <cstdint>
#include <string>

#include "features/crafting/CombineWindows.h"
#include "features/crafting/views/UguiCraftingAPreviewPage.h"

namespace Nuvero::Game {

// The combine tab of the costume combine: the hint, the previewed costume, its gold fee and the
// two lines that tell the player to pick the costume and then press the default button, or the
// success line blinking with the game tick once combined; then the 25 materials.
class UguiGhepCaiTrangPage : public UguiCraftingAPreviewPage<GhepCaiTrangWindow> {
 public:
  static constexpr int32_t ThirdInfoOffsetY = 140;
  static constexpr int32_t GoldPerLevel = 6;

  UguiGhepCaiTrangPage();
  ~UguiGhepCaiTrangPage() override;

  // The template with every "#" replaced by the value in plain decimal.
  static std::u16string FeeText(const LabelValue& key);

  UguiCraftingAText& ThirdInfo() const { return *thirdInfo; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(GhepCaiTrangWindow& window) override;

 private:
  UguiCraftingAText* thirdInfo = nullptr;
};

}  // namespace Nuvero::Game
