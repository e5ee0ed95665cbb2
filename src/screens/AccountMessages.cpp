/*
 * Handles the server's account messages: character list, own character, captcha, story, dialogs
 * and related settings. Register binds each command, or command and sub-command pair, to a handler
 * that reads its fields from the message and updates DataCenter or the current screen. Fields must
 * be read in the order they were sent, including those that are not used. Handlers that act on the
 * current screen check that there is one.
 */
#include "screens/AccountMessages.h"

#include <exception>

#include "core/BuildFlags.h"
#include "core/ClientFlow.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/StartupState.h"
#include "net/CommandTable.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/SizedEntity.h"
#include "screens/LoginPCScreen.h"
#include "screens/SecurityCodeWindow.h"
#include "screens/SelectCharScreen.h"
#include "screens/StoryScreen.h"
#include "ui/DialogActionId.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// May be null. The pointer does not own the screen, so it is good only while DataCenter or another
// owner keeps the screen.
MainScreen* Current() {
  return DataCenter::GetInstance().currentScreen.get();
}

void LogAccountSub(int8_t sub) {
  Engine::Platform::Log::Info("<color=green>[Nuvero-Handler] Nhận OnAccountMessage: subCmd=" +
                              std::to_string(sub) + " (chọn nhân vật / thông tin user)</color>");
}

// Every account sub-command logs its arrival first.
template <typename Body>
CommandTable::Handler Account(Body body) {
  // The body is captured by value because the handler outlives this call.
  return [body](Message& msg) {
    LogAccountSub(msg.cmd);
    body(msg);
  };
}

void OnCharacterList(Message& msg) {
  Engine::Platform::Log::Info(
      "<color=green>[Nuvero-Handler] Mở màn hình chọn nhân vật (OpenSelectCharScreen)!</color>");
  AccountMessages::OpenSelectCharScreen(msg);
  // Ends the state that sub-command -117 sets. Errors in building the screen are caught inside
  // OpenSelectCharScreen, so they do not prevent this.
  DataCenter::ignoreDisconnect = false;
}

void OnOwnCharacter(Message& msg) {
  // A standard exception while reading is logged and goes no further, so it does not reach the
  // code that dispatched the message.
  try {
    if (auto* records = PlayerRecords::Installed()) records->ReadOwnCharacter(msg);
  } catch (const std::exception& error) {
    Engine::Platform::Log::Error(std::string("[Nuvero-Handler] Lỗi đọc dữ liệu nhân vật (subCmd=-127): ") +
                                 error.what());
  }
  // The skill bar is rebuilt with the game screen's skill buttons.
}

void OnReportIds(Message& msg) {
  SecurityCodeWindow::TryAutoUnlock();
  auto& data = DataCenter::GetInstance();
  data.reportServerId = msg.ReadInt();
  data.reportCharId = msg.ReadInt();
  // This text and the number after it are read past and dropped.
  msg.ReadUTF();
  msg.ReadInt();
  if (BuildFlags::IsPC()) {
    if (auto* login = LoginPCScreen::GetInstance()) {
      auto& app = StartupState::GetInstance();
      app.loginUsername = login->usernameTextBox->GetText();
      app.loginPassword = login->passwordTextBox->GetText();
    }
  }
}

void OnCaptchaShown(Message& msg) {
  auto bytes = msg.ReadByteArray();
  // Set even when there is no screen to show the dialog; OnCaptchaClosed clears it in the same
  // way.
  DataCenter::GetInstance().INPUT_CAPTCHA = true;
  if (auto* screen = Current()) screen->ShowCaptchaDialog(CacheStore::CreateImage(bytes));
}

void OnCaptchaClosed(Message&) {
  if (auto* screen = Current()) screen->CloseWindowsOfLayer(4);
  DataCenter::GetInstance().INPUT_CAPTCHA = false;
}

void OnCharacterCreated(Message& msg) {
  auto& data = DataCenter::GetInstance();
  // The server id is a single byte here, while OnReportIds reads it as an int.
  data.reportServerId = msg.ReadByte();
  data.reportCharId = msg.ReadInt();
  msg.ReadUTF();
  msg.ReadInt();
}

void OnStory(Message& msg) {
  const int8_t id = msg.ReadByte();
  // Title and text are read in separate statements because the evaluation order of function
  // arguments is unspecified, and reading both inside the make_shared call could swap them.
  std::u16string title = msg.ReadUTF();
  std::u16string text = msg.ReadUTF();
  auto story = std::make_shared<StoryScreen>(id, std::move(title), std::move(text));
  story->Init();
  DataCenter::GetInstance().SetScreen(story);
}

void OnMessageDialog(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  if (auto* screen = Current()) screen->ShowMessageDialog(text);
}

void OnVoiceEndpoint(Message& msg) {
  auto& data = DataCenter::GetInstance();
  data.voiceUploadPort = msg.ReadShort();
  data.voiceDownloadPort = msg.ReadShort();
  data.voiceServerHost = TextUtils::ToUtf8(msg.ReadUTF());
}

}  // namespace

// Ignores the case of the scheme. An empty text or one with a leading space does not pass.
bool AccountMessages::IsOpenableUrl(const std::u16string& url) {
  const auto lower = TextUtils::ToLower(url);
  return lower.starts_with(u"http://") || lower.starts_with(u"https://");
}

void AccountMessages::OpenServerUrl(const std::u16string& url) {
  if (!IsOpenableUrl(url)) {
    Engine::Platform::Log::Warning("[Nuvero-Handler] Bỏ qua địa chỉ không phải http/https từ server");
    return;
  }
  UrlOpener::Open(TextUtils::ToUtf8(url));
}

void AccountMessages::OpenSelectCharScreen(Message& msg) {
  // The server took the login: automatic re-logins start again without a pause.
  Session::GetInstance().reconnectBackoff.Reset();
  // Also null when there is no current screen. This has to happen before SetScreen below, while
  // the login screen is still the current one.
  if (auto* login = dynamic_cast<LoginPCScreen*>(Current())) {
    // Has its own try, so that a failed save does not keep the character screen from opening.
    try {
      login->SaveCurrentAccount();
    } catch (const std::exception& error) {
      Utils::Println(error);
    }
  }
  try {
    auto select = std::make_shared<SelectCharScreen>();
    select->Init();
    select->Read(msg);
    // Comes last, so that a message that fails to read leaves the current screen in place.
    DataCenter::GetInstance().SetScreen(select);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void AccountMessages::SetLoginUsername(const std::u16string& username) {
  if (auto* login = dynamic_cast<LoginPCScreen*>(Current())) login->SetUsernameClearPassword(username);
}

void AccountMessages::ShowServerDialog(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  const int8_t kind = msg.ReadByte();
  auto* screen = Current();
  if (!screen) return;
  auto dialog = MessageDialog::Create(text, screen, kind == CountdownDialogKind ? 3 : 0);
  // Only this kind counts down. It also gets no buttons in LayOutServerDialog.
  if (kind == CountdownDialogKind) dialog->countdownSeconds = 5;
  // The kind doubles as the command the dialog confirms with.
  dialog->confirmCommand = kind;
  // The answer goes back to the screen that was asked, whoever asks later.
  dialog->callbackTarget = screen;
  // Done before the new dialog opens, so this call cannot close it.
  screen->CloseWindowsOfLayer(1);
  LayOutServerDialog(*dialog, kind);
  screen->OpenWindow(dialog);
}

// Works in three steps: size and lines for the kinds that need them, then removal of the default
// buttons, then the buttons of the kind. The dialog must come fresh from Create, since the removal
// counts on its last two controls being the default ones.
void AccountMessages::LayOutServerDialog(MessageDialog& dialog, int8_t kind) {
  const auto& data = DataCenter::GetInstance();
  // Resized before its buttons go, so that no close button comes back.
  if (kind == WideDialogKind) {
    // The whole screen: wider would put the text's ends off the screen.
    dialog.SetWindowSize(data.widthScreen, data.heightScreen);
    // Wrapped again because the width has just changed; the lines are 30 narrower than the dialog.
    dialog.lines = GameFont::WrapTextToArray(GameFont::regular, dialog.message, dialog.width - 30);
  } else if (kind == ListDialogKind) {
    dialog.SetWindowSize(270, 180);
    dialog.title = Caption::notification;
    dialog.lines = TextExtensions::SplitAll(dialog.message, u";");
  }
  // The default close and OK buttons are its last two controls.
  for (int i = 0; i < 2 && !dialog.controls.empty(); ++i) dialog.RemoveControl(dialog.controls.back().get());
  // The dialog's own pointers would otherwise still refer to the buttons just removed. closeButton
  // stays empty for every kind.
  dialog.closeButton.reset();
  dialog.okButton.reset();
  switch (kind) {
    case -125:
      dialog.AddLeftButton(Caption::agree, DialogActionId::AcceptConfirm);
      dialog.AddRightButton(Caption::cancel, DialogActionId::DeclineClanInvitation);
      break;
    case CountdownDialogKind:
      break;
    case -118:
      dialog.AddLeftButton(Caption::retry, DialogActionId::LoginAgain);
      dialog.AddRightButton(Caption::cancel, DialogActionId::Logout);
      break;
    case -112:
      dialog.AddLeftButton(Caption::agree, DialogActionId::DownloadFullImages);
      dialog.AddRightButton(Caption::cancel, DialogActionId::CloseAlso);
      break;
    default:
      // The one branch that sets okButton again. The others leave it empty, so code that uses it
      // must expect null.
      dialog.okButton = dialog.AddCenterButton(Caption::confirm, DialogActionId::AcceptConfirm);
      break;
  }
}

// Sub-commands are told apart only together with their command: -128 is the character list under
// -122, the captcha under -125 and a created character under -124. The -122 handlers go through
// Account and are logged; the rest are registered directly.
void AccountMessages::Register(CommandTable& table) {
  table.RegisterSub(-122, -128, Account(OnCharacterList));
  table.RegisterSub(-122, -127, Account(OnOwnCharacter));
  table.RegisterSub(-122, -126, Account([](Message& msg) {
    AccountMessages::OpenServerUrl(msg.ReadUTF());
    // Exits whether or not the address was opened.
    if (auto* flow = ClientFlow::Installed()) flow->Exit();
  }));
  table.RegisterSub(-122, -124,
                    Account([](Message& msg) { AccountMessages::SetLoginUsername(msg.ReadUTF()); }));
  table.RegisterSub(-122, -119, Account(OnReportIds));
  // Stays set until a character list arrives.
  table.RegisterSub(-122, -117, Account([](Message&) { DataCenter::ignoreDisconnect = true; }));
  table.RegisterSub(-122, -115, Account([](Message&) {
    auto* flow = ClientFlow::Installed();
    // On other builds this message is only logged.
    if (BuildFlags::IsPC() && flow != nullptr) flow->Exit();
  }));
  table.RegisterSub(-122, -114, Account([](Message&) {
    if (BuildFlags::IsPC()) ServerMessageHandler::exitOnConnectionLoss = true;
  }));
  table.RegisterSub(-122, -113,
                    Account([](Message& msg) { DataCenter::GetInstance().ReadArrDataGame2(msg); }));
  table.RegisterSub(-122, -112, Account([](Message&) { SizedEntity::StartFullImageDownload(); }));
  table.RegisterSub(-125, -128, OnCaptchaShown);
  table.RegisterSub(-125, -126, OnCaptchaClosed);
  table.RegisterSub(-124, -128, OnCharacterCreated);
  table.Register(-97, OnStory);
  table.Register(-110, OnMessageDialog);
  table.Register(-109, [](Message& msg) { AccountMessages::ShowServerDialog(msg); });
  table.Register(-113, OnVoiceEndpoint);
}

}  // namespace Nuvero::Game
