/*
 * Receives the server's "open function" message, whose first byte is an id, and turns it into an
 * open window, a refreshed one or changed state. OnReceiveOpenFunc reads the id and passes the
 * rest of the message to HandleRow, which tries the shop pages first and then a switch over the
 * ids. The row or the window it builds reads the remaining fields from the same message, so the
 * order of reads is the message format. Exceptions end in OnReceiveOpenFunc, and whether or not
 * one was thrown, it then releases the signal named after the id.
 */
#include "features/quests/OpenFuncHandler.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "core/NamedSignals.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/social/ClanWindow.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/ServerPreviewMessages.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/ThachDau.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/EventWindow.h"
#include "features/events/EventWindows.h"
#include "features/events/RewardWindows.h"
#include "features/events/LatHinh.h"
#include "features/events/VxmmWindow.h"
#include "features/quests/FunctionId.h"
#include "features/quests/InputPromptWindow.h"
#include "features/quests/QuestWindow.h"
#include "features/quests/ShopListPages.h"
#include "features/shops/ExchangeWindows.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/StorageChestWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/ClanListWindows.h"
#include "game/GameScreen.h"
#include "game/ShellGameState.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/MessageDialog.h"
#include "ui/RadioButton.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Bag-tab windows are built in their two steps.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  // The choice is made at compile time, so the branch not taken is discarded for that type. New
  // bag-tab windows get the right construction by deriving from BagTabWindow, without a change
  // here.
  if constexpr (std::is_base_of_v<BagTabWindow, T>) {
    return MakeBagTabWindow<T>(std::forward<Args>(args)...);
  } else {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
}

// Constructs the window on the screen and opens it there.
template <class T, class... Args>
void Open(MainScreen& screen, Args&&... args) {
  // The screen is both the window's first constructor argument and the place it opens. Arguments
  // are forwarded, so a Message passed here is read by the constructor itself, before the window
  // is on the stack; if that throws, nothing opens.
  screen.OpenWindow(Make<T>(&screen, std::forward<Args>(args)...));
}

const std::u16string& Blacksmith(size_t i) {
  // The result is a reference, so the fallback must outlive the call. An index past the caption
  // list yields this empty name instead of reading out of range.
  static const std::u16string none;
  const auto& names = Caption::blacksmithFunctions;
  return i < names.size() ? names[i] : none;
}

std::vector<std::u16string> ExchangeTabs(const std::u16string& first) {
  return {first, Caption::equipment};
}

void OpenExchange(MainScreen& screen, const std::vector<std::u16string>& tabNames, int32_t functionId) {
  // The window gets the first tab name, or an empty one for an empty list. The id is narrowed to
  // int8_t; the ids passed here, 60 to 63, 68 to 71 and 78, all fit.
  Open<EquipExchangeWindow>(screen, tabNames.empty() ? std::u16string() : tabNames[0],
                            static_cast<int8_t>(functionId));
}

// The refresh rule of the server tab windows.
template <class T>
void ReadServerTab(Message& msg, bool readIntoNew) {
  auto game = GameScreen::GetInstance();
  // Only the top window is considered: when it is already a T it takes the message in place and no
  // second one is stacked. A T further down is not looked for.
  if (auto* top = dynamic_cast<T*>(game->GetTopWindow())) {
    top->Read(msg);
    return;
  }
  auto window = std::make_shared<T>(game.get());
  // Reading comes before opening, so a Read that throws leaves the window stack as it was.
  if (readIntoNew) window->Read(msg);
  game->OpenWindow(window);
}

// A prompt or question that ends early opens nothing.
void ThrowIfCut(const Message& msg, const char* what) {
  // Reads past the end yield zeros and do not stop the caller, so this has to come after the last
  // field a caller needs. The exception is caught and logged in OnReceiveOpenFunc.
  if (msg.RanPastEnd()) throw std::out_of_range(std::string(what) + " cut short");
}

// A plain pointer that owns nothing and may be null, so callers check it before use. It can be a
// screen other than the game screen.
MainScreen* CurrentScreen() {
  return DataCenter::GetInstance().currentScreen.get();
}

// The answer of one yes/no question dialog: the game screen sends it with this dialog's own
// confirm id, also when a later question came meanwhile.
class ServerQuestionAnswer : public UiComponent {
 public:
  explicit ServerQuestionAnswer(int32_t id) : confirmId(id) {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override {
    // Without a game screen there is nobody to send the answer, and the press is dropped.
    auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    // The id must be put back before the click is forwarded. If question 7 is followed by question
    // 9, the game screen holds 9, and answering the first dialog sets it to 7 again.
    game->idXacNhanMayChu = confirmId;
    game->OnClick(region, x, y);
  }

 private:
  int32_t confirmId;
};

}  // namespace

// Id 88 gives "OpenFunc88". Code that waits for a reply has to look the signal up under exactly
// this name.
std::string OpenFuncHandler::SignalName(int32_t functionId) {
  return "OpenFunc" + std::to_string(functionId);
}

// Exceptions from these ids are dropped without a log line. The "cut short" message does not ask
// this method, so it appears for them as well.
bool OpenFuncHandler::LogsFailures(int32_t functionId) {
  return functionId != 58 && functionId != 59 && functionId != 73 &&
         !ShopListPages::IsElementPage(functionId);
}

// Handling and signalling sit in separate try blocks, so a row that fails still releases whoever
// waits for the id, and an error while signalling does not escape either.
void OpenFuncHandler::OnReceiveOpenFunc(Message& msg) {
  int32_t functionId = -1;
  try {
    functionId = msg.ReadByte();
    // A message without even an id byte is handled as id 0.
    if (msg.RanPastEnd()) functionId = 0;
    auto game = GameScreen::GetInstance();
    HandleRow(functionId, msg, *game);
    // The row read zeros where the message ended.
    if (msg.RanPastEnd())
      Utils::Println("GameScreen.OnReceiveOpenFunc " + std::to_string(functionId) + ": cut short");
  } catch (const std::exception& error) {
    if (LogsFailures(functionId))
      Utils::Println(error, "GameScreen.OnReceiveOpenFunc " + std::to_string(functionId));
  }
  try {
    // This comes after the row is done, so a waiter that wakes finds the window or state already
    // in place.
    NamedSignals::Get(SignalName(functionId))->UnlockObject();
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveOpenFunc signal");
  }
}

// The shop page tests come first and return, so a case added below for an id they claim would
// never run. Several named ids share a row with a plain number and open the same window.
void OpenFuncHandler::HandleRow(int32_t id, Message& msg, GameScreen& screen) {
  if (ShopListPages::IsElementPage(id)) {
    ShopListPages::ReadElementShopPage(id, msg, screen);
    return;
  }
  if (ShopListPages::IsListPage(id)) {
    ShopListPages::ReadShopListPage(id, msg, screen);
    return;
  }
  switch (id) {
    // The numbers do not rise together: 118, 119 and 120 pass 44, 46 and 45, and 121 to 123 below
    // follow the same pattern.
    case FunctionId::FUNC_GHEP_HAO_QUANG:
    case 118:
      Open<GhepHaoQuangWindow>(screen, 44);
      return;
    case 119:
      Open<GhepHaoQuangWindow>(screen, 46);
      return;
    case 120:
      Open<GhepHaoQuangWindow>(screen, 45);
      return;
    case FunctionId::FUNC_TACH_HAO_QUANG:
    case 121:
      Open<TachHaoQuangWindow>(screen, 44);
      return;
    case 122:
      Open<TachHaoQuangWindow>(screen, 46);
      return;
    case 123:
      Open<TachHaoQuangWindow>(screen, 45);
      return;
    case FunctionId::FUNC_TACH_CANH:
    case 115:
      Open<TachCanhWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_CANH:
      Open<GhepCanhWindow>(screen);
      return;
    case 113:
      Utils::Println("MO GHEP CANH");
      Open<GhepCanhWindow>(screen);
      return;
    case FunctionId::FUNC_TACH_MAT:
    case 114:
      Open<TachMatWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_MAT:
      Open<GhepMatWindow>(screen);
      return;
    case 112:
      Utils::Println("MO GHEP MAT");
      Open<GhepMatWindow>(screen);
      return;
    case FunctionId::FUNC_TACH_TANTO:
      Open<TachTantoWindow>(screen);
      return;
    case FunctionId::FUNC_TACH_PET:
    case 111:
      Open<TachPetWindow>(screen);
      return;
    case FunctionId::FUNC_TACH_THOI_TRANG:
      Open<TachThoiTrangWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_PET:
      Open<GhepPetWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_THOI_TRANG:
      Open<GhepThoiTrangWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_TANTO:
    case 106:
      Open<GhepTantoWindow>(screen);
      return;
    case FunctionId::FUNC_GHEP_DO:
      MoGhepDo(msg);
      return;
    case FunctionId::FUNC_DOI_DO:
      MoDoiDo(msg);
      return;
    case 41:
      MoNhapLieuMayChu(msg);
      return;
    case 42:
      MoXacNhanMayChu(msg);
      return;
    // Stores the text on the game screen and opens no window.
    case 43:
      screen.tiSoGiaToc = msg.ReadUTF();
      return;
    case 44:
      ReadDanhSachChon(msg);
      return;
    case 49:
      Open<ArenaListWindow>(screen, msg);
      return;
    case 50:
      OpenStorageChest(msg, screen);
      return;
    case 51:
    case 52:
    case 55:
      OpenFixedPrompt(id, screen);
      return;
    case 53:
      Open<CreateClanWindow>(screen);
      return;
    case 54:
      OpenOrRefreshClan(msg, screen);
      return;
    case 56:
      Open<ActivityWindow>(screen, msg);
      return;
    case 57:
      OpenOrRefreshLockedSilverTrade(msg, screen);
      return;
    case 58:
      // Opens on whichever screen is current, not on the game screen handed in. Without a current
      // screen the message is ignored.
      if (MainScreen* current = CurrentScreen()) {
        current->HideLoading();
        Open<TopUpPointsWindow>(*current, msg);
      }
      return;
    case 59:
      Open<TradeWindow>(screen, msg.ReadUTF());
      return;
    case 60:
    case 61:
    case 62:
    case 63:
      // The four ids share their tab names, so the id passed along is what distinguishes one
      // window from another.
      OpenExchange(screen, ExchangeTabs(Caption::exchangeToken), id);
      return;
    case 64:
      Open<HienNhanUpgradeWindow>(screen);
      return;
    case 65:
      Open<SharinganUpgradeWindow>(screen);
      return;
    case 66:
      Open<ByakuganUpgradeWindow>(screen);
      return;
    case 67:
      Open<RinneganUpgradeWindow>(screen);
      return;
    case 68:
    case 69:
    case 70:
    case 71:
      OpenExchange(screen, ExchangeTabs(Caption::changeElement), id);
      return;
    case 72:
      Open<QuestWindow>(screen, msg);
      return;
    case 73:
      OpenStayingPrompt(msg);
      return;
    case 74:
      Open<LuckyDrawWindow>(screen, msg);
      return;
    case 75:
      Open<DoiBiKipWindow>(screen);
      return;
    case 76:
      Open<LuyenBiKipWindow>(screen);
      return;
    case 78:
      OpenExchange(screen, Caption::crystalExchangeTabs, 78);
      return;
    case 79:
      Open<BlessingWheelWindow>(screen);
      return;
    case 80:
      Open<DeliverItemsWindow>(screen);
      return;
    // The index picks the window's title from the blacksmith captions and mostly follows the id:
    // 81 takes 0, 82 takes 1, 84 takes 3, 87 takes 5 and 90 takes 6. Reordering the captions would
    // therefore change these titles.
    case 81:
      Open<GhepDaWindow>(screen, Blacksmith(0));
      return;
    case 82:
      Open<CuongHoaWindow>(screen, Blacksmith(1));
      return;
    case 83:
      Open<NangCapBuaNoWindow>(screen);
      return;
    case 84:
      Open<TachCuongHoaWindow>(screen, Blacksmith(3));
      return;
    case 85:
      Open<DichChuyenTrangBiWindow>(screen, Caption::transfer);
      return;
    case 86:
      OpenShellGame(msg, screen);
      return;
    case 87: {
      const int32_t unlocked = msg.ReadByte();
      screen.OpenWindow(Make<KhamNgocWindow>(&screen, Blacksmith(5), unlocked));
      return;
    }
    case 88:
      OpenWelfare(msg, screen);
      return;
    case 89:
      Open<FirstTopUpWindow>(screen, msg);
      return;
    case 90:
      Open<TachNgocKhamWindow>(screen, Blacksmith(6));
      return;
    case 91:
      Open<ClanListWindow>(screen, msg);
      return;
    case 94:
      Open<GhepCaiTrangWindow>(screen);
      return;
    case 95:
      Open<TachCaiTrangWindow>(screen);
      return;
    case 96:
      Open<PillTransferWindow>(screen);
      return;
    case 97:
      Open<DoiBuaNoWindow>(screen);
      return;
    // If the map is not ready the message is dropped; nothing keeps it for later.
    case 98:
      // Not over a map still loading.
      if (screen.IsMapReady()) Open<SecurityCodeWindow>(screen, msg);
      return;
    case 99:
      Open<LegacyTinhLuyenWindow>(screen, Caption::refineTab);
      return;
    case 100:
      Open<LucDaoUpgradeWindow>(screen);
      return;
    case 101:
      ReadVXMM(msg);
      return;
    case 102:
      // An empty message neither opens nor refreshes the window.
      if (msg.Available() > 0) ReadLatHinh(msg);
      return;
    case 107:
    case 108:
    case 109:
    case 110:
      // The ids 107 to 110 become the arguments 0 to 3, so they must stay consecutive.
      Open<Npc77ExchangeWindow>(screen, msg, id - 107);
      return;
    case 116:
      Open<BattlePassWindow>(screen, msg);
      return;
    case 117:
      Open<EventWindow>(screen, msg);
      return;
    case 124: {
      // Read once into a local, because both windows below need the same text and a second read
      // would take the next field. No window opens.
      const std::u16string schedule = msg.ReadUTF();
      ActivityWindow::UpdateSchedule(schedule);
      ModUpdateWindow::UpdateSchedule(schedule);
      return;
    }
    case 125:
      ReadThachDau(msg);
      return;
    case 126:
      ReadBangXepHang(msg);
      return;
    case FunctionId::FUNC_TINH_LUYEN: {
      screen.OpenWindow(Make<TinhLuyenWindow>(&screen, msg.ReadUTF()));
      return;
    }
    default:
      // 31, 45..48, 77, 92, 93, 103, 104 and the unnamed negative ids open nothing.
      return;
  }
}

// Reads the chest size, an item count, the items and, when enough bytes remain, the stored money.
// The new contents are built aside and handed to the character only when every item has been read.
void OpenFuncHandler::OpenStorageChest(Message& msg, GameScreen& screen) {
  const int32_t size = msg.ReadShort();
  // Checked before the vector is made, since a negative size cast to size_t would ask for an
  // enormous one.
  if (msg.RanPastEnd() || size < 0) throw std::out_of_range("storage chest size");
  // Cells start as null, and those no item names stay null as empty cells.
  std::vector<std::shared_ptr<Item>> box(static_cast<size_t>(size));
  const int32_t count = msg.ReadShort();
  // An item record takes at least a few bytes: a count beyond what is left is refused.
  if (msg.RanPastEnd() || count < 0 || count > msg.Available())
    throw std::out_of_range("storage chest items");
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    // Each item names its own cell, so the index is checked before it is used. In a chest of 30
    // cells, 0 to 29 are accepted. If two items name the same cell, the later one stays.
    if (item->index < 0 || item->index >= size) throw std::out_of_range("storage chest cell");
    box[static_cast<size_t>(item->index)] = item;
  }
  // Any throw above leaves the character's previous chest contents untouched.
  Character::GetInstance()->arrItemBox = std::move(box);
  std::shared_ptr<StorageChestWindow> window;
  // A chest window already on top is kept and updated; one lower in the stack is not looked for,
  // and a new one is made.
  if (auto top = std::dynamic_pointer_cast<StorageChestWindow>(screen.GetTopWindowShared())) {
    window = top;
  } else {
    window = Make<StorageChestWindow>(&screen);
  }
  // The stored money comes only from servers that keep it.
  constexpr int32_t CurrencyBytes = 1 + 4 * 8;
  // One flag byte and four 8-byte amounts make 33 bytes. With fewer left, the fields are not
  // touched, so a reused window keeps the values it had.
  if (msg.Available() >= CurrencyBytes) {
    window->hasStoredCurrency = msg.ReadBoolean();
    window->storedSilver = msg.ReadLong();
    window->storedLockedSilver = msg.ReadLong();
    window->storedGold = msg.ReadLong();
    window->storedLockedGold = msg.ReadLong();
  }
  screen.OpenWindow(window);
}

namespace {

// Ids 54 and 57: the window of the class already stacked takes the message and comes back on top,
// after every other feature window has left through its close hook; else a new one opens.
template <class T>
void OpenOrRefresh(Message& msg, GameScreen& screen, void (T::*read)(Message&)) {
  // A shared pointer, so the window stays alive while others are removed from the stack and the
  // message is read.
  std::shared_ptr<T> found;
  for (const auto& window : screen.windowStack) {
    if (auto typed = std::dynamic_pointer_cast<T>(window)) {
      found = typed;
      break;
    }
  }
  if (!found) {
    // A new window reads the message in its constructor, so it must not be read again here.
    Open<T>(screen, msg);
    return;
  }
  // The test spares the found window and anything that is not a FeatureWindow. Removal comes
  // before the read, so if the read throws, the other feature windows have already gone.
  screen.RemoveWindows([&found](const UiContainer& w) {
    return &w != found.get() && dynamic_cast<const FeatureWindow*>(&w) != nullptr;
  });
  ((*found).*read)(msg);
  screen.RefreshTopWindow();
}

}  // namespace

void OpenFuncHandler::OpenOrRefreshClan(Message& msg, GameScreen& screen) {
  // The member function passed is used only to refresh an open window. It has to accept the same
  // message layout as the constructor, because either may receive it.
  OpenOrRefresh<ClanWindow>(msg, screen, &ClanWindow::ReadClanInfo);
}

void OpenFuncHandler::OpenOrRefreshLockedSilverTrade(Message& msg, GameScreen& screen) {
  OpenOrRefresh<LockedSilverTradeWindow>(msg, screen, &LockedSilverTradeWindow::ReadOrders);
}

void OpenFuncHandler::OpenShellGame(Message& msg, GameScreen& screen) {
  int32_t betIndex = 0;
  // A false flag starts over with a fresh state and bet 0. A true flag is followed by the bet and
  // the result fields, which are written into the state object the screen already holds.
  if (!msg.ReadBoolean()) {
    screen.shellGameState = std::make_shared<ShellGameState>();
  } else {
    betIndex = msg.ReadByte();
    auto& state = *screen.shellGameState;
    state.prizeLevel = msg.ReadByte();
    state.stopCell = msg.ReadByte();
    state.rewardType = msg.ReadByte();
    state.hasChestReward = msg.ReadBoolean();
  }
  // This field follows in both cases, after the optional block, so it cannot be read any earlier.
  Character::GetInstance()->levelCheTao = msg.ReadInt();
  auto window = MakeBagTabWindow<BachBaoRuongWindow>(&screen);
  // The bet is selected before the window opens, so it first appears with the right one chosen.
  window->SelectBet(betIndex);
  screen.OpenWindow(window);
}

void OpenFuncHandler::OpenWelfare(Message& msg, GameScreen& screen) {
  auto window = std::make_shared<PhucLoiWindow>(&screen, msg);
  // A list that could not be read opens nothing (the reader logged it).
  if (!window->IsBuilt()) return;
  // When something waits on this signal and a hook is set, the window goes to the hook instead of
  // the screen. OnReceiveOpenFunc releases the signal only after this returns, so the waiter finds
  // the window already handed over.
  if (NamedSignals::Get(SignalName(88))->isWait && keepWelfareForAutoPlay) {
    keepWelfareForAutoPlay(window);
    return;
  }
  screen.OpenWindow(window);
}

// The three prompts carry no data from the message; text, input type and action all follow from
// the id. Any id other than 51 and 52 gets the clan prompt, so a new caller needs its own branch
// in each of the choices.
void OpenFuncHandler::OpenFixedPrompt(int32_t functionId, GameScreen& screen) {
  const auto& prompt = functionId == 51   ? Caption::enterChallengeTargetName
                       : functionId == 52 ? Caption::enterBetAmount
                                          : Caption::enterClanName;
  const int32_t inputType = functionId == 52 ? 2 : 0;
  const int32_t action = functionId == 51   ? InputPromptWindow::InviteToArenaAction
                         : functionId == 52 ? InputPromptWindow::PlaceArenaBetAction
                                            : InputPromptWindow::JoinClanAction;
  auto window = std::make_shared<InputPromptWindow>(&screen, prompt, inputType, action);
  window->dongKhiGui = true;
  screen.OpenWindow(window);
}

void OpenFuncHandler::MoNhapLieuMayChu(Message& msg) {
  const std::u16string prompt = msg.ReadUTF();
  const int32_t requestId = msg.ReadShort();
  const int32_t inputType = msg.ReadByte();
  // All three fields are read and checked before the screen is touched, so a cut message changes
  // nothing on it, not even the loading indicator.
  ThrowIfCut(msg, "server prompt");
  MainScreen* current = CurrentScreen();
  if (current == nullptr) return;
  current->HideLoading();
  auto window = std::make_shared<InputPromptWindow>(current, prompt, inputType,
                                                    InputPromptWindow::SubmitServerInputAction);
  // The server's id for this request is kept on the window, so several prompts can be open without
  // sharing one id.
  window->requestId = requestId;
  window->dongKhiGui = true;
  current->OpenWindow(window);
}

// Close to MoNhapLieuMayChu, but the message has no input type, so 0 is used, and dongKhiGui is
// left at its default.
void OpenFuncHandler::OpenStayingPrompt(Message& msg) {
  const std::u16string prompt = msg.ReadUTF();
  MainScreen* current = CurrentScreen();
  if (current == nullptr) return;
  current->HideLoading();
  auto window =
      std::make_shared<InputPromptWindow>(current, prompt, 0, InputPromptWindow::SubmitServerInputAction);
  window->requestId = msg.ReadShort();
  // The id is the last field, so the check stands here. By now the loading indicator is hidden, so
  // a cut message still clears it, although no window opens.
  ThrowIfCut(msg, "server prompt");
  current->OpenWindow(window);
}

void OpenFuncHandler::MoXacNhanMayChu(Message& msg) {
  const std::u16string question = msg.ReadUTF();
  const int32_t confirmId = msg.ReadShort();
  ThrowIfCut(msg, "server question");
  auto game = GameScreen::GetInstance();
  // Set even when there is no current screen to ask on. A later question overwrites it, which is
  // why each dialog also gets its own ServerQuestionAnswer.
  game->idXacNhanMayChu = confirmId;
  MainScreen* current = CurrentScreen();
  if (current == nullptr) return;
  auto answer = std::make_shared<ServerQuestionAnswer>(confirmId);
  auto dialog = current->ShowConfirmDialog(question, Caption::notification, AgreeServerQuestion,
                                           DeclineServerQuestion, answer.get());
  // ShowConfirmDialog was given only a raw pointer. Handing the dialog shared ownership keeps the
  // answer object alive after this method returns; without it the buttons would call a destroyed
  // object.
  dialog->callbackOwner = answer;
}

void OpenFuncHandler::MoGhepDo(Message& msg) {
  ServerPreviewMessages::MoGhepDo(msg);
}

void OpenFuncHandler::MoDoiDo(Message& msg) {
  ServerPreviewMessages::MoDoiDo(msg);
}

void OpenFuncHandler::ReadVXMM(Message& msg) {
  // With true, a window that is not yet open reads the message before it is shown. ThachDau,
  // DanhSachChon and BangXepHang below work the same way.
  ReadServerTab<VxmmWindow>(msg, true);
}

void OpenFuncHandler::ReadLatHinh(Message& msg) {
  // With false, a new window opens without reading the message; only one already on top reads it.
  // So the first message opens the window, and the fields of those that follow are shown in it.
  ReadServerTab<LatHinh>(msg, false);
}

void OpenFuncHandler::ReadThachDau(Message& msg) {
  ReadServerTab<Tabs::ThachDau>(msg, true);
}

void OpenFuncHandler::ReadDanhSachChon(Message& msg) {
  ReadServerTab<Tabs::DanhSachChon>(msg, true);
}

void OpenFuncHandler::ReadBangXepHang(Message& msg) {
  ReadServerTab<Tabs::BangXepHang>(msg, true);
}

}  // namespace Nuvero::Game
