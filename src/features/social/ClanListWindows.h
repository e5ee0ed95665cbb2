#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/EventInfo.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class Message;
class Popup;
class ScrollView;
class TextBox;

// The clans the server lists for a player without one: name, level, members and leader per row,
// a "Xin" button that asks to join that clan, and a row menu about its leader.
//
// The list payload (after the function id), big-endian:
//   int16 n, then n times: string leader, int32 level, int32 level percent, int32 members,
//   int32 member limit, string clan name.
// A negative n, or one whose entries cannot fit the bytes left (each takes at least 20), leaves the
// window with its frame only.
class ClanListWindow : public FeatureWindow {
 public:
  static constexpr int32_t Width = 315;
  static constexpr int32_t Height = 218;
  static constexpr int32_t ListX = 4;
  static constexpr int32_t ListTopGap = 28;
  static constexpr int32_t ListHeight = 154;
  static constexpr int32_t RowHeight = 22;
  static constexpr int32_t JoinButtonX = 261;
  static constexpr int32_t JoinButtonWidth = 37;
  static constexpr int32_t JoinButtonHeight = 18;
  static constexpr int32_t JoinButtonStyle = 15;
  static constexpr int32_t FirstJoinAction = 3000;
  static constexpr int32_t LastJoinAction = 3999;
  static constexpr int32_t RowAction = 1003;
  static constexpr int32_t ViewInfoAction = 2002;
  static constexpr int32_t AddFriendAction = 2003;
  static constexpr int32_t PrivateChatAction = 2004;
  static constexpr int32_t MenuOffsetX = 25;
  // Closing the list at a main-quest step of this kind opens the function after it.
  static constexpr int32_t GuidedStepId = 44;
  static constexpr int32_t GuidedNextFunction = 93;
  static constexpr int32_t TutorialTaskId = 14;
  // The fewest bytes one listed clan takes: two empty strings and four ints.
  static constexpr int32_t MinEntryBytes = 20;

  ClanListWindow(MainScreen* ownerScreen, Message& msg);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;

  ScrollView* ListView() const { return listView.get(); }
  // "5+80%" for level 5 at 80 %; "12/30" for 12 of 30 members.
  static std::u16string LevelText(const RankingEntry& clan);
  static std::u16string MembersText(const RankingEntry& clan);

  std::vector<std::shared_ptr<Button>> joinButtons;
  std::vector<RankingEntry> clans;
  std::shared_ptr<ScrollView> listView;
  std::vector<std::shared_ptr<ScrollView>> joinButtonViews;

 private:
  void ReadClans(Message& msg);
  void CreateListControls();
  std::shared_ptr<Popup> popup;
};

// The form that founds a clan: its name, sent as typed.
class CreateClanWindow : public FeatureWindow {
 public:
  static constexpr int32_t Width = 200;
  static constexpr int32_t Height = 120;
  static constexpr int32_t AgreeAction = 100;
  static constexpr int32_t NameMaxLength = 12;
  static constexpr int32_t TagMaxLength = 3;

  explicit CreateClanWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  std::shared_ptr<TextBox> clanNameInput;
  // Never shown; it stays empty.
  std::shared_ptr<TextBox> clanTagInput;
};

}  // namespace Nuvero::Game
