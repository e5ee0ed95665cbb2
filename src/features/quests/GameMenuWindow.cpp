/*
 * Puts up the menu panel, paints its header and rows, and carries out the row that is tapped. The
 * option list drives it: a tap in the list reaches OnClick, which reads the selected row's value
 * and hands it to ChooseValue. Rows that need a yes open a dialog through Ask, and the answer
 * comes back through the same OnClick under an answer id. Closing by tap takes two stages:
 * SlideOut sets isClosing and starts the slide, and Update calls Close when the slide is over.
 */
#include "features/quests/GameMenuWindow.h"

#include <exception>

#include "audio/SoundManager.h"
#include "core/DecimalParser.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "platform/Config.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "screens/ImageQualityWindow.h"
#include "screens/LoginPCScreen.h"
#include "screens/SystemSettingsWindow.h"
#include "ui/Button.h"
#include "ui/DialogActions.h"
#include "ui/MessageDialog.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The client mod's brand (value 17) and the notice on the login screen after switching account.
constexpr const char16_t* BrandText = u"Pelmorix";
constexpr const char16_t* RegisterNotice = u"Vui lòng truy cập trang chủ để đăng ký!";

// Gives one label per value, in the same order, because a row index is used on both lists. A value
// outside the caption table keeps its place with an empty label: with 20 captions, {0, 50} yields
// caption 0 and an empty text.
std::vector<std::u16string> LabelsOf(const std::vector<int32_t>& values) {
  std::vector<std::u16string> labels;
  for (int32_t value : values) {
    const bool known = value >= 0 && static_cast<size_t>(value) < Caption::gameMenuItems.size();
    labels.push_back(known ? Caption::gameMenuItems[static_cast<size_t>(value)] : std::u16string());
  }
  return labels;
}

}  // namespace

// The entries are moved in the body, after the delegated constructor has run, so the list and its
// labels are built while menuEntries is still whole.
GameMenuWindow::GameMenuWindow(MainScreen* owner, std::vector<int32_t> menuEntries)
    : GameMenuWindow(owner, std::make_shared<OptionList>(RowAction, menuEntries, LabelsOf(menuEntries)), 0) {
  entries = std::move(menuEntries);
}

GameMenuWindow::GameMenuWindow(MainScreen* owner, std::shared_ptr<OptionList> items, int32_t mode)
    : UiWindow(owner), menuItems(std::move(items)), menuMode(mode) {
  // A null list becomes an empty one, which lets the other methods read menuItems without a check.
  if (!menuItems) menuItems = std::make_shared<OptionList>(RowAction);
  if (entries.empty()) entries = menuItems->values;
  // Must run before SlideIn, which is given the width set here.
  Layout();
  // In from the left edge, easing back to x = 0.
  SlideIn(width, 1);
}

void GameMenuWindow::Layout() {
  const auto& data = DataCenter::GetInstance();
  cx = 0;
  cy = 0;
  width = MenuWidth;
  height = static_cast<int16_t>(data.heightScreen);
  layer = 2;
  controls.push_back(std::make_shared<Button>(width - 28, 8, 0, 0, u"", this, CloseAction, CloseButtonStyle));
  const int32_t rows = std::min<int32_t>(static_cast<int32_t>(menuItems->labels.size()), MaxRows);
  // The visible rows share the height below ListY: a 355-pixel screen with ten rows gives (355 -
  // 50) / 10 = 30 pixels each, and the 5 left over stay unused at the bottom. Two rows would get
  // 152 each. An empty list takes 0 instead of dividing by zero.
  const int32_t itemSize = rows > 0 ? (height - ListY) / rows : 0;
  menuView =
      std::make_shared<ScrollView>(1, ListX, ListY, width - 2 * ListX, rows * itemSize, itemSize, rows);
  versionText = Utils::FormatVersion(data.VER2);
  // The picture is loaded in mode 0 alone. PaintHeader tests for a logo, so a mode that is neither
  // 0 nor InGameMode shows just the name and version.
  if (menuMode == 0) {
    try {
      auto logo = ResourceUtils::LoadResourceImage("/4.png");
      // The logo is drawn at a quarter of its size times the zoom. The division comes first and
      // drops the remainder: 203 pixels at zoom 2 give 50 * 2 = 100.
      if (logo && logo->width > 0 && logo->height > 0)
        logoImage = ResourceUtils::ScaleImage(logo, logo->width / 4 * data.zoomLevel(),
                                              logo->height / 4 * data.zoomLevel());
    } catch (const std::exception&) {
      logoImage.reset();  // no logo: the header shows the texts alone
    }
  }
}

// The table holds the cost of each single level, not running totals, so the loop pays off one
// level after another and measures the rest against the next cost. With {100, 200, 400}, 250
// experience pays 100 and leaves 150: level 1 and 150 * 100 / 200 = 75 percent. Exactly 100 gives
// level 1 and 0 percent; 700 pays for the whole table and gives level 3 with pastTable set.
GameMenuWindow::LevelProgress GameMenuWindow::ProgressOf(int64_t exp, const std::vector<int64_t>& table) {
  LevelProgress progress;
  const auto count = static_cast<int32_t>(table.size());
  while (progress.level < count && exp >= table[static_cast<size_t>(progress.level)]) {
    exp -= table[static_cast<size_t>(progress.level)];
    ++progress.level;
  }
  progress.pastTable = progress.level >= count;
  // A zero cost can stop the loop only when the experience is negative; the test keeps that case
  // from dividing by zero.
  if (!progress.pastTable && table[static_cast<size_t>(progress.level)] != 0)
    progress.percent = static_cast<int32_t>(exp * 100 / table[static_cast<size_t>(progress.level)]);
  return progress;
}

GameMenuWindow::LevelProgress GameMenuWindow::HeaderProgress(int64_t exp,
                                                             const std::vector<int64_t>& table) const {
  const auto progress = ProgressOf(exp, table);
  if (progress.pastTable && !levelTableReported) {
    levelTableReported = true;
    Utils::Println("GameMenuWindow: experience " + std::to_string(exp) + " is past the level table");
  }
  return progress;
}

std::u16string GameMenuWindow::LevelText(const std::u16string& prefix, LevelProgress progress) {
  return prefix + DecimalParser::ToText(progress.level) + u" + " + DecimalParser::ToText(progress.percent) +
         u"%";
}

void GameMenuWindow::Paint(Graphics& g) {
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  TranslateTo(g, GetScreenX(), GetScreenY());
  IconManager::DrawClientIconRegion(&g, 643, 0, 0, 3, zoom * (width - 3), zoom * (height - 3), 30, 30,
                                    width - 3, 170, 20);
  ResourceUtils::DrawClientIconStretched(g, 646, 0, 0, 0, width - 20, 20);
  ResourceUtils::DrawClientIconStretched(g, 645, -360, width - 20, 20, 20, height - 20);
  IconManager::DrawClientIcon(g, 644, -360, width, 0, 24);
  PaintHeader(g);
  // From here to EndScrollView the positions are relative to the list, so row 0 starts at y = 0.
  // The header above uses the panel's own positions and has to stay outside this pair.
  BeginScrollView(g, *menuView);
  const auto& labels = menuItems->labels;
  const int32_t size = menuView->itemSize;
  for (size_t i = 0; i < labels.size() && static_cast<int32_t>(i) < menuView->itemCount; ++i) {
    const int32_t index = static_cast<int32_t>(i);
    // The pressed row's text moves one pixel right and down: with 30-pixel rows, row 2 is drawn at
    // y = 75, or at 76 while pressed.
    const int32_t p = index == menuView->pressedIndex ? 1 : 0;
    GameFont::DrawString(GameFont::seagull, g, labels[i], width / 2 + p, size * index + size / 2 + p, 2, -1,
                         OutlineColor);
    ResourceUtils::DrawClientIconStretched(g, 5, 0, 13, size * index + 1, menuView->width - 30, 20);
  }
  const auto game = GameScreen::GetInstanceOrNull();
  // The friend request mark is tied to the second row by position, not by its value: with 30-pixel
  // rows it sits at y = 30 + 15 - 2 = 43. Reordering the in-game entries would leave it beside a
  // different row.
  if (menuMode == InGameMode && labels.size() > 1 && game && game->hasFriendRequest)
    IconManager::DrawClientIcon(g, 713, 0, width / 2 + 50, size + size / 2 - 2, 20);
  EndScrollView(g);
  UpdateTutorialPointer();
}

// The in-game header stops at the first thing that is absent. Without a character just icon 92
// appears; an idChar outside avatarIcons, or an empty slot there, leaves that icon uncovered; an
// empty experience table drops the level line.
void GameMenuWindow::PaintHeader(Graphics& g) {
  if (menuMode != InGameMode) {
    if (logoImage) g.DrawImage(logoImage, 15, 10);
    GameFont::DrawString(GameFont::large, g, Caption::gameName, 52, 17, 0, HeaderColor, OutlineColor);
    GameFont::DrawString(GameFont::large, g, Caption::clientVersionPrefix + versionText, 52, 32, 0,
                         HeaderColor, OutlineColor);
    return;
  }
  auto& data = DataCenter::GetInstance();
  const auto character = Character::GetInstance();
  IconManager::DrawClientIcon(g, 92, 0, 37, 27, 3);
  if (!character) return;
  if (character->idChar >= 0 && static_cast<size_t>(character->idChar) < data.avatarIcons.size() &&
      data.avatarIcons[static_cast<size_t>(character->idChar)]) {
    IconManager::DrawClientIcon(g, data.avatarIcons[static_cast<size_t>(character->idChar)]->idIcon, 0, 37,
                                27, 3);
  }
  GameFont::DrawString(GameFont::large, g, Caption::accountPrefix + character->username, 63, 10, 0,
                       HeaderColor, OutlineColor);
  GameFont::DrawString(GameFont::large, g, Caption::characterPrefix + character->name, 63, 25, 0, HeaderColor,
                       OutlineColor);
  if (data.exps.empty()) return;
  const auto progress = HeaderProgress(character->exp, data.exps);
  GameFont::DrawString(GameFont::large, g, LevelText(Caption::levelProgressPrefix, progress), 63, 40, 0,
                       HeaderColor, OutlineColor);
}

void GameMenuWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const auto& data = DataCenter::GetInstance();
  if (menuView) regions.push_back(menuView->CreateRegion(RowAction, this));
  regions.emplace_back(PortraitAction, 15, 5, 58, 48, nullptr, this);
  // OnClick has no case for this action, so a tap on a bare part of the panel does nothing. Listed
  // ahead of the full-screen region, it keeps such a tap from closing the menu.
  regions.emplace_back(BodyAction, 0, 0, width, height, nullptr, this);
  regions.emplace_back(CloseAction, 0, 0, data.widthScreen, data.heightScreen, nullptr, this);
}

// Moves the panel's own position off the left edge, to -220, so that it is out of sight when the
// slide ends. The flag and the slide belong together: with isClosing set and no slide running, the
// next Update would close the menu at once.
void GameMenuWindow::SlideOut() {
  isClosing = true;
  cx = static_cast<int16_t>(-width);
  SlideIn(-width / 2, 0);
}

void GameMenuWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Also drops a second tap on close, which would otherwise start the slide out again.
  if (IsSliding()) return;
  // Closing drops the stack's reference to the menu.
  const auto keepAlive = weak_from_this().lock();
  switch (region.actionId) {
    case RowAction: {
      // The row is the list's selected index, not worked out from the tap's position. It is
      // checked against values because that is the list read next; -1 means no row.
      const int32_t row = menuView ? menuView->selectedIndex : -1;
      if (row < 0 || static_cast<size_t>(row) >= menuItems->values.size()) return;
      ChooseValue(menuItems->values[static_cast<size_t>(row)]);
      return;
    }
    case CloseAction:
      SlideOut();
      SoundManager::GetInstance().PlayCloseSound();
      return;
    case PortraitAction: {
      SlideOut();
      GameService::RequestBagInfo();
      if (const auto game = GameScreen::GetInstanceOrNull()) {
        game->OpenHudWindow(GameScreen::HudWindow::Character, {});
      }
      SoundManager::GetInstance().PlaySelectSound();
      return;
    }
    // The dialog calls back here because Ask passes this menu as the target, usually after
    // ChooseValue has already closed the menu.
    case ClearDataAnswer:
    case ExitAnswer:
    case SwitchAccountAnswer:
    case RegisterAnswer:
      AnswerConfirmation(region.actionId);
      return;
    default:
      return;
  }
}

// A case that breaks reaches Close() at the end, and one that returns leaves the menu up. When the
// owner or the game screen is null, the cases that break skip their action but still close the
// menu.
void GameMenuWindow::ChooseValue(int32_t value) {
  MainScreen* owner = Screen();
  const auto game = GameScreen::GetInstanceOrNull();
  switch (value) {
    case 0:
      if (owner) owner->OpenWindow(std::make_shared<ImageQualityWindow>(owner));
      break;
    case 1:
      Ask(Caption::confirmClearDataAndReload, ClearDataAnswer);
      break;
    case 2:
      if (owner) owner->OpenWindow(std::make_shared<SystemSettingsWindow>(owner));
      break;
    // These values have no action of their own and just close the menu.
    case 3:
    case 4:
    case 15:
      break;
    case 5:
      Ask(Caption::confirmSwitchAccount, SwitchAccountAnswer);
      break;
    case 6:
      Ask(Caption::confirmExitGame, ExitAnswer);
      break;
    case 7:
      GameScreen::OpenFunc(72);
      break;
    case 9:
      if (game) game->OpenHudWindow(GameScreen::HudWindow::Party, {});
      break;
    case 10:
      GameScreen::OpenFunc(54);
      break;
    case 11:
      if (game) game->OpenHudWindow(GameScreen::HudWindow::GiftCode, {});
      break;
    case 12:
      if (game) {
        game->vItemMapPickUp.clear();
        game->OpenHudWindow(GameScreen::HudWindow::AutoPlaySettings, {});
      }
      break;
    case 13:
      if (game) game->StartLogout();
      break;
    case 14:
      if (game) game->OpenHudWindow(GameScreen::HudWindow::GiftCodeAlt, {});
      break;
    case 16:
      // The data names the screen the window opens on: the login screens have a menu too.
      if (GameScreen::inputHooks.openWindow)
        GameScreen::inputHooks.openWindow(GameScreen::HudWindow::ModUpdate, owner);
      break;
    case 17:
      if (owner) owner->ShowMessage(BrandText, BrandColor);
      return;
    case 18:
      OpenHomeAddress();
      return;
    default:
      // 8 and the values the menu does not know leave it open.
      return;
  }
  Close();
}

// ChooseValue closes the menu as soon as this returns, while the dialog still holds a plain
// pointer to it. The reference stored in callbackOwner keeps that pointer valid until the answer;
// without it the yes button would call a destroyed menu.
void GameMenuWindow::Ask(const std::u16string& question, int32_t yesAction) {
  MainScreen* owner = Screen();
  if (!owner) return;
  if (const auto dialog = owner->ShowConfirmDialog(question, yesAction, this))
    dialog->callbackOwner = weak_from_this().lock();
}

void GameMenuWindow::AnswerConfirmation(int32_t action) {
  auto& data = DataCenter::GetInstance();
  switch (action) {
    case ClearDataAnswer:
      CacheStore::DeleteAll();
      return;
    case ExitAnswer:
      if (auto* actions = DialogActions::Installed()) actions->ExitApp();
      return;
    case SwitchAccountAnswer: {
      DataCenter::autoLoginState = 0;
      auto login = LoginPCScreen::GetScreenLogin();
      login->SlideInFromBottom(0);
      data.SetScreen(login);
      // Shares the notice and the home page with the register answer. It has to follow SetScreen,
      // since that branch shows its message on whichever screen is current.
      AnswerConfirmation(RegisterAnswer);
      return;
    }
    case RegisterAnswer:
      if (const auto& screen = data.currentScreen) screen->ShowMessage(RegisterNotice, RegisterNoticeColor);
      OpenHomeAddress();
      return;
    default:
      return;
  }
}

void GameMenuWindow::OpenHomeAddress() {
  // Only a web address goes to the browser: the system would start whatever its scheme maps to.
  const std::string address = Engine::Platform::Config::Current().Get("homePage");
  if (address.empty()) {
    Utils::Println("GameMenuWindow: no homePage is set; nothing opens");
    return;
  }
  UrlOpener::Open(address);
}

void GameMenuWindow::Update() {
  if (isClosing && !IsSliding()) {
    Close();
    return;
  }
  if (menuView) menuView->UpdateScroll();
}

// A confirmation can hold the menu in memory after it has closed, so the picture is released here
// and not left to the destructor.
void GameMenuWindow::OnClose() {
  ResourceUtils::DisposeQuietly(logoImage);
  logoImage.reset();
}

// Value 12 is pointed at in task 0 step 1, and value 10 in task 14 step 0. With the menu at y = 0,
// the list at 50, 30-pixel rows and no scrolling, row 3 gives 0 + 15 + 50 + 90 + 1 = 156. The loop
// does not stop at a match, so the last matching row wins. This method shows the pointer but never
// hides it.
void GameMenuWindow::UpdateTutorialPointer() {
  const auto game = GameScreen::GetInstanceOrNull();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  if (!game || !pointer || !menuView) return;
  const auto& values = menuItems->values;
  for (size_t i = 0; i < values.size(); ++i) {
    const bool wanted = (values[i] == 12 && game->taskId == 0 && game->idStep == 1) ||
                        (values[i] == 10 && game->taskId == 14 && game->idStep == 0);
    if (!wanted) continue;
    const int32_t size = menuView->itemSize;
    pointer->PointTo(width / 2 + 20, GetScreenY() + menuView->cy + size / 2 + size * static_cast<int32_t>(i) -
                                         menuView->scrollOffset + 1);
    pointer->isVisible = true;
  }
}

}  // namespace Nuvero::Game
