// GameScreen: the request functions windows share; none passes an error on.
#include <exception>
#include <memory>

#include "core/BuildFlags.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "game/ActionProgressWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "screens/SettingsTab.h"
#include "ui/ChatLogView.h"
#include "ui/ChatTabWindow.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/ItemMap.h"

namespace Nuvero::Game {

namespace {

// Runs one request; a failure is logged under the function's name.
template <typename Send>
void Logged(const char* where, Send send) {
  // The send callback runs before this returns, so the lambdas below may capture their arguments
  // by reference.
  try {
    send();
  } catch (const std::exception& error) {
    Utils::Println(error, where);
  }
}

// Runs one request whose failure changes nothing the player would miss.
template <typename Send>
void Swallowed(Send send) {
  // Drops the failure without a log line, unlike Logged; the exception still stops here.
  try {
    send();
  } catch (const std::exception&) {
  }
}

constexpr int32_t ValuablePickupItemId = 223;
constexpr int32_t PrivateChatTab = 1;

}  // namespace

void GameScreen::OpenFunc(int32_t funcId) {
  Swallowed([&] { GameService::OpenFeature(funcId); });
}

void GameScreen::OpenFuncWithElement(int32_t funcId, int32_t element) {
  Swallowed([&] { GameService::OpenElementShop(funcId, element); });
}

void GameScreen::RequestTopUp() {
  Logged("GameScreen.RequestTopUp", [] {
    // Does nothing outside mobile builds, and on iOS also nothing while the disable flag is set.
    // The flag has no effect on other mobile platforms.
    if (!BuildFlags::IsMobile()) return;
    if (BuildFlags::IsIOS() && DataCenter::GetInstance().disableIosTopUp) return;
    GameService::RequestTopUp();
  });
}

void GameScreen::SendUseItem(const Item& item) {
  // The request names the item by its index, not its id, so the Item passed in must still carry
  // its current index. Selling and appraising work the same way.
  Logged("GameScreen.SendUseItem", [&] { GameService::UseItem(item.index); });
}

void GameScreen::SendSellItem(const Item& item, bool isAutoSell) {
  Logged("GameScreen.SendSellItem", [&] { GameService::SellItem(item.index, isAutoSell); });
}

void GameScreen::SendAppraiseItem(const Item& item) {
  Logged("GameScreen.SendAppraiseItem", [&] { GameService::AppraiseItem(item.index); });
}

void GameScreen::SendSortItems(int32_t containerType) {
  Logged("GameScreen.SendSortItems", [&] { GameService::SortItems(containerType); });
}

void GameScreen::SendAddFriend(const std::u16string& playerName) {
  Logged("GameScreen.SendAddFriend", [&] { GameService::AddFriend(playerName); });
}

void GameScreen::SendViewCharInfo(const std::u16string& playerName) {
  Logged("GameScreen.SendViewCharInfo", [&] { GameService::ViewPlayerInfo(playerName); });
}

void GameScreen::SendPartyInvite(const std::u16string& playerName) {
  Logged("GameScreen.SendPartyInvite", [&] { GameService::AddToParty(playerName); });
}

void GameScreen::SendPartyJoinRequest(const std::u16string& leaderName) {
  Logged("GameScreen.SendPartyJoinRequest", [&] { GameService::RequestJoinParty(leaderName); });
}

void GameScreen::SendTeleportToPlayer(const std::u16string& playerName) {
  Logged("GameScreen.SendTeleportToPlayer", [&] { GameService::TeleportToPlayer(playerName); });
}

void GameScreen::SendPlayerRequest54(const std::u16string& playerName) {
  Logged("GameScreen.SendPlayerRequest54", [&] { GameService::SendUnknownPlayerRequest(playerName); });
}

void GameScreen::SendTradeRequest(const std::u16string& playerName) {
  Logged("GameScreen.SendTradeRequest", [&] {
    // The trade request is dropped without a notice while a valuable item is being picked up.
    if (IsPickingUpValuableItem()) return;
    GameService::InviteToTrade(playerName);
  });
}

// True when all of these hold: the pick-up list has entries, the progress window is on top, the
// last entry is the valuable item, and the setting for picking such items is on.
bool GameScreen::IsPickingUpValuableItem() const {
  if (vItemMapPickUp.empty() || dynamic_cast<ActionProgressWindow*>(topWindow) == nullptr) return false;
  // Just the newest entry counts; a valuable item earlier in the list does not hold back a trade.
  const auto& last = vItemMapPickUp.back();
  const bool valuable = last && last->item && last->item->id == ValuablePickupItemId;
  return valuable && SettingsTab::GetInstance()->IsPickValuableItemsEnabled();
}

void GameScreen::SendNpcMenuOption(int32_t npcId, int32_t optionIndex) {
  Logged("GameScreen.SendNpcMenuOption", [&] { GameService::SelectNpcMenuOption(npcId, optionIndex); });
}

void GameScreen::SendToggleSusanoOrSummon(int32_t itemType) {
  Swallowed([&] { GameService::ToggleSusanooOrSummon(itemType); });
}

void GameScreen::SendChangePkType(int32_t pkType) {
  Swallowed([&] { GameService::ChangePkMode(pkType); });
}

// Answers the confirmation whose id is held in idXacNhanMayChu, so that field must still belong to
// the question on screen. Zero is sent as false, any other value as true.
void GameScreen::GuiXacNhanMayChu(int32_t dongY) {
  Logged("GameScreen.GuiXacNhanMayChu",
         [&] { GameService::AnswerServerConfirm(idXacNhanMayChu, dongY != 0); });
}

void GameScreen::OpenSendMailWindow(const std::u16string& receiverName) {
  Logged("GameScreen.OpenSendMailWindow", [&] {
    // Goes through the current screen instance rather than this one; without an instance no window
    // opens.
    if (auto screen = GetInstanceOrNull()) screen->OpenHudWindow(HudWindow::MailCompose, receiverName);
  });
}

// Prepares a private message to the named player. The contact is chosen first, so that the tab
// change and the refresh already work with it.
void GameScreen::OpenPrivateChat(const std::u16string& name, ChatTabWindow& chatWindow) {
  Logged("GameScreen.OpenPrivateChat", [&] {
    ChatLogView::selectedContact = name;
    if (chatWindow.channelTabs) chatWindow.channelTabs->SelectTab(PrivateChatTab);
    chatWindow.RefreshCurrentChannel();
    // A chat window that is already on top is not opened a second time.
    if (topWindow != &chatWindow) {
      // The window must be owned by a shared_ptr; otherwise shared_from_this throws and Logged
      // ends the function here.
      OpenWindow(std::static_pointer_cast<UiContainer>(chatWindow.shared_from_this()));
    }
    if (auto& box = chatWindow.chatInput) {
      // A tap region is built over the whole input box so that OnClick can be driven from code as
      // if the player had touched it.
      const TouchRegion tap(TextBox::TextRegionAction, box->cx, box->cy, box->cx + box->width,
                            box->cy + box->height, std::make_shared<ScrollView>(0, 0, 0, 0, 0, 0, 0),
                            &chatWindow);
      box->hasFocus = true;
      // The tap lands on the right edge of the box, at its top.
      box->OnClick(tap, box->cx + box->width, box->cy);
      // Set after the click so that the prefix is what the box ends up holding; the name Lan gives
      // "/Lan: ". Text typed earlier is replaced.
      box->SetText(u"/" + name + u": ");
    }
  });
}

// Gives -1 both when the bag lacks the shortcut item and when the lookup throws. UseShortcutItem
// takes a negative index as nothing to use.
int32_t GameScreen::GetShortcutItemIndex() const {
  try {
    if (auto item = Character::GetInstance()->FindBagItem(shortcutItemId)) return item->index;
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.GetShortcutItemIndex");
  }
  return -1;
}

}  // namespace Nuvero::Game
