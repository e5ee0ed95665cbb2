#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nuvero::Game {

class CharacterWindow;
class Character;
class CommandTable;
class Message;
class TabTroThu;

// The action id of choice i of an item-use menu, and the owner id of the option menu window that
// shows the choices on the bare game screen.
struct ItemUseOptionId {
  static constexpr int32_t First = 30000;
  static constexpr int32_t MenuOwnerId = First;
  static constexpr int32_t Of(int32_t choice) { return First + choice; }
};

// The server commands of items, the bag and the character sheet: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class ItemMessageHandlers {
 public:
  static void Register(CommandTable& table);
  // True while the game screen's top window keeps currency changes out of the chat log: the
  // mailbox, the top-up points page, the treasure chest and the gold shop.
  static bool IsCurrencyLogHiddenByTopWindow();

  // -121: a character's wings
  static void ReadInfoCanh(Message& msg);
  // -120: a character's eyes
  static void ReadInfoMat(Message& msg);
  // -116: pet item to the bag
  static void ItemPetToBag(Message& msg);
  // A halo item to the bag, in the shape of -116 (no command is routed to it)
  static void ItemHoaQuangToBag(Message& msg);
  // -114: a character's pet
  static void ReadItemPet(Message& msg);
  // -95: bag, silver and clone skill
  static void OnReceiveBagAndPhanThanInfo(Message& msg);
  // -94: a character's slot 14 worn item
  static void OnCharacterSlotWornItem(Message& msg);
  // -81: floating exp gain
  static void OnReceiveExpGainText(Message& msg);
  // -21: worn-set slot update
  static void OnWornSetSlotUpdate(Message& msg);
  // -58: worn-set-2 slot update
  static void OnWornSet2SlotUpdate(Message& msg);
  // -57: storage-box slot update
  static void OnStorageBoxSlotUpdate(Message& msg);
  // -49: points and quest counters
  static void OnReceivePointsAndQuestCounts(Message& msg);
  // -29: several bag slots
  static void OnReceiveBagSlotUpdates(Message& msg);
  // -27: gold, silver, locked silver
  static void OnReceiveMoneyUpdateShowBacKhoa(Message& msg);
  // -26: gold, silver, locked silver
  static void OnReceiveMoneyUpdateShowBac(Message& msg);
  // -25: options for using an item
  static void OnReceiveItemUseOptions(Message& msg);
  // -23: activity points
  static void OnReceiveHoatLucUpdate(Message& msg);
  // -16: empty one slot of a container
  static void OnEmptyOneSlotContainer(Message& msg);
  // -4: bag slot update
  static void OnBagSlotUpdate(Message& msg);
  // 10: bag slots emptied
  static void OnReceiveBagItemsRemoved(Message& msg);
  // 33: PK level, wealth, speed, trade status
  static void OnReceiveCharMiscStats(Message& msg);
  // 34: another player's profile
  static void OnReceiveViewedCharInfo(Message& msg);
  // 35: both equipment sets
  static void OnReceiveEquipSets(Message& msg);
  // 36: bag item to the backup set
  static void OnReceiveEquippedToBackupSet(Message& msg);
  // 37: backup-set item to the bag
  static void OnReceiveUnequippedFromBackupSet(Message& msg);
  // 63: character window statistics
  static void OnReceiveCharWindowStats(Message& msg);
  // 90: silver
  static void OnReceiveBacUpdate(Message& msg);
  // 91: locked silver
  static void OnReceiveBacKhoaUpdate(Message& msg);
  // 92: gold
  static void OnReceiveVangUpdate(Message& msg);
  // 93: locked gold
  static void OnReceiveVangKhoaUpdate(Message& msg);
  // 94: experience
  static void OnReceiveExpUpdate(Message& msg);
  // 109: one bag item
  static void OnReceiveBagItemAdded(Message& msg);
  // 110: empty one bag slot
  static void OnEmptyOneBagSlot(Message& msg);
  // 112: bag expansion removed
  static void OnReceiveBagExpansionRemoved(Message& msg);
  // 113: worn item to the bag
  static void OnReceiveItemUnequipped(Message& msg);
  // 114: chest item to the bag
  static void OnReceiveItemTakenFromChest(Message& msg);
  // 115: bag item to the chest
  static void OnReceiveItemPutInChest(Message& msg);
  // 116: item used
  static void OnReceiveItemUsed(Message& msg);
  // 117: bag or chest sorted
  static void OnReceiveItemsSorted(Message& msg);
  // 118: stack split
  static void OnReceiveItemSplit(Message& msg);
  // 120: several bag items
  static void OnReceiveBagItemsAdded(Message& msg);
  // 126: own skills and inner powers
  static void OnReceiveSkillsAndNoiTai(Message& msg);
  // -123 / -125: the own inner-power slots, their prices and the guide text
  static void ReadNoiTaiSlot(Message& msg);
  // -123 / -120: the inner-power catalogue
  static void ReadNoiTaiCatalog(Message& msg);
  // -123 / -75: a character's titles
  static void OnReceiveCharDanhHieu(Message& msg);
  // -123 / -73: the summary of the character the open sheet shows, as a text popup
  static void OnReceiveCharWindowSummary(Message& msg);
  // -123 / -72: a character's rank
  static void OnReceiveCharRank(Message& msg);
  // The 29 summary values in wire order; the last one is not shown.
  static constexpr size_t SummaryValueCount = 29;
  using SummaryValues = std::array<int64_t, SummaryValueCount>;
  // The summary text of the sheet's character, one line each ending with a line break.
  static std::u16string CharacterSummaryText(const CharacterWindow& window, const SummaryValues& values);
  // The wings block (five values) into `character`; the icons of its frames are requested.
  static void ReadInfoWing(Message& msg, Character& character);
  // The eye block and, when 60 bytes follow, the three halo entries into `character`.
  static void ReadInfoMat(Message& msg, Character& character);
  // Asks for the character-part icons of frames start..end, when that range is a sound one.
  static void RequestFrameIcons(int32_t start, int32_t end);
  // Asks for one character-part icon; tests watch the requests through it (default: the icon manager).
  static inline std::function<void(int32_t)> requestCharIcon;
  // Reads the viewed player's disciple that ends a profile (null without one), installed by the
  // disciple windows; without it the profile carries none.
  static inline std::function<std::shared_ptr<TabTroThu>(Message&, Character&)> viewedDisciple;
  // -123 / -58: the server's display value (the hide mask) for the own character
  static void OnReceiveHideServerValue(Message& msg);
};

}  // namespace Nuvero::Game
