// NpcMenuWindow: the local actions of menu options, the blacksmith menu and the NPC list menu.
#include <exception>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/crafting/CraftingWindows.h"
#include "features/events/EventWindows.h"
#include "features/events/RewardWindows.h"
#include "features/items/BagTabWindow.h"
#include "features/quests/NpcMenuWindow.h"
#include "features/social/ChatWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "screens/ImageQualityWindow.h"
#include "screens/SystemSettingsWindow.h"
#include "ui/WindowRegistry.h"
#include "world/Character.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using Action = MenuActionId;

// Shared by OpenStorageChest and the rank-checked chest action, so both ask for the same function.
constexpr int32_t StorageChestFunction = 50;
constexpr int32_t ConfirmExitAnswer = 2991;
constexpr int32_t CrystalExchangeFunction = 78;
// The NPC that action 16 talks to.
constexpr int32_t GuideNpcTemplate = 59;
// As a 32-bit colour, -1 has every bit set, the same value as 0xFFFFFFFF.
constexpr int32_t RankRefusedColor = -1;

// The function ids asked for as they are (the named crafting functions of the blacksmith menu).
bool IsNamedFunction(int32_t action) {
  // These ids are negative and are sent unchanged, so a caller cannot tell them from a failed
  // lookup by sign alone. Ten of the twelve are used by ShowBlacksmithMenu; -72 and -42 are not.
  switch (action) {
    case -72:
    case -68:
    case -66:
    case -65:
    case -63:
    case -62:
    case -60:
    case -58:
    case -55:
    case -54:
    case -53:
    case -42:
      return true;
    default:
      return false;
  }
}

// Actions that simply ask for one function.
int32_t FunctionOf(int32_t action) {
  // The first id of this range asks for function 0, the next for 1, and so on.
  if (action >= Action::FirstShopFunction && action <= Action::LastShopFunction)
    return action - Action::FirstShopFunction;
  // This range starts at function 81: its first id gives 81 and its third gives 83.
  if (action >= Action::FirstBlacksmithFunction && action <= Action::LastBlacksmithFunction)
    return action - Action::FirstBlacksmithFunction + 81;
  if (IsNamedFunction(action)) return action;
  switch (action) {
    case Action::BachBaoRuong:
      return 86;
    case Action::CloakShop:
      return 18;
    case Action::SecretBookShop:
      return 19;
    case Action::TantoShop:
      return 30;
    case Action::PetShop:
      return 37;
    case Action::DisguiseShop:
      return 38;
    case Action::Function87:
      return 87;
    case Action::Function90:
      return 90;
    case Action::Function94:
      return 94;
    case Action::Function95:
      return 95;
    case Action::Function99:
      return 99;
    case Action::Function56:
      return 56;
    default:
      // Means that no function belongs to the action. -1 is not among the named ids, so it stays
      // distinct from them.
      return -1;
  }
}

// Both ends are included: Range(118, 121) gives 118, 119, 120 and 121. A first above last gives an
// empty list.
std::vector<int32_t> Range(int32_t first, int32_t last) {
  std::vector<int32_t> ids;
  for (int32_t id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

// Catches its own exceptions, so a failed request is logged under this name and does not reach the
// caller.
void NpcMenuWindow::OpenStorageChest() {
  try {
    GameScreen::OpenFunc(StorageChestFunction);
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcMenuWindow.OpenStorageChest");
  }
}

// Returns true only when a player exists and has at least the given rank. A missing player counts
// as refused. The refusal message needs a current screen, but the result is false with or without
// one.
bool NpcMenuWindow::PassesRankCheck(int32_t rank) {
  const auto player = Character::GetInstance();
  if (player && player->rank >= rank) return true;
  if (const auto& current = DataCenter::GetInstance().currentScreen)
    current->ShowMessage(Utils::ReplaceAll(Caption::requiresRankFormat, Utils::NumberFormat(rank)),
                         RankRefusedColor);
  return false;
}

// Opens a further menu whose options and actionIds are matched by position, so both lists must
// keep the same order and length. Without an owning screen nothing opens.
void NpcMenuWindow::OpenLocalMenu(const std::u16string& prompt, const std::vector<std::u16string>& options,
                                  const std::vector<int32_t>& actionIds) {
  if (MainScreen* owner = Screen())
    owner->OpenWindow(std::make_shared<NpcMenuWindow>(owner, prompt, options, actionIds));
}

// Gives the name for the player actions. A missing target, or one that is not a Character, throws,
// which stops the action before its request is made. The returned reference points into the target
// and is valid only while that entity lives.
const std::u16string& NpcMenuWindow::TargetName() const {
  const auto* target = dynamic_cast<const Character*>(targetEntity.get());
  if (!target) throw std::logic_error("the menu is about no player");
  return target->name;
}

// The guard around every action run through it: a std::exception, such as the one from TargetName,
// ends in the log with the action id and the menu code carries on.
void NpcMenuWindow::RunAction(int32_t actionId) {
  try {
    RunActionUnguarded(actionId);
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcMenuWindow action " + std::to_string(actionId));
  }
}

// Resolves an id in stages: plain functions first, then the weapon element and clothing ranges,
// and last the switch for actions that open windows or send requests. An id caught by an earlier
// stage never reaches a later one.
void NpcMenuWindow::RunActionUnguarded(int32_t actionId) {
  // The second test lets named functions through: -53 maps to -53, which fails the sign test
  // although it is a valid request. Without it those blacksmith entries would fall through to the
  // switch.
  if (const int32_t function = FunctionOf(actionId); function >= 0 || IsNamedFunction(actionId)) {
    GameScreen::OpenFunc(function);
    return;
  }
  if (actionId >= Action::FirstWeaponElement && actionId <= Action::LastWeaponElement) {
    // Elements count from 1, so the first id of the range sends 1. Element 0 is what the
    // WeaponShop action sends for the same function 8.
    GameScreen::OpenFuncWithElement(8, actionId - Action::FirstWeaponElement + 1);
    return;
  }
  if (actionId >= Action::FirstClothingFunction && actionId <= Action::LastClothingFunction) {
    const auto player = Character::GetInstance();
    // The first clothing id asks for function 9 and the next for 10. The second argument comes
    // from the player, or is 0 when there is none.
    GameScreen::OpenFuncWithElement(actionId - Action::FirstClothingFunction + 9, player ? player->idhe : 0);
    return;
  }
  const auto game = GameScreen::GetInstance();
  switch (actionId) {
    case Action::PharmacyMenu:
      // The rank check comes first, so a refused player gets its message and no submenu. The three
      // shop menus differ in the rank they require: 2 here, 1 for groceries and 3 for the
      // restaurant.
      if (PassesRankCheck(2)) OpenLocalMenu(u"", Caption::pharmacyShops, {100, 101});
      return;
    case Action::GroceryMenu:
      if (PassesRankCheck(1)) OpenLocalMenu(u"", Caption::groceryShops, {102, 103});
      return;
    case Action::RestaurantMenu:
      if (PassesRankCheck(3)) OpenLocalMenu(u"", Caption::restaurantShops, {104, 105});
      return;
    case Action::SpecialEquipMenu:
      // Cloaks, tanto, secret books, pets and disguises: the five outfit tabs.
      OpenLocalMenu(u"", Caption::specialEquipCategories,
                    {Action::CloakShop, Action::TantoShop, Action::SecretBookShop, Action::PetShop,
                     Action::DisguiseShop});
      return;
    case Action::WeaponElementMenu:
      // The captions must follow the order of the ids, because the range is built in ascending
      // order and paired with them by position.
      OpenLocalMenu(Caption::chooseElement, Caption::elementNames,
                    Range(Action::FirstWeaponElement, Action::LastWeaponElement));
      return;
    case Action::ClothingMenu:
      OpenLocalMenu(Caption::chooseClothingType, Caption::clothingTypeMenu, Range(113, 117));
      return;
    case Action::AccessoryMenu:
      OpenLocalMenu(Caption::chooseAccessoryType, Caption::accessoryTypeMenu, Range(118, 121));
      return;
    case Action::StorageChest:
    case Action::StorageChestAlt:
      OpenStorageChest();
      return;
    case Action::WeaponShop:
      GameScreen::OpenFuncWithElement(8, 0);
      return;
    case Action::Blacksmith:
    case Action::BlacksmithAlt:
      ShowBlacksmithMenu();
      return;
    case Action::CrystalExchange:
      // The title falls back to empty text when the caption list has no entries, which avoids
      // indexing an empty list. Function 78 fits in int8_t, whose upper limit is 127.
      if (MainScreen* owner = Screen())
        owner->OpenWindow(MakeBagTabWindow<EquipExchangeWindow>(
            owner, Caption::crystalExchangeTabs.empty() ? std::u16string() : Caption::crystalExchangeTabs[0],
            static_cast<int8_t>(CrystalExchangeFunction)));
      return;
    case Action::BlessingWheel:
      if (MainScreen* owner = Screen()) owner->OpenWindow(std::make_shared<BlessingWheelWindow>(owner));
      return;
    case Action::TopRace:
      if (MainScreen* owner = Screen()) owner->OpenWindow(std::make_shared<TopRaceWindow>(owner));
      return;
    case Action::TalkToNpc59:
      // Talks to the first match only and skips null entries. If no such NPC is on the list, the
      // action does nothing.
      for (const auto& npc : game->vNpc) {
        if (npc && npc->idd == GuideNpcTemplate) {
          GameScreen::TalkToNpc(*npc);
          return;
        }
      }
      return;
    case Action::PartyInvite:
      // TargetName is evaluated before the call, so without a player target nothing is sent. The
      // same holds for the other actions that take a name.
      GameScreen::SendPartyInvite(TargetName());
      return;
    case Action::AddFriend:
      GameScreen::SendAddFriend(TargetName());
      return;
    case Action::InviteToDuel:
      GameService::InviteToDuel(TargetName());
      return;
    case Action::PrivateChat:
      ChatWindow::OpenPrivateChat(TargetName());
      return;
    case Action::TradeRequest:
      game->SendTradeRequest(TargetName());
      return;
    case Action::ViewInfo:
      GameScreen::SendViewCharInfo(TargetName());
      return;
    case Action::StartVendetta:
      GameService::StartVendetta(TargetName());
      return;
    case Action::SendMail:
      GameScreen::OpenSendMailWindow(TargetName());
      return;
    case Action::JoinPlayerClan:
      GameService::RequestJoinPlayerClan(TargetName());
      return;
    case Action::InviteToClan:
      GameService::InviteToClan(TargetName());
      return;
    case Action::PlayerRequest54:
      GameScreen::SendPlayerRequest54(TargetName());
      return;
    case Action::OpenBag:
      game->OpenWindow(std::make_shared<BagWindow>(game.get()));
      return;
    case Action::StorageChestRanked:
      // Unlike the plain chest actions, this one requires rank 4, and an exception from it is
      // caught in RunAction.
      if (PassesRankCheck(4)) GameScreen::OpenFunc(StorageChestFunction);
      return;
    case Action::Function49:
      if (PassesRankCheck(1)) GameScreen::OpenFunc(49);
      return;
    case Action::SystemSettings:
      if (MainScreen* owner = Screen()) owner->OpenWindow(std::make_shared<SystemSettingsWindow>(owner));
      return;
    case Action::LogOut:
      game->StartLogout();
      return;
    case Action::ExitGame:
      // Only asks for confirmation. The current screen shows the dialog and is also handed over
      // with the answer id; without a current screen nothing happens.
      if (const auto& current = DataCenter::GetInstance().currentScreen)
        current->ShowConfirmDialog(Caption::confirmExitGame, ConfirmExitAnswer, current.get());
      return;
    case Action::GiftCode:
      game->OpenHudWindow(GameScreen::HudWindow::GiftCode, {});
      return;
    case Action::KeyboardSettings:
      if (MainScreen* owner = Screen()) owner->OpenWindow(std::make_shared<KeyboardSettingWindow>(owner));
      return;
    default:
      // 12 and every other id do nothing.
      return;
  }
}

// Builds a 19-entry menu from the caption list and ten fixed labels, and requires rank 5 before
// anything is assembled.
void NpcMenuWindow::ShowBlacksmithMenu() {
  if (!PassesRankCheck(5)) return;
  std::vector<std::u16string> options = Caption::blacksmithFunctions;
  // Pads or cuts the captions to exactly nine, matching the nine positive ids below. This puts the
  // first fixed label at index 9, where -53 stands, and the last at index 18, where -65 stands.
  // Adding an entry means changing labels and ids together.
  options.resize(9);
  for (const char16_t* text :
       {u"Ghep Tanto", u"Tach Tanto", u"Ghep Thoi Trang", u"Tach Thoi Trang", u"Ghep Pet", u"Tach Pet",
        u"Ghep Canh", u"Tach Canh", u"Ghep Mat", u"Tach Mat"})
    options.emplace_back(text);
  OpenLocalMenu(
      u"", options,
      {122, 123, 124, 125, 126, 202, 203, 204, 205, -53, -62, -54, -58, -55, -60, -66, -68, -63, -65});
}

// Sets the two hooks through which other code opens this window, so it has to run before either is
// used. Neither lambda captures anything; the first looks up the game on each call and does
// nothing if there is none.
void NpcMenuWindow::InstallOpener() {
  GameScreen::openNpcMenu = [](const std::u16string& prompt, std::vector<GameScreen::MenuRow> rows,
                               std::shared_ptr<Entity> target) {
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    std::vector<std::u16string> texts;
    std::vector<int32_t> ids;
    // Splits each row into parallel lists, so text and id share an index. The rows were passed by
    // value, which allows their text to be moved out.
    for (auto& row : rows) {
      texts.push_back(std::move(row.text));
      ids.push_back(row.actionId);
    }
    // The target goes along with the menu because TargetName later needs it for the actions aimed
    // at a player.
    game->OpenWindow(std::make_shared<NpcMenuWindow>(game.get(), prompt, texts, ids, std::move(target)));
  };
  // Menus that their owner answers, such as the item-use choices on the bare game screen.
  WindowRegistry::SetOptionMenuOpener([](MainScreen& screen, const std::u16string& prompt,
                                         const std::vector<std::u16string>& options, int32_t ownerId) {
    // Passes a single owner id in place of a list of action ids, so these options carry no ids for
    // RunAction.
    screen.OpenWindow(std::make_shared<NpcMenuWindow>(&screen, prompt, options, ownerId));
  });
}

}  // namespace Nuvero::Game
