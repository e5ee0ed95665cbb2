#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools::ItemEvents {

// The bag, equipment, chest, money and item-use messages a map script sends (`at TICK EVENT` /
// `on CMD EVENT`), each written byte by byte from its layout (big-endian). ITEM is one item
// record written as TEMPLATE/AMOUNT/CELL[/EXPIRY]: AMOUNT "w" writes a worn item's record
// (element 0, level 0, no options) instead of the amount, "wN" the same at level N, "w:OPTIONS"
// or "wN:OPTIONS" with that option text ("id,value[,max];..."); EXPIRY defaults to -1.
//   bagitems ITEM...             120  short n, n items
//   bagitem ITEM                 109  one item
//   bagslots ITEM...             -29  short n, n items
//   bagremove CELL...            10   sbyte n, n shorts bag cell
//   dropped CHAR ID ITEM X Y [OWNER]   111  int dropper id, a ground-item record (owner -1 default)
//   split CELL N CELL2 N2        118  short cell, int amount, short second cell, int second amount
//   sorted CONTAINER             117  sbyte container (0 bag, 1 chest)
//   used CELL LOCK               116  short cell, bool locked (equipment, pet and halo items)
//   used CELL LOCK amount N      116  ... then int new amount (any other item)
//   used CELL LOCK size N        116  ... then short new bag size (a bag expansion)
//   tobackup CELL                36   short bag cell
//   unequip SLOT CELL            113  sbyte worn slot (44..46 halo), short bag cell
//   petunequip SLOT CELL         -116 sbyte pet slot, short bag cell
//   frombackup SLOT CELL         37   sbyte backup slot, short bag cell
//   equipsets                    35   sbyte 0 worn items, sbyte 0 backup items
//   unexpand SLOT SIZE           112  sbyte extension slot, short new bag size
//   tochest CELL CHESTCELL       115  short bag cell, short chest cell
//   fromchest CHESTCELL CELL     114  short chest cell, short bag cell
//   baginfo SILVER ITEM...       -95  long silver, short n, n items, sbyte 0, sbyte 0, int 0
//   money GOLD SILVER LSILVER    -26  int gold, int silver, int locked silver
//   moneylocked GOLD SILVER LS   -27  the same, the locked silver floating
//   bac|backhoa|vang|vangkhoa V [TOAST]   90 91 92 93  long value, bool toast (default 0)
//   expgain N                    -81  int amount
//   exp V [CHARID]               94   long experience[, int character id]
//   hoatluc N                    -23  int activity points
//   itemoptions CELL TEXT        -25  short bag cell, UTF choices (";" between, "," before sub-choices)
//   gearitem ID CELL OPTIONS     109  one worn-kind item of level 0 with that option text
std::optional<std::vector<uint8_t>> Frame(const std::string& event, std::istringstream& words);

}  // namespace Nuvero::Tools::ItemEvents
