/*
 * Gives each kind of notice its own width, place and look on top of the shared queue and timer.
 * The base layout calls LayoutWidth, Wrap and Place in that order, so Place can use the width and
 * lines already set. Shifts for an open window are worked out at paint time and leave the laid-out
 * place untouched. The world chat also runs a strip whose revealWidth decides when its timer runs
 * and its text appears.
 */
#include "ui/ScreenNotices.h"

#include <algorithm>

#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// ---- Toast ------------------------------------------------------------------------

bool ToastMessage::TakeClearRequest() {
  if (!clearRequested) return false;
  // Clear leaves the flag alone, so without this every later tick would empty the channel again.
  clearRequested = false;
  Clear();
  return true;
}

void ToastMessage::Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  // Uses the height set by the line before: two lines of 16 on a screen 480 high give y 380.
  SetXY((screenWidth - width) / 2, screenHeight - height - 68);
}

int32_t ToastMessage::PaintShiftY() const {
  return dynamic_cast<const FeatureWindow*>(GameScreenTopWindow()) != nullptr ? FeatureWindowShift : 0;
}

void ToastMessage::PaintEntry(Graphics& g) {
  PaintFrame(g, -10, -8, width + 20, height + 16, -18, 55, 56);
  PaintCentredLines(g);
}

// ---- Top notice -------------------------------------------------------------------

int32_t TopNotice::LayoutWidth(const Entry& entry, int32_t screenWidth) const {
  return std::min(GameFont::GetWidth(entry.font, entry.text), screenWidth - 140);
}

void TopNotice::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  // One line high whatever the line count; the other lines scroll through the box.
  SetSize(width, lineHeight + 3);
  SetXY((screenWidth - width) / 2, 41);
}

void TopNotice::PaintEntry(Graphics& g) {
  PaintScrolledLines(g, width, false);
}

// ---- Map name ---------------------------------------------------------------------

void MapNameBanner::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  SetXY((screenWidth - width) / 2, Top);
}

void MapNameBanner::PaintEntry(Graphics& g) {
  PaintFrame(g, -10, -8, width + 20, height + 16, -10, 55, 56);
  PaintFrame(g, -10, -8, width + 20, height + 16, 24, 55, 56);
  PaintCentredLines(g);
}

// ---- World chat -------------------------------------------------------------------

void WorldChatBanner::Clear() {
  ScrollingNoticeChannel::Clear();
  // Nothing of the channel is painted after a clear, not even the strip.
  revealWidth = 0;
}

int32_t WorldChatBanner::LayoutWidth(const Entry&, int32_t screenWidth) const {
  return screenWidth - 230;
}

std::vector<std::u16string> WorldChatBanner::Wrap(const Entry& entry) const {
  return GameFont::WrapWords(entry.font, entry.text, width - 40);
}

void WorldChatBanner::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight + 3);
  SetXY((screenWidth - width) / 2, 50);
}

void WorldChatBanner::Step() {
  // The timer waits while the strip is being revealed.
  if (!queue.empty()) {
    // With a width of 250 the strip goes from 10 to 250 in six ticks, and the sixth already runs
    // the timer. Between queued messages it stays full.
    revealWidth += RevealStep;
    if (revealWidth < width) return;
    revealWidth = width;
  }
  ScrollingNoticeChannel::Step();
}

void WorldChatBanner::OnIdleTick() {
  revealWidth = std::max(0, revealWidth - RevealStep);
}

int32_t WorldChatBanner::PaintShiftY() const {
  const MainScreen* game = nullptr;
  const UiContainer* top = GameScreenTopWindow(&game);
  return game == nullptr || top == game ? 0 : -WindowShift;
}

void WorldChatBanner::PaintEntry(Graphics& g) {
  if (revealWidth != 0)
    ResourceUtils::DrawClientIconStretched(g, StripIconId, 0, -2, 0, revealWidth, height + 4);
  // The text waits for the full strip; current is tested because the shrinking strip is painted
  // with no entry on show.
  if (current && revealWidth == width) PaintScrolledLines(g, revealWidth, true);
}

}  // namespace Nuvero::Game
