#pragma once

#include <typeinfo>

#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"

namespace Nuvero::Engine::Platform {

// A graphic of a type other than RetainedImage, as a RetainedImage when its type
// is made from one, or none.
RetainedImage* AsDerivedImage(RetainedGraphic& graphic);

// The image that the renderer draws as one quad straight from its sprite and
// colour, or none: a RetainedImage (or a type made from it) on a node without
// mesh effects. Such an image's mesh is never used for drawing, so it need not
// be built for a frame. The node is the graphic's own. Inline: every node of a
// frame asks, twice.
inline RetainedImage* QuadImage(RetainedGraphic& graphic, const RetainedNode& node) {
  if (!node.Effects().empty()) return nullptr;
  // One object names a type within the program: the same address is the same
  // type (a type named by another object is the cast's to tell).
  if (&typeid(graphic) == &typeid(RetainedImage)) return static_cast<RetainedImage*>(&graphic);
  return AsDerivedImage(graphic);
}

}  // namespace Nuvero::Engine::Platform
