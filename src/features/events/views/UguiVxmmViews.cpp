/*
 * Draws the silver lottery window and the prompt of its stake dialog with retained labels and
 * icons, placed from the window's current size. A refresh first chooses between the loading line
 * and the info group, then updates the countdown, bar, totals and winner lines. Texts and bar
 * parts that are costly to redo are compared with the value last applied, while positions are set
 * on every pass because the window may be resized. Binding clears the remembered values, and
 * building clears the remembered bar placements, since those describe the icons and not the
 * window.
 */
#include "features/events/views/UguiVxmmViews.h"

#include <exception>

#include "core/Utils.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

namespace {

// Gives callers a lasting empty string to refer to when one of the window's text pointers is null.
const std::u16string& NoText() {
  static const std::u16string empty;
  return empty;
}

// Decimal digits and the minus sign are ASCII, so widening them one by one gives valid UTF-16: -5
// becomes "-5".
std::u16string Number(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

void UguiVxmmBetDialogView::BuildDialog(Node* content) {
  prompt = UguiDraw::Text(content, "prompt", *GameFont::regular, PromptText, 0, 0, UguiDraw::AlignCenter,
                          PromptColor);
}

void UguiVxmmBetDialogView::RefreshDialog(VxmmBetDialog& dialog) {
  prompt->SetText(PromptText);
  // In a dialog 200 high the prompt is placed at y = 70.
  prompt->SetPosition(dialog.width / 2, dialog.height / 2 - PromptLift);
}

UguiVxmmView::UguiVxmmView() = default;

// Empty optionals and minimum values stand for nothing applied yet, so the next refresh sets those
// texts anew. The bar placements are not cleared, as the icons keep their position across windows,
// and the relayout count runs on.
void UguiVxmmView::ResetValueCaches() {
  appliedPercent.reset();
  appliedPlayers = std::numeric_limits<int16_t>::min();
  appliedMoney.reset();
  appliedWinnerInfo.reset();
  appliedLoadingStep = std::numeric_limits<int64_t>::min();
}

void UguiVxmmView::OnBind() {
  // A reused view shows the new window's values at once.
  ResetValueCaches();
  // The caches are cleared first, so a refresh made during the base class's bind would not compare
  // against the earlier window's values.
  UguiCharacterFramedDialogView<VxmmWindow>::OnBind();
}

void UguiVxmmView::BuildDialog(Node* content) {
  // These are plain pointers to labels of an earlier build, so they are dropped before new nodes
  // are created.
  winnerLines.clear();
  winnerTexts.clear();
  appliedTrack = NoBar;
  appliedFill = NoBar;
  info = UguiDraw::Group(content, "info", 0, 0);
  countdown =
      UguiDraw::Text(info, "countdown", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, InfoColor);
  winRateLabel = UguiDraw::Text(info, "winRateLabel", *GameFont::regularSmall, WinRateLabel, 0, 0,
                                UguiDraw::AlignCenter, InfoColor);
  barTrack = UguiDraw::NewIcon(info, "barTrack");
  barFill = UguiDraw::NewIcon(info, "barFill");
  percent =
      UguiDraw::Text(info, "percent", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, PercentColor);
  totalSilver = UguiDraw::Text(info, "totalSilver", *GameFont::regularSmall, u"", 0, 0, UguiDraw::AlignCenter,
                               InfoColor);
  players =
      UguiDraw::Text(info, "players", *GameFont::regularSmall, u"", 0, 0, UguiDraw::AlignCenter, InfoColor);
  joined =
      UguiDraw::Text(info, "joined", *GameFont::regularSmall, u"", 0, 0, UguiDraw::AlignCenter, InfoColor);
  winnerGroup = UguiDraw::Group(info, "winner", 0, 0);
  // Created outside the info group, so that it can be visible while the whole group is hidden.
  loading =
      UguiDraw::Text(content, "loading", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, WhiteColor);
}

void UguiVxmmView::RunFrameLogic(VxmmWindow& window) {
  // A standard exception from the window's logic is logged and ends that call only, so the view
  // keeps running. Anything not derived from std::exception still passes through.
  try {
    window.RunFrameLogic();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void UguiVxmmView::RefreshDialog(VxmmWindow& window) {
  const int32_t width = window.width;
  const int32_t height = window.height;
  const int32_t centre = width / 2;
  const auto at = [height](int32_t percentOfHeight) {
    return VxmmWindow::PercentOf(height, percentOfHeight);
  };
  UguiDraw::SetVisible(info, window.isRead);
  UguiDraw::SetVisible(loading->Node(), !window.isRead);
  if (!window.isRead) {
    // Integer division makes steps of 250 ms: times 1000 to 1249 give step 4, and 1250 gives step
    // 5. The loading text is fetched when the step changes, not on every frame.
    const int64_t step = Utils::DeviceTime() / LoadingStepMilliseconds;
    if (step != appliedLoadingStep) {
      appliedLoadingStep = step;
      loading->SetText(VxmmWindow::GetLoadingText());
      ++relayouts;
    }
    loading->SetPosition(centre, height / 2);
    // Leaves before any lottery value is read, since the window holds none yet.
    return;
  }
  countdown->SetText(window.timeC ? *window.timeC : NoText());
  // The limit is exclusive: 10 seconds left is still orange, 9 is red.
  countdown->SetColor(window.GetSecondsLeft() < UrgentSeconds ? UrgentColor : InfoColor);
  countdown->SetPosition(centre, at(CountdownPercent));
  winRateLabel->SetPosition(centre, at(WinRateLabelPercent));
  RefreshBar(window, width, height);
  totalSilver->SetText(window.TOTAL_BAC);
  totalSilver->SetPosition(centre, at(TotalSilverPercent));
  if (window.TOTAL_PLAY != appliedPlayers) {
    appliedPlayers = window.TOTAL_PLAY;
    players->SetText(PlayersPrefix + Number(window.TOTAL_PLAY));
    ++relayouts;
  }
  players->SetPosition(centre, at(PlayersPercent));
  // An empty optional differs from an empty string, so the line is set after a reset even if the
  // stake text is empty.
  if (!appliedMoney || *appliedMoney != window.myMoney) {
    appliedMoney = window.myMoney;
    joined->SetText(JoinedPrefix + window.myMoney);
    ++relayouts;
  }
  joined->SetPosition(centre, at(JoinedPercent));
  RefreshWinners(window, centre, height);
}

void UguiVxmmView::RefreshBar(const VxmmWindow& window, int32_t width, int32_t height) {
  // In a window 300 wide the bar is 150 wide and starts at x = 75.
  const int32_t barWidth = width * BarWidthPercent / 100;
  const int32_t bottom = VxmmWindow::PercentOf(height, BarBottomPercent);
  const int32_t zoom = UguiDraw::Zoom();
  const int32_t x = width / 2 - barWidth / 2;
  const int32_t y = bottom - BarHeight;
  UguiDraw::SetVisible(barTrack->Node(), barWidth != 0);
  // Zoom is part of the placement because the pixel rectangle depends on it even when x, y and
  // width do not change.
  const BarPlacement track{x, y, barWidth, zoom};
  if (track != appliedTrack) {
    appliedTrack = track;
    // This call takes values already multiplied by zoom, unlike the stretched icon below: at zoom
    // 2, x = 75 is passed as 150.
    UguiDraw::SolidPixels(barTrack, BarTrackRgb, static_cast<float>(x * zoom), static_cast<float>(y * zoom),
                          static_cast<float>(barWidth * zoom), static_cast<float>(BarHeight * zoom));
    ++relayouts;
  }
  // Rounds toward zero: 40 percent of 150 is 60, but 1 percent of 50 is 0, which hides the fill.
  const int32_t fillWidth = barWidth * window.PERCENT_WIN / 100;
  // An empty fill draws nothing, as the window does.
  UguiDraw::SetVisible(barFill->Node(), fillWidth > 0);
  const BarPlacement fill{x, y, fillWidth, zoom};
  if (fill != appliedFill) {
    appliedFill = fill;
    UguiDraw::SetClientIconStretched(barFill, BarFillIconId, 0, x, y, fillWidth, BarHeight);
    ++relayouts;
  }
  const std::u16string& fraction = window.PERCENT_WIN_STR ? *window.PERCENT_WIN_STR : NoText();
  // Both parts are compared, since either can change alone; 37 with "5" is shown as "37.5%".
  if (!appliedPercent || appliedPercent->first != window.PERCENT_WIN || appliedPercent->second != fraction) {
    appliedPercent.emplace(window.PERCENT_WIN, fraction);
    percent->SetText(Number(window.PERCENT_WIN) + u"." + fraction + u"%");
    ++relayouts;
  }
  // The lift of 8 is half the bar's height of 16, so the text is placed from the bar's middle.
  percent->SetPosition(width / 2, bottom - PercentTextLift);
}

void UguiVxmmView::RefreshWinners(const VxmmWindow& window, int32_t centre, int32_t height) {
  if (!appliedWinnerInfo || *appliedWinnerInfo != window.WINNER_INFO) {
    appliedWinnerInfo = window.WINNER_INFO;
    winnerTexts = Utils::Split(window.WINNER_INFO, WinnerSeparator);
    // Labels are added but not removed. Going from three winners to one keeps three labels, and
    // the last two are hidden below.
    while (winnerLines.size() < winnerTexts.size()) {
      winnerLines.push_back(UguiDraw::Text(winnerGroup, "line" + std::to_string(winnerLines.size()),
                                           *GameFont::regularSmall, u"", 0, 0, UguiDraw::AlignCenter,
                                           WhiteColor));
    }
    for (size_t i = 0; i < winnerTexts.size(); ++i) winnerLines[i]->SetText(winnerTexts[i]);
    ++relayouts;
  }
  // Runs even when the winners are unchanged, because the positions follow the window's height.
  for (size_t i = 0; i < winnerLines.size(); ++i) {
    const bool shown = i < winnerTexts.size();
    UguiDraw::SetVisible(winnerLines[i]->Node(), shown);
    if (shown) {
      // Lines step down by 5 percent: the first is at 70, the second at 75, and a seventh would be
      // at 100.
      const int32_t step = WinnerFirstPercent + WinnerPercentStep * static_cast<int32_t>(i);
      winnerLines[i]->SetPosition(centre, VxmmWindow::PercentOf(height, step));
    }
  }
}

}  // namespace Nuvero::Game
