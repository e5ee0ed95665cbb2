#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Item;

// The mail composer: its page before the bag, and the item attached to the mail being written.
class SendMailWindow : public BagTabWindow {
 public:
  using BagTabWindow::BagTabWindow;
  std::shared_ptr<Item> attachedItem;
};

// The mailbox; its tab 1 holds the attached items, its last tab is the bag.
class MailboxWindow : public SendMailWindow {
 public:
  static constexpr int32_t AttachmentsTab = 1;
  using SendMailWindow::SendMailWindow;
};

}  // namespace Nuvero::Game
