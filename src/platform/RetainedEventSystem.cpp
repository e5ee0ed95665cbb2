/*
 * Finds which interactive element lies under the pointer and turns a press and release over the
 * same button into a click. InteractiveNodeUnderPointer picks among the canvases, and HitNode
 * walks each node tree, carrying a transform from canvas space to target pixels. Every query
 * searches afresh from the shared static pointer position, so SetPointer has to come before the
 * press or release it belongs to. Between the two calls only the pressed button is remembered, as
 * a plain pointer that Forget must clear when the button goes away.
 */
#include "platform/RetainedEventSystem.h"

#include <cmath>
#include <numbers>

#include "platform/RetainedButton.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedRenderer.h"

namespace Nuvero::Engine::Platform {

namespace {

std::unique_ptr<RetainedEventSystem>& Slot() {
  static std::unique_ptr<RetainedEventSystem> slot;
  return slot;
}

// Canvas space to target pixels: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a, b, c, d, tx, ty;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// Whether p lies in the quad of the rectangle r under m (a parallelogram).
bool Contains(const Transform& m, const RectF& r, Vector2 p) {
  const float det = m.a * m.d - m.b * m.c;
  // A zero scale on either axis flattens the quad and makes the determinant 0; there is no
  // inverse, so nothing is hit.
  if (std::fabs(det) < 1e-12f) return false;
  const float x = p.x - m.tx;
  const float y = p.y - m.ty;
  // Takes p back into the node's own space, where the test is a plain rectangle check. The edges
  // count as inside.
  const float lx = (m.d * x - m.c * y) / det;
  const float ly = (-m.b * x + m.a * y) / det;
  return lx >= r.x && lx <= r.x + r.width && ly >= r.y && ly <= r.y + r.height;
}

// The topmost interactive node under p in the node's subtree: later children
// draw above earlier ones and above their parent.
RetainedNode* HitNode(RetainedNode& node, const Transform& parent, const RectF& parentRect, Vector2 p) {
  if (!node.ActiveSelf()) return nullptr;
  const Vector2 aMin = node.AnchorMin();
  const Vector2 aMax = node.AnchorMax();
  // The anchors are fractions of the parent's rectangle. With a parent from 0 to 200 and both x
  // anchors at 0.5, refMin.x and refMax.x are 100; an anchored position of 10 then puts the pivot
  // at 110.
  const Vector2 refMin{parentRect.x + aMin.x * parentRect.width, parentRect.y + aMin.y * parentRect.height};
  const Vector2 refMax{parentRect.x + aMax.x * parentRect.width, parentRect.y + aMax.y * parentRect.height};
  const RectF local = node.LocalRect({parentRect.width, parentRect.height});
  const Vector2 at{refMin.x + (refMax.x - refMin.x) * node.Pivot().x + node.AnchoredPosition().x,
                   refMin.y + (refMax.y - refMin.y) * node.Pivot().y + node.AnchoredPosition().y};
  Transform m = parent;
  m.tx = parent.a * at.x + parent.c * at.y + parent.tx;
  m.ty = parent.b * at.x + parent.d * at.y + parent.ty;
  if (node.Rotation() != 0) {
    const float r = node.Rotation() * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // The copy is needed because the new c and d are computed from the old a and b.
    const Transform q = m;
    m.a = q.a * cs + q.c * sn;
    m.b = q.b * cs + q.d * sn;
    m.c = -q.a * sn + q.c * cs;
    m.d = -q.b * sn + q.d * cs;
  }
  // Scaling the columns after the rotation means a point is scaled first, then turned, then moved.
  // The children inherit all of it through m.
  m.a *= node.Scale().x;
  m.b *= node.Scale().x;
  m.c *= node.Scale().y;
  m.d *= node.Scale().y;
  // A clip mask hides (and so protects from hits) everything outside it.
  if (node.ClipMask() && !Contains(m, local, p)) return nullptr;
  const auto& children = node.Children();
  // Children are tried even when p is outside this node's rectangle, since without a clip mask
  // they may reach beyond it.
  for (size_t i = children.size(); i-- > 0;) {
    if (RetainedNode* hit = HitNode(*children[i], m, local, p)) return hit;
  }
  const RetainedGraphic* graphic = node.Graphic();
  // A graphic that fails one of these tests does not block the pointer: the search goes on to what
  // lies beneath it.
  if (graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget() &&
      node.GetBehaviour<RetainedInteractive>() != nullptr && Contains(m, local, p)) {
    return &node;
  }
  return nullptr;
}

}  // namespace

RetainedEventSystem* RetainedEventSystem::Current() {
  return Slot().get();
}

RetainedEventSystem& RetainedEventSystem::Create(const std::string& name) {
  auto& slot = Slot();
  // The name is used only for the first creation; later calls return the existing system
  // unchanged.
  if (!slot) slot.reset(new RetainedEventSystem(name));
  return *slot;
}

void RetainedEventSystem::ResetForTests() {
  Slot().reset();
  // The pointer is static and outlives the system; a negative position counts as outside the
  // target.
  pointer_ = {-1, -1};
}

bool RetainedEventSystem::IsPointerOverInteractiveElement() const {
  return InteractiveNodeUnderPointer() != nullptr;
}

RetainedNode* RetainedEventSystem::InteractiveNodeUnderPointer() const {
  const Vector2Int size = RetainedRenderer::GetInstance().TargetSize();
  const Vector2 p = pointer_;
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(size.x) || p.y >= static_cast<float>(size.y)) {
    return nullptr;
  }
  // The canvas drawn last (highest sorting order, later creation on ties) is on top.
  RetainedNode* best = nullptr;
  int32_t bestOrder = 0;
  for (const auto& owned : RetainedScene::GetInstance().AllCanvases()) {
    RetainedCanvas* canvas = owned.get();
    if (!canvas->Enabled() || !canvas->pointerRaycaster || !canvas->Root().ActiveSelf()) continue;
    // Only a strictly lower order is skipped, so on a tie a later canvas in the list replaces the
    // earlier hit.
    if (best != nullptr && canvas->SortingOrder() < bestOrder) continue;
    float f = canvas->ScaleFactorFor(size.x, size.y);
    // Written this way round so that NaN falls back to 1 too; the factor is a divisor below.
    if (!(f > 0)) f = 1;
    // Flips y, as canvas space points up and the target down. With f = 2 and a height of 1080,
    // canvas point (100, 40) lands at (200, 1000).
    const Transform root{f, 0, 0, -f, 0, static_cast<float>(size.y)};
    const RectF rect{0, 0, static_cast<float>(size.x) / f, static_cast<float>(size.y) / f};
    const auto& children = canvas->Root().Children();
    for (size_t i = children.size(); i-- > 0;) {
      if (RetainedNode* hit = HitNode(*children[i], root, rect, p)) {
        best = hit;
        bestOrder = canvas->SortingOrder();
        break;
      }
    }
  }
  return best;
}

bool RetainedEventSystem::PointerPressed() {
  RetainedNode* node = InteractiveNodeUnderPointer();
  // A press on an element without a button, or on nothing, also drops a button remembered earlier.
  pressed_ = node != nullptr ? node->GetBehaviour<RetainedButton>() : nullptr;
  return node != nullptr;
}

void RetainedEventSystem::PointerReleased() {
  RetainedButton* button = pressed_;
  // Cleared before Click() runs, so the press is already over whatever the click sets off.
  pressed_ = nullptr;
  if (button == nullptr) return;
  RetainedNode* node = InteractiveNodeUnderPointer();
  if (node != nullptr && node->GetBehaviour<RetainedButton>() == button) button->Click();
}

void RetainedEventSystem::Forget(const RetainedButton* button) {
  if (RetainedEventSystem* events = Current(); events != nullptr && events->pressed_ == button) {
    events->pressed_ = nullptr;
  }
}

}  // namespace Nuvero::Engine::Platform
