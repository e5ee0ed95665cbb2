/*
 * Builds the game menu's node tree and then copies the window's state into it on each refresh.
 * BuildContent creates the nodes and resets the remembered values, which several refresh steps
 * compare with the current ones to skip work that would change nothing. RefreshContent first
 * updates the chrome, then the profile or the logo header depending on the menu mode, and last the
 * rows. Install hands over Register, which ties this view to its window type.
 */
#include "features/quests/UguiGameMenuView.h"

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// Positions start at zero because RefreshRows places the label, separator and badge.
UguiGameMenuView::MenuRow::MenuRow(Node* content, int32_t index)
    : Group(UguiDraw::Group(content, "row" + std::to_string(index), 0, 0)),
      Label(UguiDraw::Text(Group, "label", *GameFont::seagull, u"", 0, 0, UguiDraw::AlignCenter, WhiteColor)),
      Separator(UguiDraw::NewIcon(Group, "separator")),
      Badge(UguiDraw::Badge(Group, "badge", 0, 0)) {}

void UguiGameMenuView::Install() {
  UguiAccountViewsRegistration::Install(UguiAccountViewsRegistration::Part::GameMenu, &Register);
}

void UguiGameMenuView::Register() {
  UguiViews::RegisterView<GameMenuWindow, UguiGameMenuView>();
}

void UguiGameMenuView::BuildContent(Node* content) {
  // The old rows point at nodes made for earlier content, so they are dropped and RefreshRows
  // makes new ones.
  rows.clear();
  background = UguiDraw::NewIcon(content, "background");
  topBorder = UguiDraw::NewIcon(content, "topBorder");
  sideBorder = UguiDraw::NewIcon(content, "sideBorder");
  corner = UguiDraw::NewIcon(content, "corner");
  profileHeader = UguiDraw::Group(content, "profile", 0, 0);
  UguiDraw::ClientIcon(profileHeader, "avatarFrame", AvatarFrameIconId, 0, AvatarX, AvatarY,
                       UguiDraw::AnchorCenter);
  avatar = UguiDraw::NewIcon(profileHeader, "avatar");
  const GameFont& large = *GameFont::large;
  accountLabel = UguiDraw::Text(profileHeader, "account", large, u"", ProfileTextX, AccountTextY,
                                UguiDraw::AlignLeft, HeaderColor);
  characterLabel = UguiDraw::Text(profileHeader, "character", large, u"", ProfileTextX, CharacterTextY,
                                  UguiDraw::AlignLeft, HeaderColor);
  levelLabel = UguiDraw::Text(profileHeader, "level", large, u"", ProfileTextX, LevelTextY,
                              UguiDraw::AlignLeft, HeaderColor);
  loginHeader = UguiDraw::Group(content, "login", 0, 0);
  // The image is fetched through a callback, so it follows the current window and is null when
  // there is none.
  UguiDraw::Image(
      loginHeader, "logo",
      [this]() -> std::shared_ptr<GameImage> { return Window() != nullptr ? Window()->logoImage : nullptr; },
      LogoX, LogoY, AnchorNone);
  gameNameLabel = UguiDraw::Text(loginHeader, "gameName", large, u"", LoginTextX, GameNameY,
                                 UguiDraw::AlignLeft, HeaderColor);
  versionLabel = UguiDraw::Text(loginHeader, "version", large, u"", LoginTextX, VersionY, UguiDraw::AlignLeft,
                                HeaderColor);
  menuArea = UguiScrollArea::Create(content, "menu");
  // These values differ from any width, icon or level in use, so the first refresh after a build
  // writes to the new nodes instead of skipping them.
  appliedChrome = {INT_MIN, 0, 0};
  appliedAvatarIconId = INT_MIN;
  profileComposed = false;
  logoComposed = false;
  shownLevel = INT_MIN;
  shownExpPercent = INT_MIN;
}

void UguiGameMenuView::RefreshContent(GameMenuWindow& window) {
  RefreshChrome(window);
  const bool inGame = window.menuMode == InGameMode;
  UguiDraw::SetVisible(profileHeader, inGame);
  UguiDraw::SetVisible(loginHeader, !inGame);
  // The hidden header is not refreshed and keeps its last content until the mode changes.
  if (inGame) {
    RefreshProfile(window);
  } else {
    RefreshLogo(window);
  }
  RefreshRows(window);
}

void UguiGameMenuView::RefreshChrome(const GameMenuWindow& window) {
  const int32_t w = window.width;
  const int32_t h = window.height;
  const int32_t z = Zoom();
  // Zoom is part of the key because the background size is multiplied by it: a width of 200 at
  // zoom 2 gives 394.
  const std::tuple<int32_t, int32_t, int32_t> chrome{w, h, z};
  if (chrome == appliedChrome) return;
  appliedChrome = chrome;
  UguiDraw::SetClientIconRegion(background, BackgroundIconId, 0, 0, BackgroundY, z * (w - BackgroundTrim),
                                z * (h - BackgroundTrim), BackgroundSourceX, BackgroundSourceY,
                                w - BackgroundTrim, BackgroundSourceHeight, UguiDraw::AnchorTopLeft);
  background->SetTint(WhiteColor);
  // The top strip stops 20 short of the right edge and the side strip starts 20 down, leaving a
  // square for the corner.
  UguiDraw::SetClientIconStretched(topBorder, TopBorderIconId, 0, 0, 0, w - BorderSize, BorderSize);
  UguiDraw::SetClientIconStretched(sideBorder, SideBorderIconId, MirrorTransform, w - BorderSize, BorderSize,
                                   BorderSize, h - BorderSize);
  UguiDraw::SetClientIcon(corner, CornerIconId, MirrorTransform, w, 0, AnchorTopRight);
}

void UguiGameMenuView::RefreshProfile(const GameMenuWindow& window) {
  const auto character = Character::GetInstance();
  const auto& data = DataCenter::GetInstance();
  // A missing character gives -1, which fails the range check below and hides the avatar.
  const int32_t id = character ? character->idChar : -1;
  const bool found = id >= 0 && static_cast<size_t>(id) < data.avatarIcons.size() &&
                     data.avatarIcons[static_cast<size_t>(id)] != nullptr;
  UguiDraw::SetVisible(avatar->Node(), found);
  if (found) {
    const int32_t icon = data.avatarIcons[static_cast<size_t>(id)]->idIcon;
    if (icon != appliedAvatarIconId) {
      appliedAvatarIconId = icon;
      UguiDraw::SetClientIcon(avatar, icon, 0, AvatarX, AvatarY, UguiDraw::AnchorCenter);
    }
  }
  if (!character) return;
  // The prefix is compared too, so a changed caption rewrites the label under the same name. The
  // flag forces the first write after a build, when the remembered strings may still match but the
  // label is empty.
  if (!profileComposed || character->username != accountName || Caption::accountPrefix != accountPrefix) {
    accountName = character->username;
    accountPrefix = Caption::accountPrefix;
    accountLabel->SetText(accountPrefix + accountName);
  }
  if (!profileComposed || character->name != characterName || Caption::characterPrefix != characterPrefix) {
    characterName = character->name;
    characterPrefix = Caption::characterPrefix;
    characterLabel->SetText(characterPrefix + characterName);
  }
  // Set after both labels, since each of them tests it.
  profileComposed = true;
  UguiDraw::SetVisible(levelLabel->Node(), !data.exps.empty());
  // Without an experience table the label is hidden and HeaderProgress is not called.
  if (data.exps.empty()) return;
  const auto progress = window.HeaderProgress(character->exp, data.exps);
  if (progress.level == shownLevel && progress.percent == shownExpPercent &&
      Caption::levelProgressPrefix == levelPrefix)
    return;
  shownLevel = progress.level;
  shownExpPercent = progress.percent;
  levelPrefix = Caption::levelProgressPrefix;
  levelLabel->SetText(GameMenuWindow::LevelText(levelPrefix, progress));
}

void UguiGameMenuView::RefreshLogo(const GameMenuWindow& window) {
  gameNameLabel->SetText(Caption::gameName);
  if (logoComposed && window.versionText == versionSource && Caption::clientVersionPrefix == versionPrefix)
    return;
  logoComposed = true;
  versionSource = window.versionText;
  versionPrefix = Caption::clientVersionPrefix;
  versionLabel->SetText(versionPrefix + versionSource);
}

void UguiGameMenuView::RefreshRows(const GameMenuWindow& window) {
  const ScrollView* view = window.menuView.get();
  menuArea->Refresh(view);
  const auto* labels = window.menuItems ? &window.menuItems->labels : nullptr;
  const int32_t n = labels != nullptr ? static_cast<int32_t>(labels->size()) : 0;
  // Rows are added but never removed here; a shorter menu hides the surplus, which is reused when
  // it grows again.
  while (static_cast<int32_t>(rows.size()) < n)
    rows.push_back(std::make_unique<MenuRow>(menuArea->Content(), static_cast<int32_t>(rows.size())));
  const auto game = GameScreen::GetInstanceOrNull();
  // The n > 1 test makes sure that the second row, which carries the badge, exists.
  const bool badgeOn = n > 1 && window.menuMode == InGameMode && game && game->hasFriendRequest;
  const int32_t size = view != nullptr ? view->itemSize : 0;
  const int32_t z = Zoom();
  for (size_t k = 0; k < rows.size(); ++k) {
    MenuRow& row = *rows[k];
    const auto i = static_cast<int32_t>(k);
    const bool visible = i < n;
    UguiDraw::SetVisible(row.Group, visible);
    // Leaving here also keeps the label lookup below within the list, or away from it when labels
    // is null.
    if (!visible) continue;
    // With an item size of 30, row 2 has its top at 61 and its label at 75, the middle of its 60
    // to 90 span.
    const int32_t top = SeparatorY + i * size;
    // A pressed row moves its label by one both across and down; separator and badge stay put.
    const int32_t p = view != nullptr && i == view->pressedIndex ? PressedOffset : 0;
    row.Label->SetText((*labels)[k]);
    row.Label->SetPosition(window.width / 2 + p, top - SeparatorY + size / 2 + p);
    const int32_t separatorWidth = (view != nullptr ? view->width : 0) - SeparatorWidthTrim;
    const std::tuple<int32_t, int32_t, int32_t> separator{top, separatorWidth, z};
    if (separator != row.AppliedSeparator) {
      row.AppliedSeparator = separator;
      UguiDraw::SetClientIconStretched(row.Separator, SeparatorIconId, 0, SeparatorX, top, separatorWidth,
                                       SeparatorHeight);
    }
    const bool badge = i == FriendRequestRow && badgeOn;
    UguiDraw::SetVisible(row.Badge->Node(), badge);
    // For row 1 and an item size of 30 this gives a y of 31 + 15 - 2 - 1 = 43.
    if (badge) row.Badge->SetPosition(window.width / 2 + BadgeOffsetX, top + size / 2 - BadgeLift - 1);
  }
}

}  // namespace Nuvero::Game
