/*
 * Keeps the choice of which parts of a character's look are hidden, as an 11-bit mask, and draws
 * and handles the tab that edits it. Select index n stands for bit n - 1, and the helpers convert
 * between the two forms. A click flips one bit in the player's own mask, records the result as
 * pending and then sends it. The pending mask takes the place of the next value passed to
 * ApplyHideServerValue.
 */
#include <bit>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "features/items/CharacterWindow.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The hide mask keeps one bit per part of the look, for select indexes 1 to 11.
constexpr int32_t HideMaskBits = 0x7FF;
// Must agree with HideMaskBits: index 11 gives 1 << 10, the top bit of 0x7FF.
constexpr int32_t LastHideSelectIndex = 11;
constexpr int32_t PreviewX = 250;
constexpr int32_t StandY = 194;
constexpr int32_t StandAnchor = 33;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Parchment = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t BoxIconId = 8;
constexpr int32_t TickIconId = 9;
constexpr int32_t TopLeftAnchor = 20;
constexpr int32_t OptionRowHeight = 25;

}  // namespace

int32_t CharacterWindow::HideServerValueToMask(int32_t value2) {
  return value2 & HideMaskBits;
}

// A pending mask wins over the incoming value exactly once and is then cleared, so the following
// call takes the server's bits again. With 5 pending, a value of 4 returns 5 the first time and 4
// the second.
int32_t CharacterWindow::ApplyHideServerValue(int32_t value2) {
  if (pendingHideMask != -1) {
    const int32_t pending = pendingHideMask;
    pendingHideMask = -1;
    return pending;
  }
  return value2 & HideMaskBits;
}

void CharacterWindow::RememberHideSelection(int32_t mask, int32_t index) {
  // Masking keeps the stored value between 0 and 0x7FF, so it can't be mistaken for -1, which
  // means nothing is pending.
  pendingHideMask = mask & HideMaskBits;
  if (index > 0) lastHideSelectIndex = index;
}

int32_t CharacterWindow::HideSelectIndexToMask(int32_t index) {
  return index >= 1 && index <= LastHideSelectIndex ? 1 << (index - 1) : 0;
}

int32_t CharacterWindow::DisplayOptionMask(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= AN_HIEN_THI_INDEX.size()) return 0;
  return HideSelectIndexToMask(AN_HIEN_THI_INDEX[static_cast<size_t>(row)]);
}

// Mask 0x14 has two trailing zero bits and gives index 3; an empty mask gives 0.
int32_t CharacterWindow::FirstHideSelectIndex(int32_t mask) {
  const auto bits = static_cast<uint32_t>(mask & HideMaskBits);
  return bits == 0 ? 0 : std::countr_zero(bits) + 1;
}

// A mask with several bits has no single index, so the last one chosen is preferred while its bit
// is still set. Mask 0x14 gives 5 if index 5 was chosen last, but 3 if it was index 2.
int32_t CharacterWindow::HideMaskToSelectIndex(int32_t mask) {
  const int32_t m = mask & HideMaskBits;
  if (std::has_single_bit(static_cast<uint32_t>(m))) return FirstHideSelectIndex(m);
  if (lastHideSelectIndex > 0 && (m & HideSelectIndexToMask(lastHideSelectIndex)) != 0)
    return lastHideSelectIndex;
  return FirstHideSelectIndex(m);
}

// Index 0 clears the whole mask, while an index outside 0 to 11 changes none of the 11 bits.
int32_t CharacterWindow::ToggleHideMask(int32_t currentMask, int32_t selectedIndex) {
  if (selectedIndex == 0) return 0;
  if (selectedIndex < 1 || selectedIndex > LastHideSelectIndex) return currentMask & HideMaskBits;
  return currentMask ^ HideSelectIndexToMask(selectedIndex);
}

void CharacterWindow::PaintDisplayTab(Graphics& g) {
  if (!character) return;
  IconManager::DrawClientIcon(g, BodyStandIconId, 0, PreviewX, StandY, StandAnchor);
  PaintBodyPreview(g, PreviewX, character->arrItemBody);
  const auto& lists = GetListViews(DisplaySideTab);
  if (lists.empty() || !lists[0]) return;
  ScrollView& list = *lists[0];
  const int32_t mask = DisplayHiddenMask();
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, list);
  const auto rows = static_cast<int32_t>(AN_HIEN_THI_INDEX.size());
  for (int32_t i = 0; i < rows; ++i) {
    if (!list.IsItemVisible(i)) continue;
    const int32_t y = OptionRowHeight * i;
    if (i == list.selectedIndex) {
      g.SetColor(Parchment);
      g.FillRect(0, y, list.width - 6, OptionRowHeight);
    }
    IconManager::DrawClientIcon(g, BoxIconId, 0, 4, y + 4, TopLeftAnchor);
    if ((mask & DisplayOptionMask(i)) != 0)
      IconManager::DrawClientIcon(g, TickIconId, 0, 6, y + 7, TopLeftAnchor);
    const auto& labels = Caption::hideOptions;
    // A row without a label still gets its box and tick.
    if (static_cast<size_t>(i) < labels.size())
      GameFont::DrawString(GameFont::regular, g, labels[static_cast<size_t>(i)], 28, y + 12, 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

bool CharacterWindow::OnDisplayOptionClick(const TouchRegion&, int32_t actionId) {
  // False is returned only for a foreign action; a click that can't be applied still counts as
  // handled.
  if (actionId != DisplayOptionsAction) return false;
  const auto& lists = GetListViews(DisplaySideTab);
  const auto me = Character::GetInstance();
  if (lists.empty() || !lists[0] || !me || !IsOwnCharacter()) return true;
  const int32_t row = lists[0]->selectedIndex;
  if (row < 0 || static_cast<size_t>(row) >= AN_HIEN_THI_INDEX.size()) return true;
  const int32_t index = AN_HIEN_THI_INDEX[static_cast<size_t>(row)];
  me->selectCaiTrang = HideSelectIndexToMask(index) ^ (me->selectCaiTrang & HideMaskBits);
  // Recorded before sending, so the pending mask is in place by the time any answer is applied. If
  // sending throws, the local choice stays.
  RememberHideSelection(me->selectCaiTrang, index);
  try {
    GameService::SetAppearanceHidden(me->selectCaiTrang);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.SetAppearanceHidden");
  }
  return true;
}

}  // namespace Nuvero::Game
