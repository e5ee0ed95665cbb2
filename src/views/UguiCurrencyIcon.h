#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "render/SizedEntity.h"

namespace Nuvero::Game {

class UguiIcon;

// The currency marker that follows an amount text: the currency's icon just
// after the text, with a small lock for the locked kinds.
class UguiCurrencyIcon {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TextGap = 5;
  static constexpr int32_t SilverIconId = 35;
  static constexpr int32_t GoldIconId = 25;
  static constexpr int32_t CrystalIconId = 234;
  static constexpr int32_t ExperienceIconId = 377;
  static constexpr int32_t SixPathsIconId = 842;
  static constexpr int32_t LockIconId = 44;
  static constexpr int32_t LockOffsetX = 10;
  static constexpr int32_t NoIcon = std::numeric_limits<int32_t>::min();

  static std::unique_ptr<UguiCurrencyIcon> Create(Node* parent, const std::string& name);
  static std::unique_ptr<UguiCurrencyIcon> Create(Node* parent, const std::string& name, int32_t x, int32_t y,
                                                  const std::u16string& precedingText, int32_t currencyType);
  UguiCurrencyIcon(Node* parent, const std::string& name);

  // Places the icons after the text, in legacy pixels of the parent group.
  void Set(int32_t x, int32_t y, const std::u16string& precedingText, int32_t currencyType);
  void SetVisible(bool visible);
  Node* Root() const { return root; }
  UguiIcon* Primary() const { return primary; }
  UguiIcon* Secondary() const { return secondary; }
  UguiIcon* Lock() const { return lockIcon; }
  static void Place(UguiIcon* icon, int32_t iconId, int32_t x, int32_t y);

 private:
  Node* root;
  UguiIcon* primary;
  UguiIcon* secondary;
  UguiIcon* lockIcon;
  std::array<int32_t, 4> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0};
};

}  // namespace Nuvero::Game
