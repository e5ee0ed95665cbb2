/*
 * Runs an item's icon painting on one shared Graphics, whose state is reset before and after so
 * that no run affects the next.
 */
#include "views/UguiHeadlessPaint.h"

#include <exception>

#include "core/Utils.h"
#include "data/Item.h"

namespace Nuvero::Game {

Graphics& UguiHeadlessPaint::Instance() {
  static DiscardingTarget target;
  static Graphics graphics(&target);
  return graphics;
}

void UguiHeadlessPaint::ResetState(Graphics& g) {
  g.ClearTint();
  g.ResetShader();
  g.alpha = 1;
  g.rotateAroundCenter = false;
  g.ignoreImageScale = false;
}

bool UguiHeadlessPaint::RunItemIconLogic(Item& item) {
  Graphics& g = Instance();
  g.Clean();
  ResetState(g);
  bool completed = true;
  try {
    item.PaintIcon(g);
  } catch (const std::exception& e) {
    Utils::Println(e);
    completed = false;
  } catch (...) {
    // Exceptions not derived from std::exception pass on to the caller, but the shared Graphics is
    // reset first.
    ResetState(g);
    throw;
  }
  ResetState(g);
  return completed;
}

}  // namespace Nuvero::Game
