#pragma once

#include <cstdint>

#include "render/Graphics.h"

namespace Nuvero::Game {

// The drawing origin and clip of a Graphics, kept while something paints inside a smaller
// clip and put back afterwards.
struct SavedClip {
  int32_t translateX = 0;
  int32_t translateY = 0;
  int32_t clipX = 0;
  int32_t clipY = 0;
  int32_t clipWidth = 0;
  int32_t clipHeight = 0;

  void Save(const Graphics& g) {
    translateX = g.translateX;
    translateY = g.translateY;
    clipX = g.GetClipX();
    clipY = g.GetClipY();
    clipWidth = g.clipWidth;
    clipHeight = g.clipHeight;
  }
  // The saved origin and clip again.
  void Restore(Graphics& g) const {
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(translateX, translateY);
    g.SetClip(clipX, clipY, clipWidth, clipHeight);
  }
};

}  // namespace Nuvero::Game
