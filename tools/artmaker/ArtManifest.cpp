#include "ArtManifest.h"

#include <algorithm>
#include <set>

namespace Nuvero::Tools::Art {

namespace {

// Pictures are painted for the zoom-4 folder: four pixels to a layout unit.
constexpr int32_t Px = 4;

struct Builder {
  std::vector<ArtEntry> entries;
  std::set<std::pair<std::string, int32_t>> taken;

  // One picture of w x h layout units; an id listed twice keeps its first role.
  void Add(const std::string& family, int32_t id, Role role, int32_t w, int32_t h, Mark mark = Mark::None,
           uint32_t tint = 0, int32_t frame = 0) {
    if (!taken.insert({family, id}).second) return;
    entries.push_back({family, id, role, w * Px, h * Px, mark, tint, frame});
  }
  void Client(int32_t id, Role role, int32_t w, int32_t h, Mark mark = Mark::None, uint32_t tint = 0) {
    Add("client", id, role, w, h, mark, tint);
  }
};

// The glyph of a feature or skill icon whose own picture no table names: a mark picked by the id,
// so that neighbours differ.
Mark MarkFor(int32_t id) {
  static const Mark marks[] = {Mark::Star,    Mark::Sword, Mark::Shield, Mark::Bolt, Mark::Heart, Mark::Drop,
                               Mark::Diamond, Mark::Book,  Mark::Flag,   Mark::Gear, Mark::Ring,  Mark::Gift};
  return marks[static_cast<size_t>(id) % std::size(marks)];
}

uint32_t TintFor(int32_t id) {
  static const uint32_t tints[] = {0x4E8F86, 0x8A5A9E, 0x4F73A8, 0xA8643A, 0x6E9A4A, 0xA84A4A};
  return tints[static_cast<size_t>(id) % std::size(tints)];
}

void InterfaceIcons(Builder& b) {
  // Text buttons (the button style sizes): the plate, its disabled and flat forms, the wide one.
  b.Client(7, Role::ButtonFace, 74, 23);
  b.Client(370, Role::DisabledFace, 74, 23);
  b.Client(15, Role::FlatFace, 70, 22);
  b.Client(13, Role::WideFace, 100, 24);
  b.Client(79, Role::ButtonFace, 73, 83);
  // Window frame (the window frame's piece constants): corner 20, borders 5, the body cut as a
  // region of up to a whole screen.
  // A corner and the edge it meets share their rim's width (in pixels).
  const auto piece = [&b](int32_t id, Role role, int32_t w, int32_t h, uint32_t tint, int32_t rim) {
    b.Client(id, role, w, h, Mark::None, tint);
    b.entries.back().rim = rim;
  };
  piece(644, Role::Corner, 20, 20, 0xE0B060, 6);
  piece(645, Role::SideEdge, 5, 5, 0xE0B060, 6);
  piece(646, Role::Edge, 5, 5, 0xE0B060, 6);
  b.Client(643, Role::PanelFill, 500, 280, Mark::None, 0x2A1E14);
  // Inner panels and popups: corner and a 20-unit edge strip; the HUD's tile frame (its edge is
  // repeated as a square tile whose width is the edge's thickness); the map panel's and the
  // progress window's pieces; the chat bubble's corner.
  piece(55, Role::Corner, 8, 8, 0xC8A26A, 12);
  piece(56, Role::Edge, 4, 20, 0xC8A26A, 12);
  piece(84, Role::Corner, 6, 6, 0xD9B77A, 8);
  piece(5, Role::Edge, 6, 6, 0xD9B77A, 8);
  piece(376, Role::Corner, 8, 8, 0xC8A26A, 5);
  piece(375, Role::Edge, 4, 4, 0xC8A26A, 5);
  piece(380, Role::Corner, 6, 6, 0xFFFFFF, 4);
  b.Client(61, Role::PanelFill, 120, 120, Mark::None, 0x33251A);
  b.Client(93, Role::PanelFill, 40, 40, Mark::None, 0x2E2218);
  b.Client(314, Role::PanelFill, 40, 40, Mark::None, 0x2E2218);
  b.Client(60, Role::PanelFill, 40, 20, Mark::None, 0x4A3626);
  // Bars: health, energy, a monster's second bar, experience and its pieces, the text field.
  b.Client(30, Role::BarFill, 16, 4, Mark::None, 0xD9413A);
  b.Client(31, Role::BarFill, 16, 4, Mark::None, 0x3A7FD9);
  b.Client(32, Role::BarFill, 16, 4, Mark::None, 0xE0B040);
  b.Client(707, Role::BarFill, 8, 2, Mark::None, 0x7ED957);
  // The experience bar's pieces lie 4 units above the screen's bottom edge: their bar is the top
  // 4 units of a 16-unit square, whose rest falls off the screen, so that a piece drawn over its
  // neighbour or at any of the painters' sizes shows the same.
  b.Client(705, Role::BarCap, 16, 16, Mark::None, 0x1E1711);
  b.Client(706, Role::BarMiddle, 16, 16, Mark::None, 0x1E1711);
  b.Client(14, Role::FieldCap, 6, 20, Mark::None, 0x1E1711);
  b.Client(67, Role::FieldMiddle, 4, 20, Mark::None, 0x1E1711);
  b.Client(305, Role::PanelFill, 40, 20, Mark::None, 0x1E1711);
  // The HUD status block, the target frame and the face frame.
  b.Client(45, Role::StatusFrame, 82, 24);
  b.Client(28, Role::StatusFrame, 96, 26);
  b.Client(34, Role::AvatarFrame, 32, 32);
  b.Client(92, Role::AvatarFrame, 30, 30);  // under the face in the game menu's header
  b.Client(101, Role::Avatar, 24, 24, Mark::None, 0xF2C9A0);
  b.Client(102, Role::Avatar, 24, 24, Mark::None, 0xE8B890);
  // HUD buttons (the HUD's constants and the button style sizes).
  b.Client(17, Role::RoundButton, 44, 44, Mark::Sword, 0xA84A4A);
  b.Client(20, Role::RoundButton, 60, 60, Mark::None, 0x23303A);
  b.Client(19, Role::RoundButton, 30, 30, Mark::None, 0x6E8899);
  b.Client(554, Role::RoundButton, 25, 25, Mark::None, 0x2E4450);
  b.Client(553, Role::Glyph, 10, 10, Mark::Arrow, 0xFFD23F);
  // The market's page buttons: a page on (286) and the first or last page (287), both pointing
  // right; the buttons that go back draw them mirrored.
  b.Client(286, Role::SquareButton, 15, 12, Mark::Arrow, 0x4E6E86);
  b.Client(287, Role::SquareButton, 15, 12, Mark::DoubleArrow, 0x4E6E86);
  // The trade window's button that takes the offered silver back.
  b.Client(288, Role::SquareButton, 15, 14, Mark::Minus, 0x4E6E86);
  b.Client(751, Role::Glyph, 16, 16, Mark::Bag, 0xE8C890);
  b.Client(59, Role::SquareButton, 22, 30, Mark::Lines, 0x4E6E86);
  b.Client(73, Role::SquareButton, 20, 17, Mark::Chat, 0x4E6E86);
  b.Client(6, Role::SquareButton, 22, 22, Mark::Cross, 0xA84A4A);
  // The mailbox's row marks: a mail read (418) and one not read yet (83).
  b.Client(418, Role::Glyph, 12, 12, Mark::Check, 0xBFAE8A);
  b.Client(83, Role::Glyph, 12, 12, Mark::Dot, 0xFFD23F);
  // The popups' small close button (style 52).
  b.Client(52, Role::SquareButton, 14, 14, Mark::Cross, 0xA84A4A);
  b.Client(29, Role::RoundButton, 16, 16, Mark::Cross, 0xA84A4A);
  b.Client(715, Role::RoundButton, 14, 14, Mark::Arrow, 0x4E6E86);
  b.Client(245, Role::RoundButton, 14, 14, Mark::Lines, 0x4E6E86);
  b.Client(711, Role::RoundButton, 16, 16, Mark::Sword, 0x5FA04E);
  b.Client(712, Role::RoundButton, 16, 16, Mark::Map, 0x4E6E86);
  for (int32_t frame = 0; frame < 6; ++frame)
    b.Add("client", 716 + frame, Role::RoundButton, 30, 30, Mark::Gift, 0xB0603A, frame);
  // The PK flags are mirrored by the HUD: a mark that looks the same either way.
  for (int32_t id : {722, 728, 734})
    b.Client(id, Role::SquareButton, 16, 14, Mark::Shield,
             id == 722   ? 0xA84A4A
             : id == 728 ? 0x5FA04E
                         : 0x4F73A8);
  b.Client(236, Role::Potion, 16, 16, Mark::None, 0x3A7FD9);
  b.Client(409, Role::Potion, 16, 16, Mark::None, 0xD9413A);
  // Feature buttons of the HUD and the menus (24 x 24 in the style sizes).
  const std::pair<int32_t, Mark> features[] = {
      {36, Mark::Person},    {49, Mark::Book},     {81, Mark::Gift},    {82, Mark::Star},
      {687, Mark::Flag},     {647, Mark::Chat},    {648, Mark::Ring},   {660, Mark::Map},
      {1023, Mark::Gear},    {1024, Mark::Shield}, {1025, Mark::Heart}, {1026, Mark::Bolt},
      {1171, Mark::Diamond}, {1172, Mark::Gift},   {1173, Mark::Star},  {1180, Mark::Book},
      {1181, Mark::Sword},   {75, Mark::Box},      {77, Mark::Box},     {522, Mark::Star},
      {659, Mark::Map},      {455, Mark::Gift},    {85, Mark::Person},  {1080, Mark::Star}};
  for (const auto& [id, mark] : features) b.Client(id, Role::SquareButton, 24, 24, mark, TintFor(id));
  b.Client(76, Role::SquareButton, 24, 24, Mark::None, 0x4A3626);
  b.Client(307, Role::ButtonFace, 64, 28);  // a vertical tab bar's tab: the strip is 69 wide, a tab 33 high
  b.Client(78, Role::SquareButton, 24, 24, Mark::None, 0x8A6A3A);
  // Marks: ticks, boxes, arrows, the eye of a password box, the keyboard's keys.
  b.Client(8, Role::SquareButton, 12, 12, Mark::None, 0x1E1711);
  b.Client(9, Role::Glyph, 12, 12, Mark::Check, 0x7ED957);
  b.Client(10, Role::RoundButton, 12, 12, Mark::None, 0x1E1711);
  b.Client(11, Role::Glyph, 12, 12, Mark::Dot, 0xFFD23F);
  b.Client(12, Role::Glyph, 16, 16, Mark::Arrow, 0xFFD23F);
  b.Client(50, Role::Glyph, 16, 12, Mark::Eye, 0xE8DCC0);
  b.Client(98, Role::Glyph, 12, 12, Mark::Arrow, 0xE8DCC0);
  b.Client(99, Role::Glyph, 16, 12, Mark::Backspace, 0xE8DCC0);
  b.Client(38, Role::RoundButton, 16, 16, Mark::Heart, 0xB0903A);
  b.Client(57, Role::SquareButton, 16, 16, Mark::Plus, 0x4A3626);
  // Beside it on the potential page: one point less (58) and ten more (244).
  b.Client(58, Role::SquareButton, 16, 16, Mark::Minus, 0x4A3626);
  b.Client(244, Role::SquareButton, 16, 16, Mark::Plus, 0x8A6A2A);
  b.Client(16, Role::Pedestal, 28, 28);
  b.Client(97, Role::Glyph, 8, 8, Mark::Arrow, 0xFFD23F);
  b.Client(713, Role::Badge, 6, 6);
  b.Client(757, Role::RoundButton, 20, 20, Mark::None, 0xD9413A);  // a sale's discount badge
  // The contact lists: the add-friend button and the online, invited and offline marks.
  b.Client(65, Role::SquareButton, 18, 18, Mark::Plus, 0x5FA04E);
  b.Client(302, Role::Glyph, 10, 10, Mark::Dot, 0x7ED957);
  b.Client(303, Role::Glyph, 10, 10, Mark::Dot, 0xFFD23F);
  b.Client(304, Role::Glyph, 10, 10, Mark::Dot, 0x8A8070);
  // The clan window: a muted member's mark and the clan skills' icons.
  b.Client(584, Role::Glyph, 10, 10, Mark::Cross, 0xD9413A);
  for (int32_t id : {41, 42}) b.Client(id, Role::SkillSlot, 24, 24, MarkFor(id), TintFor(id));
  b.Client(366, Role::Glyph, 12, 12, Mark::Arrow, 0xFFD23F);
  b.Client(381, Role::Glyph, 8, 8, Mark::Arrow, 0xFFFFFF);
  b.Client(419, Role::Glyph, 20, 20, Mark::Hand, 0xF2C9A0);
  b.Client(459, Role::Glyph, 16, 16, Mark::Spinner, 0xE0B060);
  b.Client(420, Role::Glyph, 8, 8, Mark::Star, 0x8A8070);
  b.Client(827, Role::Glyph, 8, 8, Mark::Star, 0xFFD23F);
  for (int32_t frame = 0; frame < 4; ++frame)
    b.Add("client", 752 + frame, Role::Glyph, 12, 12, Mark::Star, 0xFFD23F, frame);
  // Skill slots (the skill slot styles: 329 to 359 and 460, 28 x 28) and the slots beyond them.
  for (int32_t id = 329; id <= 359; ++id) b.Client(id, Role::SkillSlot, 28, 28, MarkFor(id), TintFor(id));
  b.Client(460, Role::SkillSlot, 16, 16, Mark::None, 0x2A2018);
  // The icons that texts carry in their lines (the rich-text codes), small enough for a line: 35
  // smileys (461 to 495, 16 units of the line each), three signs (504 to 506, 22 units) and nine
  // badges (924 to 932, 12 units).
  for (int32_t id = 461; id <= 495; ++id) b.Client(id, Role::Glyph, 12, 12, MarkFor(id), 0xFFD23F);
  b.Client(504, Role::SquareButton, 18, 11, Mark::Chat, 0x4E6E86);
  b.Client(505, Role::SquareButton, 18, 11, Mark::Bolt, 0xA84A4A);
  b.Client(506, Role::SquareButton, 18, 11, Mark::Book, 0x4E8F86);
  for (int32_t id = 924; id <= 932; ++id) b.Client(id, Role::SquareButton, 10, 10, MarkFor(id), TintFor(id));
  for (int32_t id = 496; id <= 503; ++id) b.Client(id, Role::SkillSlot, 28, 28, MarkFor(id), TintFor(id));
  for (int32_t id = 620; id <= 628; ++id) b.Client(id, Role::SkillSlot, 28, 28, MarkFor(id), TintFor(id));
}

// The pictures painted by their own functions: shadows, coins, the lock, item cells and money bars,
// the sample items, the figures' parts and the projectile glows.
void OwnPictures(Builder& b) {
  const auto own = [&](const std::string& family, int32_t id, int32_t w, int32_t h) {
    b.entries.push_back({family, id, Role::OwnPicture, w, h});
    b.taken.insert({family, id});
  };
  own("client", 21, 64, 64);
  own("client", 642, 64, 64);
  own("client", 35, 64, 64);
  own("client", 25, 64, 64);
  own("client", 44, 24, 28);
  own("client", 53, 112, 112);
  own("client", 54, 80, 80);
  own("client", 26, 16, 84);
  own("client", 27, 16, 84);
  own("client", 4101, 88, 88);
  own("client", 4102, 88, 88);
  for (int32_t id : {201, 202, 203}) own("char", id, 96, 200);
  for (int32_t id : {501, 502, 503}) own("char", id, 160, 120);
  for (int32_t id : {511, 512, 513}) own("char", id, 100, 240);
  for (int32_t id : {301, 302, 303, 401, 402, 403}) own("char", id, 48, 48);
}

// The rest of the start-up icon list: small marked plates.
void StartupIcons(Builder& b) {
  const int32_t runs[][2] = {{1, 2},     {5, 5},     {14, 14},     {16, 17},     {19, 20},    {29, 29},
                             {34, 34},   {36, 36},   {38, 38},     {49, 49},     {55, 57},    {59, 59},
                             {67, 73},   {75, 78},   {81, 82},     {84, 84},     {87, 90},    {94, 94},
                             {98, 99},   {305, 305}, {329, 359},   {375, 376},   {460, 506},  {553, 554},
                             {620, 628}, {642, 648}, {660, 660},   {687, 687},   {705, 706},  {751, 752},
                             {924, 932}, {979, 984}, {1023, 1026}, {1171, 1173}, {1180, 1181}};
  for (const auto& run : runs) {
    for (int32_t id = run[0]; id <= run[1]; ++id)
      b.Client(id, Role::SquareButton, 16, 16, MarkFor(id), TintFor(id));
  }
}

// The village's object templates, by template index (the tree icon id), at their template size.
void MapPictures(Builder& b) {
  b.Add("tree", 0, Role::TreeTree, 60, 120);
  b.Add("tree", 1, Role::TreeHouse, 200, 160);
  b.Add("tree", 2, Role::TreeFence, 80, 30);
  // The two large ones are drawn stretched anyway: painted at half the pixels, they build faster.
  const auto halved = [&b] {
    b.entries.back().width /= 2;
    b.entries.back().height /= 2;
  };
  b.Add("tree", 3, Role::TreeGround, 200, 200);
  halved();
  b.Add("tree", 4, Role::TreeBackdrop, 400, 400);
  halved();
  b.Add("tree", 5, Role::TreeBush, 50, 30);
  b.Add("tree", 6, Role::TreeFlowers, 30, 14);
  b.Add("tree", 7, Role::TreeRock, 40, 24);
  b.Add("tree", 8, Role::TreeLamp, 20, 90);
  b.Add("tree", 9, Role::TreeWall, 60, 100);
  b.Add("tree", 10, Role::TreePlatform, 300, 24);
}

// The frames of the sample effects (character icons 700 and up).
void EffectFrames(Builder& b) {
  for (int32_t f = 0; f < 4; ++f)
    b.Add("char", 700 + f, Role::EffectSparkle, 24, 24, Mark::None, 0xFFE28A, f);
  for (int32_t f = 0; f < 4; ++f) b.Add("char", 704 + f, Role::EffectPuff, 32, 32, Mark::None, 0xDDE8F0, f);
  b.Add("char", 708, Role::EffectLeaf, 6, 6, Mark::None, 0x8DBF4A);
  b.Add("char", 709, Role::EffectPetal, 5, 5, Mark::None, 0xF2A8C0);
  b.Add("char", 710, Role::EffectGlint, 4, 4, Mark::None, 0xFFF4C0);
  for (int32_t f = 0; f < 2; ++f) b.Add("char", 711 + f, Role::EffectMarker, 10, 10, Mark::None, 0xFFD23F, f);
}

// The treasure chest's board: its prizes (stones, silver bars, stamina potions, locked gold, the
// noble chest), the shells of the prize pyramid and of the stock box, and the lit cell with the
// two fainter cells of its trail (character icons the size of a board cell).
void TreasureChestIcons(Builder& b) {
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t size = 14 + 3 * i;
    b.Client(289 + i, Role::Glyph, size, size, Mark::Diamond, 0x8FB8D8);
    b.Client(292 + i, Role::Glyph, size, size, Mark::Box, 0xDDE3E8);
    b.Client(295 + i, Role::Potion, size, size, Mark::None, 0x5FBF4A);
    b.Client(298 + i, Role::Glyph, size, size, Mark::Diamond, 0xFFD54A);
  }
  b.Client(220, Role::Glyph, 22, 22, Mark::Gift, 0xE0A040);
  b.Client(51, Role::Glyph, 12, 12, Mark::Ring, 0xF2E2C8);
  b.Client(228, Role::Glyph, 16, 16, Mark::Ring, 0xF2E2C8);
  b.Add("char", 893, Role::Glyph, 32, 32, Mark::Box, 0xFFF07A);
  b.Add("char", 892, Role::Glyph, 32, 32, Mark::Box, 0xE0A040);
  b.Add("char", 891, Role::Glyph, 32, 32, Mark::Box, 0x9A6A30);
}

// The blessing wheel: the wheel itself (a five-pointed star, one point per element, so that its
// turning shows) and the pointer standing over it.
void BlessingWheelIcons(Builder& b) {
  b.Client(306, Role::Glyph, 140, 140, Mark::Star, 0xE8B04A);
  b.Client(301, Role::Glyph, 14, 40, Mark::Arrow, 0xF04A3A);
}

// The top-up wheel of the welfare window: the wheel (a toothed ring, so that its turning shows),
// the pointer over it and the round spin button in its middle.
void WelfareWheelIcons(Builder& b) {
  b.Client(710, Role::Glyph, 120, 120, Mark::Gear, 0xE8B04A);
  b.Client(708, Role::Glyph, 14, 24, Mark::Arrow, 0xF04A3A);
  b.Client(709, Role::RoundButton, 60, 60, Mark::Spinner, 0xF2E2C8);
}

}  // namespace

const std::vector<ArtEntry>& ArtManifest() {
  static const std::vector<ArtEntry> manifest = [] {
    Builder b;
    OwnPictures(b);
    InterfaceIcons(b);
    StartupIcons(b);
    MapPictures(b);
    EffectFrames(b);
    TreasureChestIcons(b);
    BlessingWheelIcons(b);
    WelfareWheelIcons(b);
    return b.entries;
  }();
  return manifest;
}

const char* RoleName(Role role) {
  static const char* const names[] = {
      "button face",  "disabled face", "flat face", "wide face",     "round button", "square button",
      "skill slot",   "glyph",         "badge",     "corner",        "edge",         "side edge",
      "panel fill",   "bar fill",      "bar cap",   "bar middle",    "field cap",    "field middle",
      "status frame", "avatar frame",  "pedestal",  "avatar",        "potion",       "tree",
      "house",        "fence",         "ground",    "backdrop",      "bush",         "flowers",
      "rock",         "lamp",          "wall",      "platform",      "sparkle",      "puff",
      "leaf",         "petal",         "glint",     "target marker", "own picture"};
  const auto index = static_cast<size_t>(role);
  return index < std::size(names) ? names[index] : "?";
}

}  // namespace Nuvero::Tools::Art
