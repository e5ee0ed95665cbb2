/*
 * Asks for a player's name and passes it to the game screen as a friend request. It also holds the
 * contact list's method that opens this dialog, which links the two windows. The constructor gives
 * the buttons their action ids, and OnClick tells them apart by those.
 */
#include "features/social/AddFriendWindow.h"

#include <utility>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "features/social/ContactListWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t DialogButtonStyle = -8;

}  // namespace

AddFriendWindow::AddFriendWindow(MainScreen* ownerScreen, std::weak_ptr<ContactListWindow> linked)
    : SmallDialogWindow(ownerScreen, Width, Height), linkedWindow(std::move(linked)) {
  nameInput = AddTextBox(10, 40, 100, u"", this, 0, 0);
  AddButton(26, 77, Caption::confirm, this, ConfirmAction, DialogButtonStyle);
  AddButton(94, 77, Caption::cancel, this, CancelAction, DialogButtonStyle);
}

void AddFriendWindow::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  GameFont::DrawString(GameFont::regular, g, Caption::enterFriendNameToAdd, 10, 25, 0, White, Black);
}

void AddFriendWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  switch (region.actionId) {
    case CancelAction:
      Close();
      break;
    case ConfirmAction: {
      // The name goes as typed; only a blank one is not sent.
      const std::u16string name = nameInput ? nameInput->GetText() : u"";
      // Trimming serves the test alone: three spaces send nothing, while " abc " goes out with its
      // spaces.
      if (!TextUtils::Trim(name).empty()) GameScreen::SendAddFriend(name);
      break;
    }
    default:
      break;
  }
}

void ContactListWindow::OpenAddFriendDialog() {
  MainScreen* owner = Screen();
  if (!owner) return;
  // If the list is no longer held by a shared_ptr, self is null and the dialog opens without a
  // link. The dialog stores it weakly, so it does not keep the list alive.
  auto self = std::dynamic_pointer_cast<ContactListWindow>(weak_from_this().lock());
  owner->OpenWindow(std::make_shared<AddFriendWindow>(owner, self));
}

}  // namespace Nuvero::Game
