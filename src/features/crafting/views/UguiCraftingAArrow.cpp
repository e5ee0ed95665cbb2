/*
 * Builds the arrow's icon inside a group and moves the whole group, leaving the icon's own offset
 * at zero.
 */
#include "features/crafting/views/UguiCraftingAArrow.h"

#include "data/DataCenter.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

std::unique_ptr<UguiCraftingAArrow> UguiCraftingAArrow::Create(Node* parent, const std::string& name,
                                                               int32_t transform) {
  return std::make_unique<UguiCraftingAArrow>(parent, name, transform);
}

UguiCraftingAArrow::UguiCraftingAArrow(Node* parent, const std::string& name, int32_t transform)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      icon(UguiDraw::ClientIcon(root, "icon", ArrowIconId, transform, 0, 0, UguiDraw::AnchorTopLeft)) {}

// With restX 100, ticks 0 to 2 give 100, 3 to 5 give 99, 6 to 8 give 98, and tick 9 gives 100
// again.
void UguiCraftingAArrow::Place(int32_t restX, int32_t y) {
  UguiDraw::MoveGroup(root, XAt(restX, DataCenter::GetInstance().gameTick), y);
}

}  // namespace Nuvero::Game
