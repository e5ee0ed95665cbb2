/*
 * Puts three pets into consecutive item slots, after padding the list with numbered fillers so
 * that those slots exist.
 */
#include <string>

#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddSplitGoods(GameDataDescription& world) {
  // The wooden sword's picture stands in for the pets'.
  constexpr int16_t Blade = 4101;
  constexpr int16_t Flask = 4102;
  while (world.items.size() <= LastSplitPet) {
    // The current size is the id the new filler gets, so its name carries its own index.
    std::u16string name = u"Vật phẩm ";
    // Digits are ASCII, so widening each char gives valid UTF-16.
    for (char c : std::to_string(world.items.size())) name.push_back(static_cast<char16_t>(c));
    world.items.push_back({name, u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  }
  world.items[FirstSplitPet] = {u"Pet Hồ Ly", u"Pet của ninja", false, 2, 40, 0, Blade, 0, 0, 0, 0};
  world.items[FirstSplitPet + 1] = {u"Pet Gấu Trúc", u"Pet của ninja", false, 2, 40, 0, Blade, 0, 0, 0, 0};
  world.items[LastSplitPet] = {u"Pet Cóc Núi", u"Pet của ninja", false, 2, 40, 0, Blade, 0, 0, 0, 0};
}

}  // namespace Nuvero::Tools
