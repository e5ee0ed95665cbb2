#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class ContactListWindow;
class TextBox;

// A name box with confirm and cancel: confirm asks the server to add that player as a friend and
// leaves the dialog open until the server's answer closes it (the friend messages then rebuild the
// friends of the window that opened it).
class AddFriendWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t Width = 180;
  static constexpr int32_t Height = 112;
  static constexpr int32_t ConfirmAction = 1001;
  static constexpr int32_t CancelAction = 1002;

  AddFriendWindow(MainScreen* ownerScreen, std::weak_ptr<ContactListWindow> linked);

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  std::shared_ptr<ContactListWindow> LinkedWindow() const { return linkedWindow.lock(); }

  std::shared_ptr<TextBox> nameInput;
  std::weak_ptr<ContactListWindow> linkedWindow;
};

}  // namespace Nuvero::Game
