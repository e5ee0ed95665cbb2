/*
 * Paints a button by looking up its numeric style and sending named pieces (art, image, text,
 * badge) to the control painter. Refresh opens and closes a painter pass, Paint settles the
 * pressed look and the skill slots, and PaintStyle handles the remaining styles. PaintStyle's
 * result decides whether PaintCommonText adds the caption afterwards. The first matching test
 * wins, so a style number added to two lists follows the earlier one. Captions split into words
 * and counts turned into text are cached between refreshes.
 */
#include "views/UguiButtonWidget.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/IconManager.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

bool In(int32_t style, std::initializer_list<int32_t> styles) {
  for (const int32_t s : styles) {
    if (s == style) return true;
  }
  return false;
}

}  // namespace

// The base class is constructed before the members, so Root() can be handed to the painter here.
UguiButtonWidget::UguiButtonWidget(Node* parent)
    : UguiControlWidget<Button>(parent, "Button"), painter(Root()) {}

// Disabled and hidden win over every pressed source, even forcePressed. After that, warm-up state
// 1 counts as pressed without asking the touch region.
bool UguiButtonWidget::IsPressed(const Button& button) {
  if (button.isDisabled || button.isHidden) return false;
  if (button.warmupState == 1 || button.forcePressed) return true;
  return IsFirstRegionPressed(button);
}

// Returns degrees for the one arrow icon that the hotkey styles -19 to -22 share. Style -19 has no
// case and takes the unrotated default.
int32_t UguiButtonWidget::HotkeyArrowTransform(int32_t style) {
  switch (style) {
    case -22:
      return 270;
    case -21:
      return 90;
    case -20:
      return 180;
    default:
      return 0;
  }
}

// Maps a currency style to the type that PaintCurrencyIcon understands. Style -5 falls to the
// default, type 0, which has the same icon as type 1 but no lock.
int32_t UguiButtonWidget::CurrencyTypeOf(int32_t style) {
  switch (style) {
    case -999:
      return 7;
    case -9:
      return 4;
    case -6:
      return 1;
    case -4:
      return 3;
    case -3:
      return 2;
    default:
      return 0;
  }
}

void UguiButtonWidget::Refresh(Button& button) {
  // Another style uses other pieces, so the old ones are cleared first. The check must come before
  // the new pass begins. paintedStyle starts at the lowest int32_t, so the first refresh of an
  // ordinary style clears too.
  if (button.style != paintedStyle) {
    painter.Clear();
    paintedStyle = button.style;
  }
  painter.Begin();
  // A hidden button still goes through Begin and End, with no pieces in between.
  if (!button.isHidden) Paint(button);
  painter.End();
}

void UguiButtonWidget::Paint(Button& button) {
  // Until the button art has arrived every button shows a plain box, as the immediate painting does.
  const bool artMissing = !IconManager::IsUsableIcon(IconManager::GetClientIcon(PanelArtIcon));
  painter.FillRect("missingArt", MissingArtColor, 0, 0, button.width, button.height, artMissing);
  const bool pressed = IsPressed(button);
  if (pressed) painter.BeginDarken();
  const int32_t style = button.style;
  // Skill slots show their own image only while pressed; the caption is painted either way. Being
  // tested first, these numbers do not reach PaintStyle.
  if (style == SkillSlotStyle || (style >= FirstSkillSlotStyle && style <= LastSkillSlotStyle)) {
    painter.ClientIcon("image", style, button.imageTransform, 0, 0, AnchorTopLeft, pressed);
    PaintCommonText(button, pressed);
    return;
  }
  if (PaintStyle(button, style, pressed)) PaintCommonText(button, pressed);
}

// Centres the caption, moving it one unit right and down while pressed. A disabled button gets the
// dim colour and no shift, whatever its style. For a pressed 60 by 20 button the text point is
// (31, 11) instead of (30, 10).
void UguiButtonWidget::PaintCommonText(Button& button, bool pressed) {
  const int32_t w = button.width, h = button.height;
  if (button.isDisabled) {
    painter.Text("text", RegularFont, button.text, w / 2, h / 2, 2, DimText, true);
    return;
  }
  const int32_t p = pressed ? 1 : 0;
  painter.Text("text", RegularFont, button.text, p + w / 2, p + h / 2, 2,
               button.style == SilverTextStyle ? SilverText : White, true);
}

// Only the width follows the button: the bar starts at y 1 and has a fixed height, so a taller
// button is not filled.
void UguiButtonWidget::FieldBar(int32_t width) {
  painter.StretchBar(FieldCapIcon, FieldMiddleIcon, 0, 1, width, FieldBarHeight, true);
}

// Returns true when the caller should still add the common caption, and false when the style has
// drawn its own text or wants none. Returning true after drawing a "text" piece here would send
// that piece twice in one pass.
bool UguiButtonWidget::PaintStyle(Button& button, int32_t style, bool pressed) {
  const int32_t w = button.width, h = button.height, t = button.imageTransform;
  const int32_t p = pressed ? 1 : 0;
  const std::u16string& text = button.text;
  auto& pt = painter;
  if (In(style, {7, 15, -8, -100})) {
    if (!button.isDisabled) {
      pt.ClientIconStretched("art", PanelArtIcon, 0, 0, 0, w, h, true);
      return true;
    }
    // The disabled look needs the pale text colour, which PaintCommonText does not use, so the
    // caption is drawn here and the common one is skipped.
    pt.ClientIconStretched("art", DisabledArtIcon, 0, 0, 0, w, h, true);
    pt.Text("text", RegularFont, text, w / 2, h / 2, 2, PaleText, true);
    return false;
  }
  if (style == 9) {
    PaintReceivedState(button, t, w, h);
    return false;
  }
  if (style == 13) {
    pt.ClientIconStretched("art", 13, 0, 0, 0, w, h, true);
    pt.Text("text", SeagullFont, text, p + w / 2, p + h / 2 - 1, 2, White, true);
    return false;
  }
  if (In(style, {14, 73, 78, 82, 522, 647, 648, 660, 1023, 1024, 1025, 1026, 1171})) {
    pt.ClientIcon("image", style, t, 0, 0, AnchorTopLeft, pressed);
    return true;
  }
  if (style == 17) {
    pt.ClientIconStretched("image", 17, t, 0, 0, w, h, pressed && HudShown());
    return true;
  }
  if (style == 25) {
    pt.ClientIconStretched("art", PanelArtIcon, t, 1, 1, w - 2, h - 2, true);
    pt.ClientIcon("artCenter", PanelArtIcon, t, 14, 10, AnchorCenter, true);
    // Ends the darkening before the caption, so a pressed button darkens its art but not its text.
    pt.EndDarken();
    return true;
  }
  if (In(style, {33, 38})) {
    pt.ClientIcon("image", style, t, 0, 0, AnchorTopLeft, true);
    return true;
  }
  if (In(style, {286, 287, 288})) {
    pt.ClientIcon("image", style, t, p, p, AnchorTopLeft, true);
    return true;
  }
  if (In(style, {36, 49, 81, 687})) {
    pt.ClientIcon("image", style, t, 0, 0, AnchorTopLeft, pressed);
    pt.Badge("badge", w - 5, 0, HasMenuBadge(style));
    return true;
  }
  if (style == 42) {
    pt.ClientIcon("image", 42, t, 0, 0, AnchorTopLeft, true);
    pt.Text("text", pressed ? SeagullFont : LargeFont, text, w / 2, h / 2, 2, White, true);
    return false;
  }
  if (style == TwoLineCaptionStyle) {
    PaintTwoLineCaption(text, t, w, h, pressed);
    return false;
  }
  if (style == 373) {
    pt.Text("text", SmallFont, text, p + w / 2, p + h / 2, 2, MintText, true);
    return false;
  }
  if (style == 374) {
    pt.ClientIcon("image", 374, t, 0, 0, AnchorTopLeft, pressed);
    return false;
  }
  if (style == 398) {
    // The pressed image moves left and down, unlike the right and down shift of the other styles.
    pt.ClientIcon("image", 398, t, -p, p, AnchorTopLeft, true);
    return false;
  }
  if (style == HudPressedIcon) return PaintShortcutItem(t, w, h, pressed);
  if (style == 556) {
    PaintViewZoom(t, w, h, p);
    return true;
  }
  if (style == AnimatedStyle) {
    // Steps through six icons, three ticks each, repeating every 18 ticks. At tick 10 the frame is
    // 10 / 3 = 3, giving icon 719; at tick 20 it is 6 % 6 = 0, back to 716.
    const int32_t frame = (DataCenter::GetInstance().gameTick / AnimationFrameTicks) % AnimationFrameCount;
    pt.ClientIcon("image", AnimatedStyle + frame, t, 0, 0, AnchorTopLeft, true);
    return true;
  }
  if (In(style, {722, 728, 734})) {
    pt.ClientIcon("image", style, t, 0, 0, AnchorTopLeft, true);
    // The caption sits at the lower edge of the button and moves down for forcePressed alone; an
    // ordinary press leaves it in place.
    const int32_t f = button.forcePressed ? 1 : 0;
    pt.Text("text", SmallFont, text, w / 2 - 5, h + f - 1, 2, White, true);
    return false;
  }
  if (In(style, {1172, 1173, 1180, 1181})) {
    pt.ClientIconStretched("image", style, t, 0, 0, 20, 20, pressed);
    return true;
  }
  if (style == 2907) {
    FieldBar(w);
    pt.Text("text", SeagullFont, text, w / 2, h / 2, 2, Yellow, true);
    return false;
  }
  if (style == -2) {
    pt.Text("text", RegularFont, text, p + w / 2, p + h / 2, 2, Yellow, true);
    // The underline keeps its full colour while the button is pressed, so darkening is suspended
    // around it and then restored.
    if (pressed) pt.EndDarken();
    pt.DrawLine("underline", Yellow, 0, 15, w, 1, true);
    if (pressed) pt.BeginDarken();
    return false;
  }
  if (In(style, {-3, -4, -5, -6, -9, -999})) return PaintCurrency(button, style, t, w, h, p);
  if (style == -7) {
    pt.ClientIconStretched("art", FlatArtIcon, 0, 0, 0, w, h, true);
    pt.EndDarken();
    pt.Text("text", RegularFont, text, p + w / 2, p + h / 2, 2, GreyText, true);
    return false;
  }
  if (style == -10) {
    FieldBar(w);
    pt.Text("text", RegularFont, text, 7, h / 2, 0, White, true);
    return false;
  }
  if (style == -11) {
    const bool shown = HudShown();
    pt.ClientIcon("image", FriendIcon, t, 0, 0, AnchorTopLeft, shown);
    pt.Badge("badge", 3, h / 2 - 4, shown && HasFriendRequest());
    return true;
  }
  if (style == -12) {
    pt.ClientIconStretched("pressed", HudPressedIcon, 0, 0, 0, w, h, pressed && HudShown());
    return true;
  }
  if (style == -13 || style == -14) {
    PaintPotion(style, t, w, h, pressed);
    return true;
  }
  if (style == -15) {
    PaintAutoTrain(t, w, h, pressed);
    return true;
  }
  if (style == -16) {
    PaintPkMode(t);
    return true;
  }
  if (style == -17) {
    pt.EndDarken();
    // The line moves down with the pressed text, keeping the gap between them.
    pt.DrawLine("underline", White, 0, pressed ? 16 : 15, w, 1, true);
    pt.Text("text", RegularFont, text, p + w / 2, p + h / 2, 2, White, true);
    return false;
  }
  if (style == -18) {
    pt.ClientIconStretched("fill", HighlightFillIcon, 0, 0, 0, w, h, true);
    return true;
  }
  if (In(style, {-19, -20, -21, -22})) {
    FieldBar(w);
    pt.ClientIcon("arrow", HotkeyArrowIcon, HotkeyArrowTransform(style), w / 2, h / 2, AnchorCenter, true);
    return false;
  }
  if (style == -23) {
    FieldBar(w);
    pt.Text("text", RegularFont, text, w / 2, h / 2, 2, White, true);
    return false;
  }
  if (style == -24) {
    pt.FillRect("plateOuter", PlateOuterColor, 6, 2, w - 12, h - 4, true);
    // The inner plate is one unit smaller on every side, which leaves the outer colour visible as
    // a thin border. Both must come before the art that lies over them.
    pt.FillRect("plateInner", PlateInnerColor, 7, 3, w - 14, h - 6, true);
    pt.ClientIconStretched("art", button.isDisabled ? DisabledArtIcon : PanelArtIcon, 0, 0, 0, w, h, true);
    pt.Text("text", RegularFont, text, w / 2, h / 2, 2, button.isDisabled ? DimText : White, true);
    return false;
  }
  if (style == -25) {
    PaintChatColorSwatch();
    return true;
  }
  if (style == -27) {
    pt.ClientIconStretched("art", button.isDisabled ? DisabledArtIcon : PanelArtIcon, 0, 0, 0, w, h, true);
    pt.Text("text", SmallFont, text, w / 2, h / 2, 2, button.isDisabled ? PaleText : White, true);
    return false;
  }
  if (style == -28) {
    const bool shown = HudShown();
    pt.ClientIconStretched("mode", HudPressedIcon, 0, 0, 0, w, h, shown);
    pt.ClientIconStretched("pressed", HudPressedIcon, 0, 0, 0, w, h, pressed && shown);
    // Captions of three or more characters switch to the small font.
    pt.Text("text", text.size() >= 3 ? SmallFont : RegularFont, text, p + w / 2, p + h / 2, 2, White, shown);
    return false;
  }
  return PaintDefault(button, style, t);
}

// Opacity 0 draws nothing and also drops the caption. A positive value applies to the icon alone,
// since alpha is reset before the caption is painted. A negative value means no alpha change at
// all.
bool UguiButtonWidget::PaintDefault(Button& button, int32_t style, int32_t transform) {
  if (button.opacity == 0) return false;
  if (button.opacity > 0) painter.SetAlpha(button.opacity);
  painter.ClientIcon("image", style, transform, 0, 0, AnchorTopLeft, true);
  if (button.opacity > 0) painter.ResetAlpha();
  return true;
}

void UguiButtonWidget::PaintReceivedState(Button& button, int32_t, int32_t w, int32_t h) {
  // An enabled button of this style paints nothing here, and PaintStyle adds no caption either.
  if (!button.isDisabled) return;
  painter.ClientIconStretched("art", DisabledArtIcon, 0, 0, 0, w, h, true);
  // Centres the text by its measured width, then moves it right to make room for the icon. With w
  // 80 and a text width of 40, tx is 20, so the icon starts at 11 and the text at 27.
  const int32_t tx = (w - GameFont::GetWidth(GameFont::regular, button.text)) / 2;
  painter.ClientIcon("icon", ReceivedIcon, 0, tx - 9, h / 2, AnchorMiddleLeft, true);
  painter.Text("text", RegularFont, button.text, tx + 7, h / 2, 0, PaleText, true);
}

void UguiButtonWidget::PaintTwoLineCaption(const std::u16string& text, int32_t transform, int32_t w,
                                           int32_t h, bool pressed) {
  const std::vector<std::u16string>* words = SplitWords(text);
  const int32_t p = pressed ? 1 : 0;
  static const std::u16string None;
  const size_t n = words == nullptr ? 0 : words->size();
  // The pressed and normal images are separate pieces with opposite visibility. The pressed one is
  // enlarged to 105 percent and starts two units up and left, so that it grows around the button
  // instead of only to the right and down.
  painter.ClientIconScaled("imagePressed", TwoLineCaptionStyle, 0, -2, -2, TwoLineCaptionPressedPercent,
                           AnchorTopLeft, pressed);
  painter.ClientIcon("image", TwoLineCaptionStyle, transform, 0, 0, AnchorTopLeft, !pressed);
  // The first two words become the two lines and further words are dropped: "a b c" shows "a" and
  // "b". A missing word is sent as an empty, hidden line.
  painter.Text("line0", RockwellFont, n > 0 ? (*words)[0] : None, p + w / 2, p + h / 2 - 3, 2, White, n > 0);
  painter.Text("line1", RockwellFont, n > 1 ? (*words)[1] : None, p + w / 2, p + h / 2 + 10, 2, White, n > 1);
}

// Splits again only when the caption changes. The returned pointer is to a member, so its contents
// change with the next different caption.
const std::vector<std::u16string>* UguiButtonWidget::SplitWords(const std::u16string& text) {
  if (!hasSplit || text != splitSource) {
    hasSplit = true;
    splitSource = text;
    splitWords = TextExtensions::SplitWithoutTrailingEmpty(text, u" ");
  }
  return &splitWords;
}

const std::u16string& UguiButtonWidget::CountText(int32_t count) {
  // The flag is needed because countValue starts at 0: without it a first count of 0 would match
  // and return the still empty text.
  if (hasCountText && count == countValue) return countText;
  hasCountText = true;
  countValue = count;
  const std::string digits = std::to_string(count);
  countText.assign(digits.begin(), digits.end());
  return countText;
}

bool UguiButtonWidget::PaintCurrency(Button& button, int32_t style, int32_t, int32_t w, int32_t h,
                                     int32_t p) {
  if (button.isDisabled) {
    painter.ClientIconStretched("art", DisabledArtIcon, 0, 0, 0, w, h, true);
    // Disabling a button does not change its style, so Refresh does not clear the painter. The
    // icon and lock are therefore passed as hidden here, in case they were showing before.
    painter.NextIcon("currency", false);
    painter.NextIcon("lock", false);
    painter.Text("text", RegularFont, Caption::purchased, w / 2, h / 2, 2, PaleText, true);
    return false;
  }
  painter.ClientIconStretched("art", PanelArtIcon, 0, 0, 0, w, h, true);
  // Darkening stops after the art, so the icon, the lock and the common caption keep their
  // brightness when pressed.
  painter.EndDarken();
  const int32_t k = CurrencyTypeOf(style);
  int32_t cy = h / 2;
  if (k == 0 || k == 1 || k == 7) cy -= 1;
  // For style -4 at 60 by 20, unpressed, the type is 3 and the point is (17, 10).
  // PaintCurrencyIcon then puts icon 25 at (22, 4) and the lock at (32, 9).
  PaintCurrencyIcon(p + w / 2 - 13 + (style == -9 ? 3 : 0), p + cy, k);
  return true;
}

void UguiButtonWidget::PaintCurrencyIcon(int32_t x, int32_t y, int32_t currencyType) {
  switch (currencyType) {
    case 0:
    case 1:
      painter.ClientIcon("currency", 35, 0, x + 6, y - 7, AnchorNone, true);
      break;
    case 2:
    case 3:
      painter.ClientIcon("currency", 25, 0, x + 5, y - 6, AnchorNone, true);
      break;
    case 4:
    case 5:
      painter.ClientIcon("currency", 234, 0, x + 2, y - 6, AnchorNone, true);
      break;
    default:
      painter.ClientIcon("currency", 842, 0, x + 6, y - 7, AnchorNone, true);
      break;
  }
  // Types 1, 3 and 5 use the same icons as 0, 2 and 4, and differ from them by the lock.
  const bool locked = currencyType == 1 || currencyType == 3 || currencyType == 5;
  painter.ClientIcon("lock", LockIcon, 0, x + 15, currencyType == 3 ? y - 1 : y, AnchorNone, locked);
}

}  // namespace Nuvero::Game
