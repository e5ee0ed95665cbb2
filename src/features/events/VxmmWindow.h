#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "features/items/SmallDialogWindow.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class Message;
class TextBox;

// One draw of the timed silver lottery: the countdown to the draw, the pot, the player's chance
// as a bar and a percentage, the players, the player's stake and the last winners. The server
// sends its state; the window asks for a fresh one at fixed moments of the countdown and after
// the draw. "Tham Gia" opens the bet dialog.
class VxmmWindow : public FeatureWindow {
 public:
  static constexpr int32_t WindowWidth = 200;
  static constexpr int32_t WindowHeight = 240;
  static constexpr int32_t TitlePlateAction = 1004;
  static constexpr int32_t JoinAction = 2907;
  static constexpr int32_t OutlineColor = static_cast<int32_t>(0xFF633600u);
  static constexpr int32_t OrangeColor = static_cast<int32_t>(0xFFFFA500u);
  static constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t PercentColor = static_cast<int32_t>(0xFF93FA01u);
  static constexpr int32_t BarImage = 93;
  static constexpr int32_t BarHeight = 16;

  explicit VxmmWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  std::string ToString() const;

  void Read(Message& msg);
  void GetInfo();
  int64_t GetSecondsLeft() const;
  static std::u16string GetTimeCountDown(int64_t timeStart, int64_t secondCount);
  static std::u16string GetLoadingText();
  static std::u16string GetDot(int32_t count) { return std::u16string(static_cast<size_t>(count), u'.'); }
  static int32_t PercentOf(int32_t total, int32_t percent) { return total * percent / 100; }
  void RunFrameLogic();
  // The percentage the bar shows: whole part, ".", fraction, "%".
  std::u16string PercentText() const;
  // Red for the draw's last ten seconds, orange before.
  int32_t CountdownColor() const { return GetSecondsLeft() < 10 ? RedColor : OrangeColor; }
  // The width of the bar's filled part.
  int32_t BarFillWidth() const;

  bool IsRead() const { return isRead; }
  std::u16string CountdownText() const { return timeC.value_or(u""); }
  const std::u16string& TotalSilverText() const { return TOTAL_BAC; }
  int32_t WinPercent() const { return PERCENT_WIN; }
  std::u16string WinPercentFraction() const { return PERCENT_WIN_STR.value_or(u""); }
  int16_t TotalPlayers() const { return TOTAL_PLAY; }
  const std::u16string& JoinedMoney() const { return myMoney; }
  const std::u16string& WinnerInfo() const { return WINNER_INFO; }

  std::u16string TITLE = u"Vòng Xoay May Mắn";
  int32_t GIAY = 100;
  std::u16string TOTAL_BAC;
  int32_t PERCENT_WIN = 0;
  std::optional<std::u16string> PERCENT_WIN_STR;
  bool isRead = true;
  int16_t TOTAL_PLAY = 0;
  std::u16string WINNER_INFO;
  std::u16string myMoney = u"1.555.555 Bạc";
  std::shared_ptr<Button> BOX_TITLE;
  std::shared_ptr<Button> joinButton;
  int64_t timeCount = 0;
  int8_t TYPE = 0;
  int32_t tick = 0;
  bool isRefresh = false;
  std::optional<std::u16string> timeC;
  // The countdown second of the last request the window made by itself before the draw: at most
  // one such request goes out in any one second, however fast the answers come.
  int64_t autoRequestSecond = std::numeric_limits<int64_t>::min();
};

// The amount of silver to bet on the lottery: "Đặt Cược" sends it, "Hủy" closes.
class VxmmBetDialog : public SmallDialogWindow {
 public:
  static constexpr int32_t BetAction = 2907;
  static constexpr int32_t CancelAction = 2908;
  static constexpr int32_t AmountMaxLength = 9;
  static inline const std::u16string NotEnoughSilverText = u"Bạn không đủ bạc để đặt cược";
  static inline const std::u16string PromptText = u"Nhập số bạc muốn đặt cược:";

  VxmmBetDialog(MainScreen* ownerScreen, int32_t type);

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  std::shared_ptr<TextBox> amountInput;
  int32_t TYPE = 0;
};

}  // namespace Nuvero::Game
