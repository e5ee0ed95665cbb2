/*
 * Holds the layout constants, node pointers and remembered values of the game menu's view.
 * BuildContent fills the pointers, and the refresh methods then write to those nodes, in many
 * places skipping the write when the remembered inputs are unchanged. BuildContent therefore has
 * to run before any refresh.
 */
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "features/quests/GameMenuWindow.h"
#include "views/UguiScrollArea.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiBadge;
class UguiIcon;
class UguiLabel;

// The game menu: its own panel chrome, the profile or logo header and the
// rows of the menu's list, the pressed row shifted, the friend-request badge
// on the relationship row. The close button is mirrored.
class UguiGameMenuView : public UguiWindowView<GameMenuWindow> {
 public:
  static constexpr int32_t InGameMode = GameMenuWindow::InGameMode;
  static constexpr int32_t BackgroundIconId = 643;
  static constexpr int32_t BackgroundY = 3;
  static constexpr int32_t BackgroundTrim = 3;
  static constexpr int32_t BackgroundSourceX = 30;
  static constexpr int32_t BackgroundSourceY = 30;
  static constexpr int32_t BackgroundSourceHeight = 170;
  static constexpr int32_t TopBorderIconId = 646;
  static constexpr int32_t SideBorderIconId = 645;
  static constexpr int32_t CornerIconId = 644;
  // Also the inset that keeps the two border strips out of the corner.
  static constexpr int32_t BorderSize = 20;
  static constexpr int32_t MirrorTransform = -360;
  static constexpr int32_t AnchorTopRight = 24;
  static constexpr int32_t AnchorNone = 0;
  static constexpr int32_t AvatarFrameIconId = 92;
  static constexpr int32_t AvatarX = 37;
  static constexpr int32_t AvatarY = 27;
  static constexpr int32_t ProfileTextX = 63;
  static constexpr int32_t AccountTextY = 10;
  static constexpr int32_t CharacterTextY = 25;
  static constexpr int32_t LevelTextY = 40;
  static constexpr int32_t LogoX = 15;
  static constexpr int32_t LogoY = 10;
  static constexpr int32_t LoginTextX = 52;
  static constexpr int32_t GameNameY = 17;
  static constexpr int32_t VersionY = 32;
  // The literal is larger than the greatest int32_t, so it is written unsigned and cast.
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t SeparatorIconId = 5;
  static constexpr int32_t SeparatorX = 13;
  static constexpr int32_t SeparatorY = 1;
  static constexpr int32_t SeparatorWidthTrim = 30;
  static constexpr int32_t SeparatorHeight = 20;
  // Counted from zero, so this is the second row.
  static constexpr int32_t FriendRequestRow = 1;
  static constexpr int32_t BadgeOffsetX = 50;
  static constexpr int32_t BadgeLift = 2;
  static constexpr int32_t PressedOffset = 1;

  // One line of the menu. The raw pointers refer to nodes and elements created through UguiDraw;
  // the struct does not delete them.
  struct MenuRow {
    MenuRow(Node* content, int32_t index);
    // Must stay declared before the other three, because members are initialised in declaration
    // order and those are created under it.
    Node* Group = nullptr;
    UguiLabel* Label = nullptr;
    UguiIcon* Separator = nullptr;
    UguiBadge* Badge = nullptr;
    // Top, width and zoom of the separator drawn last; the starting value matches no real row, so
    // the first refresh draws it.
    std::tuple<int32_t, int32_t, int32_t> AppliedSeparator{INT_MIN, 0, 0};
  };

  // Makes the view registry show the game menu through this view.
  static void Install();
  static void Register();

  std::string ViewName() const override { return "Nuvero Game Menu"; }
  void BuildContent(Node* content) override;
  void RefreshContent(GameMenuWindow& window) override;
  void RunFrameLogic(GameMenuWindow& window) override { window.UpdateTutorialPointer(); }

  // Includes hidden rows, so the size can exceed the number of menu items.
  const std::vector<std::unique_ptr<MenuRow>>& Rows() const { return rows; }
  // Null until BuildContent has run, as are the pointers returned by the accessors below.
  Node* ProfileHeader() const { return profileHeader; }
  Node* LoginHeader() const { return loginHeader; }
  UguiIcon* Avatar() const { return avatar; }
  UguiLabel* AccountLabel() const { return accountLabel; }
  UguiLabel* CharacterLabel() const { return characterLabel; }
  UguiLabel* LevelLabel() const { return levelLabel; }
  UguiLabel* GameNameLabel() const { return gameNameLabel; }
  UguiLabel* VersionLabel() const { return versionLabel; }

 private:
  void RefreshChrome(const GameMenuWindow& window);
  void RefreshProfile(const GameMenuWindow& window);
  void RefreshLogo(const GameMenuWindow& window);
  void RefreshRows(const GameMenuWindow& window);

  // Grows to the longest menu seen since the last build.
  std::vector<std::unique_ptr<MenuRow>> rows;
  UguiIcon* background = nullptr;
  UguiIcon* topBorder = nullptr;
  UguiIcon* sideBorder = nullptr;
  UguiIcon* corner = nullptr;
  Node* profileHeader = nullptr;
  Node* loginHeader = nullptr;
  UguiIcon* avatar = nullptr;
  UguiLabel* accountLabel = nullptr;
  UguiLabel* characterLabel = nullptr;
  UguiLabel* levelLabel = nullptr;
  UguiLabel* gameNameLabel = nullptr;
  UguiLabel* versionLabel = nullptr;
  std::unique_ptr<UguiScrollArea> menuArea;
  // Width, height and zoom the panel was last laid out for.
  std::tuple<int32_t, int32_t, int32_t> appliedChrome{INT_MIN, 0, 0};
  int32_t appliedAvatarIconId = INT_MIN;
  // The inputs of the texts composed last.
  std::u16string accountName, accountPrefix, characterName, characterPrefix, levelPrefix, versionSource,
      versionPrefix;
  // Cleared on each build, because the strings above outlive the labels they were written to.
  bool profileComposed = false;
  bool logoComposed = false;
  // Level and percent are the ones last written to the level label.
  int32_t shownLevel = INT_MIN;
  int32_t shownExpPercent = INT_MIN;
};

}  // namespace Nuvero::Game
