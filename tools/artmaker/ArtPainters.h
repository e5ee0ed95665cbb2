#pragma once

#include "ArtManifest.h"
#include "Picture.h"

namespace Nuvero::Tools::Art {

// The palette every painter shares: dark wood panels with gold rims, amber plates, pale marks.
struct Palette {
  static Rgba PanelTop() { return Hex(0x3B2A1E); }
  static Rgba PanelBottom() { return Hex(0x23180F); }
  static Rgba Gold() { return Hex(0xE0B060); }
  static Rgba GoldDark() { return Hex(0x7A5A2A); }
  static Rgba Ink() { return Hex(0x140F0B); }
  static Rgba Mark() { return Hex(0xF4E8CC); }
};

// A mark of `size` pixels centred on (cx, cy).
void DrawMark(Picture& pic, Mark mark, float cx, float cy, float size, Rgba colour);
// The picture of a manifest entry of an interface role.
Picture PaintInterface(const ArtEntry& entry);
// The picture of a manifest entry of a map or effect role.
Picture PaintWorld(const ArtEntry& entry);

}  // namespace Nuvero::Tools::Art
