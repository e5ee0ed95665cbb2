/*
 * Setting the placement or a different drawn count reports through QuadsChanged; keeping another
 * image does not.
 */
#include "platform/RetainedQuadList.h"

#include "platform/RetainedNode.h"

namespace Nuvero::Engine::Platform {

void RetainedQuadList::SetPlacement(Vector2 anchor, Vector2 pivot) {
  anchor_ = anchor;
  pivot_ = pivot;
  QuadsChanged();
}

void RetainedQuadList::SetCount(size_t count) {
  // Storage never shrinks here: going from 5 to 2 keeps the other three.
  if (count > quads_.size()) quads_.resize(count);
  if (count != count_) {
    count_ = count;
    QuadsChanged();
  }
}

RetainedQuadList::Quad& RetainedQuadList::Keep() {
  // The reference holds only until quads_ next reallocates.
  return quads_.emplace_back();
}

}  // namespace Nuvero::Engine::Platform
