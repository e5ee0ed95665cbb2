#include "features/crafting/CraftingWindows.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The template type, or -1 without a template.
int32_t TemplateType(const Item* item) {
  if (item == nullptr) return -1;
  auto templ = item->GetItemTemplate();
  return templ ? templ->type : -1;
}

}  // namespace

bool TinhLuyenWindow::IsMaterial(const Item* item) {
  return item != nullptr && (item->IsTinhLuyen() || item->id == RefineStoneId);
}

ItemSlots& TinhLuyenWindow::GetActiveItemArray(Item& item) {
  if (IsBagTabSelected()) item.containerType = 0;
  return Character::GetInstance()->arrItemBag;
}

void TinhLuyenWindow::SetMainItem(std::shared_ptr<Item> item) {
  if (mainItems.empty()) mainItems.resize(1);
  mainItems[0] = std::move(item);
}

void KhamNgocWindow::ReturnGemsToBag() {
  for (auto& gem : gemItems) ItemMoves::SendHome(gem, ItemMoves::Rule::Bag);
}

bool GhepTantoWindow::IsManhTanto(const Item* item) {
  if (item == nullptr) return false;
  auto templ = item->GetItemTemplate();
  if (!templ) return false;
  if (item->id == FragmentId) return true;
  if (!templ->isXepChong) return false;
  const std::u16string name = TextUtils::ToLower(TextUtils::Trim(templ->name));
  const auto has = [&name](std::u16string_view part) { return name.find(part) != std::u16string::npos; };
  return has(u"mảnh") && (has(u"tanto") || has(u"đoản kiếm") || has(u"thanh đao"));
}

bool GhepTantoWindow::CanUseMaterial(const Item* item) {
  if (item == nullptr) return false;
  auto templ = item->GetItemTemplate();
  if (!templ) return false;
  if (IsManhTanto(item)) return true;
  return templ->type == TantoType && item->expiry == -1 &&
         Character::GetInstance()->Level() >= templ->levelNeed;
}

bool GhepHaoQuangWindow::IsHaoQuangType(const Item* item) {
  const int32_t type = TemplateType(item);
  return type == Item::TypeAura || type == Item::TypeHieuUng || type == Item::TypeHonHoan;
}

bool GhepHaoQuangWindow::IsOfTargetType(int32_t targetType, const Item* item) {
  if (item == nullptr) return false;
  return targetType < 0 ? IsHaoQuangType(item) : TemplateType(item) == targetType;
}

bool GhepHaoQuangWindow::CanUseMaterial(const Item* item) const {
  if (!IsTargetType(item)) return false;
  const auto& main = mainItems.empty() ? nullptr : mainItems[0];
  return !main || TemplateType(main.get()) == TemplateType(item);
}

bool TachHaoQuangWindow::IsTargetType(const Item* item) const {
  return GhepHaoQuangWindow::IsOfTargetType(targetType, item);
}

}  // namespace Nuvero::Game
