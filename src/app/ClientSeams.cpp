/*
 * Connects the data, world, rendering and widget layers to the screens, windows and services above
 * them by filling their static hooks. Control comes back through those hooks later: a lower layer
 * calls one, and the lambda looks up the session, game screen or data centre of that moment and
 * acts on it. Install must therefore run before code that relies on the hooks, while the session
 * and the game screen may be created afterwards. OpenHudWindow serves as one of these hooks,
 * turning a window kind and an untyped payload into an open window.
 */
#include "app/ClientSeams.h"

#include <optional>
#include <utility>

#include "app/AppClientFlow.h"
#include "app/AppListener.h"
#include "app/Canvas.h"
#include "app/ClientSettingsActions.h"
#include "app/VoiceRecorder.h"
#include "core/TextUtils.h"
#include "automation/AutoPlay.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/DownloadTraffic.h"
#include "data/PlayerRecords.h"
#include "data/Skill.h"
#include "data/StartupState.h"
#include "data/Task.h"
#include "features/events/ActivityWindow.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/events/RewardWindows.h"
#include "features/events/WelfareMessages.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "features/items/BagTabWindow.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/quests/GameMenuWindow.h"
#include "features/quests/MapWindow.h"
#include "features/quests/OpenFuncHandler.h"
#include "features/shops/MarketWindow.h"
#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/EmoticonPickerPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/PartyWindow.h"
#include "features/social/RelationshipWindow.h"
#include "game/EffectInfoPopup.h"
#include "game/FloatingText.h"
#include "game/GameButtonHooks.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/MobInfoPopup.h"
#include "game/PlayTimePopup.h"
#include "mods/TabTroThu.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "render/Graphics.h"
#include "render/IconGlow.h"
#include "render/IconManager.h"
#include "screens/CheckVersionScreen.h"
#include "screens/PreGameScreen.h"
#include "screens/RestartScreen.h"
#include "screens/SettingsTab.h"
#include "ui/ChatLogView.h"
#include "ui/LoadingProgressBar.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotice.h"
#include "ui/StartupLoadingBar.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TextBoxInputListener.h"
#include "ui/TutorialPointer.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiHudPanel.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiTabBar.h"
#include "world/AnimIconGlow.h"
#include "world/Character.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game {

namespace {

// The row the HUD opens the chat filter with (not used by the window).
constexpr int32_t ChatFilterRow = 1046;

// The windows of the HUD and the game menu whose classes this client has; the others are opened
// by their features when they come (see GameScreen's list of hooks not installed yet).
void OpenHudWindow(GameScreen::HudWindow window, const std::any& data) {
  // Handled ahead of the game-screen lookup, because this window can also open while no game
  // screen exists.
  if (window == GameScreen::HudWindow::ModUpdate) {
    // The game menu of the login screens opens it too: the data names the screen.
    const auto* owner = std::any_cast<MainScreen*>(&data);
    // The payload must hold exactly a MainScreen*; a pointer to a derived screen type does not
    // match. A mismatch or a null pointer falls back to the current screen.
    ModUpdateWindow::Open(owner && *owner ? *owner : DataCenter::GetInstance().currentScreen.get());
    return;
  }
  auto game = GameScreen::GetInstanceOrNull();
  // The remaining windows belong to the game screen, so without one the request is dropped
  // silently.
  if (!game) return;
  switch (window) {
    case GameScreen::HudWindow::Bag:
      game->OpenWindow(MakeBagTabWindow<BagWindow>(game.get()));
      break;
    case GameScreen::HudWindow::Character:
      game->OpenWindow(CharacterWindow::CreateForOwnCharacter(game.get()));
      break;
    case GameScreen::HudWindow::GameMenu: {
      // The pointer form of any_cast returns null on another type instead of throwing. The menu
      // then opens with no rows.
      const auto* rows = std::any_cast<std::vector<GameScreen::MenuRow>>(&data);
      std::vector<int32_t> values;
      std::vector<std::u16string> labels;
      for (const auto& row : rows ? *rows : std::vector<GameScreen::MenuRow>{}) {
        // The two lists run in parallel: the value and the label at one index belong to the same
        // row, so both must grow together.
        values.push_back(row.actionId);
        labels.push_back(row.text);
      }
      auto items = std::make_shared<OptionList>(GameMenuWindow::RowAction, values, labels);
      game->OpenWindow(std::make_shared<GameMenuWindow>(game.get(), items, GameMenuWindow::InGameMode));
      break;
    }
    case GameScreen::HudWindow::AutoPlaySettings: {
      const auto settings = SettingsTab::GetInstance();
      // The settings tab is a shared instance, so its values are loaded and its controls refreshed
      // on each opening; otherwise it could show what an earlier visit left behind.
      settings->LoadAutoSettings();
      settings->RefreshControls();
      settings->tutorialState = 0;
      settings->SetSize(settings->width, settings->height);
      game->OpenWindow(settings);
      break;
    }
    case GameScreen::HudWindow::Disciple:
      TabTroThu::MoTuHud();
      break;
    case GameScreen::HudWindow::Map:
      game->OpenWindow(MapWindow::Create(game.get()));
      break;
    case GameScreen::HudWindow::Mailbox:
      game->OpenWindow(MakeBagTabWindow<MailboxWindow>(game.get()));
      break;
    case GameScreen::HudWindow::Market:
      game->OpenWindow(MakeBagTabWindow<MarketWindow>(game.get()));
      break;
    case GameScreen::HudWindow::MailCompose: {
      auto mailbox = MakeBagTabWindow<MailboxWindow>(game.get());
      const auto* name = std::any_cast<std::u16string>(&data);
      // The recipient is filled in before the window opens. A payload without a name still opens
      // the composer, with an empty recipient.
      mailbox->ComposeTo(name ? *name : std::u16string());
      game->OpenWindow(mailbox);
      break;
    }
    case GameScreen::HudWindow::ChatFilter:
      game->OpenWindow(std::make_shared<ChatFilterWindow>(ChatFilterRow, game.get()));
      break;
    case GameScreen::HudWindow::VillageBattlefieldRanking:
      game->OpenWindow(std::make_shared<VillageBattlefieldRankingWindow>(game.get()));
      break;
    case GameScreen::HudWindow::FeatsRanking:
      game->OpenWindow(std::make_shared<FeatsRankingWindow>(game.get()));
      break;
    case GameScreen::HudWindow::ClanBattlefieldRanking:
      game->OpenWindow(std::make_shared<ClanBattlefieldRankingWindow>(game.get()));
      break;
    case GameScreen::HudWindow::TopRace:
      game->OpenWindow(std::make_shared<TopRaceWindow>(game.get()));
      break;
    case GameScreen::HudWindow::Party:
      game->OpenWindow(std::make_shared<PartyWindow>(game.get()));
      break;
    case GameScreen::HudWindow::Relationship:
      game->OpenWindow(std::make_shared<RelationshipWindow>(game.get(), 0));
      break;
    case GameScreen::HudWindow::PrivateChat:
      // Unlike mail, a private chat needs a name: a payload of another type opens nothing.
      if (const auto* name = std::any_cast<std::u16string>(&data)) ChatWindow::OpenPrivateChat(*name);
      break;
    case GameScreen::HudWindow::GiftCode:
      game->OpenWindow(std::make_shared<GiftCodeWindow>(game.get()));
      break;
    case GameScreen::HudWindow::GiftCodeAlt:
      game->OpenWindow(std::make_shared<GiftCodeAltWindow>(game.get()));
      break;
    default:
      break;
  }
}

}  // namespace

void ClientSeams::Install() {
  PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
  TabTroThu::InstallCharacterWindowHooks();
  SettingsActions::Install(&ClientSettingsActions::GetInstance());
  IconGlow::Install([] { return std::make_shared<AnimIconGlow>(); });
  GameButtonHooks::Install();
  // This hook and the next share AutoPlay::srcPL: one stores the welfare window, the other hands
  // the same object back, so both sides work on one window. The shared pointer keeps it alive in
  // between.
  OpenFuncHandler::keepWelfareForAutoPlay = [](std::shared_ptr<PhucLoiWindow> window) {
    AutoPlay::srcPL = std::move(window);
  };
  WelfareMessages::autoPlayCopy = [] { return AutoPlay::srcPL; };
  VoiceRecorder::InstallButtonHooks();
  // The version text is held as UTF-8, while the interface works with UTF-16 strings.
  ModUpdateWindow::modVersion = [] { return TextUtils::FromUtf8(AutoPlay::VER); };
  UguiTabBar::showsUnreadCounts = TabBar::ShowsUnreadCounts;
  ChatLogView::openChatWindow = ChatWindow::Open;
  HudPanel::hooks.frameRate = [] { return Canvas::fps; };
  // An empty optional tells the HUD that no activity is running. The small result struct spares
  // HudPanel any knowledge of ActivityWindow.
  HudPanel::hooks.runningActivity = []() -> std::optional<HudPanel::RunningActivity> {
    const auto activity = ActivityWindow::FindActiveActivity();
    if (!activity) return std::nullopt;
    return HudPanel::RunningActivity{activity->name, activity->endTime};
  };
  // An address rather than a value, so that Graphics can read the HUD zoom as it stands at the
  // time of use.
  Graphics::hudZoomSource = &UguiHudPanel::ZoomPercent;
  // The session is looked up on each call, so bytes count towards the one in place then. It must
  // exist before the first download is reported.
  DownloadTraffic::Install([](int64_t bytes) { Session::instance->AddReceivedBytes(bytes); });
  DataCenterHooks& dataHooks = DataCenterHooks::Get();
  // The screen is initialised before it is handed over, so the receiver can show it directly.
  dataHooks.createFirstScreen = []() -> std::shared_ptr<MainScreen> {
    auto screen = std::make_shared<CheckVersionScreen>();
    screen->Init();
    return screen;
  };
  // Only pre-game screens have exit work to do. The pointer cast gives null for the others, which
  // leave without a call.
  dataHooks.screenLeaving = [](MainScreen& leaving) {
    if (auto* preGame = dynamic_cast<PreGameScreen*>(&leaving)) preGame->OnExit();
  };
  dataHooks.showLoading = [](MainScreen& screen) { screen.ShowLoading(); };
  dataHooks.connect = [](const std::string& ip, int32_t port) { Session::instance->Connect(ip, port); };
  dataHooks.setAppKey = [](const std::string& key) { Session::instance->keyApp = key; };
  dataHooks.sendLogout = [] { GameService::Logout(); };
  dataHooks.startLoadImagesThread = [] { AppListener::StartLoadImagesThread(); };
  dataHooks.reloadBackgrounds = [] { AppListener::ReloadBackgrounds(); };
  // An icon already in the map is not loaded a second time.
  dataHooks.preloadBaseIcon = [](int16_t iconId) {
    if (!IconManager::clientIcons.contains(iconId)) IconManager::PreloadClientIcon(iconId);
  };
  dataHooks.createTutorialPointer = [] { return std::make_shared<TutorialPointer>(); };
  // The tests run in order and match anywhere in the key, so one holding both "char" and "client"
  // goes to the character icons. For example, "tree_5" fails the first two tests and gets the tree
  // icons. Callers must handle null for a key that matches none.
  dataHooks.iconFamily = [](const std::string& key) -> IconManager::ImageMap* {
    if (key.find("char") != std::string::npos) return &IconManager::charIcons;
    if (key.find("client") != std::string::npos) return &IconManager::clientIcons;
    if (key.find("tree") != std::string::npos) return &IconManager::treeIcons;
    return nullptr;
  };
  dataHooks.clearLogoutRequest = [] { CheckVersionScreen::logoutRequested = false; };
  dataHooks.createRestartScreen = []() -> std::shared_ptr<MainScreen> {
    return std::make_shared<RestartScreen>();
  };
  DataCenter::isGameHudHidden = [] { return GameScreen::GetInstance()->isHudHidden; };
  // Reads and clears the flag in one step, so each warning is taken once: after it is set, the
  // first call returns true and the next false.
  Skill::takeMpWarning = [] { return std::exchange(SettingsTab::showMpWarning, false); };
  Skill::showMessage = [](const std::u16string& text, int32_t color) {
    // Without a current screen the message is dropped.
    if (const auto& screen = DataCenter::GetInstance().currentScreen) screen->ShowMessage(text, color);
  };
  Task::currentStep = [] { return GameScreen::GetInstance()->idStep; };
  GameScreen::InstallConversationHooks();
  GameScreen::onHideLoadingBarView = [] { UguiLoadingProgressBarView::HideInPlace(); };
  // The reset gives up the game screen's reference to its bar, possibly the last one. That is why
  // bar.screen is read first and bar is not touched afterwards. Bars on other screens are left
  // alone.
  LoadingProgressBar::gameHooks.onFull = [](LoadingProgressBar& bar) {
    if (auto* game = dynamic_cast<GameScreen*>(bar.screen)) {
      game->loadingBar.reset();
      if (GameScreen::onHideLoadingBarView) GameScreen::onHideLoadingBarView();
    }
  };
  // The written-out return type matters: a plain lambda would return a copy of the pointer. The
  // reference stays valid because it names a static member.
  LoadingProgressBar::gameHooks.loadingPicture = []() -> const std::shared_ptr<GameImage>& {
    return GameScreen::loadingScreenImage;
  };
  GameScreen::onHudBuilt = [](GameScreen& screen) { UguiHudPanel::ApplyZoomToGameScreen(&screen); };
  auto& input = GameScreen::inputHooks;
  input.hudAction = [](int32_t actionId, const std::any&) {
    UguiHudPanel::TryHandleAction(actionId, GameScreen::GetInstanceOrNull().get());
  };
  // Lets an action that arrives by two routes in one frame run once. If action 7 comes twice, the
  // first call marks it and returns true, and the second finds the mark and returns false.
  input.claimMenuAction = [](int32_t actionId) {
    if (UguiHudPanel::IsMenuActionDispatchedThisFrame(actionId)) return false;
    UguiHudPanel::NotifyMenuActionDispatched(actionId);
    return true;
  };
  input.openWindow = OpenHudWindow;
  GameScreen::onTerritoryOwnersRead = [] {
    // The map window is held weakly, so this hook does not keep a closed one alive. The lock holds
    // it for the length of the rebuild, and does nothing if it is gone.
    if (const auto window = MapWindow::instance.lock()) window->RebuildTerritoryViews();
  };
  // The same countdown that ClientDialogActions::SwitchAccount sets to 50, here with a length
  // chosen by the caller.
  input.startLogoutCountdown = [](int32_t frames) { StartupState::GetInstance().logoutCountdown = frames; };
  input.exitApplication = [] { AppListener::Exit(); };
  input.showEffectPopup = [](int32_t effectIndex, const TouchRegion& icon) {
    if (auto game = GameScreen::GetInstanceOrNull()) EffectInfoPopup::Show(*game, effectIndex, icon);
  };
  input.showMobPopup = [](const Mob& mob, int32_t x, int32_t y) {
    if (auto game = GameScreen::GetInstanceOrNull()) MobInfoPopup::Show(*game, mob, x, y);
  };
  input.showPlayTimePopup = [](int32_t x) {
    auto game = GameScreen::GetInstanceOrNull();
    if (!game) return;
    // Passes the mini-map panel's height, so a panel 60 high gives 60, or 0 when there is no
    // panel.
    PlayTimePopup::Show(*game, x, game->miniMapPanel ? int32_t{game->miniMapPanel->height} : 0);
  };
  StartupLoadingBar::handOverToLogin = [] { AppClientFlow::GetInstance().ShowLoginAfterLoading(); };
  TextBoxInputListener::sendNearbyChat = [](const std::u16string& message) {
    GameScreen::GetInstance()->SendNearbyChat(message);
  };
  // Character reports currency changes through these three functions, which keeps the world layer
  // free of interface classes.
  Character::currencyNotices.addFloatingText = FloatingText::AddText;
  Character::currencyNotices.addChatLog = ChatLogView::AddMessage;
  Character::currencyNotices.isLogHiddenByTopWindow = ItemMessageHandlers::IsCurrencyLogHiddenByTopWindow;
  // The pointer is borrowed: the temporary owner ends with the statement, so callers must not keep
  // it beyond the screen's life. Null means that there is no game screen.
  ScreenNoticeChannel::gameScreen = []() -> const MainScreen* {
    return GameScreen::GetInstanceOrNull().get();
  };
  VirtualKeyboard::gameHooks.gameScreen = []() -> const UiContainer* {
    return GameScreen::GetInstance().get();
  };
  VirtualKeyboard::gameHooks.sendChat = [](TextBox& box) {
    if (auto game = GameScreen::GetInstance()) game->SendChatMessage(box);
  };
  // Compares identity, not content: just the game screen's own chat box matches. If that box has
  // not been created, its null pointer cannot equal the address of a real one.
  VirtualKeyboard::gameHooks.isChatBox = [](const TextBox& box) {
    const auto game = GameScreen::GetInstance();
    return game && game->chatTextBox.get() == &box;
  };
  // The caller receives ownership of the picker. The picker gets a plain pointer to the keyboard,
  // which must therefore outlive its use there.
  VirtualKeyboard::gameHooks.openEmoticonPicker = [](int32_t x, int32_t y, int32_t actionId,
                                                     UiContainer& keyboard) -> std::shared_ptr<Popup> {
    return std::make_shared<EmoticonPickerPopup>(x, y, actionId, &keyboard);
  };
}

}  // namespace Nuvero::Game
