// The item popup's painting, star animation and touch regions.
#include <string>

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemStarBands.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t FrameFill = -11;
constexpr int32_t FrameCorner = 55;
constexpr int32_t FrameEdge = 56;
// Measured from the popup's right edge: at the full width of 250 the listing's slot starts at x
// 192.
constexpr int32_t ListingSlotRightInset = 58;
constexpr int32_t ListingSlotY = 3;
constexpr int32_t AlignLeft = 0;
constexpr int32_t NameX = 5;
constexpr int32_t NameY = 7;
constexpr int32_t StarAnchor = 3;
constexpr int32_t HighlightDarkenPercent = 30;
constexpr int32_t LineX = 5;
constexpr int32_t LineShadowDy = 9;
constexpr int32_t LineDy = 8;
constexpr int32_t LineFrameDelay = 2;
constexpr int32_t LineShineOffset = 1;
// A description line asks for the shine by carrying exactly GreenShine, GoldShine or PinkShine as
// its colour; a value that differs at all is drawn as ordinary rich text.
constexpr int32_t GreenShine = static_cast<int32_t>(0xFF36F1A4u);
constexpr int32_t GreenShineShadow = static_cast<int32_t>(0xFF197D2Eu);
constexpr int32_t GoldShine = static_cast<int32_t>(0xFFFFB837u);
constexpr int32_t PinkShine = static_cast<int32_t>(0xFFFFCBFFu);
constexpr int32_t PinkShineShadow = static_cast<int32_t>(0xFFFF8A80u);
constexpr int32_t PictureType = 99;
constexpr size_t PictureIconValue = 4;
constexpr int32_t PictureX = 40;
constexpr int32_t FirstBareNameType = 11;
constexpr int32_t LastBareNameType = 13;
constexpr int32_t FirstShiningLevel = 8;
constexpr int32_t FirstFastShineLevel = 15;
constexpr int32_t TealShadowLevel = 19;
constexpr int32_t TealShadow = static_cast<int32_t>(0xFF1C6858u);
constexpr int32_t ViewOnlyCloseRegionId = 100;
constexpr int32_t TextRegionId = 1010;
constexpr int32_t BodyRegionId = 1011;

// One row of the level table. The upper level is inclusive and the lower bound comes from the row
// before, so the rows must stay in ascending order.
struct LevelColorBand {
  int32_t maxLevel;
  uint32_t argb;
};

// By ascending upper level; levels above the last row take 0xFFCC00CC.
constexpr LevelColorBand LevelColors[] = {
    {0, 0xFFFFFFFFu},  {3, 0xFF028E7Fu},  {7, 0xFFE78D1Au},  {9, 0xFFFA07A1u},  {11, 0xFFFF0200u},
    {13, 0xFF0372EFu}, {15, 0xFF5DF830u}, {16, 0xFFFFF600u}, {17, 0xFFF501FEu}, {18, 0xFF860117u},
    {19, 0xFF348B79u}, {20, 0xFF800080u}, {21, 0xFF0000FFu}, {22, 0xFF2D2D2Du},
};
constexpr uint32_t TopLevelColor = 0xFFCC00CCu;

}  // namespace

int32_t ItemInfoPopup::GetLevelColor(int32_t level) {
  // The first row that reaches the level wins: level 5 passes the rows for 0 and 3 and stops at 7,
  // giving 0xFFE78D1A. Zero and negative levels stop at the first row, white.
  for (const auto& band : LevelColors) {
    if (level <= band.maxLevel) return static_cast<int32_t>(band.argb);
  }
  return static_cast<int32_t>(TopLevelColor);
}

void ItemInfoPopup::Paint(Graphics& g) {
  // The translation is saved because the scroll view and the buttons are painted under others; the
  // caller gets it back at the end.
  const int32_t originX = g.translateX;
  const int32_t originY = g.translateY;
  PaintFrame(g, 0, 0, width, height, FrameFill, FrameCorner, FrameEdge);
  // A popup without a text view, such as an empty one, still shows its frame and buttons.
  if (!textView) {
    PaintButtons(g, actionButtons, originX, originY);
    return;
  }
  BeginScrollView(g, *textView);
  if (marketListing)
    PaintItemSlotAlt(g, width - ListingSlotRightInset, ListingSlotY, marketListing->item, false);
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  if (templ) {
    PaintItemName(g, NameX, NameY);
    PaintStars(g);
  }
  const int32_t lineHeight = textView->itemSize;
  for (size_t k = 0; k < lines.size(); ++k) {
    const int32_t index = static_cast<int32_t>(k);
    if (!textView->IsItemVisible(index)) continue;
    const ItemInfoLine& line = lines[k];
    const int32_t y = (index + 1) * lineHeight;
    int32_t shadow = 0;
    if (line.color == GreenShine) {
      shadow = GreenShineShadow;
    } else if (line.color == GoldShine) {
      shadow = GoldShine;
    } else if (line.color == PinkShine) {
      shadow = PinkShineShadow;
    } else {
      GameFont::DrawRichString(GameFont::regular, g, line.text, LineX, y + LineDy, AlignLeft, line.color,
                               line.borderColor);
      continue;
    }
    // The shadow goes first, one pixel lower, so that the line's own colour lies over it. Gold
    // lines use the same gold for both passes.
    GameFont::DrawShineString(GameFont::regular, g, line.text, LineX, y + LineShadowDy, AlignLeft, shadow,
                              LineFrameDelay, LineShineOffset);
    GameFont::DrawShineString(GameFont::regular, g, line.text, LineX, y + LineDy, AlignLeft, line.color,
                              LineFrameDelay, LineShineOffset);
  }
  // A non-null template implies a non-null item here. The picture needs at least five values in
  // the first option, and its top is level with the third line from the end: six lines of 15 put
  // it at y 60.
  if (templ && templ->type == PictureType && !item->strOptions.empty()) {
    // The catch sits inside the scroll view's painting, so a failed parse still reaches
    // EndScrollView and the restored translation below.
    try {
      const auto options = item->GetOptions();
      if (!options.empty() && options[0].values.size() > PictureIconValue) {
        IconManager::DrawCharIcon(g, options[0].values[PictureIconValue], 0, PictureX,
                                  lineHeight * (static_cast<int32_t>(lines.size()) - 2), 0);
      }
    } catch (const std::exception&) {
      // An unreadable option text shows no picture; the lines said what they could.
    }
  }
  EndScrollView(g);
  // The scroll bar and the buttons belong to the popup, not to the scrolled content, so the
  // popup's own origin is put back before they are painted.
  TranslateTo(g, originX, originY);
  textView->PaintScrollBar(g);
  PaintButtons(g, actionButtons, originX, originY);
  TranslateTo(g, originX, originY);
}

void ItemInfoPopup::PaintStars(Graphics& g) const {
  const int32_t level = item->level;
  // Items for which IsTypeTrangBi holds show their star slots even at level 0; others need a level
  // of at least 1.
  if (!item->IsTypeTrangBi() && level <= 0) return;
  const ItemStarBand* band = ItemStarBands::For(level);
  const int32_t tick = DataCenter::GetInstance().gameTick;
  const int32_t slots = ItemStarBands::SlotCount(level);
  for (int32_t i = 0; i < slots; ++i) {
    const int32_t x = ItemStarBands::FirstSlotX + ItemStarBands::SlotSpacing * i;
    const int32_t y = ItemStarBands::SlotY;
    IconManager::DrawClientIcon(g, ItemStarBands::EmptyStarIcon, 0, x, y, StarAnchor);
    const bool highlighted = i == highlightedStarIndex;
    const int32_t icon = ItemStarBands::StarIcon(level, i, highlighted, tick);
    // The empty star drawn above stays as it is. The band is read only past this check.
    if (icon == ItemStarBands::NoIcon) continue;
    const bool animated = band->frameTicks > 0;
    // In a still band the highlight darkens the star from level 8 up; in an animated band it
    // leaves out the hue shift instead. One needs a still band and the other an animated one, so
    // the two effects never overlap on a star.
    const bool darkened = !animated && level >= FirstShiningLevel && highlighted;
    const bool hueShifted = animated && !highlighted && band->hueShift != 0;
    if (band->tint != ItemStarBand::NoTint) g.SetTint(band->tint);
    if (darkened) g.BeginDarken(HighlightDarkenPercent);
    if (hueShifted) g.BeginHueShift(static_cast<float>(band->hueShift));
    IconManager::DrawClientIcon(g, icon, 0, x, y, StarAnchor);
    // Each effect is undone before the next slot, in the reverse order of its start; otherwise the
    // following empty star would be drawn with it.
    if (hueShifted) g.ResetShader();
    if (darkened) g.EndDarken();
    if (band->tint != ItemStarBand::NoTint) g.ClearTint();
  }
}

void ItemInfoPopup::PaintItemName(Graphics& g, int32_t x, int32_t y) {
  const auto templ = item ? item->GetItemTemplate() : nullptr;
  if (!templ) return;
  const int32_t level = item->level;
  const GameFont::Font& font = GameFont::seagull;
  // An item without an upgrade shows its bare name in white with a black border and leaves the
  // stored name text alone.
  if (level <= 0) {
    GameFont::DrawString(font, g, templ->name, x, y, AlignLeft, White, Black);
    return;
  }
  // The text is put together again only when the level or name differs from the last painting. At
  // level 16 the name gains " (+16)", while types 11 to 13 keep the name alone.
  if (level != namedLevel || templ->name != namedTemplate) {
    namedLevel = level;
    namedTemplate = templ->name;
    nameText = templ->type >= FirstBareNameType && templ->type <= LastBareNameType
                   ? templ->name
                   : templ->name + u" (+" + TextUtils::FromUtf8(std::to_string(level)) + u")";
  }
  // A shadow one pixel right and down is drawn before the name so that it stays beneath: colour 0
  // above level 19, teal at exactly 19, none below.
  if (level > TealShadowLevel) {
    GameFont::DrawShineString(font, g, nameText, x + 1, y + 1, AlignLeft, 0, 1, 0);
  } else if (level == TealShadowLevel) {
    GameFont::DrawShineString(font, g, nameText, x + 1, y + 1, AlignLeft, TealShadow, 1, 0);
  }
  const int32_t color = GetLevelColor(level);
  if (level < FirstShiningLevel) {
    GameFont::DrawString(font, g, nameText, x, y, AlignLeft, color);
  } else {
    // The shine starts at level 8. Levels 8 to 14 pass a frame delay of 3, and 15 upwards pass 2.
    GameFont::DrawShineString(font, g, nameText, x, y, AlignLeft, color, level < FirstFastShineLevel ? 3 : 2,
                              0);
  }
}

void ItemInfoPopup::Update() {
  if (isViewOnly) {
    // Starts at 1 because element 0 is the close button, which a view-only popup keeps. Empty
    // slots are skipped.
    for (size_t i = 1; i < actionButtons.size(); ++i) {
      if (actionButtons[i]) actionButtons[i]->SetHidden(true);
    }
  }
  UpdateButtonPress(actionButtons, buttonViews);
  if (textView) textView->UpdateScroll();
  if (item) {
    // The next index is worked out from the current one and the game tick, then kept for
    // PaintStars to read.
    highlightedStarIndex =
        ItemStarBands::NextHighlight(item->level, highlightedStarIndex, DataCenter::GetInstance().gameTick);
  }
}

void ItemInfoPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isViewOnly) {
    // A view-only popup offers its first button under the fixed close id and gives the other
    // buttons no region.
    if (!buttonViews.empty() && buttonViews[0])
      regions.push_back(buttonViews[0]->CreateRegion(ViewOnlyCloseRegionId, this));
  } else {
    // Buttons and their views are paired by index, so the loop ends with the shorter list and
    // skips a pair with either half missing. The region carries the button's own action id.
    for (size_t i = 0; i < actionButtons.size() && i < buttonViews.size(); ++i) {
      if (actionButtons[i] && buttonViews[i])
        regions.push_back(buttonViews[i]->CreateRegion(actionButtons[i]->actionId, this));
    }
  }
  // Both regions below refer to the text view, so without one the popup gets neither, only its
  // button regions.
  if (!textView) return;
  regions.emplace_back(TextRegionId, textView->cx, textView->cy, textView->cx + textView->width,
                       textView->cy + textView->height, textView, this);
  // Covers the whole popup, the text area and buttons included, so it is added after their
  // narrower regions.
  regions.emplace_back(BodyRegionId, 0, 0, width, height, textView, this);
}

}  // namespace Nuvero::Game
