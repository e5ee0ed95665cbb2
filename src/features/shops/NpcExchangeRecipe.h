#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Item;

// The fields every exchange recipe has: a tab, the inputs by template id with their amounts, the
// reward and the text of its button. A recipe line of a recipe file reads
//   tabIndex;inputIds;inputAmounts;rewardId;rewardAmount;buttonText
// (ids and amounts joined by ","); a line of exactly five fields has no tab index (tab 0), fields
// past the sixth are dropped, fewer than five give no recipe.
struct ExchangeRecipe {
  int32_t tabIndex = 0;
  std::vector<int32_t> inputIds;
  // By position; a missing amount counts as 1, extra amounts are ignored.
  std::vector<int32_t> inputAmounts;
  int32_t rewardId = -1;
  int32_t rewardAmount = 1;
  std::u16string buttonText;

  // The amount needed of input k: its amount, 1 when the amount list is shorter.
  int32_t AmountOf(size_t k) const { return k < inputAmounts.size() ? inputAmounts[k] : 1; }
  // The six-field line, unescaped.
  std::u16string Format() const;

  // The six fields of a recipe line; none for too few fields or a bad number (logged).
  static std::optional<ExchangeRecipe> ParseLine(const std::u16string& value);
};

// A recipe of the NPC 9 counter. Its id and amount lists need not match.
struct Npc9Recipe : ExchangeRecipe {
  Npc9Recipe() = default;
  Npc9Recipe(int32_t tab, std::vector<int32_t> ids, std::vector<int32_t> amounts, int32_t reward,
             int32_t amount, std::u16string text);
  explicit Npc9Recipe(ExchangeRecipe fields) : ExchangeRecipe(std::move(fields)) {}

  // Null when the line gives no recipe.
  static std::shared_ptr<Npc9Recipe> Parse(const std::u16string& value);
};

// A recipe of the NPC 77 counter: from its file (ids and amounts) or from the server (the items
// themselves, with the server's count of each input the player holds).
struct Npc77Recipe : ExchangeRecipe {
  Npc77Recipe() = default;
  // The file form: no server items.
  Npc77Recipe(int32_t tab, std::vector<int32_t> ids, std::vector<int32_t> amounts, int32_t reward,
              int32_t amount, std::u16string text);
  // The server form: ids and amounts from the items (-1 and 1 for a missing item).
  Npc77Recipe(int32_t tab, std::vector<std::shared_ptr<Item>> items, std::vector<int32_t> haves,
              std::shared_ptr<Item> reward, std::u16string text);

  bool HasServerItems() const { return inputItems.has_value(); }

  // Null when the line gives no recipe, and also when its id list is empty or its two lists
  // differ in length.
  static std::shared_ptr<Npc77Recipe> Parse(const std::u16string& value);

  std::optional<std::vector<std::shared_ptr<Item>>> inputItems;
  std::optional<std::vector<int32_t>> inputHaves;
  std::shared_ptr<Item> rewardItem;
};

}  // namespace Nuvero::Game
