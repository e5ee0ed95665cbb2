#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Message;

// The character's security code: create, unlock, delete or declare it forgotten, one request
// each. The window can remember the code on this device; it is then sent by itself when the
// server asks for it after a login (TryAutoUnlock).
//
// Remembered code, cache key "aupro" + character id, owner-only: the code sealed like the saved
// passwords (SealedSecret), with the record name, the server address and the character id as
// associated data, so it opens, and is sent, only on the server and for the character it was
// saved for.
//
// Open message: bool hasCode, bool isUnlocked, int autoDeleteTime (Unix seconds; 0: none).
class SecurityCodeWindow : public FeatureWindow {
 public:
  static constexpr const char* CodeKeyPrefix = "aupro";
  static constexpr int32_t SaveBoxAction = 1001;
  static constexpr int32_t ForgotAction = 1002;
  static constexpr int32_t ActivateAction = 1003;
  static constexpr int32_t UnlockAction = 1004;
  static constexpr int32_t DeleteAction = 1005;
  static constexpr int32_t ForgotAgreed = 2012;
  static constexpr int32_t ActivateAgreed = 2013;
  static constexpr int32_t DeleteAgreed = 2015;

  SecurityCodeWindow(MainScreen* ownerScreen, Message& msg);

  static void SendSecurityCode(int32_t actionType, const std::u16string& code, bool saveCode);
  // Sends the code remembered for the player's character on the current server, if any.
  static void TryAutoUnlock();
  // The remembered code of a character on the current server; none when missing or saved elsewhere.
  static std::optional<std::u16string> ReadRememberedCode(int32_t charId);
  static void RememberCode(int32_t charId, const std::u16string& code);
  static void ResetForTests();

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void DispatchActionHold(int32_t, std::any) override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  int32_t GetContentTop() const override { return 5; }
  int32_t AutoDeleteTime() const { return autoDeleteTime; }

  std::shared_ptr<TextBox> codeTextBox;
  bool hasCode = false;
  bool isUnlocked = false;
  int32_t autoDeleteTime = 0;
  std::shared_ptr<CheckBox> autoUnlockCheckBox;
  std::shared_ptr<Button> rightButton;
  std::shared_ptr<Button> unlockButton;
  std::shared_ptr<Button> deleteButton;

  static inline std::u16string lastSentCode;
  static inline int32_t lastSentCharId = -1;
  static inline bool saveOnDevice = true;
};

// Account windows that nothing opens yet: registration and the bug report.
class RegisterAccountWindow : public FeatureWindow {
 public:
  static constexpr int32_t TermsAction = 1003;
  using FeatureWindow::FeatureWindow;
  static RegisterAccountWindow* GetInstance() { return instance; }
  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  static inline RegisterAccountWindow* instance = nullptr;
};

class BugReportWindow : public FeatureWindow {
 public:
  static constexpr int32_t SendAction = 1002;
  using FeatureWindow::FeatureWindow;
  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  int32_t LayoutY() const { return layoutY; }
  std::shared_ptr<ComboBox> ReportTypeCombo() const { return reportTypeCombo; }

  std::shared_ptr<TextBox> titleInput;
  std::shared_ptr<TextBox> contentInput;
  int32_t layoutY = 0;
  std::shared_ptr<ComboBox> reportTypeCombo;
  std::vector<int32_t> reportTypeIds;
};

}  // namespace Nuvero::Game
