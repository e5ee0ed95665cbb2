/*
 * Translates between host keys, legacy codes and display names through one set of tables, built on
 * the first look-up that needs them and constant afterwards. Build fills the names by code,
 * derives the reverse name map from them, then turns the pairs of PlatformBindings into two maps,
 * one for each direction. The directions are not mirror images: several host keys can share a
 * legacy code, while the way back gives a single host key. ToLegacy answers escape and menu apart
 * from the tables by asking BuildFlags on the spot, so the cached tables hold no platform state.
 */
#include "core/LegacyKeyCodes.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/BuildFlags.h"
#include "core/Errors.h"
#include "platform/KeyCode.h"

namespace Nuvero::Engine::Platform {

namespace {

struct Tables {
  // The index is the legacy code; an empty entry marks a code without a name, such as 111.
  std::array<std::optional<std::string>, 256> namesByCode;
  std::map<std::string, int32_t> codesByName;
  // Host key to legacy code, and back (first pair for a legacy code wins).
  std::map<int32_t, int32_t> legacyByKeyCode;
  std::map<int32_t, int32_t> keyCodeByLegacy;
};

constexpr int32_t EscapeKey = KeyCode::Escape;
constexpr int32_t MenuKey = KeyCode::Menu;

// The bindings that do not depend on the platform; escape and menu are decided
// at look-up, so that the platform flags can change (tests switch them).
std::vector<std::pair<int32_t, int32_t>> PlatformBindings() {
  std::vector<std::pair<int32_t, int32_t>> b;
  // Host letters are keyed by their lowercase character codes: 'c' is 99 and goes to 29 + 2 = 31,
  // the code named "C".
  for (int32_t i = 0; i < 26; ++i) b.emplace_back('a' + i, 29 + i);
  for (int32_t i = 0; i < 10; ++i) b.emplace_back('0' + i, 7 + i);
  for (int32_t i = 0; i < 10; ++i) b.emplace_back(KeyCode::Keypad0 + i, 144 + i);
  for (int32_t i = 0; i < 12; ++i) b.emplace_back(KeyCode::F1 + i, 244 + i);
  // Order matters where a legacy code appears twice, since the earlier pair becomes the way back.
  // Both 13 and 271 go to 66, but 66 comes back as 13; likewise 17 comes back as 268, not 42.
  const std::pair<int32_t, int32_t> fixed[] = {
      {273, 19}, {274, 20},  {276, 21}, {275, 22}, {13, 66},   {271, 66},  {8, 67},    {127, 112},
      {9, 61},   {32, 62},   {304, 59}, {303, 60}, {306, 129}, {305, 130}, {308, 57},  {307, 58},
      {313, 58}, {311, 63},  {312, 63}, {310, 63}, {309, 63},  {278, 3},   {279, 132}, {280, 92},
      {281, 93}, {277, 133}, {44, 55},  {46, 56},  {266, 56},  {47, 76},   {267, 76},  {45, 69},
      {269, 69}, {61, 70},   {272, 70}, {270, 81}, {43, 81},   {268, 17},  {42, 17},   {91, 71},
      {93, 72},  {96, 68},   {92, 73},  {59, 74},  {39, 75},   {64, 77},   {58, 243},  {300, 78}};
  b.insert(b.end(), std::begin(fixed), std::end(fixed));
  return b;
}

// The steps depend on each other: codesByName reads the finished names, and the escape and menu
// entries are written last so that they replace whatever the bindings put there.
Tables Build() {
  Tables t;
  auto& n = t.namesByCode;
  for (int32_t i = 0; i < 10; ++i) n[static_cast<size_t>(7 + i)] = std::to_string(i);
  for (int32_t i = 0; i < 26; ++i)
    n[static_cast<size_t>(29 + i)] = std::string(1, static_cast<char>('A' + i));
  // The word in front keeps these names apart from the plain digits; without it codesByName could
  // hold only one of the two codes. "Numpad 3" is code 147.
  for (int32_t i = 0; i < 10; ++i)
    n[static_cast<size_t>(144 + i)] = std::string("Numpad ").append(std::to_string(i));
  // Names count from 1 while the offset counts from 0: code 244 is "F1" and code 255, the last
  // index of the array, is "F12".
  for (int32_t i = 0; i < 12; ++i)
    n[static_cast<size_t>(244 + i)] = std::string("F").append(std::to_string(i + 1));
  const std::pair<int32_t, const char*> named[] = {{0, "Unknown"},
                                                   {1, "Soft Left"},
                                                   {2, "Soft Right"},
                                                   {3, "Home"},
                                                   {4, "Back"},
                                                   {5, "Call"},
                                                   {6, "End Call"},
                                                   {17, "*"},
                                                   {18, "#"},
                                                   {19, "Up"},
                                                   {20, "Down"},
                                                   {21, "Left"},
                                                   {22, "Right"},
                                                   {23, "Center"},
                                                   {24, "Volume Up"},
                                                   {25, "Volume Down"},
                                                   {26, "Power"},
                                                   {27, "Camera"},
                                                   {28, "Clear"},
                                                   {55, ","},
                                                   {56, "."},
                                                   {57, "L-Alt"},
                                                   {58, "R-Alt"},
                                                   {59, "L-Shift"},
                                                   {60, "R-Shift"},
                                                   {61, "Tab"},
                                                   {62, "Space"},
                                                   {63, "SYM"},
                                                   {64, "Explorer"},
                                                   {65, "Envelope"},
                                                   {66, "Enter"},
                                                   {67, "Delete"},
                                                   {68, "`"},
                                                   {69, "-"},
                                                   {70, "="},
                                                   {71, "["},
                                                   {72, "]"},
                                                   {73, "\\"},
                                                   {74, ";"},
                                                   {75, "'"},
                                                   {76, "/"},
                                                   {77, "@"},
                                                   {78, "Num"},
                                                   {79, "Headset Hook"},
                                                   {80, "Focus"},
                                                   {81, "Plus"},
                                                   {82, "Menu"},
                                                   {83, "Notification"},
                                                   {84, "Search"},
                                                   {85, "Play/Pause"},
                                                   {86, "Stop Media"},
                                                   {87, "Next Media"},
                                                   {88, "Prev Media"},
                                                   {89, "Rewind"},
                                                   {90, "Fast Forward"},
                                                   {91, "Mute"},
                                                   {92, "Page Up"},
                                                   {93, "Page Down"},
                                                   {94, "PICTSYMBOLS"},
                                                   {95, "SWITCH_CHARSET"},
                                                   {96, "A Button"},
                                                   {97, "B Button"},
                                                   {98, "C Button"},
                                                   {99, "X Button"},
                                                   {100, "Y Button"},
                                                   {101, "Z Button"},
                                                   {102, "L1 Button"},
                                                   {103, "R1 Button"},
                                                   {104, "L2 Button"},
                                                   {105, "R2 Button"},
                                                   {106, "Left Thumb"},
                                                   {107, "Right Thumb"},
                                                   {108, "Start"},
                                                   {109, "Select"},
                                                   {110, "Button Mode"},
                                                   {112, "Forward Delete"},
                                                   {129, "L-Ctrl"},
                                                   {130, "R-Ctrl"},
                                                   {131, "Escape"},
                                                   {132, "End"},
                                                   {133, "Insert"},
                                                   {243, ":"}};
  // The listed codes lie outside the four runs above, so no name is overwritten; a code added to
  // the list that falls inside a run would replace its name.
  for (const auto& [code, name] : named) n[static_cast<size_t>(code)] = name;
  for (size_t code = 0; code < n.size(); ++code) {
    // Unnamed codes are skipped. As emplace keeps the first entry, the lower code would be the one
    // found if two codes had the same name.
    if (n[code]) t.codesByName.emplace(*n[code], static_cast<int32_t>(code));
  }
  for (const auto& [key, legacy] : PlatformBindings()) {
    t.legacyByKeyCode[key] = legacy;
    t.keyCodeByLegacy.emplace(legacy, key);
  }
  // Assignment rather than emplace, so these hold regardless of the bindings. Codes 4 and 131 both
  // lead to the escape key on every platform; only the opposite direction depends on the build
  // flag.
  t.keyCodeByLegacy[LegacyKeyCodes::Back] = EscapeKey;
  t.keyCodeByLegacy[LegacyKeyCodes::Escape] = EscapeKey;
  t.keyCodeByLegacy[LegacyKeyCodes::Menu] = MenuKey;
  return t;
}

const Tables& Get() {
  // A function-local static is initialised once, even when several threads arrive together, and
  // being const it can be read without a lock.
  static const Tables tables = Build();
  return tables;
}

}  // namespace

std::optional<std::string> LegacyKeyCodes::Name(int32_t legacyCode) {
  auto outOfRange = [legacyCode](const char* what) {
    return Game::ArgumentOutOfRangeException(std::string(what) + std::to_string(legacyCode) +
                                             " (Parameter 'legacyCode')");
  };
  // Both checks must come before the look-up, because operator[] on the array checks no bounds.
  // The ends 0 and 255 are accepted.
  if (legacyCode < 0) throw outOfRange("keycode cannot be negative, keycode: ");
  if (legacyCode > 255) throw outOfRange("keycode cannot be greater than 255, keycode: ");
  return Get().namesByCode[static_cast<size_t>(legacyCode)];
}

// A missing name and an unknown one both give -1, a value Name refuses. The name "Unknown" is
// itself an entry and gives 0.
int32_t LegacyKeyCodes::FromName(const std::optional<std::string>& name) {
  if (!name) return -1;
  const auto& byName = Get().codesByName;
  auto it = byName.find(*name);
  return it == byName.end() ? -1 : it->second;
}

int32_t LegacyKeyCodes::ToLegacy(int32_t key) {
  // Decided before the map is asked: with the Android flag on the key becomes 4, otherwise 131.
  // FromLegacy turns either back into the escape key.
  if (key == EscapeKey) return Nuvero::Game::BuildFlags::IsAndroid() ? Back : Escape;
  // Without the Android flag the menu key gives Unknown, although FromLegacy(82) still gives the
  // menu key.
  if (key == MenuKey) return Nuvero::Game::BuildFlags::IsAndroid() ? Menu : Unknown;
  const auto& byKey = Get().legacyByKeyCode;
  auto it = byKey.find(key);
  return it == byKey.end() ? Unknown : it->second;
}

// Codes outside 0 to 255 raise nothing here, unlike in Name; they miss in the map and give
// KeyCode::None. A round trip can change the key: 271 becomes 66 and returns as 13.
int32_t LegacyKeyCodes::FromLegacy(int32_t legacyCode) {
  const auto& byLegacy = Get().keyCodeByLegacy;
  auto it = byLegacy.find(legacyCode);
  return it == byLegacy.end() ? KeyCode::None : it->second;
}

}  // namespace Nuvero::Engine::Platform
