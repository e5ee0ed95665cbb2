/*
 * Shows a grid of colour swatches and hands the chosen one to the game screen. The grid's touch
 * region names this popup as its target, and OnClick turns the grid's selected index into a stored
 * pick and starts a countdown. Update runs that countdown, then writes the colour and its tag
 * together and detaches the popup. Paint reads the pressed cell, not the stored pick, to decide
 * which swatch looks held down.
 */
#include "features/social/ColorPickerPopup.h"

#include "features/social/PickerGrid.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

const std::array<int32_t, ColorPickerPopup::ColorCount> ColorPickerPopup::PaletteColors = {
    static_cast<int32_t>(0xFFFFFFFFu), static_cast<int32_t>(0xFF0088FFu), static_cast<int32_t>(0xFF000000u),
    static_cast<int32_t>(0xFF88CC22u), static_cast<int32_t>(0xFFFFF600u), static_cast<int32_t>(0xFFFF4400u),
    static_cast<int32_t>(0xFFCC00FFu), static_cast<int32_t>(0xFF684975u), static_cast<int32_t>(0xFF00FFFFu),
    static_cast<int32_t>(0xFF555555u), static_cast<int32_t>(0xFFD0D9DEu), static_cast<int32_t>(0xFFFF0000u),
    static_cast<int32_t>(0xFF522805u), static_cast<int32_t>(0xFF5AB9B4u), static_cast<int32_t>(0xFFFC97FFu),
    static_cast<int32_t>(0xFFC55F6Cu)};

// Paired with PaletteColors by position: cell 4 is colour FFF600 with tag c#yellow. Reordering one
// list means reordering the other.
const std::array<std::u16string, ColorPickerPopup::ColorCount> ColorPickerPopup::PaletteTags = {
    u"c#white", u"c#blue", u"c#black",  u"c#green", u"c#yellow", u"c#orange", u"c#pink",   u"c#purple",
    u"c#cyan",  u"c#grey", u"c#silver", u"c#red",   u"c#brown",  u"c#5ab9b4", u"c#fc97ff", u"c#55f6c"};

ColorPickerPopup::ColorPickerPopup(int32_t x, int32_t y, int32_t, UiContainer* owner)
    : colors(PaletteColors), colorTags(PaletteTags) {
  parent = owner;
  SetXY(x, y);
  SetSize(PopupWidth, PopupHeight);
  // Built after SetSize because it takes the popup's width and height; 4 by 4 cells of 20 fill the
  // 80 by 80 area.
  colorGrid = std::make_shared<GridView>(1, 0, 0, width, height, cellSize, GridRows, GridColumns);
}

int32_t ColorPickerPopup::PressedCell() const {
  return colorGrid ? colorGrid->pressedCell : -1;
}

void ColorPickerPopup::Paint(Graphics& g) {
  PaintFrame(g, -FrameMargin, -FrameMargin, width + FrameExtra, height + FrameExtra, FrameFillIconId,
             FrameCornerIconId, FrameEdgeIconId, 1, 1);
  g.SetColor(BackgroundRgb & 0xFFFFFF);
  g.FillRect(-BackgroundMargin, -BackgroundMargin, width + BackgroundExtra, height + BackgroundExtra);
  BeginScrollView(g, *colorGrid);
  const int32_t pressed = PressedCell();
  PickerGrid::Walk(width, ColorCount, [&](int32_t i, int32_t a, int32_t p) {
    // Returning here skips just this cell; the walk goes on.
    if (!colorGrid->IsPixelVisible(p)) return;
    const bool down = i == pressed;
    // A pressed swatch covers 4 to 17 instead of 3 to 18, so it shrinks by a pixel on each side
    // while the outline keeps its size.
    const int32_t inset = down ? PressedSwatchInset : SwatchInset;
    const int32_t size = down ? PressedSwatchSize : SwatchSize;
    g.SetColor(colors[static_cast<size_t>(i)] & 0xFFFFFF);
    g.FillRect(a + inset, p + inset, size, size);
    g.SetColor((down ? PressedOutlineRgb : OutlineRgb) & 0xFFFFFF);
    g.DrawRect(a + OutlineInset, p + OutlineInset, OutlineSize, OutlineSize);
    g.ClearTint();
  });
  EndScrollView(g);
}

void ColorPickerPopup::Update() {
  colorGrid->UpdateScroll();
  if (closeCountdown <= 0) return;
  if (--closeCountdown > 0) return;
  if (pickedCell >= 0 && pickedCell < ColorCount) {
    // With no game screen the pick is dropped, but the popup still closes.
    if (const auto game = GameScreen::GetInstanceOrNull()) {
      game->chatTextColor = colors[static_cast<size_t>(pickedCell)];
      game->chatColorPrefix = colorTags[static_cast<size_t>(pickedCell)];
    }
  }
  RemoveFromParent();
}

void ColorPickerPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(colorGrid->CreateRegion(GridAction, this));
}

void ColorPickerPopup::OnClick(const TouchRegion&, int32_t, int32_t) {
  if (closeCountdown > 0) return;
  const int32_t cell = colorGrid->selectedIndex;
  // An index outside the palette leaves the popup open and starts no countdown.
  if (cell < 0 || cell >= ColorCount) return;
  pickedCell = cell;
  closeCountdown = CloseTicks;
}

}  // namespace Nuvero::Game
