/*
 * Runs the lottery window and its bet dialog around one state message. Read stores the state and
 * the moment it came in, and the countdown is worked out from that moment, GIAY and the device
 * clock. Update turns it into text and calls GetInfo when a new state is due; isRefresh then holds
 * Update back until Read clears it. Both the state request and a bet go through BetLuckyWheel, the
 * request with the amount 0.
 */
#include "features/events/VxmmWindow.h"

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t CentreAlign = 2;
constexpr int32_t BlackColor = static_cast<int32_t>(0xFF000000u);

std::u16string Number(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

}  // namespace

VxmmWindow::VxmmWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen), timeCount(Utils::DeviceTime()) {
  // The size is set first because the positions below are computed from it. At 200 by 240 the
  // title plate starts at x = 100 - 130 / 2 = 35 and the join button at (70, 204).
  SetWindowSize(WindowWidth, WindowHeight);
  BOX_TITLE = std::make_shared<Button>(width / 2 - (width / 2 + 30) / 2, height / 20, 0, 0, u"", this,
                                       TitlePlateAction, -10);
  BOX_TITLE->width += 30;
  BOX_TITLE->SetStyle(2907);
  // The title plate is a button only for its look, so it is disabled.
  BOX_TITLE->SetDisabled(true);
  joinButton = std::make_shared<Button>(width / 2 - 30, PercentOf(height, 85), 0, 0, u"Tham Gia", this,
                                        JoinAction, -8);
  AddControl(BOX_TITLE);
  AddControl(joinButton);
}

// The reads must keep the order of the fields in the message. A failure part way leaves the fields
// already read with their new values and clears isRead, so Paint shows the loading text instead of
// a mixed state.
void VxmmWindow::Read(Message& msg) {
  isRead = true;
  // Start of the countdown: GIAY counts from the arrival of this message, not from a server time.
  timeCount = Utils::DeviceTime();
  try {
    GIAY = msg.ReadShort();
    TOTAL_BAC = msg.ReadUTF();
    PERCENT_WIN = msg.ReadShort();
    PERCENT_WIN_STR = msg.ReadUTF();
    TOTAL_PLAY = msg.ReadShort();
    WINNER_INFO = msg.ReadUTF();
    myMoney = msg.ReadUTF();
    // The type is optional at the end of the message; without it the type is 0.
    TYPE = msg.Available() > 0 ? msg.ReadByte() : int8_t{0};
    isRefresh = false;
  } catch (const std::exception& error) {
    Utils::Println(std::string("VxmmWindow: reading the state failed: ") + error.what());
    isRead = false;
  }
}

void VxmmWindow::GetInfo() {
  // Set before sending, so Update makes no second request while the answer is on its way.
  isRefresh = true;
  try {
    GameService::BetLuckyWheel(TYPE, 0);
  } catch (const std::exception&) {
    // The next state message clears the request.
  }
}

// Drops the part of a second: 9999 ms left gives 9, which already turns the countdown red. Once
// the draw is more than a second past, the result is negative.
int64_t VxmmWindow::GetSecondsLeft() const {
  return (timeCount + static_cast<int64_t>(GIAY) * 1000 - Utils::DeviceTime()) / 1000;
}

// Gives "02:05" for 125000 ms, "45s" for 45000 and "07s" for 7400. Below one second the text is
// empty, which Update takes as the sign that the draw is due.
std::u16string VxmmWindow::GetTimeCountDown(int64_t timeStart, int64_t secondCount) {
  const int64_t r = timeStart + secondCount * 1000 - Utils::DeviceTime();
  if (r < 1000) return u"";
  if (r >= 60000) {
    const int64_t m = r / 60000;
    const int64_t s = r / 1000 - 60 * m;
    std::u16string text = Number(m) + (s < 10 ? u":0" : u":") + Number(s);
    return m < 10 ? u"0" + text : text;
  }
  if (r >= 10000) return Number(r / 1000) + u"s";
  return u"0" + Number(r / 1000) + u"s";
}

std::u16string VxmmWindow::GetLoadingText() {
  // The dots go from none to four, one step every 250 ms, and then start again.
  return u"Đang lấy dữ liệu" + GetDot(static_cast<int32_t>((Utils::DeviceTime() / 250) % 5));
}

void VxmmWindow::RunFrameLogic() {
  // Copied on each paint, so a change of TITLE shows in the next frame.
  BOX_TITLE->text = TITLE;
}

void VxmmWindow::Update() {
  if (isRefresh) return;
  // With fewer than two players the text keeps its last value, which is unset at first and drawn
  // as empty.
  if (TOTAL_PLAY > 1) timeC = GetTimeCountDown(timeCount, GIAY);
  if (timeC && timeC->empty()) {
    ++tick;
    // After the countdown has run out, asks on every fifth update rather than on each one.
    if (tick % 5 == 0) GetInfo();
  }
  const int64_t r = timeCount + static_cast<int64_t>(GIAY) * 1000 - Utils::DeviceTime();
  const int64_t second = r / 1000;
  // isRefresh is tested again because the block above may just have sent a request. The limit of
  // 9000 ms with the multiple of 5 makes 10 the last second that asks: from 23 seconds left,
  // requests fall at 20, 15 and 10.
  if (!isRefresh && r >= 9000 && second % 5 == 0 && second != autoRequestSecond) {
    autoRequestSecond = second;
    GetInfo();
  }
}

void VxmmWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != JoinAction) return;
  // The dialog takes the type as it is now; a state read while it is open does not change it.
  if (auto* owner = Screen()) owner->OpenWindow(std::make_shared<VxmmBetDialog>(owner, TYPE));
}

std::u16string VxmmWindow::PercentText() const {
  return Number(PERCENT_WIN) + u"." + PERCENT_WIN_STR.value_or(u"") + u"%";
}

// The full bar is half the window wide: at a width of 200, 35 percent fills 35 * 100 / 100 = 35.
int32_t VxmmWindow::BarFillWidth() const {
  return PERCENT_WIN * (width / 2) / 100;
}

void VxmmWindow::Paint(Graphics& g) {
  const int32_t w = width;
  const int32_t h = height;
  PaintFrame(g, 0, 0, w, h, SmallDialogWindow::FrameFillIconId, SmallDialogWindow::FrameCornerIconId,
             SmallDialogWindow::FrameEdgeIconId);
  // Runs before the loading check, so the title is up to date while the window still waits for
  // data.
  RunFrameLogic();
  if (!isRead) {
    GameFont::DrawString(GameFont::regular, g, GetLoadingText(), w / 2, h / 2, CentreAlign, WhiteColor);
    return;
  }
  GameFont::DrawString(GameFont::regular, g, CountdownText(), w / 2, h / 5, CentreAlign, CountdownColor(),
                       OutlineColor);
  const auto line = [&](const std::u16string& text, int32_t y, int32_t color) {
    GameFont::DrawString(GameFont::regularSmall, g, text, w / 2, y, CentreAlign, color, OutlineColor);
  };
  line(u"Tỉ lệ thắng", PercentOf(h, 30), OrangeColor);
  const int32_t yb = PercentOf(h, 40);
  const int32_t z = Graphics::Zoom();
  g.FillSolid(BlackColor, w / 2 - w / 4, yb - BarHeight, w / 2 * z, BarHeight * z);
  const int32_t fill = BarFillWidth();
  if (fill > 0)
    ResourceUtils::DrawClientIconStretched(g, BarImage, 0, w / 2 - w / 4, yb - BarHeight, fill, BarHeight);
  // Drawn after the bar so that it stays readable on top. The bar ends at yb and is 16 high, so yb
  // - 8 is its middle.
  line(PercentText(), yb - 8, PercentColor);
  line(TOTAL_BAC, PercentOf(h, 45), OrangeColor);
  line(u"Số người tham gia: " + Number(TOTAL_PLAY), h / 2, OrangeColor);
  line(u"Bạn đã tham gia: " + myMoney, PercentOf(h, 55), OrangeColor);
  const auto winners = Utils::Split(WINNER_INFO, u";");
  // One line per winner, 5 percent of the height apart: at a height of 240 the first is at 168 and
  // the second at 180.
  for (size_t i = 0; i < winners.size(); ++i)
    line(winners[i], PercentOf(h, 70 + 5 * static_cast<int32_t>(i)), WhiteColor);
}

std::string VxmmWindow::ToString() const {
  const auto u8 = [](const std::u16string& text) { return TextUtils::ToUtf8(text); };
  return "VXMM{TITLE=" + u8(TITLE) + ", GIAY=" + std::to_string(GIAY) + ", TOTAL_BAC=" + u8(TOTAL_BAC) +
         ", PERCENT_WIN=" + std::to_string(PERCENT_WIN) + ", isRead=" + (isRead ? "true" : "false") +
         ", TOTAL_PLAY=" + std::to_string(TOTAL_PLAY) +
         ", PERCENT_WIN_STR=" + (PERCENT_WIN_STR ? u8(*PERCENT_WIN_STR) : std::string("null")) +
         ", WINNER_INFO=" + u8(WINNER_INFO) + ", myMoney=" + u8(myMoney) + "}";
}

VxmmBetDialog::VxmmBetDialog(MainScreen* ownerScreen, int32_t type)
    : SmallDialogWindow(ownerScreen, 180, 112), TYPE(type) {
  amountInput =
      std::make_shared<TextBox>(width / 2 - (width / 2 + 40) / 2, height / 2 - 24, 100, u"", this, 0, 2);
  amountInput->width += 30;
  // Nine digits make at most 999999999, which fits the 32-bit value read in OnClick.
  amountInput->maxLength = AmountMaxLength;
  AddControl(amountInput);
  AddControl(std::make_shared<Button>(26, height - 35, 0, 0, u"Đặt Cược", this, BetAction, -8));
  AddControl(
      std::make_shared<Button>(width - 86, height - 35, 0, 0, Caption::cancel, this, CancelAction, -8));
}

void VxmmBetDialog::Paint(Graphics& g) {
  SmallDialogWindow::Paint(g);
  GameFont::DrawString(GameFont::regular, g, PromptText, width / 2, height / 2 - 30, CentreAlign,
                       static_cast<int32_t>(0xFFFFFFFFu), static_cast<int32_t>(0xFF000000u));
}

// A bet button click closes the dialog whatever comes of it, so after a refused amount the player
// has to open it again. Other actions are ignored.
void VxmmBetDialog::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == CancelAction) {
    Close();
    return;
  }
  if (region.actionId != BetAction) return;
  const int32_t v = amountInput->GetIntValue();
  auto* owner = Screen();
  auto player = Character::GetInstance();
  // Tested first, so this dialog never sends 0, the amount GetInfo uses to ask for the state.
  if (v < 1) {
    if (owner) owner->ShowMessage(Caption::invalidValue, VxmmWindow::RedColor);
  } else if (!player || v > player->bac) {
    if (owner) owner->ShowMessage(NotEnoughSilverText, VxmmWindow::RedColor);
  } else {
    try {
      GameService::BetLuckyWheel(TYPE, v);
    } catch (const std::exception&) {
      // Nothing more to do: the dialog closes.
    }
  }
  Close();
}

}  // namespace Nuvero::Game
