#pragma once

// The manifest of the art maker: every picture the client asks for by id during a
// play-through of the sample world, with the role that decides how it is painted
// and its size. Client icons come from the code's own tables (the button style
// sizes, the frame, HUD and window piece constants, the start-up icon list), tree
// icons are the village's object templates, character icons the frames of the
// sample effects.
#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Tools::Art {

enum class Role : uint8_t {
  ButtonFace,     // a text button's plate, stretched over the button
  DisabledFace,   // the same, greyed
  FlatFace,       // a quiet dark plate
  WideFace,       // a wide title plate
  RoundButton,    // a HUD button: a round plate with its glyph
  SquareButton,   // a feature button: a rounded square plate with its glyph
  SkillSlot,      // a skill's square with its glyph
  Glyph,          // a bare mark on a clear ground
  Badge,          // the red dot of something new
  Corner,         // a frame's top-left corner, mirrored into the others
  Edge,           // a frame's top edge strip, rotated into the others
  SideEdge,       // a frame's left edge strip
  PanelFill,      // a window panel's body, cut as a region or stretched
  BarFill,        // a bar's fill, stretched
  BarCap,         // a bar's end, mirrored for the other end
  BarMiddle,      // a bar's middle, repeated or stretched
  FieldCap,       // a text field's end
  FieldMiddle,    // a text field's middle
  StatusFrame,    // the frame over the health and energy bars
  AvatarFrame,    // the round frame of a face
  Pedestal,       // the disc a figure stands on
  Avatar,         // a face
  Potion,         // a potion icon
  TreeTree,       // map decorations: a tree
  TreeHouse,      // a house
  TreeFence,      // a fence
  TreeGround,     // a ground tile: grass over earth
  TreeBackdrop,   // the sky and hills behind the village
  TreeBush,       // a bush
  TreeFlowers,    // a patch of flowers
  TreeRock,       // a rock
  TreeLamp,       // a lamp post
  TreeWall,       // a stone wall
  TreePlatform,   // a wooden platform
  EffectSparkle,  // effect frames: a four-point star
  EffectPuff,     // a ring of smoke
  EffectLeaf,     // a falling leaf
  EffectPetal,    // a falling petal
  EffectGlint,    // a small glint
  EffectMarker,   // the mark over a chosen target
  OwnPicture,     // a picture with a painter of its own (figures, items, coins, shadows)
};

enum class Mark : uint8_t {
  None,
  Plus,
  Minus,
  Cross,
  Check,
  Dot,
  Arrow,
  Star,
  Diamond,
  Bag,
  Sword,
  Person,
  Gear,
  Chat,
  Map,
  Drop,
  Shield,
  Book,
  Heart,
  Flag,
  Bolt,
  Eye,
  Lines,
  Backspace,
  Gift,
  Ring,
  Hand,
  Box,
  Spinner,
  DoubleArrow,
};

struct ArtEntry {
  std::string family;  // "client", "char" or "tree"
  int32_t id;
  Role role;
  int32_t width, height;  // pixels
  Mark mark = Mark::None;
  uint32_t tint = 0;  // the role's accent colour (0: its own)
  int32_t frame = 0;  // the frame of an animated picture
  int32_t rim = 0;    // a frame piece's rim in pixels, the same for a corner and its edge
};

// The whole manifest, in a fixed order.
const std::vector<ArtEntry>& ArtManifest();
// The role's name, for listings.
const char* RoleName(Role role);

}  // namespace Nuvero::Tools::Art
