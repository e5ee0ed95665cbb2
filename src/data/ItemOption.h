#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

class Item;

// The template of one option id: display text with "#" for the value and "@"
// for a second quantity, a kind and the per-level increments.
class ItemOptionTemplate {
 public:
  // Option kinds with a meaning in the client.
  static constexpr int8_t TypeGem = 8;
  static constexpr int8_t TypeSkillLevel = 52;
  static constexpr int8_t TypeThousandths = 54;

  explicit ItemOptionTemplate(int32_t id) : id(static_cast<int16_t>(id)) {}

  // The per-level increments: entry k is what level k + 1 adds. Ordinary
  // options keep at most 59 (options 207 and 208 at most 18); gems keep all.
  std::vector<int32_t> GetLevelValues() const;

  int16_t id = 0;
  std::u16string name;
  int8_t type = 0;
  // For kind 52: the levelNeed of the skill the option names.
  int8_t level = 0;
  // Increments separated by ";".
  std::u16string strOption;
};

// One entry of an option text: "id,value[,max[,gemLevel]]".
class ItemOption {
 public:
  // Marker options with a fixed meaning.
  static constexpr int32_t HokageMarker = 148;
  static constexpr int32_t SharinganMarker = 159;
  static constexpr int32_t ByakuganMarker = 163;
  static constexpr int32_t RinneganMarker = 164;
  static constexpr int32_t HienNhanMarker = 165;
  static constexpr int32_t LucDaoMarker = 361;
  static constexpr int32_t ThienDaoTier = 379;
  static constexpr int32_t VoCucTier = 380;
  static constexpr int32_t CombinedWith = 340;

  // Splits at "," (empty parts kept) and parses each part; a part that is
  // not a number raises InvalidDataException.
  explicit ItemOption(std::u16string_view data);

  // The entries of a whole option text separated by ";" (empty parts kept,
  // and so rejected); an empty text has none.
  static std::vector<ItemOption> ParseList(std::u16string_view text);

  // The template at index values[0]; IndexOutOfRangeException when the table
  // has no such entry.
  std::shared_ptr<ItemOptionTemplate> GetItemOptionTemplate() const;

  int32_t GetId() const { return At(0); }
  int32_t GetValue() const { return At(1); }
  // -1 when the entry has no maximum.
  int32_t GetMaxValue() const { return values.size() >= 3 ? values[2] : -1; }
  int32_t GetGemLevel() const { return At(3); }
  int32_t SetValue(int32_t newValue);
  int32_t AddValue(int32_t delta);
  int32_t SetMaxValue(int32_t maxValue);

  std::u16string ToOptionString() const;

  // The line shown in item details.
  std::u16string GetText() const;
  // The text for a character class; none when a skill-level option names no
  // skill of that class.
  std::optional<std::u16string> GetTextForClass(int32_t classId) const;
  std::u16string GetValueMaxText() const;
  // The value after adding upgrade points, capped by the maximum.
  std::u16string GetUpgradePreviewText(int32_t bonusPoints) const;

  bool IsAtMaxGemLevel(const Item& item) const;

  // Gem item id <-> gem option id; -1 for any other id.
  static int32_t GetOptionIdForGem(int32_t gemItemId);
  int32_t GetGemItemId() const;
  // Value 0, no maximum, gem level 0.
  static ItemOption CreateGemOption(int32_t gemItemId);

  bool IsAdvancedTierMarker() const;
  bool IsLucDaoMarker() const { return GetId() == LucDaoMarker; }
  bool IsLucDaoTier() const { return GetId() == LucDaoMarker; }
  bool IsThienDaoTier() const { return GetId() == ThienDaoTier; }
  bool IsVoCucTier() const { return GetId() == VoCucTier; }

  // The numbers of the entry in order.
  std::vector<int32_t> values;

 private:
  int32_t At(size_t index) const;
  int32_t& At(size_t index);
  const ItemOptionTemplate& Template() const;
};

}  // namespace Nuvero::Game
