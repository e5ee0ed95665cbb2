/*
 * Builds, paints and answers the message dialogs. The constructor clears open popups, wraps the
 * text and adds the confirm button; after that Update rewraps the text only for the countdown
 * styles 3 and 4, and Paint draws whatever lines hold. Clicks go through the static
 * HandleDialogClick, which closes the dialog, passes the click to a callback target or calls the
 * installed DialogActions. When none are installed, that call is skipped. The picture dialog at
 * the end reuses the frame and the click handling but paints a fitted picture instead of the
 * lines.
 */
#include "ui/MessageDialog.h"

#include <algorithm>
#include <cmath>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/DialogActionId.h"
#include "ui/DialogActions.h"
#include "ui/MainScreen.h"
#include "ui/Popup.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t Centre = 3;

// Replaces each "#" in the text with the number, so "Wait # s" with 5 gives "Wait 5 s". Text
// without a "#" comes back unchanged.
std::u16string WithSeconds(const std::u16string& text, int32_t seconds) {
  std::u16string out;
  const std::u16string number = TextUtils::FromUtf8(std::to_string(seconds));
  for (const char16_t c : text) {
    if (c == u'#') {
      out += number;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

// Dialogs take the place of any popup of the screen and of its top window.
void MessageDialog::RemoveScreenPopups(MainScreen* owner) {
  if (owner == nullptr) return;
  if (owner->popup) owner->RemoveControl(owner->popup.get());
  if (UiContainer* top = owner->topWindow; top != nullptr && top->popup) top->RemoveControl(top->popup.get());
}

// The text is moved into message, so the body has to read message from here on. For styles 0 to 2
// the lines are wrapped only here, and a later change of message does not show.
MessageDialog::MessageDialog(std::u16string text, MainScreen* owner, int32_t dialogStyle)
    : UiWindow(owner),
      message(std::move(text)),
      style(static_cast<int8_t>(dialogStyle)),
      title(Caption::reminder) {
  RemoveScreenPopups(owner);
  layer = 4;
  SetWindowSize(200, 140);
  std::u16string shown = message;
  if (style == 3 || style == 4) {
    startTimeSeconds = static_cast<int32_t>(Utils::Time() / 1000);
    // countdownSeconds is still 0 here, so the first text shows 0. The creator sets the field
    // afterwards and the next Update puts the real number in.
    shown = WithSeconds(message, countdownSeconds);
  }
  lines = GameFont::WrapTextToArray(GameFont::regular, shown, width - 30);
  okButton = AddCenterButton(Caption::confirm, -7);
}

void MessageDialog::PaintFrameAndPanel(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, title, Graphics::AlignCenter, hasFooterBar);
  PaintFrame(g, 6, 33, width - 12, height - 48, -11, 55, 56);
}

// A picture takes precedence over the style: the text is then left aligned and starts 29 pixels
// lower, below the picture's centre.
void MessageDialog::Paint(Graphics& g) {
  PaintFrameAndPanel(g);
  TranslateTo(g, cx + 4, cy + GetContentTop());
  const int32_t n = static_cast<int32_t>(lines.size());
  // Lines are 12 high, so half of the block is 6 per line. With a content height of 90 and two
  // lines, middle is 45 - 12 = 33 and the lines are drawn at 29 and 41.
  const int32_t middle = GetContentHeight() / 2 - 6 * n;
  if (image) g.DrawRegion(image, 0, 0, image->width, image->height, 0, width / 2, 23, Centre);
  for (int32_t i = 0; i < n; ++i) {
    if (image) {
      GameFont::DrawRichString(GameFont::regular, g, lines[i], 10, 25 + 12 * i + middle, 0, White, Black);
    } else if (style == 1) {
      GameFont::DrawShineString(GameFont::regular, g, lines[i], (width - 8) / 2, -4 + 12 * i + middle,
                                Graphics::AlignCenter, static_cast<int32_t>(0xFF88CC22u), 3, 0);
    } else if (style == 2) {
      GameFont::DrawRichString(GameFont::regular, g, lines[i], 15, -4 + 12 * i + middle, 0, White, Black);
    } else {
      GameFont::DrawRichString(GameFont::regular, g, lines[i], (width - 8) / 2, -4 + 12 * i + middle,
                               Graphics::AlignCenter, White, Black);
    }
  }
  // Back to the dialog's own corner, since the lines were drawn from the content origin.
  TranslateTo(g, cx, cy);
}

// The time left comes from the clock and not from counted ticks, so slow frames do not stretch the
// countdown. With 10 seconds started at 1000, a call at 1007 shows 3.
void MessageDialog::Update() {
  if (style != 3 && style != 4) return;
  const int32_t now = static_cast<int32_t>(Utils::Time() / 1000);
  const int32_t left = std::max(0, countdownSeconds + startTimeSeconds - now);
  // Nothing here shows the button again, so for style 4 countdownSeconds must be set before the
  // first Update. Left at 0, it would hide the button at once.
  if (style == 4 && left <= 4 && okButton) okButton->SetHidden(true);
  lines = GameFont::WrapTextToArray(GameFont::regular, WithSeconds(message, left), width - 20);
}

void MessageDialog::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  HandleDialogClick(*this, callbackTarget, confirmCommand, region, x, y, true);
}

// Returns the first text box in control order, or null when there is none. The dialog keeps
// ownership.
TextBox* MessageDialog::FindTextBox() const {
  for (const auto& control : controls) {
    if (auto* box = dynamic_cast<TextBox*>(control.get())) return box;
  }
  return nullptr;
}

void MessageDialog::SendTextBoxValue(int8_t command) {
  SendTextBoxValue(*this, command);
}

// Without a text box an empty string is sent. The box is emptied only after the submit call
// returns, so when that call throws, the error is printed and the typed text stays.
void MessageDialog::SendTextBoxValue(UiContainer& dialog, int8_t command) {
  try {
    TextBox* box = nullptr;
    for (const auto& control : dialog.controls) {
      if ((box = dynamic_cast<TextBox*>(control.get())) != nullptr) break;
    }
    if (auto* actions = DialogActions::Installed())
      actions->SubmitCaptchaInput(command, box != nullptr ? box->GetText() : std::u16string());
    if (box != nullptr) box->SetText(u"");
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

// Answers one click by its action id. The order of closing and acting differs between the cases
// and matters wherever the action looks at the window stack.
void MessageDialog::HandleDialogClick(UiWindow& dialog, UiComponent* target, int8_t confirmCommand,
                                      const TouchRegion& region, int32_t x, int32_t y, bool full) {
  // Closing may drop the stack's reference to the dialog.
  auto keepAlive = dialog.weak_from_this().lock();
  MainScreen* owner =
      dialog.screen != nullptr ? dialog.screen : DataCenter::GetInstance().currentScreen.get();
  const int32_t id = region.actionId;
  if (id >= DialogActionId::FirstCallback && id <= DialogActionId::LastCallback) {
    dialog.Close();
    // The target is a raw pointer. keepAlive also holds the dialog's callbackOwner, so a popup
    // stored there outlives this call even though the dialog is already closed.
    if (target != nullptr) target->OnClick(region, x, y);
    return;
  }
  switch (id) {
    case DialogActionId::Close:
    case DialogActionId::CloseAlso:
      dialog.Close();
      return;
    case DialogActionId::AcceptConfirm:
      // A failure is caught here so that the dialog still closes.
      try {
        if (auto* actions = DialogActions::Installed()) actions->AcceptConfirmDialog(confirmCommand);
      } catch (const std::exception& e) {
        Utils::Println(e);
      }
      dialog.Close();
      return;
    case DialogActionId::Refuse: {
      // Closing comes first so that the top window asked for next is the one below the dialog.
      // Only a FeatureWindow gets the click; for any other window, or none, the refusal just
      // closes the dialog.
      dialog.Close();
      auto top = owner != nullptr ? owner->GetTopWindowShared() : nullptr;
      if (dynamic_cast<FeatureWindow*>(top.get()) != nullptr) top->OnClick(region, x, y);
      return;
    }
    case DialogActionId::SubmitCaptcha:
      // The dialog stays open after a submit, with its box emptied for another try.
      SendTextBoxValue(dialog, DialogActionId::CaptchaCommand);
      return;
    case DialogActionId::SubmitCaptchaAlt:
      SendTextBoxValue(dialog, DialogActionId::CaptchaCommandAlt);
      return;
    case DialogActionId::DeclineClanInvitation:
      try {
        if (auto* actions = DialogActions::Installed()) actions->DeclineClanInvitation();
      } catch (const std::exception& e) {
        Utils::Println(e);
      }
      dialog.Close();
      return;
    case DialogActionId::LoginAgain:
      if (auto* actions = DialogActions::Installed()) actions->LoginAgain(owner);
      dialog.Close();
      return;
    case DialogActionId::Logout:
      dialog.Close();
      if (auto* actions = DialogActions::Installed()) actions->LogOut();
      return;
    default:
      break;
  }
  if (!full) return;
  switch (id) {
    case DialogActionId::DownloadFullImages:
      dialog.Close();
      SizedEntity::StartFullImageDownload();
      return;
    case DialogActionId::StopAutoLogin:
      dialog.Close();
      DataCenter::autoLoginState = 0;
      return;
    case DialogActionId::SwitchAccount:
      if (owner != nullptr) {
        // The wait dialog, being of layer 4, takes this one's place.
        auto wait = owner->ShowMessageDialog(Caption::pleaseWait);
        // Removes the buttons so that the wait dialog offers nothing to press. closeButton and
        // okButton hold references of their own, so clearing the controls alone would not release
        // them.
        wait->controls.clear();
        wait->closeButton.reset();
        wait->okButton.reset();
      }
      if (auto* actions = DialogActions::Installed()) actions->SwitchAccount();
      return;
    default:
      return;
  }
}

// ---- CurseCaptchaDialog -----------------------------------------------------------

CurseCaptchaDialog::CurseCaptchaDialog(const std::u16string&, MainScreen* owner, int32_t)
    : MessageDialog(u"", owner, 0) {
  title = u"Thanh Toán (Nhấn tra cứu để cập nhật)";
  SetWindowSize(250, 224);
}

// Scales the picture to the largest size that fits the box and keeps its proportions; small
// pictures are enlarged. For a 250 by 224 dialog at zoom 2 the box is 452 by 304, so a 300 by 300
// picture is drawn 304 by 304. A zoom below 2 counts as 1, and the lower bounds of 1 prevent a
// division by zero and an empty result.
void CurseCaptchaDialog::FitPicture(int32_t pictureWidth, int32_t pictureHeight, int32_t dialogWidth,
                                    int32_t dialogHeight, int32_t zoom, int32_t& drawWidth,
                                    int32_t& drawHeight) {
  const int32_t z = zoom < 2 ? 1 : zoom;
  const int32_t boxWidth = std::max(1, (dialogWidth - 24) * z);
  const int32_t boxHeight = std::max(1, (dialogHeight - 72) * z);
  const double scale = std::min(static_cast<double>(boxWidth) / std::max(1, pictureWidth),
                                static_cast<double>(boxHeight) / std::max(1, pictureHeight));
  drawWidth = std::max(1, static_cast<int32_t>(std::nearbyint(pictureWidth * scale)));
  drawHeight = std::max(1, static_cast<int32_t>(std::nearbyint(pictureHeight * scale)));
}

void CurseCaptchaDialog::Paint(Graphics& g) {
  PaintFrameAndPanel(g);
  // Until there is a picture with a real size, only the frame is shown.
  if (!image || image->width <= 0 || image->height <= 0) return;
  int32_t w = 0, h = 0;
  FitPicture(image->width, image->height, width, height, DataCenter::GetInstance().zoomLevel(), w, h);
  // At height 224 the centre lies at 78 + 36 = 114. The 152 high box thus spans 38 to 190, inside
  // the panel that PaintFrameAndPanel draws from 33 to 209.
  g.DrawRegionScaled(image, 0, 0, image->width, image->height, 0, width / 2, (height - 68) / 2 + 36, w, h,
                     Centre);
}

void CurseCaptchaDialog::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == CloseActionId) {
    Close();
    return;
  }
  MessageDialog::OnClick(region, x, y);
}

}  // namespace Nuvero::Game
