/*
 * Holds the construction of characters, the single own character, and small read-outs such as item
 * arrays, panel texts and bar widths. The own character lives in one function-local slot, and
 * identity is decided by comparing addresses with that slot, not by entity id. Its object must
 * therefore stay in place for as long as others hold it.
 */
#include "world/Character.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/DanhHieu.h"
#include "data/Item.h"
#include "data/PhanThan.h"
#include "render/GameFont.h"
#include "world/Effect.h"
#include "world/MovePoint.h"

namespace Nuvero::Game {

namespace {

std::shared_ptr<Character>& InstanceSlot() {
  static std::shared_ptr<Character> instance;
  return instance;
}

std::u16string Decimal(int64_t value) {
  const std::string text = std::to_string(value);
  // Digits and the minus sign are ASCII, so each char widens to exactly one UTF-16 unit.
  return std::u16string(text.begin(), text.end());
}

}  // namespace

Character::Character() : Character(0) {
  facing = FacingLeft;
}

Character::Character(int32_t entityId)
    : arrItemBody(BodySlotCount),
      arrItemBody2(BodySlotCount),
      arrItemExtend(ExtendSlotCount),
      arrItemSkillViThu(6),
      arrItemPet(4),
      arrItemHoaQuang(HaoQuangSlotCount),
      arrSkillPet(4),
      infoPhanThan(std::make_shared<PhanThan>()) {
  kind = EntityKind;
  idEntity = entityId;
  width = 30;
  height = 48;
}

Character::~Character() = default;

const std::shared_ptr<Character>& Character::GetInstance() {
  auto& instance = InstanceSlot();
  if (!instance) instance = std::make_shared<Character>();
  return instance;
}

void Character::ResetForTests() {
  auto& instance = InstanceSlot();
  // Assigns into the existing object instead of replacing it, so held pointers and the address
  // test of IsMe stay valid.
  if (instance) *instance = Character();
  currencyNotices = CurrencyNotices::Defaults();
  onClanSkillsRead = nullptr;
}

bool Character::IsMe() const {
  // Reads the slot without creating the character, so this is false until GetInstance has run.
  return this == InstanceSlot().get();
}

bool Character::IsMe(const Entity& entity) {
  const Character* me = InstanceSlot().get();
  return me != nullptr && &entity == static_cast<const Entity*>(me);
}

// The pointer refers to the member itself: changes made through it alter the character, and it
// must not outlive it.
std::vector<std::shared_ptr<Item>>* Character::GetItemArray(int32_t arrayType) {
  switch (arrayType) {
    case 0:
      return &arrItemBag;
    case 1:
      return &arrItemBox;
    case 2:
      return &arrItemBody;
    case 3:
      return &arrItemBody2;
    case 4:
      return &arrItemExtend;
    default:
      return nullptr;
  }
}

int32_t Character::GetCloakRank() const {
  if (arrItemBody.size() <= static_cast<size_t>(SlotCloak) || !arrItemBody[SlotCloak]) return 0;
  switch (const int32_t id = arrItemBody[SlotCloak]->id) {
    case 124:
      return 12;
    case 345:
      return 13;
    case 535:
      return 11;
    default:
      // Id 125 gives rank 2, for example; the cases above override this formula.
      return id - 123;
  }
}

std::optional<std::u16string> Character::GetDisplayName() const {
  return name + u" (Lv " + Decimal(Level()) + u")";
}

std::optional<std::u16string> Character::GetHpText() const {
  return Decimal(hp) + u"/" + Decimal(hpFull);
}

std::optional<std::u16string> Character::GetSubText() const {
  return Decimal(mp) + u"/" + Decimal(mpFull);
}

int64_t Character::BarWidth(int64_t current, int64_t maximum, int32_t maxWidth) {
  if (maximum < 1) return 0;
  // The 64-bit product wraps as the game's does.
  const auto product =
      static_cast<int64_t>(static_cast<uint64_t>(current) * static_cast<uint64_t>(int64_t{maxWidth}));
  // With 50 of 200 and a width of 80 the bar is 4000 / 200 = 20. The clamp keeps it within 0 and
  // maxWidth when current is negative or above maximum.
  return std::clamp<int64_t>(product / maximum, 0, maxWidth);
}

void Character::UpdateNameWidth() {
  const std::u16string text = idEntity > DiscipleIdBase ? u"Trợ thủ " + name : DisplayNameWithRankTitle();
  try {
    nameWidth = GameFont::GetWidth(GameFont::regular, text);
  } catch (const std::exception&) {
    // Without fonts (before the canvas exists) the name has no width yet.
    nameWidth = 0;
  }
}

}  // namespace Nuvero::Game
