/*
 * Turns recipe lines into recipe objects and back. ParseLine does the splitting and number parsing
 * for both recipe kinds, and each Parse wraps its result in a shared pointer, with Npc77Recipe
 * adding a test of its own on the two lists. A line that fails comes back empty, so it costs only
 * itself. Npc77Recipe can also be built from items, and then its id and amount lists are derived
 * from them.
 */
#include "features/shops/NpcExchangeRecipe.h"

#include <exception>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "features/shops/NpcExchangeDb.h"

namespace Nuvero::Game {

std::u16string ExchangeRecipe::Format() const {
  using File = NpcExchangeDbFile;
  std::u16string line = DecimalParser::ToText(tabIndex);
  for (const std::u16string& field :
       {File::Join(inputIds, u","), File::Join(inputAmounts, u","), DecimalParser::ToText(rewardId),
        DecimalParser::ToText(rewardAmount), buttonText}) {
    // The separator goes before each field after the tab, so none trails. The tab is written even
    // when it is 0, which keeps the line at six fields.
    line += u';';
    line += field;
  }
  return line;
}

std::optional<ExchangeRecipe> ExchangeRecipe::ParseLine(const std::u16string& value) {
  const auto fields = Utils::Split(value, u";");
  if (fields.size() < 5) return std::nullopt;
  // Five fields: no tab index.
  const size_t first = fields.size() == 5 ? 0 : 1;
  try {
    ExchangeRecipe recipe;
    recipe.tabIndex = first == 0 ? 0 : DecimalParser::ParseInt32(TextUtils::Trim(fields[0]));
    // For "768,769;1,2;803;1;Doi" first is 0 and the ids are field 0; a leading tab moves
    // everything up by one. Blank parts vanish, so "1,,2" gives the second input 2.
    recipe.inputIds = NpcExchangeDbFile::SplitInt(fields[first], u",");
    recipe.inputAmounts = NpcExchangeDbFile::SplitInt(fields[first + 1], u",");
    recipe.rewardId = DecimalParser::ParseInt32(TextUtils::Trim(fields[first + 2]));
    recipe.rewardAmount = DecimalParser::ParseInt32(TextUtils::Trim(fields[first + 3]));
    recipe.buttonText = TextUtils::Trim(fields[first + 4]);
    return recipe;
  } catch (const std::exception& error) {
    Utils::Println(error, "ExchangeRecipe.Parse: " + TextUtils::ToUtf8(value));
    return std::nullopt;
  }
}

Npc9Recipe::Npc9Recipe(int32_t tab, std::vector<int32_t> ids, std::vector<int32_t> amounts, int32_t reward,
                       int32_t amount, std::u16string text)
    : ExchangeRecipe{tab, std::move(ids), std::move(amounts), reward, amount, std::move(text)} {}

std::shared_ptr<Npc9Recipe> Npc9Recipe::Parse(const std::u16string& value) {
  auto fields = ParseLine(value);
  if (!fields) return nullptr;
  return std::make_shared<Npc9Recipe>(std::move(*fields));
}

Npc77Recipe::Npc77Recipe(int32_t tab, std::vector<int32_t> ids, std::vector<int32_t> amounts, int32_t reward,
                         int32_t amount, std::u16string text)
    : ExchangeRecipe{tab, std::move(ids), std::move(amounts), reward, amount, std::move(text)} {}

Npc77Recipe::Npc77Recipe(int32_t tab, std::vector<std::shared_ptr<Item>> items, std::vector<int32_t> haves,
                         std::shared_ptr<Item> reward, std::u16string text)
    : rewardItem(std::move(reward)) {
  tabIndex = tab;
  for (const auto& item : items) {
    // A null item still adds an entry, which keeps both lists in step with the items.
    inputIds.push_back(item ? item->id : -1);
    inputAmounts.push_back(item ? item->GetAmount() : 1);
  }
  // Reads the member, because the parameter was already moved from in the initialiser list.
  rewardId = rewardItem ? rewardItem->id : -1;
  rewardAmount = rewardItem ? rewardItem->GetAmount() : 1;
  buttonText = std::move(text);
  inputItems = std::move(items);
  inputHaves = std::move(haves);
}

std::shared_ptr<Npc77Recipe> Npc77Recipe::Parse(const std::u16string& value) {
  auto fields = ParseLine(value);
  if (!fields || fields->inputIds.empty() || fields->inputIds.size() != fields->inputAmounts.size())
    return nullptr;
  auto recipe = std::make_shared<Npc77Recipe>();
  // Only the base part is assigned, so inputItems stays unset and HasServerItems is false.
  static_cast<ExchangeRecipe&>(*recipe) = std::move(*fields);
  return recipe;
}

}  // namespace Nuvero::Game
