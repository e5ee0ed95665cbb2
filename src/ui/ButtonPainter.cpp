// The look of a button by style. Every style without a rule of its own is the
// client icon with that id, so new icon buttons need no code here.
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/ItemTemplate.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/MenuBadges.h"
#include "ui/OverlayEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// These colours carry an alpha byte, so they exceed the int32 range as literals and need the cast.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t DisabledText = static_cast<int32_t>(0xFF555555u);
constexpr int32_t DisabledFaceText = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t LinkYellow = static_cast<int32_t>(0xFFFFF600u);
// The stretched face behind the text buttons. Paint also takes it as the sign of whether client
// icons can be drawn yet.
constexpr int32_t FaceIcon = 7;
constexpr int32_t DisabledFaceIcon = 370;
constexpr int32_t BadgeIcon = 713;
constexpr int32_t TopLeft = 20;
constexpr int32_t Centre = 3;
constexpr int32_t WarmupOffset = -5000;

// The HUD's faces, read from the game screen on first use: most buttons show none of them, and
// their paint does not ask.
class LazyHud {
 public:
  // Test this before using the arrow: Faces may be empty, and reading through an empty optional is
  // undefined.
  explicit operator bool() { return Faces().has_value(); }
  const Button::HudFaces* operator->() { return &*Faces(); }
  // With no game screen to ask, the HUD counts as not hidden, so the buttons fall back to their
  // default faces.
  bool Hidden() { return Faces() && Faces()->hudHidden; }

 private:
  const std::optional<Button::HudFaces>& Faces() {
    // Set before the hook is called, so an empty answer is remembered too. The object lives for
    // one PaintStyle call, which therefore sees one consistent set of values.
    if (!read) {
      read = true;
      const auto& hooks = Button::gameHooks;
      if (hooks.currentHud) faces = hooks.currentHud();
    }
    return faces;
  }

  bool read = false;
  std::optional<Button::HudFaces> faces;
};

// The currency of a price button and where its icon sits.
struct PriceRow {
  int16_t style;
  int8_t currencyType;
  int8_t dyUp;       // y below h / 2 when not pressed
  int8_t dyPressed;  // y below h / 2 when pressed
};
// In each row the pressed offset is one more than the other, so the icon moves down by one: style
// -6 goes from just above the middle to the middle, style -9 from the middle to just below it.
constexpr PriceRow PriceRows[] = {
    {-999, 7, -1, 0}, {-9, 4, 0, 1}, {-6, 1, -1, 0}, {-5, 0, -1, 0}, {-4, 3, 0, 1}, {-3, 2, 0, 1},
};

// Null means the style is no price button; PaintStyle uses the result directly as the test of its
// branch.
const PriceRow* PriceRowOf(int32_t style) {
  for (const auto& row : PriceRows) {
    if (row.style == style) return &row;
  }
  return nullptr;
}

bool In(int32_t style, std::initializer_list<int32_t> styles) {
  for (const int32_t s : styles) {
    if (s == style) return true;
  }
  return false;
}

}  // namespace

// warmupState goes from 0 to 1 to 2. The first call paints normally, sets 1 and calls Paint once
// more; that call paints the pressed look out of sight and sets 2, after which no further pass
// takes place.
void Button::Paint(Graphics& g) {
  const bool warmPass = warmupState == 1;
  const int32_t savedX = g.translateX, savedY = g.translateY;
  try {
    if (!isHidden) {
      // The pressed look is painted once off screen so that its images are
      // requested before the player first presses the button.
      if (warmPass) g.Translate(WarmupOffset, WarmupOffset);
      const bool pressed = IsPressed();
      // Until the face icon is usable, a plain bordered box goes under whatever the style draws,
      // so the button can be seen while images load.
      if (!IconManager::IsUsableIcon(IconManager::GetClientIcon(FaceIcon))) {
        g.SetColor(0x753806);
        g.FillRect(0, 0, width, height);
        Utils::DrawDoubleBorder(g, width, height);
      }
      // Covers the style and the overlay effect, unless the style ends the darkening early to keep
      // some of its colours bright.
      if (pressed) g.BeginDarken(30);
      PaintStyle(g, pressed);
      if (overlayEffect) overlayEffect->PaintAt(g, width / 2, height / 2);
      if (pressed) g.EndDarken();
    }
  } catch (...) {
    // Moves the state on as a normal paint would, so a failing warm-up is not repeated on every
    // frame, and undoes the shift before the error goes on to the caller.
    if (warmupState == 1) {
      warmupState = 2;
      g.Translate(savedX - g.translateX, savedY - g.translateY);
    } else if (warmupState == 0) {
      warmupState = 1;
    }
    throw;
  }
  if (warmupState == 1) {
    warmupState = 2;
    // Translate is relative, so it gets the difference: with 30 saved and -4970 current, it moves
    // by 5000, back to 30.
    g.Translate(savedX - g.translateX, savedY - g.translateY);
  } else if (warmupState == 0) {
    warmupState = 1;
    Paint(g);
  }
}

void Button::PaintLabel(Graphics& g, bool pressed) {
  // Disabled text has its own colour and does not shift, so the styles that call this need no test
  // for their label.
  if (isDisabled) {
    GameFont::DrawString(GameFont::regular, g, text, width / 2, height / 2, Graphics::AlignCenter,
                         DisabledText);
    return;
  }
  const int32_t colour = style == 457 ? static_cast<int32_t>(0xFFD8DADBu) : White;
  const int32_t d = pressed ? 1 : 0;
  GameFont::DrawPlainString(g, text, width / 2 + d, height / 2 + d, Graphics::AlignCenter, colour);
}

// The branches are tried in order and the first match wins. A style with a rule of its own must be
// matched before the last else, which draws the style number as an icon.
void Button::PaintStyle(Graphics& g, bool pressed) {
  const int32_t w = width, h = height;
  const int32_t tf = imageTransform;
  const int32_t d = pressed ? 1 : 0;
  // icon, iconCentred and stretched follow imageTransform; bar and badge always draw unturned.
  auto icon = [&](int32_t id, int32_t x, int32_t y) {
    IconManager::DrawClientIcon(g, id, tf, x, y, TopLeft);
  };
  auto iconCentred = [&](int32_t id) { IconManager::DrawClientIcon(g, id, tf, w / 2, h / 2, Centre); };
  auto stretched = [&](int32_t id) { ResourceUtils::DrawClientIconStretched(g, id, tf, 0, 0, w, h); };
  auto textIn = [&](const GameFont::Font& font, int32_t colour, int32_t dx, int32_t dy) {
    GameFont::DrawString(font, g, text, w / 2 + dx, h / 2 + dy, Graphics::AlignCenter, colour);
  };
  auto plain = [&](int32_t colour, int32_t dx, int32_t dy) {
    GameFont::DrawPlainString(g, text, w / 2 + dx, h / 2 + dy, Graphics::AlignCenter, colour);
  };
  auto bar = [&] { IconManager::DrawStretchBar(&g, 14, 67, 0, 1, w, 20); };
  auto badge = [&] { IconManager::DrawClientIcon(g, BadgeIcon, 0, w - 5, 0, TopLeft); };
  auto label = [&] { PaintLabel(g, pressed); };
  LazyHud hud;

  if (In(style, {33, 38, 1025, 1171, 1172, 1173, 1180, 1181, 1900, 30008})) {
    icon(style, 0, 0);
    label();
  } else if (In(style, {14, 73, 78, 82, 460, 522, 647, 648, 660, 1023, 1024, 1026}) ||
             (style >= 329 && style <= 359)) {
    // At rest these styles show only their label; the icon appears as the mark of a press.
    if (pressed) icon(style, 0, 0);
    label();
  } else if (style == 374) {
    if (pressed) icon(style, 0, 0);
  } else if (In(style, {286, 287, 288})) {
    icon(style, d, d);
    label();
  } else if (style == 398) {
    icon(398, pressed ? -1 : 0, d);
  } else if (In(style, {36, 49})) {
    if (pressed) icon(style, 0, 0);
    // The badge does not depend on the press. Without a game screen there is no news to show, and
    // the test of hud also protects the reads after it.
    if (hud && (style == 36 ? hud->hasUnreadMail : hud->hasWelfareReward)) badge();
    label();
  } else if (style == 81) {
    if (pressed) icon(style, 0, 0);
    // The hook may be empty, in which case no badge is drawn.
    if (MenuBadges::chestHasNews && MenuBadges::chestHasNews()) badge();
    label();
  } else if (style == 687) {
    // Its badge follows the activity schedule, which this client does not read yet.
    if (pressed) icon(style, 0, 0);
    label();
  } else if (style == -11) {
    if (pressed) icon(59, 0, 0);
    if (hud && hud->hasFriendRequest) IconManager::DrawClientIcon(g, BadgeIcon, tf, 3, h / 2 - 4, Centre);
    label();
  } else if (style == 716) {
    // Runs through the six icons 716 to 721, each for three ticks: tick 7 gives 7 / 3 = 2 and so
    // icon 718.
    icon(716 + (DataCenter::GetInstance().gameTick / 3) % 6, 0, 0);
    label();
  } else if (In(style, {722, 728, 734})) {
    icon(style, 0, 0);
    // The text drops by one only for forcePressed, not for a touch.
    GameFont::DrawString(GameFont::small, g, text, w / 2 - 5, forcePressed ? h : h - 1, Graphics::AlignCenter,
                         White);
  } else if (In(style, {7, 15, -8, -100})) {
    if (isDisabled) {
      stretched(DisabledFaceIcon);
      textIn(GameFont::regular, DisabledFaceText, 0, 0);
    } else {
      stretched(FaceIcon);
      label();
    }
  } else if (const PriceRow* price = PriceRowOf(style)) {
    if (isDisabled) {
      stretched(DisabledFaceIcon);
      GameFont::DrawString(GameFont::regular, g, Caption::purchased, w / 2, h / 2, Graphics::AlignCenter,
                           DisabledFaceText);
    } else {
      stretched(FaceIcon);
      // The currency icon and the price are not darkened.
      g.EndDarken();
      // Leaves room for the price to the right of the icon. At width 44 the icon of style -6
      // starts at 22 - 13 = 9; at width 40 that of style -9 starts at 20 - 10 = 10.
      const int32_t x = w / 2 - (style == -9 ? 10 : 13);
      if (pressed) {
        PaintCurrencyIcon(g, x + 1, h / 2 + price->dyPressed, u"", price->currencyType);
      } else {
        PaintCurrencyIcon(g, x, h / 2 + price->dyUp, u"", price->currencyType);
      }
      label();
    }
  } else if (style == -27) {
    stretched(isDisabled ? DisabledFaceIcon : FaceIcon);
    textIn(GameFont::small, isDisabled ? DisabledFaceText : White, 0, 0);
  } else if (style == -24) {
    // Two nested rectangles form a dark backing with an edge of one under the face. At 70 x 23
    // they measure 58 x 19 and 56 x 17.
    g.SetColor(0x772E15);
    g.FillRect(6, 2, w - 12, h - 4);
    g.SetColor(0x1C0C05);
    g.FillRect(7, 3, w - 14, h - 6);
    stretched(isDisabled ? DisabledFaceIcon : FaceIcon);
    plain(isDisabled ? DisabledText : White, 0, 0);
  } else if (style == 9) {
    if (isDisabled) {
      stretched(DisabledFaceIcon);
      // Icon and text are centred together: at width 74 with text 40 wide, x is 17, the icon goes
      // to 8 and the text starts at 24.
      const int32_t x = (w - GameFont::GetWidth(GameFont::regular, text)) / 2;
      IconManager::DrawClientIcon(g, 9, 0, x - 9, h / 2, 6);
      GameFont::DrawString(GameFont::regular, g, text, x + 7, h / 2, 0, DisabledFaceText);
    }
  } else if (style == 25) {
    ResourceUtils::DrawClientIconStretched(g, FaceIcon, tf, 1, 1, w - 2, h - 2);
    // The point 14, 10 is the middle of this style's fixed 28 x 20 size.
    IconManager::DrawClientIcon(g, FaceIcon, tf, 14, 10, Centre);
    g.EndDarken();
    label();
  } else if (style == -18) {
    stretched(-10);
    label();
  } else if (style == -7) {
    stretched(15);
    // Ends the darkening before the text, so the grey stays the same during a press.
    g.EndDarken();
    textIn(GameFont::regular, static_cast<int32_t>(0xFF969696u), d, d);
  } else if (style == 13) {
    stretched(13);
    // The text sits one above the middle at rest; a press moves it one right and one down.
    textIn(GameFont::seagull, White, d, pressed ? 0 : -1);
  } else if (style == 42) {
    icon(42, 0, 0);
    textIn(pressed ? GameFont::seagull : GameFont::large, White, 0, 0);
  } else if (style == 373) {
    textIn(GameFont::small, static_cast<int32_t>(0xFFCAF5C4u), d, d);
  } else if (style == 2907) {
    bar();
    textIn(GameFont::seagull, LinkYellow, 0, 0);
  } else if (style == -23) {
    bar();
    textIn(GameFont::regular, White, 0, 0);
  } else if (style == -10) {
    bar();
    GameFont::DrawString(GameFont::regular, g, text, 7, h / 2, 0, White);
  } else if (In(style, {-19, -21, -20, -22})) {
    bar();
    // One icon serves four directions. Only these four styles reach this line, so the last case
    // can only be -22.
    const int32_t rotation = style == -19 ? 0 : style == -21 ? 90 : style == -20 ? 180 : 270;
    IconManager::DrawClientIcon(g, 98, rotation, w / 2, h / 2, Centre);
  } else if (style == -2) {
    textIn(GameFont::regular, LinkYellow, d, d);
    // The underline keeps its full colour during a press. The darkening is then opened again at
    // the same strength for the overlay effect, and Paint closes it.
    if (pressed) g.EndDarken();
    g.SetColor(LinkYellow);
    g.DrawLine(0, 15, w, 1);
    if (pressed) g.BeginDarken(30);
  } else if (style == -17) {
    g.EndDarken();
    g.SetColor(White);
    g.DrawLine(0, pressed ? 16 : 15, w, 1);
    textIn(GameFont::regular, White, d, d);
  } else if (style == 79) {
    // The first word goes on the upper line and the second on the lower; further words are not
    // shown, and a missing word is drawn as empty text.
    const auto words = TextExtensions::SplitWithoutTrailingEmpty(text, u" ");
    const std::u16string upper = words.empty() ? u"" : words[0];
    const std::u16string lower = words.size() > 1 ? words[1] : u"";
    auto word = [&](const std::u16string& s, int32_t dx, int32_t dy) {
      GameFont::DrawString(GameFont::rockwell, g, s, w / 2 + dx, h / 2 + dy, Graphics::AlignCenter, White);
    };
    if (pressed) {
      // The pressed icon is drawn larger, and starting at -2, -2 spreads the growth to all sides.
      ResourceUtils::DrawClientIconScaled(g, 79, 0, -2, -2, 105);
      word(upper, 1, -2);
      word(lower, 1, 11);
    } else {
      icon(79, 0, 0);
      word(upper, 0, -3);
      word(lower, 0, 10);
    }
  } else if (style == 554) {
    if (pressed) stretched(554);
    const auto& templates = DataCenter::GetInstance().itemTemplates;
    if (hud && hud->showsTeleport) {
      // The teleport takes the place of the shortcut item and has no count. Until its template is
      // loaded, no icon is drawn.
      if (static_cast<size_t>(TeleportTemplateIndex) < templates.size() && templates[TeleportTemplateIndex])
        IconManager::DrawClientIcon(g, templates[TeleportTemplateIndex]->idIcon, tf, w / 2, h / 2, Centre);
    } else if (hud && hud->shortcutItemId >= 0 &&
               hud->shortcutItemId < static_cast<int32_t>(templates.size()) &&
               templates[hud->shortcutItemId]) {
      // An id below 0 means no shortcut item, which is also the default; it is ruled out along
      // with ids past the table and empty entries.
      IconManager::DrawClientIcon(g, templates[hud->shortcutItemId]->idIcon, tf, w / 2, h / 2, Centre);
      GameFont::DrawString(GameFont::small, g, TextUtils::FromUtf8(std::to_string(hud->shortcutItemCount)),
                           w / 2, h / 2 + 7, Graphics::AlignCenter, White);
    }
    label();
  } else if (In(style, {-13, -14, -12, 17, -15, 556})) {
    // A hidden HUD removes the face of these buttons, but the label below is still drawn.
    if (!hud.Hidden()) {
      if (style == -13 || style == -14) {
        if (pressed) stretched(554);
        const int32_t best = !hud ? -1 : style == -13 ? hud->hpPotionIconId : hud->mpPotionIconId;
        // An icon id of -1 means the bag has no such potion, so a stock icon stands in, with the
        // count drawn over it.
        iconCentred(best != -1 ? best : style == -13 ? 409 : 236);
        const int32_t count = !hud ? 0 : style == -13 ? hud->hpPotionCount : hud->mpPotionCount;
        GameFont::DrawString(GameFont::small, g, TextUtils::FromUtf8(std::to_string(count)), w / 2, h / 2 + 7,
                             Graphics::AlignCenter, White);
      } else if (style == -12 || style == 17) {
        if (pressed) stretched(style == 17 ? 17 : 554);
      } else if (style == -15) {
        // A missing hook counts as auto-train not running, which gives icon 712.
        stretched(gameHooks.isAutoTraining && gameHooks.isAutoTraining() ? 711 : 712);
        if (pressed) stretched(554);
      } else {
        icon(460, 0, 0);
        GameFont::DrawPlainString(g, GameSettings::GetInstance().IsWideView() ? u"x2" : u"x1", w / 2 + d,
                                  h / 2 + d, Graphics::AlignCenter, White);
      }
    }
    label();
  } else if (style == -28) {
    // Unlike the group above, this style leaves out its text as well when the HUD is hidden.
    if (hud.Hidden()) return;
    stretched(554);
    // A second layer of the same icon marks the press.
    if (pressed) stretched(554);
    // Longer text gets the small font to fit the button: "99" stays regular, "100" is small.
    textIn(text.size() > 2 ? GameFont::small : GameFont::regular, White, d, d);
  } else if (style == -16) {
    // The PK-mode face follows the player's character, not read here yet.
    label();
  } else if (style == -25) {
    const int32_t swatch = hud ? hud->chatTextColor : White;
    g.SetColor(swatch);
    g.FillRect(0, 0, 16, 16);
    // The frame is grey unless the swatch has exactly that grey; then it turns white so that it
    // stays visible.
    g.SetColor(swatch == DisabledText ? White : DisabledText);
    g.DrawRect(0, 0, 16, 16);
    g.ClearTint();
    label();
  } else {
    // A plain client icon, at the button's opacity.
    if (opacity == 0) return;
    // An opacity of -1 leaves the alpha alone, and 0 has already returned without drawing even the
    // label. A value such as 40 applies to the icon only, since the alpha goes back to 100 before
    // the label.
    if (opacity > 0) g.SetAlpha(opacity);
    icon(style, 0, 0);
    if (opacity >= 1) g.SetAlpha(100);
    label();
  }
}

}  // namespace Nuvero::Game
