/*
 * Turns the server's offline totals into a report text kept on the game screen, and shows a given
 * text in a confirm window. Closing that window acknowledges the report and clears the kept text.
 */
#include "features/events/OfflineExpWindow.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t TitleCentred = 2;

// Clamps because 64-bit milliseconds can exceed 32-bit seconds: 3,000,000,000,000 ms becomes
// 2,147,483,647 s rather than wrapping. Fractions are dropped, so 2999 ms is 2 s.
int32_t WholeSeconds(int64_t millis) {
  const int64_t seconds = millis / 1000;
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

}  // namespace

OfflineExpWindow::OfflineExpWindow(const std::u16string& text, MainScreen* ownerScreen)
    : FeatureWindow(ownerScreen) {
  SetWindowSize(Width, Height);
  hasFooterBar = false;
  AddCenterButton(Caption::confirm, ConfirmAction);
  RemoveCloseButton();
  closeButton.reset();
  lines = GameFont::WrapTextToArray(GameFont::regular, text, WrapWidth);
}

// Each line moves the start up by 6 pixels to keep the block near the middle: four lines start 24
// above the point that TextTop and half the content height give.
int32_t OfflineExpWindow::LineY(size_t index) const {
  return TextTop + LineHeight * static_cast<int32_t>(index) + GetContentHeight() / 2 -
         6 * static_cast<int32_t>(lines.size());
}

void OfflineExpWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::chatReminder, TitleCentred, false);
  PaintFrame(g, 6, 33, 228, 102, -11, 55, 56);
  for (size_t i = 0; i < lines.size(); ++i)
    GameFont::DrawRichString(GameFont::regular, g, lines[i], TextX, LineY(i), 0, White, Black);
}

void OfflineExpWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == ConfirmAction) Close();
}

void OfflineExpWindow::OnClose() {
  if (acknowledged) return;
  // Set before sending, so a repeated close sends nothing more, even if the first attempt threw.
  acknowledged = true;
  try {
    GameService::AcknowledgeOfflineExp();
  } catch (const std::exception& error) {
    Utils::Println(error, "OfflineExpWindow: acknowledgement not sent");
  }
  if (const auto game = GameScreen::GetInstanceOrNull()) game->offlineExpReportText.clear();
}

std::u16string OfflineExpWindow::ReportText(int64_t offlineMillis, int64_t usedMillis, int64_t experience) {
  std::u16string text = Caption::offlineTimePrefix + Utils::FormatDurationWords(WholeSeconds(offlineMillis)) +
                        Caption::xichLinhChiTimePrefix + Utils::FormatDurationWords(WholeSeconds(usedMillis));
  // Compares milliseconds, not the seconds shown: 1500 against 1200 both count as 1 s, yet take
  // this branch. Equal times show the experience.
  if (offlineMillis > usedMillis) {
    text += Caption::canUseXichLinhChiForExp;
  } else {
    text += Caption::experienceReceivedPrefix + Utils::NumberFormat(experience);
  }
  return text;
}

void OfflineExpWindow::OnReceiveReport(Message& msg) {
  // The three reads follow the message's field order and must not be swapped.
  const int64_t offlineMillis = msg.ReadLong();
  const int64_t usedMillis = msg.ReadLong();
  const int64_t experience = msg.ReadLong();
  if (msg.RanPastEnd()) Utils::Println("OfflineExpWindow: report cut short; what is missing counts as 0");
  if (const auto game = GameScreen::GetInstanceOrNull())
    game->offlineExpReportText = ReportText(offlineMillis, usedMillis, experience);
}

}  // namespace Nuvero::Game
