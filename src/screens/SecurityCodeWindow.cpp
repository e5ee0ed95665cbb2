/*
 * Shows the security code window, sends its requests and keeps a sealed copy of the code on the
 * device. A button click either opens a confirmation, whose agreement comes back through OnClick,
 * or goes straight to SendSecurityCode. That call notes the character, the code and the save
 * choice in static fields, which outlive the window: the constructor of the next window reads the
 * server's state and, if it says unlocked, stores or deletes the copy. TryAutoUnlock feeds a
 * stored copy into the same path. Two small windows, for registration and bug reports, follow.
 */
#include "screens/SecurityCodeWindow.h"

#include <exception>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/SealedSecret.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);

std::string CodeKey(int32_t charId) {
  // Character 42 gives "aupro42".
  return SecurityCodeWindow::CodeKeyPrefix + std::to_string(charId);
}

// The associated data of a remembered code: its record, the server and the character.
std::string CodeBinding(int32_t charId) {
  const auto& data = DataCenter::GetInstance();
  // For character 42 this is "aupro42@", the server address, a colon and the port. Sealing and
  // opening must build the same text, so a change of its form makes codes saved earlier
  // unreadable.
  return CodeKey(charId) + "@" + data.ipServer + ":" + std::to_string(data.portServer);
}

int32_t PlayerId() {
  return PlayerRecords::CurrentPlayerId();
}

}  // namespace

SecurityCodeWindow::SecurityCodeWindow(MainScreen* ownerScreen, Message& msg) : FeatureWindow(ownerScreen) {
  try {
    // The reads follow the field order of the message. If one throws, the controls below are not
    // made and their pointers stay null.
    hasCode = msg.ReadBoolean();
    isUnlocked = msg.ReadBoolean();
    autoDeleteTime = msg.ReadInt();
    layer = 2;
    SetWindowSize(240, 160);
    // A code is stored once the server reports the unlocked state, not when it is typed. A
    // lastSentCharId of -1 means no request was noted. The noted character is used, not the
    // current one, so the record belongs to whoever the code was sent for.
    if (isUnlocked && lastSentCharId >= 0) {
      if (saveOnDevice) {
        RememberCode(lastSentCharId, lastSentCode);
      } else {
        CacheStore::Delete(CodeKey(lastSentCharId) + ".qorvex");
      }
    }
    codeTextBox = AddTextBox(62, 80, 150, u"", this, 1);
    if (hasCode) {
      rightButton = AddRightButton(Caption::forgotCode, ForgotAction);
      rightButton->SetDisabled(isUnlocked);
    } else {
      rightButton = AddRightButton(Caption::activate, ActivateAction);
    }
    // Centres the button: with the width of 240 and a button 70 wide, cx becomes 120 - 35 = 85.
    rightButton->cx = static_cast<int16_t>(width / 2 - rightButton->width / 2);
    unlockButton = AddLeftButton(Caption::unlock, UnlockAction);
    unlockButton->cx = static_cast<int16_t>(unlockButton->cx - 30);
    unlockButton->SetDisabled(!hasCode);
    if (hasCode && isUnlocked) {
      unlockButton->text = Caption::securityUnlocked;
      unlockButton->SetDisabled(true);
    }
    deleteButton = AddRightButton(Caption::deleteCode, DeleteAction);
    deleteButton->cx = static_cast<int16_t>(deleteButton->cx + 30);
    deleteButton->SetDisabled(!hasCode);
    autoUnlockCheckBox = AddCheckBox(codeTextBox->cx, codeTextBox->cy + 24,
                                     Caption::saveAndAutoUnlockOnDevice, this, SaveBoxAction);
    // The box starts from the last choice sent, so the setting carries over from one window to the
    // next.
    autoUnlockCheckBox->isChecked = saveOnDevice;
  } catch (const std::exception&) {
    // The window shows what was built.
  }
}

void SecurityCodeWindow::ResetForTests() {
  lastSentCode.clear();
  lastSentCharId = -1;
  saveOnDevice = true;
}

void SecurityCodeWindow::SendSecurityCode(int32_t actionType, const std::u16string& code, bool saveCode) {
  // The three static fields are set before the request goes out, so they are in place when the
  // answer builds a new window.
  lastSentCharId = PlayerId();
  lastSentCode = code;
  saveOnDevice = saveCode;
  try {
    GameService::SubmitSecurityCode(actionType, code);
  } catch (const std::exception&) {
    // The player sees only the server's answer.
  }
}

void SecurityCodeWindow::RememberCode(int32_t charId, const std::u16string& code) {
  const auto sealed = SealedSecret::Seal(code, CodeBinding(charId));
  if (!sealed) return;  // no device key: nothing is kept in the clear
  const std::string utf8 = TextUtils::ToUtf8(*sealed);
  CacheStore::TryWrite(CodeKey(charId), std::vector<uint8_t>(utf8.begin(), utf8.end()));
}

std::optional<std::u16string> SecurityCodeWindow::ReadRememberedCode(int32_t charId) {
  const auto stored = CacheStore::ReadUTF(CodeKey(charId));
  // A missing record and an empty one both count as no remembered code; SealedSecret::Open decides
  // about the rest.
  if (!stored || stored->empty()) return std::nullopt;
  return SealedSecret::Open(*stored, CodeBinding(charId));
}

void SecurityCodeWindow::TryAutoUnlock() {
  // Forgets the previous request first. Without this, a window that opens unlocked for a character
  // with no remembered code could store the code of the one before.
  lastSentCode.clear();
  lastSentCharId = -1;
  if (auto code = ReadRememberedCode(PlayerId())) SendSecurityCode(2, *code, saveOnDevice);
}

void SecurityCodeWindow::Paint(Graphics& g) {
  TranslateTo(g, GetScreenX(), GetScreenY());
  PaintFrame(g, 0, 0, width, height, 80, 55, 56);
  // A time of 0 means no deletion is pending, and the line is left out. The seconds are widened to
  // 64 bits before the multiplication, because 1,700,000,000 * 1000 does not fit in 32 bits.
  if (autoDeleteTime > 0) {
    GameFont::DrawString(GameFont::regular, g,
                         Caption::codeAutoDeletesAfterPrefix +
                             Utils::FormatDateTimeWithSeconds(static_cast<int64_t>(autoDeleteTime) * 1000),
                         12, 21, 20, static_cast<int32_t>(0xFFFFF600u));
  }
  GameFont::DrawString(GameFont::regular, g, Caption::lockChestOption, 12, 37, 20, White);
  GameFont::DrawString(GameFont::regular, g, Caption::lockCharacterAndBackupOption, 12, 53, 20, White);
  GameFont::DrawString(GameFont::regular, g, Caption::lockClanOption, 12, 69, 20, White);
  GameFont::DrawString(GameFont::regular, g, Caption::securityCodeLabel, 12, 91, 20, White);
}

void SecurityCodeWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (dragHandle) regions.emplace_back(0, 0, 0, width, height, dragHandle, this);
}

void SecurityCodeWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  MainScreen* owner = DataCenter::GetInstance().currentScreen.get();
  int32_t action = -1;
  switch (region.actionId) {
    case ForgotAction:
      // The dialog gets this window as its target and ForgotAgreed as its action, so agreeing
      // enters OnClick a second time and reaches the matching case below.
      if (owner) owner->ShowConfirmDialog(Caption::confirmForgotSecurityCode, ForgotAgreed, this);
      return;
    case ActivateAction:
      if (owner)
        owner->ShowConfirmDialog(
            Utils::ReplaceAll(Caption::confirmCreateSecurityCode, codeTextBox->GetText()), ActivateAgreed,
            this);
      return;
    case DeleteAction:
      if (owner) owner->ShowConfirmDialog(Caption::confirmDeleteSecurityCode, DeleteAgreed, this);
      return;
    case UnlockAction:
      // Unlocking needs no confirmation. The request numbers are 0 for forgotten, 1 for create, 2
      // for unlock and 3 for delete.
      action = 2;
      break;
    case ForgotAgreed:
      action = 0;
      break;
    case ActivateAgreed:
      action = 1;
      break;
    case DeleteAgreed:
      action = 3;
      break;
    default:
      return;
  }
  // The text and the box are read now, after any confirmation, not when the dialog was opened.
  SendSecurityCode(action, codeTextBox->GetText(), autoUnlockCheckBox && autoUnlockCheckBox->isChecked);
}

void RegisterAccountWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::registerAccount, 2, true);
}

void RegisterAccountWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == TermsAction)
    ShowInfoPopup(Caption::termsOfServiceText, Caption::terms, this, width / 2 - 100, height / 2 - 75);
}

void BugReportWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::reportBug, 2, true);
  TranslateTo(g, GetScreenX(), GetScreenY());
  GameFont::DrawString(GameFont::regular, g, Caption::reportTypeLabel, 15, layoutY + 10, 0, White);
  // A missing combo box counts as the first type here, so painting works before the controls
  // exist.
  const bool firstType = !reportTypeCombo || reportTypeCombo->options->selectedIndex == 0;
  const std::u16string second =
      firstType ? Caption::reportTitleLabel
                : (Caption::cardTopUpLabels.size() > 2 ? Caption::cardTopUpLabels[2] : u"");
  GameFont::DrawString(GameFont::regular, g, second, 15, layoutY + 35, 0, White);
  GameFont::DrawString(GameFont::regular, g, Caption::contentLabel, 15, layoutY + 55, 0, White);
}

void BugReportWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != SendAction) return;
  try {
    // The selected index picks the id from reportTypeIds, which must therefore run parallel to the
    // options. Without a combo box the index is -1 and nothing is sent.
    const int32_t selected = reportTypeCombo ? reportTypeCombo->options->selectedIndex : -1;
    if (selected < 0 || static_cast<size_t>(selected) >= reportTypeIds.size() || !titleInput || !contentInput)
      return;
    GameService::ReportBug(reportTypeIds[static_cast<size_t>(selected)], titleInput->GetText(),
                           contentInput->GetText());
  } catch (const std::exception&) {
    // Errors are ignored.
  }
}

}  // namespace Nuvero::Game
