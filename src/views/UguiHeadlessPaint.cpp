#include "views/UguiHeadlessPaint.h"

#include <exception>
#include <memory>

#include "core/Utils.h"
#include "data/Item.h"

namespace Nuvero::Game {

namespace {

void ResetState(Graphics& g) {
  g.Clean();
  g.ClearTint();
  g.ResetShader();
  g.alpha = 1;
  g.rotateAroundCenter = false;
  g.ignoreImageScale = false;
}

}  // namespace

Graphics& UguiHeadlessPaint::Instance() {
  static DiscardingTarget target;
  static Graphics graphics(&target);
  return graphics;
}

bool UguiHeadlessPaint::RunItemIconLogic(Item& item) {
  Graphics& g = Instance();
  ResetState(g);
  bool painted = false;
  try {
    item.PaintIcon(g);
    painted = true;
  } catch (const std::exception& e) {
    Utils::Println(e);
  } catch (...) {
    ResetState(g);
    throw;
  }
  ResetState(g);
  return painted;
}

}  // namespace Nuvero::Game
