/*
 * Turns a reward text into an Item. The text is split at "@", six fixed fields fill the item, and
 * a seventh field, when present, supplies options and also triggers the adaptation to the player.
 * Exceptions raised on the way are logged and become a null result, so callers have to check for
 * null.
 */
#include "data/RewardItemString.h"

#include <array>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "core/DecimalParser.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PlayerRecords.h"

namespace Nuvero::Game {

namespace {

// The option text of an explosive tag for each element 1 to 5.
constexpr std::array<std::u16string_view, 5> kBuaNoOptions{u"54,0,500;62,0,500", u"55,0,500;58,0,500",
                                                           u"56,0,500;59,0,500", u"57,0,500;60,0,500",
                                                           u"53,0,500;61,0,500"};

std::shared_ptr<ItemTemplate> TemplateAt(int32_t id) {
  auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, id);
  if (!templ) throw IndexOutOfRangeException("item template " + std::to_string(id) + " is not in the table");
  return templ;
}

// With an option text the reward follows the player: the template of the
// player's sex, and for explosive tags the player's element.
void AdaptToPlayer(Item& item) {
  const int32_t playerGender = PlayerRecords::CurrentPlayerGender();
  std::shared_ptr<ItemTemplate> templ = TemplateAt(item.id);
  // A gioiTinh of 2 fits either sex. Otherwise the first table entry with the player's sex and the
  // same type and levelNeed replaces the id; without a match the item keeps its own template.
  if (templ->gioiTinh != 2 && templ->gioiTinh != playerGender) {
    for (const auto& other : DataCenter::GetInstance().itemTemplates) {
      if (other && other->gioiTinh == playerGender && other->type == templ->type &&
          other->levelNeed == templ->levelNeed) {
        item.id = other->id;
        templ = other;
        break;
      }
    }
  }
  if (templ->type == Item::TypeBuaNo) {
    item.he = static_cast<decltype(item.he)>(PlayerRecords::CurrentPlayerElement());
    // Elements start at 1 and the array at 0, so element 2 takes entry 1, "55,0,500;58,0,500".
    // Outside 1 to 5, as with the 0 given without records, the options from the text stay.
    if (item.he >= 1 && item.he <= 5) item.strOptions = kBuaNoOptions[static_cast<size_t>(item.he - 1)];
  }
}

}  // namespace

std::shared_ptr<Item> RewardItemString::CreateRewardItem(std::u16string_view strItem) {
  if (strItem.empty()) return nullptr;
  try {
    const std::vector<std::u16string> fields = TextExtensions::SplitWithoutTrailingEmpty(strItem, u"@");
    if (fields.size() < 6) throw IndexOutOfRangeException("reward item: fewer than six fields");
    auto item = std::make_shared<Item>(DecimalParser::ParseInt16(fields[0]));
    item->isLock = TextUtils::ToLower(fields[1]) == u"true";
    item->expiry = DecimalParser::ParseInt64(fields[2]);
    item->SetAmount(DecimalParser::ParseInt32(fields[3]));
    item->he = DecimalParser::ParseInt8(fields[4]);
    item->level = DecimalParser::ParseInt8(fields[5]);
    // A six-field text such as "12@true@0@5@1@3" skips this step, so its id is not looked up in
    // the template table here.
    if (fields.size() > 6) {
      item->strOptions = fields[6];
      AdaptToPlayer(*item);
    }
    return item;
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

}  // namespace Nuvero::Game
