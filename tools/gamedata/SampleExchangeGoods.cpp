#include <string>

#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

namespace {

// A plain item of the bag: stackable, not worn (type 30).
GameDataDescription::Item Goods(const std::u16string& name, const std::u16string& detail, int16_t icon) {
  return {name, detail, true, 2, 30, 0, icon, 0, 0, 0, 0};
}

}  // namespace

GameDataDescription SampleWorld::Served() {
  GameDataDescription world = Small();
  AddBattlefieldExits(world);
  AddExchangeGoods(world);
  AddTransferGoods(world);
  AddCombineGoods(world);
  AddSplitGoods(world);
  AddHandOverGoods(world);
  AddInlayGoods(world);
  AddCombineExchangeGoods(world);
  AddEnhanceTables(world);
  AddRefineGoods(world);
  // A second clan skill, which the sample clan has unlocked.
  world.clanSkills.push_back({u"Hộ thể", u"Tăng phòng thủ cho cả gia tộc", 3, u"1,5", 42, 50000});
  AddAutoPlaySupplies(world);
  AddEnhanceGoods(world);
  AddForgeGoods(world);
  return world;
}

void SampleWorld::AddExchangeGoods(GameDataDescription& world) {
  constexpr size_t Reward = 803;
  constexpr size_t LuckyTicket = 932;
  // The healing potion's and the wooden sword's pictures stand in for the goods'.
  constexpr int16_t InputIcon = 4102;
  constexpr int16_t RewardIcon = 4101;
  while (world.items.size() <= LuckyTicket) {
    std::u16string name = u"Vật phẩm ";
    for (char c : std::to_string(world.items.size())) name.push_back(static_cast<char16_t>(c));
    world.items.push_back(Goods(name, u"", InputIcon));
  }
  world.items[768] = Goods(u"Lông vũ", u"Nguyên liệu đổi đồ", InputIcon);
  world.items[769] = Goods(u"Mảnh mắt", u"Nguyên liệu đổi đồ", InputIcon);
  world.items[771] = Goods(u"Xương thú", u"Nguyên liệu đổi đồ", InputIcon);
  world.items[777] = Goods(u"Ngọc đệ tử", u"Nguyên liệu đổi đồ", InputIcon);
  world.items[Reward] = Goods(u"Rương Lục Đạo", u"Phần thưởng đổi đồ", RewardIcon);
  // The card flip's ticket, which the village's elder hands out with the game.
  world.items[LuckyTicket] = Goods(u"Vé may mắn", u"Vé tham gia Lật Hình", RewardIcon);
}

}  // namespace Nuvero::Tools
