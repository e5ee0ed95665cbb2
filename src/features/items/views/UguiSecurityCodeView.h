#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "screens/SecurityCodeWindow.h"

namespace Nuvero::Game {

class UguiLabel;

// The security code dialog: the auto-delete time when the server gave one, the three things the
// code locks and the code's caption. The code box and the buttons are the window's controls,
// shown by the control mirror; the box paints the code masked, and no label here ever holds it.
class UguiSecurityCodeView : public UguiCharacterFramedDialogView<SecurityCodeWindow> {
 public:
  static constexpr int32_t TextX = 12;
  static constexpr int32_t AutoDeleteY = 21;
  static constexpr int32_t LockChestY = 37;
  static constexpr int32_t LockCharacterY = 53;
  static constexpr int32_t LockClanY = 69;
  static constexpr int32_t CodeLabelY = 91;
  static constexpr int32_t AutoDeleteColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int64_t MillisPerSecond = 1000;

  std::string ViewName() const override { return "Nuvero Security Code"; }
  UguiLabel* AutoDelete() const { return autoDelete; }
  UguiLabel* LockChest() const { return lockChest; }
  UguiLabel* LockCharacter() const { return lockCharacter; }
  UguiLabel* LockClan() const { return lockClan; }
  UguiLabel* CodeLabel() const { return codeLabel; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(SecurityCodeWindow& window) override;

 private:
  struct AppliedAutoDelete {
    int32_t time = std::numeric_limits<int32_t>::min();
    bool hasCaption = false;
    std::u16string caption;
  };

  UguiLabel* autoDelete = nullptr;
  UguiLabel* lockChest = nullptr;
  UguiLabel* lockCharacter = nullptr;
  UguiLabel* lockClan = nullptr;
  UguiLabel* codeLabel = nullptr;
  AppliedAutoDelete appliedAutoDelete;
};

}  // namespace Nuvero::Game
