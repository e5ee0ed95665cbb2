#pragma once

// The shapes of two triangles that the software renderer draws as a plain copy
// or fill: what the capture and the drawing of the retained renderer both ask.

#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

inline bool SameColor(Color32 a, Color32 b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether the corners (top-left, top-right, bottom-left, bottom-right on the
// target) make an upright rectangle of one colour whose texture coordinates
// run with the axes: the shape SDL's software renderer draws as a plain copy
// or fill when its two triangles share the top-left to bottom-right diagonal.
inline bool IsUprightQuad(const RetainedVertex& tl, const RetainedVertex& tr, const RetainedVertex& bl,
                          const RetainedVertex& br) {
  return tl.position.y == tr.position.y && bl.position.y == br.position.y && tl.position.x == bl.position.x &&
         tr.position.x == br.position.x && tl.position.x < tr.position.x && tl.position.y < bl.position.y &&
         tl.uv.y == tr.uv.y && bl.uv.y == br.uv.y && tl.uv.x == bl.uv.x && tr.uv.x == br.uv.x &&
         tl.uv.x < tr.uv.x && tl.uv.y < bl.uv.y && SameColor(tl.color, tr.color) &&
         SameColor(tl.color, bl.color) && SameColor(tl.color, br.color);
}

// Whether the two triangles at `t` (six indices into `v`) are an upright quad in
// the order that takes the renderer's fast path: (top-left, top-right,
// bottom-right) then (top-left, bottom-right, bottom-left).
inline bool IsFastPathQuad(const RetainedVertex* v, const int* t) {
  return t[0] == t[3] && t[2] == t[4] && IsUprightQuad(v[t[0]], v[t[1]], v[t[5]], v[t[2]]);
}

// Whether the two triangles at `t` are an upright rectangle of one colour in
// the fast-path order, whatever their texture coordinates: a plain fill.
inline bool IsUprightFill(const RetainedVertex* v, const int* t) {
  const RetainedVertex &tl = v[t[0]], &tr = v[t[1]], &br = v[t[2]], &bl = v[t[5]];
  return t[0] == t[3] && t[2] == t[4] && tl.position.y == tr.position.y && bl.position.y == br.position.y &&
         tl.position.x == bl.position.x && tr.position.x == br.position.x && tl.position.x < tr.position.x &&
         tl.position.y < bl.position.y && SameColor(tl.color, tr.color) && SameColor(tl.color, bl.color) &&
         SameColor(tl.color, br.color);
}

}  // namespace Nuvero::Engine::Platform
