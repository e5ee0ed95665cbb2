/*
 * Declares the button widget together with the numbers its painting uses for fonts, anchors,
 * colours, icons and styles. Refresh is the entry point for a frame and leads through Paint to the
 * private helpers, which share one painter. The static functions hold no widget state and answer
 * questions about a button, a style or the game screen. The cached texts belong to the widget, so
 * references to them last no longer than it does.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

// A legacy button in the retained layer: every frame replays the pieces of its
// style into a control painter, which touches the layer only for changed values.
class UguiButtonWidget : public UguiControlWidget<Button> {
 public:
  // Font numbers for the painter's Text calls.
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t LargeFont = 1;
  static constexpr int32_t SeagullFont = 2;
  static constexpr int32_t RockwellFont = 4;
  static constexpr int32_t SmallFont = 5;
  // Anchor numbers for the painter's icon calls; they choose which point of the icon lies on the
  // given position.
  static constexpr int32_t AnchorNone = 0;
  static constexpr int32_t AnchorCenter = 3;
  static constexpr int32_t AnchorMiddleLeft = 6;
  static constexpr int32_t AnchorTopLeft = 20;
  static constexpr int32_t White = -1;
  // The hex literals exceed the int32_t range, hence the casts. White is -1, which has the same
  // bits as 0xFFFFFFFF.
  static constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t PaleText = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t DimText = static_cast<int32_t>(0xFF555555u);
  static constexpr int32_t GreyText = static_cast<int32_t>(0xFF969696u);
  static constexpr int32_t MintText = static_cast<int32_t>(0xFFCAF5C4u);
  static constexpr int32_t SilverText = static_cast<int32_t>(0xFFD8DADBu);
  static constexpr int32_t PlateOuterColor = static_cast<int32_t>(0xFF772E15u);
  static constexpr int32_t PlateInnerColor = static_cast<int32_t>(0xFF1C0C05u);
  static constexpr int32_t MissingArtColor = static_cast<int32_t>(0xFF753806u);
  static constexpr int32_t NoIcon = 0;
  // Icon numbers and style numbers are separate sets that overlap. Icon 15 is the flat art, for
  // example, while a button of style 15 is painted with panel art 7.
  static constexpr int32_t PanelArtIcon = 7;
  static constexpr int32_t ReceivedIcon = 9;
  static constexpr int32_t DisabledArtIcon = 370;
  static constexpr int32_t FlatArtIcon = 15;
  static constexpr int32_t FieldCapIcon = 14;
  static constexpr int32_t FieldMiddleIcon = 67;
  static constexpr int32_t HotkeyArrowIcon = 98;
  // An icon number, despite the sign; style -10 is unrelated and paints a field bar.
  static constexpr int32_t HighlightFillIcon = -10;
  static constexpr int32_t HudPressedIcon = 554;
  static constexpr int32_t AutoTrainOnIcon = 711;
  static constexpr int32_t AutoTrainOffIcon = 712;
  // The same value as SkillSlotStyle, but used as an icon. The zoom button itself has style 556.
  static constexpr int32_t ViewZoomIcon = 460;
  static constexpr int32_t FriendIcon = 59;
  static constexpr int32_t MpPotionFallbackIcon = 236;
  static constexpr int32_t HpPotionFallbackIcon = 409;
  static constexpr int32_t LockIcon = 44;
  static constexpr int32_t FieldBarHeight = 20;
  static constexpr int32_t TeleportTemplateIndex = 601;
  static constexpr int32_t SilverTextStyle = 457;
  static constexpr int32_t SkillSlotStyle = 460;
  // Both ends of the skill slot range are included.
  static constexpr int32_t FirstSkillSlotStyle = 329;
  static constexpr int32_t LastSkillSlotStyle = 359;
  // The first of AnimationFrameCount consecutive icons, so the animation runs from 716 to 721.
  static constexpr int32_t AnimatedStyle = 716;
  static constexpr int32_t TwoLineCaptionStyle = 79;
  static constexpr int32_t AnimationFrameTicks = 3;
  static constexpr int32_t AnimationFrameCount = 6;
  // Size of the pressed image relative to the normal one, in percent.
  static constexpr int32_t TwoLineCaptionPressedPercent = 105;
  static constexpr int32_t SwatchSize = 16;
  static constexpr int32_t CurrencyIconGap = 5;

  explicit UguiButtonWidget(Node* parent);

  void Refresh(Button& button) override;
  using UguiControlWidget<Button>::Refresh;
  UguiControlPainter& Painter() { return painter; }

  static bool IsPressed(const Button& button);
  static bool HasMenuBadge(int32_t style);
  static int32_t HotkeyArrowTransform(int32_t style);
  static int32_t PkModeIcon(int32_t typePK);
  static int32_t CurrencyTypeOf(int32_t style);
  // The game screen's HUD is not hidden (also without a game screen).
  static bool HudShown();
  static bool HasFriendRequest();

 private:
  void Paint(Button& button);
  // The result tells Paint whether to add the common caption.
  bool PaintStyle(Button& button, int32_t style, bool pressed);
  void PaintCommonText(Button& button, bool pressed);
  bool PaintDefault(Button& button, int32_t style, int32_t transform);
  bool PaintCurrency(Button& button, int32_t style, int32_t transform, int32_t width, int32_t height,
                     int32_t offset);
  void PaintCurrencyIcon(int32_t x, int32_t y, int32_t currencyType);
  void PaintReceivedState(Button& button, int32_t transform, int32_t width, int32_t height);
  void PaintTwoLineCaption(const std::u16string& text, int32_t transform, int32_t width, int32_t height,
                           bool pressed);
  bool PaintShortcutItem(int32_t transform, int32_t width, int32_t height, bool pressed);
  void PaintPotion(int32_t style, int32_t transform, int32_t width, int32_t height, bool pressed);
  void PaintAutoTrain(int32_t transform, int32_t width, int32_t height, bool pressed);
  void PaintPkMode(int32_t transform);
  void PaintViewZoom(int32_t transform, int32_t width, int32_t height, int32_t offset);
  void PaintChatColorSwatch();
  // The reference points at countText and is overwritten by a call with another count.
  const std::u16string& CountText(int32_t count);
  const std::vector<std::u16string>* SplitWords(const std::u16string& text);
  void FieldBar(int32_t width);

  UguiControlPainter painter;
  // A value outside the styles in use, so that the first Refresh counts as a style change.
  int32_t paintedStyle = std::numeric_limits<int32_t>::min();
  // Meaningful only once hasCountText is set, because 0 is also a real count.
  int32_t countValue = 0;
  std::u16string countText;
  bool hasCountText = false;
  std::u16string splitSource;
  // Tells a split empty caption from no split yet, since splitSource starts empty as well.
  bool hasSplit = false;
  std::vector<std::u16string> splitWords;
};

}  // namespace Nuvero::Game
