/*
 * Routes item, bag and character-sheet commands from the server to static handlers and unpacks
 * their payloads into the player, the game screen and the open character window. Register fills
 * the command table, which then passes a message to the handler stored for its id. The handlers
 * with a body read in wire order, so reordering two reads shifts every value after them. Stats,
 * slots and the display value are read into locals first and stored only once the length check has
 * passed. Character window fields are touched only while that window is on top.
 */
#include "features/items/ItemMessageHandlers.h"

#include <array>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DanhHieu.h"
#include "features/items/CharacterWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "ui/CheckBox.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

void ItemMessageHandlers::Register(CommandTable& table) {
  table.Register(-121, ReadInfoCanh);
  // ReadInfoMat has a second overload that also takes a Character, so the cast picks the one whose
  // signature fits the table.
  table.Register(-120, static_cast<void (*)(Message&)>(ReadInfoMat));
  table.Register(-116, ItemPetToBag);
  table.Register(-114, ReadItemPet);
  table.Register(-95, OnReceiveBagAndPhanThanInfo);
  table.Register(-94, OnCharacterSlotWornItem);
  table.Register(-81, OnReceiveExpGainText);
  table.Register(-58, OnWornSet2SlotUpdate);
  // -57 is registered by the crafting handlers: under the tanto split window it is its preview.
  table.Register(-49, OnReceivePointsAndQuestCounts);
  table.Register(-29, OnReceiveBagSlotUpdates);
  table.Register(-27, OnReceiveMoneyUpdateShowBacKhoa);
  table.Register(-26, OnReceiveMoneyUpdateShowBac);
  table.Register(-25, OnReceiveItemUseOptions);
  table.Register(-23, OnReceiveHoatLucUpdate);
  table.Register(-21, OnWornSetSlotUpdate);
  table.Register(-16, OnEmptyOneSlotContainer);
  table.Register(-4, OnBagSlotUpdate);
  table.Register(10, OnReceiveBagItemsRemoved);
  table.Register(33, OnReceiveCharMiscStats);
  table.Register(34, OnReceiveViewedCharInfo);
  table.Register(35, OnReceiveEquipSets);
  table.Register(36, OnReceiveEquippedToBackupSet);
  table.Register(37, OnReceiveUnequippedFromBackupSet);
  table.Register(63, OnReceiveCharWindowStats);
  table.Register(90, OnReceiveBacUpdate);
  table.Register(91, OnReceiveBacKhoaUpdate);
  table.Register(92, OnReceiveVangUpdate);
  table.Register(93, OnReceiveVangKhoaUpdate);
  table.Register(94, OnReceiveExpUpdate);
  table.Register(109, OnReceiveBagItemAdded);
  table.Register(110, OnEmptyOneBagSlot);
  table.Register(112, OnReceiveBagExpansionRemoved);
  table.Register(113, OnReceiveItemUnequipped);
  table.Register(114, OnReceiveItemTakenFromChest);
  table.Register(115, OnReceiveItemPutInChest);
  table.Register(116, OnReceiveItemUsed);
  table.Register(117, OnReceiveItemsSorted);
  table.Register(118, OnReceiveItemSplit);
  table.Register(120, OnReceiveBagItemsAdded);
  table.Register(126, OnReceiveSkillsAndNoiTai);
  // Sub-ids are a separate number space under the Family command. For example, -58 alone is a
  // worn-set-2 slot update, while -58 under Family is the display value.
  table.RegisterSub(GeneralMessages::Family, -125, ReadNoiTaiSlot);
  table.RegisterSub(GeneralMessages::Family, -58, OnReceiveHideServerValue);
  table.RegisterSub(GeneralMessages::Family, -120, ReadNoiTaiCatalog);
  table.RegisterSub(GeneralMessages::Family, -75, OnReceiveCharDanhHieu);
  table.RegisterSub(GeneralMessages::Family, -73, OnReceiveCharWindowSummary);
  table.RegisterSub(GeneralMessages::Family, -72, OnReceiveCharRank);
}

void ItemMessageHandlers::OnCharacterSlotWornItem(Message&) {}

void ItemMessageHandlers::OnWornSetSlotUpdate(Message&) {}

void ItemMessageHandlers::OnWornSet2SlotUpdate(Message&) {}

void ItemMessageHandlers::OnStorageBoxSlotUpdate(Message&) {}

void ItemMessageHandlers::OnEmptyOneSlotContainer(Message&) {}

void ItemMessageHandlers::OnBagSlotUpdate(Message&) {}

void ItemMessageHandlers::OnReceiveCharWindowStats(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  // dynamic_cast turns a null pointer into null, so the one test below covers no game screen, no
  // top window and a top window of another kind. The payload is then left unread.
  auto* window = game ? dynamic_cast<CharacterWindow*>(game->GetTopWindow()) : nullptr;
  if (window == nullptr) return;
  // Read whole before anything changes: a message cut short leaves the window as it was.
  const int32_t craftingLevel = msg.ReadInt();
  const int32_t activityPoints = msg.ReadInt();
  const int8_t combatBook = msg.ReadByte();
  const int16_t skillPoints = msg.ReadShort();
  const int16_t potentialPoints = msg.ReadShort();
  const bool hideInfo = msg.ReadBoolean();
  const int8_t hideValue = msg.ReadByte();
  std::array<int32_t, 4> bases{};
  // Wire order is strength, chakra, MP, HP. Each short is widened to 32 bits.
  for (auto& base : bases) base = msg.ReadShort();
  std::array<int64_t, 17> attack{};
  // Only the first two attack values are 4-byte ints; the other 15 are shorts. With the 18 defence
  // shorts, the whole payload comes to 97 bytes.
  attack[0] = msg.ReadInt();
  attack[1] = msg.ReadInt();
  for (size_t i = 2; i < attack.size(); ++i) attack[i] = msg.ReadShort();
  std::array<int32_t, 18> defence{};
  for (auto& value : defence) value = msg.ReadShort();
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Character] Thông số nhân vật bị cắt ngắn: bỏ qua");
    return;
  }
  // A window without a character still gets its own statistics below; only the character's fields
  // are skipped.
  Character* shown = window->character.get();
  if (shown != nullptr) {
    shown->levelCheTao = craftingLevel;
    shown->hoatLuc = activityPoints;
    shown->sachChienDau = combatBook;
    shown->selectCaiTrang = CharacterWindow::HideServerValueToMask(hideValue);
    // Defence value 6 is the move speed in hundredths.
    shown->speedMove = static_cast<int16_t>(defence[6] / 100);
  }
  window->skillPoints = skillPoints;
  // Both counters restart from the same server value, so any difference between them from before
  // this message is gone.
  window->availablePotentialPoints = potentialPoints;
  window->remainingPotentialPoints = potentialPoints;
  if (window->hideInfoCheckBox) window->hideInfoCheckBox->isChecked = hideInfo;
  window->baseStrength = bases[0];
  window->baseChakra = bases[1];
  window->baseMp = bases[2];
  window->baseHp = bases[3];
  window->attackStats = attack;
  window->defenseStats = defence;
  // The box index doubles as the index into bases, so boxes must keep the strength, chakra, MP, HP
  // order and number no more than four.
  for (size_t k = 0; k < window->statTextBoxes.size(); ++k) {
    if (!window->statTextBoxes[k]) continue;
    window->statTextBoxes[k]->SetText(bases[k]);
    window->statTextBoxes[k]->minValue = bases[k];
  }
  window->isInfoLoaded = true;
  // Runs last, so the text is built after the new points and statistics are stored.
  window->BuildSkillInfoText(window->selectedSkillIndex);
}

void ItemMessageHandlers::OnEmptyOneBagSlot(Message&) {}

void ItemMessageHandlers::OnReceiveSkillsAndNoiTai(Message& msg) {
  // The skill list (which also rebuilds the skill bar), then the inner powers when they follow.
  const auto player = Character::GetInstance();
  if (!player) return;
  // Must come first, because the inner powers follow the skills in the same message. It sits
  // outside the try, so an exception here leaves the handler before the sheet is refreshed.
  player->ReadSkill(msg);
  if (msg.Available() > 0) {
    try {
      player->ReadNoiTai(msg);
    } catch (const std::exception& error) {
      // The skills stand; the inner powers stay as they were.
      Utils::Println(error, "ItemMessageHandlers.ReadNoiTai");
    }
  }
  // An open sheet on top shows the new lists at once.
  const auto game = GameScreen::GetInstanceOrNull();
  auto* window = game ? dynamic_cast<CharacterWindow*>(game->GetTopWindow()) : nullptr;
  if (!window) return;
  // A non-null window implies a non-null game, so game needs no second test. This also runs when
  // reading the inner powers failed.
  window->skills = game->skills;
  // A sheet showing another player keeps its inner powers, since this message carries only the own
  // character's.
  if (window->character && window->character->IsMe()) window->RefreshNoiTai();
}

namespace {

// The smallest slot record: opened flag, icon, two strings of at least two bytes each (a length
// byte and one character) and the three prices.
constexpr int32_t MinNoiTaiSlotBytes = 1 + 2 + 2 + 2 + 3 * 8;

// Gives null without a game screen or when the top window is of another kind. The pointer is
// borrowed: use it at once and don't store it.
CharacterWindow* TopCharacterWindow() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? dynamic_cast<CharacterWindow*>(game->GetTopWindow()) : nullptr;
}

}  // namespace

void ItemMessageHandlers::ReadNoiTaiSlot(Message& msg) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // The byte is signed, so a count of 200 arrives as -56; the cast restores it, giving a range of
  // 0 to 255.
  const int32_t count = static_cast<uint8_t>(msg.ReadByte());
  if (msg.RanPastEnd()) throw EndOfStreamException("inner-power slot count missing");
  // Rejects an impossible count before memory is reserved. A slot takes at least 31 bytes, so 10
  // slots with only 300 bytes left throw, as 310 are needed. A count of zero passes and later
  // empties the list.
  if (static_cast<int64_t>(count) * MinNoiTaiSlotBytes > msg.Available())
    throw InvalidDataException("inner-power slot count " + std::to_string(count) + " above the bytes left");
  std::vector<std::shared_ptr<NoiTaiSlot>> slots;
  slots.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const bool opened = msg.ReadBoolean();
    const int16_t icon = msg.ReadShort();
    std::u16string name = msg.ReadUTF();
    std::u16string detail = msg.ReadUTF();
    const int64_t gold = msg.ReadLong();
    const int64_t lockedSilver = msg.ReadLong();
    const int64_t lockedGold = msg.ReadLong();
    slots.push_back(std::make_shared<NoiTaiSlot>(opened, icon, std::move(name), std::move(detail), gold,
                                                 lockedSilver, lockedGold));
  }
  // Slots cut short would offer prices the server never sent: the page keeps the ones it had.
  if (msg.RanPastEnd()) throw EndOfStreamException("inner-power slots cut short");
  std::u16string guide = msg.ReadUTF();
  // Assigned only after the last read, so an exception above leaves the old slots and old guide
  // together.
  game->arrNoiTaiSlot = std::move(slots);
  game->guideNoiTai = std::move(guide);
  // Must follow the assignment: a shorter list can leave the shown page past its end.
  if (auto* window = TopCharacterWindow()) window->ClampNoiTaiPage();
}

// Here the display value is a short and goes to the own character; the statistics message carries
// it as a byte for the character the window shows. Without a player the value is dropped.
void ItemMessageHandlers::OnReceiveHideServerValue(Message& msg) {
  const int16_t value = msg.ReadShort();
  if (msg.RanPastEnd()) throw EndOfStreamException("display value missing");
  if (const auto player = Character::GetInstance())
    player->selectCaiTrang = CharacterWindow::ApplyHideServerValue(value);
}

}  // namespace Nuvero::Game
