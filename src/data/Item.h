#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemOption.h"

namespace Nuvero::Game {

class IconGlow;
class ItemWearer;
class Graphics;
class ItemTemplate;
class Message;

// One concrete item: a bag stack, worn equipment, an offer, a reward or a drop.
// It refers to its template by id and adds what belongs to the instance.
// Sources: Item.cpp (record, options, kinds, limits, texts), ItemPaint.cpp (icon).
class Item {
 public:
  // Template types the item rules name.
  static constexpr int32_t TypeCrystalValued = 10;
  static constexpr int32_t TypeBiKip = 11;
  static constexpr int32_t TypeCloak = 12;
  static constexpr int32_t TypeBuaNo = 13;
  static constexpr int32_t TypeCaiTrang = 14;
  static constexpr int32_t TypeElementMatch = 15;
  static constexpr int32_t TypeStone = 21;
  static constexpr int32_t TypeTransferTalisman = 25;
  static constexpr int32_t TypeGem = 32;
  static constexpr int32_t TypeFixedPrice = 34;
  static constexpr int32_t TypeAura = 44;
  static constexpr int32_t TypeHieuUng = 45;
  static constexpr int32_t TypeHonHoan = 46;
  static constexpr int32_t TypeNotUsable = 98;
  static constexpr int32_t TypeOptionText = 99;
  // Matches every element.
  static constexpr int32_t UniversalElementItem = 881;

  // The item ordering: levelNeed descending, then locked first, then slot ascending.
  struct LevelComparator {
    bool operator()(const Item& a, const Item& b) const;
    bool operator()(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) const {
      return (*this)(*a, *b);
    }
  };
  static const LevelComparator levelComparator;

  Item();
  explicit Item(int32_t id);
  Item(int32_t id, bool isLock);
  // Always locked, whatever the second argument says.
  Item(int32_t id, bool lockIgnored, int32_t amount);

  // ---- Record and access ---------------------------------------------------
  // Fills the item from an item record. A template id that is not in the table
  // raises InvalidDataException before anything more is read; the handler
  // drops the rest of the message.
  void Read(Message& msg);
  // Shallow copies; null (and the failure logged) when copying fails.
  std::shared_ptr<Item> Copy() const;
  std::shared_ptr<Item> Clone() const { return Copy(); }
  // Null when the table has no entry `id` (logged).
  std::shared_ptr<ItemTemplate> GetItemTemplate() const;
  void SetAmount(int32_t newAmount);
  int32_t GetAmount() const;
  std::u16string GetElementName() const;
  const std::shared_ptr<IconGlow>& UpgradeGlow() const { return upgradeGlow; }

  // ---- Options ---------------------------------------------------------------
  // The parsed options; empty when the item has none. InvalidDataException
  // for a malformed text.
  std::vector<ItemOption> GetOptions() const;
  static std::u16string JoinOptions(const std::vector<ItemOption>& options);
  static std::u16string JoinOptionList(const std::vector<ItemOption>& options) {
    return JoinOptions(options);
  }
  // Moves the non-gem options along their per-level increments to the new level.
  void SetLevel(int32_t newLevel);
  // Inlays up to gemCount gems of one kind: {gem item id, old level, new
  // level, gems used}, or none without a matching gem option.
  std::optional<std::array<int32_t, 4>> UpgradeGemOption(int32_t gemCount, int32_t gemItemId);
  // Appends the gem options to gemOptions; the last one of that gem, if any.
  std::optional<ItemOption> FindGemOption(std::vector<ItemOption>& gemOptions, int32_t gemId) const;
  void AddTypeBonusOption(std::vector<ItemOption>& list) const;

  // ---- Kinds -------------------------------------------------------------------
  bool IsTypeTrangBi() const;
  bool IsTypePet() const;
  bool IsTypeAura() const;
  bool IsTypeHieuUng() const;
  bool IsTypeHonHoan() const;
  bool IsWeapon() const;
  bool IsClothing() const;
  bool IsAccessory() const;
  bool IsMainEquipment() const;
  bool IsCloak() const;
  bool IsStone() const;
  bool IsSharinganType() const;
  bool IsByakuganType() const;
  bool IsRinneganType() const;
  bool IsEventItem() const;
  bool IsMaxedBiKip() const;
  bool IsMaxedBuaNo() const;
  bool IsCombinableCaiTrang() const;
  bool IsSeparableCaiTrang() const;
  bool IsEnhanceInput() const;
  bool IsEnhancedEquipment() const;
  bool IsInlayInput() const;
  bool IsTransferInput() const;
  bool IsRefineInput() const;
  bool IsBuaNoUpgradeInput() const;
  bool IsTinhLuyen() const;
  bool IsHienNhanUpgradeInput() const;
  bool IsSharinganUpgradeInput() const;
  bool IsByakuganUpgradeInput() const;
  bool IsRinneganUpgradeInput() const;
  bool IsLucDaoTierOrGem() const;
  bool IsThienDaoTierOrGem() const;
  bool IsAdvancedTierOrGem() const;
  bool IsTailedBeast() const;
  bool IsItachiCloak() const { return id == 127; }
  bool UsesAltAppearanceSlot() const { return id == 813 || id == 863; }
  bool IsUsable() const;

  // ---- Option markers ----------------------------------------------------------
  bool HasHokageMarker() const;
  bool HasSharinganMarker() const;
  bool HasByakuganMarker() const;
  bool HasRinneganMarker() const;
  bool HasHienNhanMarker() const;
  bool HasLucDaoMarker() const;
  bool HasLucDaoTier() const;
  bool HasThienDaoTier() const;
  bool HasVoCucTier() const;
  bool HasAdvancedTierMarker() const;
  bool HasHokageOrAdvancedMarker() const;
  bool HasGemOption() const;

  // ---- Limits ---------------------------------------------------------------------
  bool CanEnhance() const;
  int32_t GetMaxGemLevel() const;
  int32_t GetMaxGemTypes() const;

  // ---- Prices and texts ------------------------------------------------------------
  int32_t GetBuyPrice() const;
  int32_t GetBuyCurrencyStyle() const;
  std::u16string GetBuyPriceText() const;
  std::u16string GetSellPriceText() const;
  std::u16string GetDurationText() const;
  std::u16string GetExpiryDateText() const;

  // ---- Element matching and sets ----------------------------------------------------
  // The other two types of the item's set; empty for types outside the sets.
  std::vector<int32_t> GetLinkedEquipTypes();
  static std::shared_ptr<Item> FindEquippedByType(int32_t type, bool bodySet, const ItemWearer& owner);
  int32_t CountElementMatches(bool bodySet, const ItemWearer& owner);
  void SetElementBorder();

  // The number of refining crystals the item is worth.
  int32_t GetTinhThachValue() const;

  // ---- Painting (origin: the slot centre) ---------------------------------------------
  void PaintIcon(Graphics& g);
  void UpdateUpgradeGlow();

  int32_t idBuy = 0;
  // Template id; negative: an empty slot.
  int32_t id = 0;
  int32_t amount = 0;
  int32_t amountBuy = -1;
  int32_t index = 0;
  int32_t borderFrame = 0;
  int32_t borderIconId = -1;
  int8_t he = 0;
  // -1 permanent; an expiry time (Unix ms) or, for offers, a duration (ms).
  int64_t expiry = -1;
  std::u16string strOptions;
  int32_t bacBuy = 0;
  int32_t bacKhoaBuy = 0;
  int32_t vangBuy = 0;
  int32_t vangKhoaBuy = 0;
  int32_t tinhThachBuy = 0;
  int32_t lucDaoBuy = 0;
  bool isLucDao = false;
  int32_t moneyOld = 0;
  int32_t moneyNew = 0;
  int8_t level = 0;
  bool isLock = false;
  std::shared_ptr<IconGlow> upgradeGlow;
  std::vector<int32_t> linkedEquipTypes;
  int32_t containerType = 0;
  bool shakeIcon = false;
  int32_t shakeOffset = 0;

 private:
  // The template, or null, without logging.
  std::shared_ptr<ItemTemplate> FindTemplate() const;
  // The template; InvalidDataException when the table has no entry `id`.
  const ItemTemplate& Template() const;
  int32_t Type() const;
  bool HasOption(int32_t optionId) const;
  void StartLevelHueShift(Graphics& g) const;
  void PaintBorder(Graphics& g) const;
  void ApplyDisplayLevel(const ItemTemplate& templ, int32_t& iconId);
};

}  // namespace Nuvero::Game
