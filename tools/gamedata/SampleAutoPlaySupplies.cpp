#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

namespace {

using Item = GameDataDescription::Item;

// A stackable item of the bag that nobody wears.
Item Stack(const std::u16string& name, const std::u16string& detail, int8_t type, int16_t icon,
           uint8_t level) {
  return {name, detail, true, 2, type, 0, icon, level, 0, 0, 0};
}

}  // namespace

void SampleWorld::AddAutoPlaySupplies(GameDataDescription& world) {
  // The healing potion's and the wooden sword's pictures stand in for the supplies'.
  constexpr int16_t Flask = 4102;
  constexpr int16_t Blade = 4101;
  constexpr size_t Last = 285;
  while (world.items.size() <= Last) world.items.push_back(Stack(u"Vật phẩm", u"", 30, Flask, 0));
  for (uint8_t level = 2; level <= LastStoneLevel; ++level) {
    std::u16string name = u"Đá cường hóa cấp ";
    name.push_back(static_cast<char16_t>(u'0' + level));
    world.items[level] = Stack(name, u"Ghép bốn viên thành một viên cấp cao hơn", 21, Blade, 0);
  }
  world.items[HpPotionSmall] = Stack(u"Bình HP nhỏ", u"Hồi 200 HP", 22, Flask, 0);
  world.items[HpPotionLarge] = Stack(u"Bình HP lớn", u"Hồi 800 HP", 22, Flask, 30);
  world.items[MpPotionSmall] = Stack(u"Bình MP nhỏ", u"Hồi 200 MP", 23, Flask, 0);
  world.items[RiceBall] = Stack(u"Cơm nắm", u"Tăng hồi phục trong 30 phút", 24, Flask, 0);
  const uint8_t potionLevels[] = {1, 55, 60};
  for (size_t i = 0; i < 3; ++i) {
    const uint8_t level = potionLevels[i];
    world.items[FirstBoughtHpPotion + i] = Stack(u"Bình HP", u"Hồi HP", 22, Flask, level);
    world.items[FirstBoughtMpPotion + i] = Stack(u"Bình MP", u"Hồi MP", 23, Flask, level);
  }
  world.items[BoughtFood] = Stack(u"Bánh gạo", u"Tăng hồi phục", 24, Flask, 1);
  world.items[BoughtFood35] = Stack(u"Mì ramen", u"Tăng hồi phục nhiều", 24, Flask, 35);
  world.items[223] = Stack(u"Tinh thạch", u"Vật phẩm quý", 30, Blade, 0);
  world.items[224] = Stack(u"Vò rượu", u"Rượu đổ trên đất", 30, Flask, 0);
  world.items[244] = Stack(u"Mảnh vỡ", u"Không nhặt được", 30, Blade, 0);
  world.items[Last] = Stack(u"Rượu sake", u"Say rượu trong 1 phút", 30, Flask, 0);
  // Stone points by stone level, and the locked silver of one combination into each level.
  world.pointGhepDa = {10, 10, 50, 50, 200, 800};
  world.bacKhoaGhepDa = {100, 200, 300, 400, 500, 600};
  // The regenerations the potions and the food start, and the drunkenness of the wine.
  while (world.effects.size() <= DrunkEffect) world.effects.push_back({u"Hiệu ứng", u"", 1, 12, 0});
  world.effects[HpRegenEffect] = {u"Hồi HP", u"Hồi HP liên tục", 6, 150, 0};
  world.effects[MpRegenEffect] = {u"Hồi MP", u"Hồi MP liên tục", 7, 150, 0};
  world.effects[FoodEffect] = {u"No bụng", u"Hồi phục nhanh hơn", 0, 150, 0};
  world.effects[DrunkEffect] = {u"Say rượu", u"Không uống thêm được", 1, 12, 0};
}

}  // namespace Nuvero::Tools
