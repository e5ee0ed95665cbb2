#include "game/GeneralMessages.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "core/ClientFlow.h"
#include "core/Errors.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "platform/Log.h"
#include "screens/LoginPCScreen.h"
#include "ui/MainScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

MainScreen* Current() {
  return DataCenter::GetInstance().currentScreen.get();
}

GameScreen& Game() {
  return *GameScreen::GetInstance();
}

// Every sub-command handler logs its own failures; the message is then dropped.
template <typename Body>
CommandTable::Handler Sub(Body body) {
  return [body](Message& msg) {
    const int sub = msg.cmd;
    try {
      body(msg);
    } catch (const EndOfStreamException& error) {
      Log::Warning("[Nuvero-Handler] EndOfStreamException tại OnSubCmdMessage cmd=" + std::to_string(sub) +
                   ": " + error.what() + ". Bỏ qua an toàn không gãy luồng.");
    } catch (const std::exception& error) {
      Utils::Println(error, "cons: " + std::to_string(sub));
    }
  };
}

// A row whose reader comes with a later part of the client: the message is left unread.
CommandTable::Handler Later(const char* handlerName) {
  return [handlerName](Message& msg) {
    Log::Info("[Nuvero-Handler] OnSubCmdMessage cmd=" + std::to_string(msg.cmd) + ": " + handlerName +
              " chưa có, bỏ qua gói tin.");
  };
}

void Welfare(int8_t sub, Message& msg) {
  if (GeneralMessages::welfareMessage) GeneralMessages::welfareMessage(sub, msg);
}

void BackToLogin(Message&) {
  auto login = LoginPCScreen::GetScreenLogin();
  login->SlideInFromBottom(1000);
  DataCenter::GetInstance().SetScreen(login);
}

void PasswordChanged(Message&) {
  auto* login = dynamic_cast<LoginPCScreen*>(Current());
  if (!login)
    throw InvalidOperationException("password changed while the current screen is not the login screen");
  auto account = GeneralMessages::changedPassword ? GeneralMessages::changedPassword() : std::nullopt;
  if (!account) throw InvalidOperationException("password changed without a password window");
  login->SaveAccount(account->first, account->second, true);
}

void OpenUrl(Message& msg) {
  // Only http and https addresses reach the browser (refused and logged otherwise).
  UrlOpener::Open(TextUtils::ToUtf8(msg.ReadUTF()));
}

void HideLoading(Message&) {
  if (auto* screen = Current()) screen->HideLoading();
}

void ActivityTime(Message& msg) {
  auto& game = Game();
  if (msg.Available() >= 8) game.timeStartHoatDong = msg.ReadLong();
  if (msg.Available() >= 4) {
    game.timeHoatDong = msg.ReadInt();
  } else {
    Log::Warning("[Nuvero-Handler] Gói tin cmd=" + std::to_string(msg.cmd) +
                 " thiếu byte đọc timeHoatDong (cần 4, có " + std::to_string(msg.Available()) + ").");
  }
  if (msg.Available() >= 1) game.isHoatDongTime = msg.ReadBoolean();
}

void ClockSync(Message& msg) {
  const int64_t serverTime = msg.ReadLong();
  // A stamp cut short would read as the year 1970 and throw the clock back by decades.
  if (msg.RanPastEnd()) throw EndOfStreamException("clock sync without a whole server time");
  Utils::timeAdd.store(serverTime - Utils::DeviceTime());
}

void ChatColour(Message& msg) {
  auto& game = Game();
  if (msg.Available() >= 4) {
    game.timeChatColor = msg.ReadInt();
    if (Utils::CurrentTimeSeconds() > game.timeChatColor) {
      game.chatTextColor = -1;
      game.chatColorPrefix.clear();
    }
  } else if (msg.Available() > 0) {
    msg.ReadByte();
  }
}

void CurseCaptcha(Message& msg) {
  const auto casterName = msg.ReadUTF();
  const auto bytes = msg.ReadByteArray();
  if (auto* screen = Current())
    screen->ShowCurseCaptchaDialog(casterName, CacheStore::CreateImage(bytes), -44);
}

void VoiceToken(Message& msg) {
  const bool toClan = msg.ReadBoolean();
  const auto token = msg.ReadUTF();
  if (GeneralMessages::startVoiceRecording) GeneralMessages::startVoiceRecording(toClan, token);
}

void Quit(Message&) {
  if (auto* flow = ClientFlow::Installed()) flow->Exit();
}

}  // namespace

void GeneralMessages::ResetForTests() {
  startVoiceRecording = nullptr;
  changedPassword = nullptr;
}

void GeneralMessages::OnLuckyDrawResult(Message& msg) {
  const int32_t itemId = msg.ReadShort();
  const int32_t amount = msg.ReadInt();
  if (msg.RanPastEnd())
    Utils::Println("[Nuvero-Event] short lucky draw result: its missing values read as 0");
  if (showLuckyDrawResult) showLuckyDrawResult(itemId, amount);
}

void GeneralMessages::RefreshRechargeWindow() {
  // Refreshes an open top-up window once that window is built; none can be open before.
}

void GeneralMessages::CloseBugReportWindow() {
  // Closes the first bug report window of the stack once that window is built; none can be open before.
}

void GeneralMessages::Register(CommandTable& table) {
  const auto add = [&table](int8_t sub, CommandTable::Handler handler) {
    table.RegisterSub(Family, sub, Sub(std::move(handler)));
  };

  // Readers of the game screen and of the player. The inner-power slots (-125) and catalogue
  // (-120), the display value (-58), the titles (-75), the summary (-73) and the rank (-72) belong
  // to the character sheet: the items area registers them. The party leader's values (-32) and the
  // reminder (-123) are the social area's; the ranking reward events (-57) and the event
  // information (-55) the events area's; the combine and exchange previews and results (-13 to
  // -10) the crafting area's.
  add(-127, [](Message& msg) { Game().ReadMobPetChar(msg); });
  add(-119, [](Message& msg) { Game().OnReceiveItemMapList(msg); });
  add(-105, [](Message& msg) { Game().OnReceiveClanInvite(msg); });
  add(-104, [](Message& msg) { Game().OnReceiveClanJoinRequest(msg); });
  add(-85, &GeneralMessages::OnLuckyDrawResult);
  add(-77, [](Message&) { Game().OpenNpcListMenu(); });
  add(-70, [](Message& msg) { Welfare(-70, msg); });
  add(-61, [](Message& msg) { Welfare(-61, msg); });
  add(-60, [](Message& msg) { Welfare(-60, msg); });
  add(-59, [](Message& msg) { Game().hasWelfareReward = msg.ReadBoolean(); });
  add(-51, [](Message& msg) { Game().OnReceiveServerConversation(msg); });
  add(-43, [](Message&) { Game().ForceCloseAllWindows(); });
  add(-42, [](Message& msg) { Game().OnReceiveCharDamageAvoided(msg); });
  add(-37, [](Message& msg) { Game().OnReceiveTerritoryOwners(msg); });
  add(-36, [](Message& msg) { Game().OnReceiveNpc72Override(msg); });
  add(-29, Later("Character.ReadSkillClan"));

  // Orders and values handled here.
  add(-126, BackToLogin);
  add(-124, PasswordChanged);
  add(-122, [](Message&) { CacheStore::DeleteAll(); });
  add(-121, OpenUrl);
  add(-113, HideLoading);
  add(-112, [](Message&) { RefreshRechargeWindow(); });
  add(-111, [](Message&) { CloseBugReportWindow(); });
  add(-109, Later("CharacterWindow.hideInfoCheckBox"));
  add(-107, [](Message& msg) { Game().battlefieldSide = msg.ReadByte(); });
  add(-80, ActivityTime);
  add(-79, [](Message& msg) { Game().isTimeHoatDong = msg.ReadBoolean(); });
  add(-78, ClockSync);
  add(-67, [](Message& msg) {
    Character::GetInstance()->sachChienDau = msg.ReadByte();
    // An open character window drops its combat book once that window is built.
  });
  add(-44, CurseCaptcha);
  add(-35, ChatColour);
  add(-34, VoiceToken);
  add(-31, [](Message& msg) {
    auto& game = Game();
    game.numTaskDoneKTNG = msg.ReadByte();
    game.doneTaskKTNG = msg.ReadBoolean();
  });
  add(-30, [](Message& msg) {
    msg.ReadByte();
    msg.ReadBoolean();
  });
  // The server's walk order: short x, short y.
  add(-27, [](Message& msg) {
    const int16_t x = msg.ReadShort();
    const int16_t y = msg.ReadShort();
    if (msg.RanPastEnd()) {
      Utils::Println("[Nuvero-World] bad message -123: walk order ran past its end");
      return;
    }
    Character::GetInstance()->NavigateTo(x, y);
  });
  add(-25, [](Message& msg) { Game().maxUpgradeGridItems = msg.ReadByte(); });
  add(-24, Quit);
}

}  // namespace Nuvero::Game
