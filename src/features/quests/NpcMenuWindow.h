#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Entity;
class ScrollView;

// The option texts of a menu, one per raw option that is not empty:
//   "A#prompt#B"  shows ":-chat" + "AB"; "prompt" becomes the option's sub-menu prompt
//   "A#B"         shows ":-chat" + "A"
//   ":-!A"        a label that starts with a rich-text tag keeps it (no chat icon)
//   "A,x,y"       shows "A"; picking it opens a sub-menu of "x" and "y"
class MenuOptionText {
 public:
  struct Built {
    std::vector<std::u16string> labels;
    // One per raw option (same index), "" where the option has none.
    std::vector<std::u16string> subMenuPrompts;
  };
  static Built Build(const std::vector<std::u16string>& rawOptions);
  // The part of a label before its first ",": what a row shows.
  static std::u16string ShownPart(const std::u16string& label);
  // Whether a label marks the choice the quest wants (":-!" or ":-?").
  static bool IsQuestChoice(const std::u16string& label);
};

// Local action ids of menu options (owner -1).
struct MenuActionId {
  static constexpr int32_t PharmacyMenu = 0;
  static constexpr int32_t GroceryMenu = 1;
  static constexpr int32_t RestaurantMenu = 2;
  static constexpr int32_t SpecialEquipMenu = 3;
  static constexpr int32_t WeaponElementMenu = 4;
  static constexpr int32_t ClothingMenu = 5;
  static constexpr int32_t AccessoryMenu = 6;
  static constexpr int32_t StorageChest = 7;
  static constexpr int32_t WeaponShop = 8;
  static constexpr int32_t StorageChestAlt = 9;
  static constexpr int32_t Blacksmith = 10;
  static constexpr int32_t BachBaoRuong = 11;
  static constexpr int32_t TradeEntry = 12;
  static constexpr int32_t CrystalExchange = 13;
  static constexpr int32_t BlessingWheel = 14;
  static constexpr int32_t TopRace = 15;
  static constexpr int32_t TalkToNpc59 = 16;
  static constexpr int32_t PartyInvite = 50;
  static constexpr int32_t AddFriend = 51;
  static constexpr int32_t InviteToDuel = 52;
  static constexpr int32_t PrivateChat = 53;
  static constexpr int32_t TradeRequest = 54;
  static constexpr int32_t ViewInfo = 55;
  static constexpr int32_t StartVendetta = 58;
  static constexpr int32_t SendMail = 59;
  static constexpr int32_t JoinPlayerClan = 60;
  static constexpr int32_t InviteToClan = 61;
  static constexpr int32_t PlayerRequest54 = 62;
  static constexpr int32_t FirstShopFunction = 100;
  static constexpr int32_t LastShopFunction = 105;
  static constexpr int32_t CloakShop = 106;
  static constexpr int32_t SecretBookShop = 107;
  static constexpr int32_t FirstWeaponElement = 108;
  static constexpr int32_t LastWeaponElement = 112;
  static constexpr int32_t FirstClothingFunction = 113;
  static constexpr int32_t LastClothingFunction = 121;
  static constexpr int32_t FirstBlacksmithFunction = 122;
  static constexpr int32_t LastBlacksmithFunction = 126;
  static constexpr int32_t TantoShop = 127;
  // The two outfit tabs that have no action of their own elsewhere: pets and disguises.
  static constexpr int32_t PetShop = 128;
  static constexpr int32_t DisguiseShop = 129;
  static constexpr int32_t OpenBag = 200;
  static constexpr int32_t StorageChestRanked = 201;
  static constexpr int32_t Function87 = 202;
  static constexpr int32_t Function90 = 203;
  static constexpr int32_t Function94 = 204;
  static constexpr int32_t Function95 = 205;
  static constexpr int32_t BlacksmithAlt = 206;
  static constexpr int32_t Function49 = 207;
  static constexpr int32_t Function99 = 208;
  static constexpr int32_t SystemSettings = 900;
  static constexpr int32_t LogOut = 901;
  static constexpr int32_t ExitGame = 902;
  static constexpr int32_t Function56 = 903;
  static constexpr int32_t GiftCode = 904;
  static constexpr int32_t KeyboardSettings = 905;
  // No action: the menu only closes.
  static constexpr int32_t NoAction = -1;
};

// The option menu of the game screen, in the bottom-left corner: a short prompt over a scrolling
// list of options and a farewell button. Who answers a pick is the owner: an NPC id (0 or more,
// sent to the server as an NPC menu choice), ItemUseOwner (a choice of the shortcut item), -2 (a
// server menu, which stays open for the server's next menu), -3 or -4 (server option menus
// answered like NPC menus) or -1 (local actions by `MenuActionId`). A pick takes effect on the
// third tick after the tap, so the selection bar shows first.
class NpcMenuWindow : public FeatureWindow {
 public:
  static constexpr int32_t LocalOwner = -1;
  static constexpr int32_t NoAction = MenuActionId::NoAction;
  static constexpr int32_t ServerMenuOwner = -2;
  static constexpr int32_t ServerOptionOwner = -3;
  static constexpr int32_t ServerOptionMenuOwner = -4;
  static constexpr int32_t ItemUseOwner = 30000;
  static constexpr int32_t OptionListAction = 1001;
  static constexpr int32_t FarewellAction = 1000;
  static constexpr int32_t RowHeight = 17;
  static constexpr int32_t MinWidth = 160;
  static constexpr int32_t MinHeight = 172;
  // Prompt lines plus options from which the window is compact (ten rows high).
  static constexpr int32_t CompactRows = 11;
  static constexpr int32_t PickDelayTicks = 3;
  // How near the quest NPC the player stands for the tutorial hand to show.
  static constexpr int32_t TutorialRange = 39;

  // A local menu: option i runs actionIds[i].
  NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                const std::vector<std::u16string>& rawOptions, const std::vector<int32_t>& actionIds);
  // A local menu about another player.
  NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                const std::vector<std::u16string>& rawOptions, const std::vector<int32_t>& actionIds,
                std::shared_ptr<Entity> target);
  // A menu that the owner answers.
  NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                const std::vector<std::u16string>& rawOptions, int32_t ownerId);
  // A sub-menu of the option `parentIndex` of an owner's menu.
  NpcMenuWindow(MainScreen* ownerScreen, const std::u16string& promptText,
                const std::vector<std::u16string>& rawOptions, int32_t ownerId, int32_t parentIndex);

  // Texts, size, position, the option list and the farewell button.
  void InitMenu(MainScreen* ownerScreen, const std::u16string& promptText,
                const std::vector<std::u16string>& rawOptions);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Asks for the storage chest (function 50).
  static void OpenStorageChest();
  // The blacksmith's 19 crafting functions, from rank 5.
  void ShowBlacksmithMenu();
  // Makes the game screen's menus (main menu, player actions, HUD menus) open this window.
  static void InstallOpener();

  const std::vector<std::u16string>& OptionTexts() const { return optionTexts; }
  const std::vector<std::u16string>& PromptLines() const { return promptLines; }
  const std::shared_ptr<ScrollView>& OptionListView() const { return optionListView; }
  bool IsCompactLayout() const { return isCompactLayout; }
  int32_t MenuOwnerId() const { return menuOwnerId; }
  int32_t ParentOptionIndex() const { return parentOptionIndex; }
  const std::vector<int32_t>& OptionActionIds() const { return optionActionIds; }
  const std::vector<std::u16string>& SubMenuPrompts() const { return subMenuPrompts; }
  int32_t SelectCountdown() const { return selectCountdown; }

 private:
  // The row the tutorial hand points at, -1 for none.
  int32_t TutorialRow() const;
  void UpdateTutorialPointer();
  void CarryOutPick(int32_t option);
  void PickOwnersOption(int32_t option);
  // Runs a local action; a failure is logged and nothing else happens.
  void RunAction(int32_t actionId);
  void RunActionUnguarded(int32_t actionId);
  // Whether the player has the rank; when not, says so in a toast.
  static bool PassesRankCheck(int32_t rank);
  // A local sub-menu on this window's screen.
  void OpenLocalMenu(const std::u16string& prompt, const std::vector<std::u16string>& options,
                     const std::vector<int32_t>& actionIds);
  // The player this menu is about; throws when there is none.
  const std::u16string& TargetName() const;

  std::vector<std::u16string> optionTexts;
  std::vector<std::u16string> promptLines;
  std::shared_ptr<ScrollView> optionListView;
  int32_t selectCountdown = 0;
  std::vector<int32_t> optionActionIds;
  std::shared_ptr<Entity> targetEntity;
  int32_t parentOptionIndex = -1;
  int32_t menuOwnerId = LocalOwner;
  std::vector<std::u16string> subMenuPrompts;
  bool isCompactLayout = false;
};

}  // namespace Nuvero::Game
