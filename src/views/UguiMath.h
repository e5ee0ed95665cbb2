/*
 * Compares a node's current value with the wanted one and writes only when they differ noticeably.
 * Positions and sizes use an absolute tolerance, scales a relative one per axis.
 */
#pragma once

#include <cmath>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Change-driven writes to the retained layer: values within a squared distance
// of 1e-10 of the current ones are not written.
struct UguiMath {
  using Vector2 = Engine::Platform::Vector2;
  // Squared distance avoids a root: the limit means 0.00001 units, so a move of 0.000005 is
  // dropped and one of 0.00002 is written.
  static bool Same(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
  }
  static bool SameColor(const Engine::Platform::Color& a, const Engine::Platform::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  }
  // Relative tolerance 0.000001.
  static bool Approximately(float a, float b) {
    // The inner 1e-6 keeps the tolerance above zero for values near 0.
    return std::fabs(a - b) <= 1e-6f * std::fmax(1e-6f, std::fmax(std::fabs(a), std::fabs(b)));
  }
  // Compared with what the node holds, not with the last request, so a slow drift is written once
  // it adds up.
  static void SetPosition(Engine::Platform::RetainedNode& node, Vector2 p) {
    if (!Same(node.AnchoredPosition(), p)) node.SetAnchoredPosition(p);
  }
  static void SetSize(Engine::Platform::RetainedNode& node, Vector2 s) {
    if (!Same(node.SizeDelta(), s)) node.SetSizeDelta(s);
  }
  static void SetScale(Engine::Platform::RetainedNode& node, Vector2 s) {
    const Vector2 c = node.Scale();
    if (!Approximately(c.x, s.x) || !Approximately(c.y, s.y)) node.SetScale(s);
  }
};

}  // namespace Nuvero::Game
