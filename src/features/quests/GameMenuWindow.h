#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/UiWindow.h"
#include "ui/WindowRegistry.h"

namespace Nuvero::Game {

class GameImage;

// The system menu down the left edge: a panel with the player's profile (in
// game) or the logo and client version (before the game) over a column of at
// most ten rows. What a row does when tapped belongs to the menu's owner.
class GameMenuWindow : public UiWindow {
 public:
  static constexpr int32_t InGameMode = 1;
  static constexpr int32_t MenuWidth = 220;
  static constexpr int32_t MaxRows = 10;
  static constexpr int32_t ListX = 2;
  static constexpr int32_t ListY = 50;
  static constexpr int32_t RowAction = 1100;
  static constexpr int32_t BodyAction = 1101;
  static constexpr int32_t CloseAction = 1102;
  static constexpr int32_t PortraitAction = 1103;
  // The yes buttons of the menu's confirmations.
  static constexpr int32_t ClearDataAnswer = 2001;
  static constexpr int32_t ExitAnswer = 2002;
  static constexpr int32_t SwitchAccountAnswer = 2003;
  static constexpr int32_t RegisterAnswer = 2004;
  static constexpr int32_t BrandColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t RegisterNoticeColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t CloseButtonStyle = 6;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t OutlineColor = static_cast<int32_t>(0xFF633600u);

  using UiWindow::UiWindow;
  // The rows are the entries' labels of Caption::gameMenuItems; mode 0 (before the game).
  GameMenuWindow(MainScreen* owner, std::vector<int32_t> menuEntries);
  GameMenuWindow(MainScreen* owner, std::shared_ptr<OptionList> items, int32_t mode);

  // Makes the window registry open this window.
  static void InstallOpener() {
    WindowRegistry::SetGameMenuOpener([](MainScreen& screen, const std::vector<int32_t>& menuEntries) {
      screen.OpenWindow(std::make_shared<GameMenuWindow>(&screen, menuEntries));
    });
  }
  // The level and the percent of the next level that `exp` reaches in the
  // table of experience per level.
  // Experience past the table's end reads the table's length and 0 percent.
  struct LevelProgress {
    int32_t level = 0;
    int32_t percent = 0;
    bool pastTable = false;
  };
  static LevelProgress ProgressOf(int64_t exp, const std::vector<int64_t>& table);
  // The same for the header, logging once per menu when the experience is past the table.
  LevelProgress HeaderProgress(int64_t exp, const std::vector<int64_t>& table) const;
  // prefix + level + " + " + percent + "%".
  static std::u16string LevelText(const std::u16string& prefix, LevelProgress progress);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  // The list, the portrait, the menu's body and last the whole screen (a tap outside closes).
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  // Rows, portrait, close and the confirmations' answers; nothing while the menu slides.
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // What a row of this menu value does; values 8, 17 and 18 and unknown ones leave it open.
  void ChooseValue(int32_t value);
  void OnClose() override;
  // Points the tutorial pointer at the row the current tutorial step needs.
  void UpdateTutorialPointer();

  // Indexes into Caption::gameMenuItems, in menu order.
  std::vector<int32_t> entries;
  std::shared_ptr<ScrollView> menuView;
  std::shared_ptr<OptionList> menuItems;
  int32_t menuMode = 0;
  std::u16string versionText;
  std::shared_ptr<GameImage> logoImage;
  // Sliding out: the menu closes in the first update after the slide ends.
  bool isClosing = false;
  // Experience past the level table is reported once per menu, not every frame.
  mutable bool levelTableReported = false;

 private:
  // Slides back out to the left, then closes.
  void SlideOut();
  void Layout();
  void PaintHeader(Graphics& g);
  // A confirmation whose yes comes back to this menu, which it keeps alive until answered.
  void Ask(const std::u16string& question, int32_t yesAction);
  void AnswerConfirmation(int32_t action);
  // The `homePage` setting in the browser, when it is a web address.
  static void OpenHomeAddress();
};

}  // namespace Nuvero::Game
