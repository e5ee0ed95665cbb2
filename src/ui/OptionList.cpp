/*
 * Compares two type-erased items by text, first unwrapping each one and then reducing the string
 * comparison to -1, 0 or 1.
 */
#include "ui/OptionList.h"

#include "core/Errors.h"

namespace Nuvero::Game {

const IdTextItemComparator IdTextItem::textComparator{};

namespace {
const IdTextItem& AsItem(const std::any& o) {
  // The pointer form of any_cast gives null on a type mismatch, so both forms can be tried; an
  // empty shared pointer ends in the throw.
  if (const auto* item = std::any_cast<IdTextItem>(&o)) return *item;
  if (const auto* shared = std::any_cast<std::shared_ptr<IdTextItem>>(&o); shared != nullptr && *shared) {
    return **shared;
  }
  throw ArgumentException("IdTextItemComparator compares IdTextItem objects only");
}
}  // namespace

int32_t IdTextItemComparator::Compare(const std::any& o1, const std::any& o2) const {
  const int c = AsItem(o1).text.compare(AsItem(o2).text);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace Nuvero::Game
