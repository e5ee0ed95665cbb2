#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/DoiBuaNoWindow.h"
#include "features/crafting/EquipBagTabWindow.h"
#include "features/crafting/EquipExchangeWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/LuyenBiKipWindow.h"
#include "features/crafting/NangCapBuaNoWindow.h"
#include "features/crafting/PillTransferWindow.h"
#include "features/crafting/LegacyTinhLuyenWindow.h"
#include "features/crafting/TachCuongHoaWindow.h"
#include "features/crafting/TachNgocKhamWindow.h"
#include "features/crafting/TinhLuyenWindow.h"

namespace Nuvero::Game {

class Item;

// The crafting, upgrade and exchange windows that the item popup and the item moves reach: the
// slots they stage items in and which slot was touched last. Their pages, requests and results
// come with their own features; here stand the state and the tests the popup reads.
using ItemSlots = std::vector<std::shared_ptr<Item>>;

// A crafting window on the bag alone: its work page, then the bag.
class BagCraftingWindow : public BagTabWindow {
 public:
  BagCraftingWindow(MainScreen* screen, const std::u16string& title) : BagTabWindow(screen, {title}) {}
};

}  // namespace Nuvero::Game
