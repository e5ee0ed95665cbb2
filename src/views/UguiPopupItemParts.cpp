/*
 * Paints the pieces of an item popup: a name that may shine, a row of stars and the detail lines.
 * Shining text is drawn character by character, with the bright one chosen from the game tick, so
 * it has to be painted again for the shine to move. The name and the detail lines both use that
 * painter, adding a second pass in a shadow colour for some levels and option colours. Layouts,
 * texts and icon settings are remembered between calls, since refreshes mostly repeat the same
 * values.
 */
#include "views/UguiPopupItemParts.h"

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemInfoLine.h"
#include "data/ItemTemplate.h"
#include "render/Graphics.h"
#include "render/UguiMaterials.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemStarBands.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t AlignLeft = 0;
constexpr int32_t AnchorCenter = 3;
}  // namespace

// ---- Shining text -------------------------------------------------------------------

int32_t UguiPopupShineText::ShineIndex(int32_t length, int32_t frameDelay) {
  // The shine moves on one character every frameDelay ticks and wraps at the end: tick 25 with
  // delay 5 and length 4 gives 5 % 4 = 1. Neither divisor may be zero, which Paint makes sure of
  // before calling.
  return (DataCenter::GetInstance().gameTick / frameDelay) % length;
}

void UguiPopupShineText::Layout(const GameFont::Font& font,
                                const std::shared_ptr<GameFont::ScaledFont>& scaled,
                                const std::u16string& text, int32_t zoom) {
  // The scaled font is compared besides the type and the zoom, so a replaced font object also
  // forces new offsets.
  if (font->fontType == layoutFontType && zoom == layoutZoom && scaled == layoutFont && text == layoutText)
    return;
  layoutFontType = font->fontType;
  layoutZoom = zoom;
  layoutFont = scaled;
  layoutText = text;
  characters.resize(text.size());
  // Sized before LetterOffsets is called, so there is one offset for each UTF-16 unit of the text.
  offsets.resize(text.size());
  // The painter takes strings, so each character is kept as its own string and not built anew at
  // every paint.
  for (size_t i = 0; i < text.size(); ++i) characters[i].assign(1, text[i]);
  GameFont::LetterOffsets(font, text, offsets);
}

void UguiPopupShineText::Paint(UguiControlPainter& painter, const GameFont::Font& font,
                               const std::u16string& text, int32_t x, int32_t y, int32_t color,
                               int32_t frameDelay, int32_t shineOffsetY) {
  // Besides skipping work, this keeps ShineIndex from dividing by zero and rejects fonts without a
  // usable type.
  if (frameDelay == 0 || text.empty() || !font || font->fontType < 0) return;
  const auto scaled = Graphics::GetFont(font->fontType);
  if (!scaled) return;
  Layout(font, scaled, text, UguiPanelDraw::Zoom());
  const int32_t length = static_cast<int32_t>(characters.size());
  const int32_t shining = ShineIndex(length, frameDelay);
  // With no alpha bits in the colour only the bright character is visible; the others are still
  // sent to the painter, marked as not shown.
  const bool dimShown = (color & AlphaMask) != 0;
  for (int32_t i = 0; i < length; ++i) {
    const bool bright = i == shining;
    const auto at = static_cast<size_t>(i);
    painter.Text(CharacterName, font->fontType, characters[at], x + offsets[at],
                 y + (bright ? shineOffsetY : 0), AlignLeft, bright ? ShineColor : color, bright || dimShown);
  }
}

// ---- Item name ----------------------------------------------------------------------

UguiPopupItemName::UguiPopupItemName(Node* parent, const std::string& name)
    : painter(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiPopupItemName::Paint(const Item* item, int32_t x, int32_t y) {
  // Begin and End run even without an item or template, so the painter gets an empty pass in that
  // case.
  painter.Begin();
  if (item != nullptr) {
    if (const auto templ = item->GetItemTemplate()) PaintName(*item, templ->name, templ->type, x, y);
  }
  painter.End();
}

void UguiPopupItemName::PaintName(const Item& item, const std::u16string& templateName, int32_t templateType,
                                  int32_t x, int32_t y) {
  const int32_t level = item.level;
  const GameFont::Font& font = GameFont::seagull;
  // An item without a level shows its plain template name in one fixed colour, with no suffix and
  // no shine.
  if (level <= 0) {
    painter.Text(NameElement, SeagullFont, templateName, x, y, AlignLeft, UnleveledColor, true);
    return;
  }
  const bool bare = templateType >= FirstBareNameType && templateType <= LastBareNameType;
  // The text is put together only when one of its three inputs changes. At level 5 a normal type
  // gets the template name, the prefix, "5" and the suffix, while a bare type keeps the template
  // name alone.
  if (level != namedLevel || bare != namedBare || templateName != namedTemplateName) {
    namedLevel = level;
    namedBare = bare;
    namedTemplateName = templateName;
    nameText = bare ? templateName
                    : templateName + LevelPrefix + TextUtils::FromUtf8(std::to_string(level)) + LevelSuffix;
  }
  const int32_t color = ItemInfoPopup::GetLevelColor(level);
  // The lower bounds are inclusive: an item exactly at ShineMinLevel already shines, and one
  // exactly at FastShineMinLevel uses the fast delay.
  if (level < ShineMinLevel) {
    painter.Text(NameElement, SeagullFont, nameText, x, y, AlignLeft, color, true);
  } else if (level < FastShineMinLevel) {
    shine.Paint(painter, font, nameText, x, y, color, SlowShineFrameDelay, NoShineOffset);
  } else if (level < TintedShadowLevel) {
    shine.Paint(painter, font, nameText, x, y, color, FastShineFrameDelay, NoShineOffset);
  } else {
    const int32_t shadowColor = level >= GlowShadowMinLevel ? GlowShadowColor : TintedShadowColor;
    // The shadow is painted before the name so that the name, drawn without the offset, comes over
    // it.
    shadow.Paint(painter, font, nameText, x + ShadowOffset, y + ShadowOffset, shadowColor, ShadowFrameDelay,
                 NoShineOffset);
    shine.Paint(painter, font, nameText, x, y, color, FastShineFrameDelay, NoShineOffset);
  }
}

// ---- Stars --------------------------------------------------------------------------

const UguiPopupItemStars::Color UguiPopupItemStars::PinkTint = UguiPanelDraw::ColorOf(PinkTintArgb);
// Computed during static initialisation, so ColorOf must keep working without any game state being
// loaded.
const UguiPopupItemStars::Color UguiPopupItemStars::RedTint = UguiPanelDraw::ColorOf(RedTintArgb);
const UguiPopupItemStars::Color UguiPopupItemStars::DarkenTint = UguiPanelDraw::ColorOf(DarkenTintArgb);

// A star's place depends on its index alone: index 2 is centred at FirstStarX plus two spacings.
// That lets Show leave the position out of its comparisons.
UguiPopupItemStars::Star::Star(Node* parent, int32_t index)
    : group(UguiDraw::Group(parent, "star" + std::to_string(index), 0, 0)),
      baseIcon(UguiDraw::NewIcon(group, "base")),
      overlay(UguiDraw::NewIcon(group, "overlay")),
      centerX(FirstStarX + StarSpacing * index) {
  UguiDraw::SetVisible(overlay->Node(), false);
}

void UguiPopupItemStars::Star::Show(int32_t overlayId, const Color& tint, const Material& material) {
  UguiDraw::SetVisible(group, true);
  const int32_t zoom = UguiPanelDraw::Zoom();
  // The base icon's id and place are fixed, so only a new zoom calls for configuring it again.
  if (zoom != appliedBaseZoom) {
    appliedBaseZoom = zoom;
    UguiDraw::SetClientIcon(baseIcon, BaseStarIconId, 0, centerX, StarY, AnchorCenter);
  }
  // The applied overlay id is kept while the overlay is hidden, so the same overlay can return
  // without being configured again.
  if (overlayId == NoIcon) {
    UguiDraw::SetVisible(overlay->Node(), false);
    return;
  }
  UguiDraw::SetVisible(overlay->Node(), true);
  if (overlayId != appliedOverlayId || zoom != appliedOverlayZoom) {
    appliedOverlayId = overlayId;
    appliedOverlayZoom = zoom;
    UguiDraw::SetClientIcon(overlay, overlayId, 0, centerX, StarY, AnchorCenter);
  }
  // Set on each call because the tint can change while the icon id stays the same, for instance
  // when the highlight moves.
  overlay->SetTint(tint);
  if (material != appliedMaterial) {
    appliedMaterial = material;
    if (overlay->GetImage() != nullptr) overlay->GetImage()->SetMaterial(material);
  }
}

void UguiPopupItemStars::Star::Hide() {
  // Hides the group with both icons in it; the applied values stay valid for the next Show.
  UguiDraw::SetVisible(group, false);
}

UguiPopupItemStars::UguiPopupItemStars(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

int32_t UguiPopupItemStars::StarCount(const Item* item) {
  if (item == nullptr || !item->GetItemTemplate()) return 0;
  const int32_t level = item->level;
  // Below level 1 only items for which IsTypeTrangBi holds have stars.
  if (level < 1 && !item->IsTypeTrangBi()) return 0;
  // From ExtendedStarMinLevel on, each further level adds one star.
  return level < ExtendedStarMinLevel ? DefaultStarCount : level - ExtendedStarLevelOffset;
}

int32_t UguiPopupItemStars::OverlayId(int32_t level, int32_t index, bool highlighted) {
  const int32_t icon = ItemStarBands::StarIcon(level, index, highlighted, DataCenter::GetInstance().gameTick);
  // ItemStarBands has its own marker for no icon; it is translated because Star::Show compares
  // against the one of this class.
  return icon == ItemStarBands::NoIcon ? NoIcon : icon;
}

const UguiPopupItemStars::Color& UguiPopupItemStars::OverlayTint(int32_t level, bool highlighted) {
  // Static because the function returns a reference, which must outlive the call.
  static const Color white = UguiPanelDraw::ColorOf(-1);
  if (level < 1 || level > 16) return white;
  // Tested ahead of the level ranges, so a highlighted star is darkened even where pink or red
  // would apply.
  if (level >= DarkenMinLevel && highlighted && DataCenter::GetInstance().UsesStandardBatch())
    return DarkenTint;
  // The upper bound is exclusive, so RedTintMinLevel itself is already red.
  if (level >= TintedMinLevel && level < RedTintMinLevel) return PinkTint;
  if (level >= RedTintMinLevel && level < TintedEndLevel) return RedTint;
  return white;
}

int32_t UguiPopupItemStars::OverlayHue(int32_t level, bool highlighted) {
  const ItemStarBand* band = ItemStarBands::For(level);
  // Zero means no hue shift; Refresh then passes the empty material.
  if (band == nullptr || highlighted) return 0;
  return band->hueShift;
}

void UguiPopupItemStars::Refresh(const Item* item, int32_t highlightedIndex) {
  const int32_t count = StarCount(item);
  const int32_t level = item != nullptr ? item->level : 0;
  // Passing an empty material, and not skipping the step, lets a pooled star lose the hue it had
  // for an earlier item.
  static const Material noMaterial;
  for (int32_t i = 0; i < count; ++i) {
    if (i == static_cast<int32_t>(stars.size())) stars.push_back(std::make_unique<Star>(root, i));
    const bool highlighted = i == highlightedIndex;
    const int32_t hue = OverlayHue(level, highlighted);
    stars[static_cast<size_t>(i)]->Show(
        OverlayId(level, i, highlighted), OverlayTint(level, highlighted),
        hue != 0 ? UguiMaterials::HueShift(static_cast<float>(hue)) : noMaterial);
  }
  // Stars beyond the count remain from an item that had more of them.
  for (size_t i = static_cast<size_t>(count); i < stars.size(); ++i) stars[i]->Hide();
}

// ---- Detail line --------------------------------------------------------------------

UguiPopupItemInfoLine::UguiPopupItemInfoLine(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "line" + std::to_string(index), 0, 0)) {}

UguiPopupItemInfoLine::~UguiPopupItemInfoLine() = default;

// Tells whether a line colour is one of the shining ones and gives its shadow colour; for other
// colours shadowColor is left untouched.
bool UguiPopupItemInfoLine::ShineShadowColor(int32_t color, int32_t& shadowColor) {
  switch (color) {
    case JadeOptionColor:
      shadowColor = JadeShadowColor;
      return true;
    case HeavenOptionColor:
      shadowColor = HeavenShadowColor;
      return true;
    case InfinityOptionColor:
      shadowColor = InfinityShadowColor;
      return true;
    default:
      return false;
  }
}

void UguiPopupItemInfoLine::Show(const ItemInfoLine& line, int32_t y) {
  UguiDraw::SetVisible(root, true);
  int32_t shadowColor = 0;
  if (ShineShadowColor(line.color, shadowColor)) {
    // A pooled line can change from plain to shining text, so the other form has to be cleared
    // first, here and in the plain branch below.
    if (richText != nullptr) richText->SetVisible(false);
    if (!shinePainter)
      shinePainter = std::make_unique<UguiControlPainter>(UguiDraw::Group(root, "shine", 0, 0));
    shinePainter->Begin();
    // Painted first so that the line itself comes over its shadow.
    shadow.Paint(*shinePainter, GameFont::regular, line.text, TextX, y + ShadowOffsetY, shadowColor,
                 ShineFrameDelay, ShineOffsetY);
    shine.Paint(*shinePainter, GameFont::regular, line.text, TextX, y, line.color, ShineFrameDelay,
                ShineOffsetY);
    shinePainter->End();
    return;
  }
  // Runs an empty pass so that shining text from an earlier use does not stay beside the plain
  // text.
  if (shinePainter) {
    shinePainter->Begin();
    shinePainter->End();
  }
  if (richText == nullptr) richText = UguiRichText::Create(root, "text", GameFont::regular);
  richText->SetVisible(true);
  richText->Set(line.text, TextX, y, AlignLeft, line.color);
}

void UguiPopupItemInfoLine::Hide() {
  // Both text forms hang under root, so one switch hides whichever is in use.
  UguiDraw::SetVisible(root, false);
}

}  // namespace Nuvero::Game
