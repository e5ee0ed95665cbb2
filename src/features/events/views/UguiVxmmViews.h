#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/events/VxmmWindow.h"
#include "features/items/views/UguiCharacterFramedDialogView.h"

namespace Nuvero::Game {

class UguiIcon;
class UguiLabel;

// The stake dialog of the silver lottery: its framed panel and the prompt above the centre. The
// stake box and the two buttons are the dialog's own controls, shown by the control mirror.
class UguiVxmmBetDialogView : public UguiCharacterFramedDialogView<VxmmBetDialog> {
 public:
  static constexpr int32_t PromptLift = 30;
  static constexpr int32_t PromptColor = static_cast<int32_t>(0xFFFFFFFFu);
  static inline const std::u16string PromptText = VxmmBetDialog::PromptText;

  std::string ViewName() const override { return "Nuvero Vxmm Bet"; }
  UguiLabel* Prompt() const { return prompt; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(VxmmBetDialog& dialog) override;

 private:
  UguiLabel* prompt = nullptr;
};

// The silver lottery: countdown, win-rate bar and percentage, pot, players, the player's stake and
// the last winners, or the loading line while the window holds no state. What it last applied is
// kept so that values that stay the same cost no new text nor layout.
class UguiVxmmView : public UguiCharacterFramedDialogView<VxmmWindow> {
 public:
  static constexpr int32_t UrgentSeconds = 10;
  static constexpr int32_t UrgentColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t InfoColor = static_cast<int32_t>(0xFFFFA500u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t PercentColor = static_cast<int32_t>(0xFF93FA01u);
  static constexpr int32_t BarTrackRgb = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t BarFillIconId = 93;
  static constexpr int32_t BarHeight = 16;
  static constexpr int32_t BarWidthPercent = 50;
  static constexpr int32_t CountdownPercent = 20;
  static constexpr int32_t WinRateLabelPercent = 30;
  static constexpr int32_t BarBottomPercent = 40;
  static constexpr int32_t TotalSilverPercent = 45;
  static constexpr int32_t PlayersPercent = 50;
  static constexpr int32_t JoinedPercent = 55;
  static constexpr int32_t PercentTextLift = 8;
  static constexpr int32_t WinnerFirstPercent = 70;
  static constexpr int32_t WinnerPercentStep = 5;
  static constexpr int64_t LoadingStepMilliseconds = 250;
  static inline const std::u16string WinRateLabel = u"Tỉ lệ thắng";
  static inline const std::u16string PlayersPrefix = u"Số người tham gia: ";
  static inline const std::u16string JoinedPrefix = u"Bạn đã tham gia: ";
  static inline const std::u16string WinnerSeparator = u";";

  // x, y, width and zoom of a bar part.
  using BarPlacement = std::array<int32_t, 4>;
  static constexpr BarPlacement NoBar{std::numeric_limits<int32_t>::min(), 0, 0, 0};

  UguiVxmmView();

  std::string ViewName() const override { return "Nuvero Vxmm"; }
  void OnBind() override;

  Node* Info() const { return info; }
  UguiLabel* Countdown() const { return countdown; }
  UguiLabel* WinRate() const { return winRateLabel; }
  UguiIcon* BarTrack() const { return barTrack; }
  UguiIcon* BarFill() const { return barFill; }
  UguiLabel* Percent() const { return percent; }
  UguiLabel* TotalSilver() const { return totalSilver; }
  UguiLabel* Players() const { return players; }
  UguiLabel* Joined() const { return joined; }
  Node* WinnerGroup() const { return winnerGroup; }
  const std::vector<UguiLabel*>& WinnerLines() const { return winnerLines; }
  UguiLabel* Loading() const { return loading; }
  const BarPlacement& AppliedTrack() const { return appliedTrack; }
  const BarPlacement& AppliedFill() const { return appliedFill; }
  // How many times a changed value was applied (a text set anew or a bar part laid out again).
  int64_t Relayouts() const { return relayouts; }

 protected:
  void BuildDialog(Node* content) override;
  void RefreshDialog(VxmmWindow& window) override;
  void RunFrameLogic(VxmmWindow& window) override;

 private:
  void ResetValueCaches();
  void RefreshBar(const VxmmWindow& window, int32_t width, int32_t height);
  void RefreshWinners(const VxmmWindow& window, int32_t centre, int32_t height);

  Node* info = nullptr;
  UguiLabel* countdown = nullptr;
  UguiLabel* winRateLabel = nullptr;
  UguiIcon* barTrack = nullptr;
  UguiIcon* barFill = nullptr;
  UguiLabel* percent = nullptr;
  UguiLabel* totalSilver = nullptr;
  UguiLabel* players = nullptr;
  UguiLabel* joined = nullptr;
  Node* winnerGroup = nullptr;
  std::vector<UguiLabel*> winnerLines;
  UguiLabel* loading = nullptr;

  BarPlacement appliedTrack = NoBar;
  BarPlacement appliedFill = NoBar;
  std::optional<std::pair<int32_t, std::u16string>> appliedPercent;
  int16_t appliedPlayers = std::numeric_limits<int16_t>::min();
  std::optional<std::u16string> appliedMoney;
  std::optional<std::u16string> appliedWinnerInfo;
  std::vector<std::u16string> winnerTexts;
  int64_t appliedLoadingStep = std::numeric_limits<int64_t>::min();
  int64_t relayouts = 0;
};

}  // namespace Nuvero::Game
